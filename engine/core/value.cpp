/*
 * Manages a single heap value through its ValueType, which creates, copies and destroys it; a null
 * type marks the empty value.
 */
#include "engine/core/value.h"

#include "engine/core/json.h"

namespace quorbit {

Value Value::DefaultOf(const ValueType& type) {
  Value value;
  value.data = type.Create();
  // Set only after Create has succeeded, so that a throw there leaves an empty value, which the
  // destructor passes over.
  value.type = &type;
  return value;
}

Value Value::CopyOf(ValueRef source) {
  Value value = DefaultOf(*source.type);
  source.type->Copy(value.data, source.data);
  return value;
}

// The parameter is already a copy or a moved value; after the swap it destroys the old content,
// and self-assignment works.
Value& Value::operator=(Value other) noexcept {
  std::swap(data, other.data);
  std::swap(type, other.type);
  return *this;
}

Value::~Value() {
  if (type) type->Destroy(data);
}

ValueRef Value::Ref() const {
  if (!type) throw Error("the value is empty");
  return {data, *type};
}

std::string Value::ToText(std::string_view style) const {
  std::string text;
  if (!type || VisitScalar(Ref(), [&](const auto& scalar) { text = quorbit::ToText(scalar, style); })) return text;
  return ToJson(*this);
}

bool Value::CopyTo(ValueRef target) const {
  // An empty value also ends here, since its type is null and the target's is not.
  if (type != target.type) return false;
  type->Copy(target.data, data);
  return true;
}

}  // namespace quorbit
