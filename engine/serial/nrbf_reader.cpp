/*
 * Decodes NRBF bytes into a value whose type the caller has already chosen. ReadNrbf builds a
 * Graph over the bytes and reads its root; from there Read, Fill and FillObject call each other
 * down through lists, maps and records, and Fill compares the stored name with the target's type
 * before it copies the contents. The depth grows with each level and goes to graph.Visit. Values
 * are written in place, so an error thrown midway leaves the target partly filled.
 */
#include "engine/core/json.h"
#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_graph.h"
#include "engine/serial/stored_types.h"

namespace quorbit {
namespace nrbf {
namespace {

// Fills typed values from a graph.
class Reader {
 public:
  explicit Reader(Graph& graph) : graph(graph) {}

  void Read(const Item& item, ValueRef target, int depth) {
    if (item.IsNull()) return ReadNull(target);
    Fill(item, item.primitive ? nullptr : &graph.Visit(item, depth), target, depth);
  }

 private:
  static void ReadNull(ValueRef target) {
    const Kind kind = target.type->GetKind();
    // A number or an enum has no state that could stand for null; text, lists, maps, records and
    // optionals fall back to their default.
    if (PrimitiveOf(kind) || kind == Kind::Enum) throw Error("a stored null is no {0}", StoredName(*target.type));
    Value::DefaultOf(*target.type).CopyTo(target);
  }

  // `instance` is null for a primitive.
  void Fill(const Item& item, const Instance* instance, ValueRef target, int depth) {
    // A boxed primitive is replaced by its content and loses its instance, so from here on it is
    // treated like a bare one.
    if (const Item* boxed = instance ? instance->Unboxed() : nullptr) return Fill(*boxed, nullptr, target, depth);
    const Kind kind = target.type->GetKind();
    if (kind == Kind::Optional) {
      const auto& optional = target.type->As<OptionalType>();
      // The same item fills the inside, so a stored Int32 fits an int and an optional int alike.
      return Fill(item, instance, {optional.Emplace(target.data), optional.Element()}, depth);
    }

    const std::string name = instance ? instance->TypeName() : ToText(*item.primitive);
    if (kind == Kind::Any) {
      const ValueType* type = The<StoredTypes>().Find(name);
      if (!type) throw Error("the stored type {0} is unknown", name);
      // The Value takes on the type found by name and is then filled as if it had been declared
      // so: "Int32" makes it an int.
      return Fill(item, instance, (*target.As<Value>() = Value::DefaultOf(*type)).Ref(), depth);
    }
    // The second test keeps a stored class that is merely named like a primitive from passing as
    // one.
    if (name != StoredName(*target.type) || item.primitive != PrimitiveOf(kind)) {
      throw Error("a stored {0} is no {1}", name, StoredName(*target.type));
    }

    if (instance) return FillObject(*instance, target, depth + 1);
    VisitScalar(target, [&]<class T>(T& scalar) {
      // VisitScalar compiles this for text too, but text has no primitive and goes through
      // FillObject.
      if constexpr (!std::same_as<T, std::string>) scalar = item.As<T>();
    });
  }

  void FillObject(const Instance& instance, ValueRef target, int depth) {
    switch (target.type->GetKind()) {
      case Kind::Text: *target.As<std::string>() = Shaped(instance, Instance::Shape::Text).text; return;
      case Kind::List: return FillList(Shaped(instance, Instance::Shape::Array), target, depth);
      case Kind::Map: return FillMap(instance, target, depth);
      case Kind::Record:
        for (const FieldInfo& field : target.type->As<RecordType>().Info().fields) {
          const Item* member = Shaped(instance, Instance::Shape::Record).FindMember(field.name);
          // A field that was not stored keeps what the target held, and a stored member without a
          // field is ignored.
          if (member) Read(*member, field.In(target.data), depth);
        }
        return;
      case Kind::Enum: {
        std::int64_t number = 0;
        Read(Member(instance, kEnumMember), number, depth);
        return target.type->As<EnumType>().Set(target.data, number);
      }
      case Kind::Coded: {
        std::string json;
        Read(Member(instance, kCodedMember), json, depth);
        return ReadJson(json, target);
      }
      default: throw Error("a {0} cannot be stored", target.type->Name());
    }
  }

  void FillList(const Instance& array, ValueRef target, int depth) {
    const auto& list = target.type->As<ListType>();
    list.Resize(target.data, 0);
    for (std::size_t i = 0; i < array.items.size(); ++i) {
      // At is asked again after each Resize, since growing may move the elements.
      list.Resize(target.data, i + 1);
      Read(array.items[i], {list.At(target.data, i), list.Element()}, depth);
    }
  }

  void FillMap(const Instance& instance, ValueRef target, int depth) {
    // The two arrays are a level of their own: if they are visited at depth 3, their elements are
    // read at depth 4, just as the writer counts them.
    const auto& keys = Shaped(graph.Visit(Member(instance, kKeysMember), depth), Instance::Shape::Array).items;
    const auto& values = Shaped(graph.Visit(Member(instance, kValuesMember), depth), Instance::Shape::Array).items;
    if (keys.size() != values.size()) throw Error("a dictionary's keys and values differ in number");
    const auto& map = target.type->As<MapType>();
    map.Clear(target.data);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The key must be complete before Insert can place it, while the element is read straight
      // into its slot.
      const Value key = Value::DefaultOf(map.Key());
      Read(keys[i], key.Ref(), depth + 1);
      Read(values[i], {map.Insert(target.data, key.Ref().data), map.Element()}, depth + 1);
    }
  }

  static const Instance& Shaped(const Instance& instance, Instance::Shape shape) {
    if (instance.shape != shape) throw Error("the stored {0} is no {1}", instance.TypeName(), shape);
    return instance;
  }

  static const Item& Member(const Instance& instance, std::string_view name) {
    const Item* member = instance.FindMember(name);
    if (!member) throw Error("the stored {0} lacks {1}", instance.TypeName(), name);
    return *member;
  }

  Graph& graph;
};

}  // namespace
}  // namespace nrbf

void ReadNrbf(std::string_view bytes, ValueRef target) {
  nrbf::Graph graph(bytes);
  nrbf::Reader(graph).Read(graph.Root(), target, 0);
}

}  // namespace quorbit
