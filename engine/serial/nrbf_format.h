/*
 * Defines the codes, names and limits that reader and writer share for the binary stream. The
 * enums mirror single bytes of the stream, so the reader casts a byte straight to an enum and
 * leaves unknown values to the default branches of its switches. PrimitiveOf links reflection's
 * kinds to these codes, and CheckDepth bounds recursion.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/value_type.h"

// What the reader and the writer agree on: the codes of [MS-NRBF], and our own names and limits.
namespace quorbit::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The position is the code: Header is 0, String 6, End 11. Inserting or reordering an entry
// changes the format.
enum class Record : std::uint8_t {
  Header,
  ClassWithId,
  SystemClassWithMembers,
  ClassWithMembers,
  SystemClassWithMembersAndTypes,
  ClassWithMembersAndTypes,
  String,
  BinaryArray,
  PrimitiveTyped,
  Reference,
  Null,
  End,
  Library,
  NullMultiple256,
  NullMultiple,
  ArraySinglePrimitive,
  ArraySingleObject,
  ArraySingleString,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

// The order counts here too: the reader takes every shape from SingleOffset on to carry lower
// bounds.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// Code 4 is unused, hence the explicit 5 for Decimal; Int32 comes to 8 and UInt64 to 16.
enum class Primitive : std::uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
// A header with this root id leaves the graph's root null.
inline constexpr std::int32_t kNoRoot = 0;

inline constexpr std::string_view kStringName = "String";
inline constexpr std::string_view kObjectName = "Object";
inline constexpr std::string_view kMapPrefix = "Dictionary<";
inline constexpr std::string_view kKeysMember = "Keys";
inline constexpr std::string_view kValuesMember = "Values";
inline constexpr std::string_view kEnumMember = "value__";
inline constexpr std::string_view kCodedMember = "Json";

// Objects within objects. A cycle is refused as nesting without end.
inline constexpr int kMaxDepth = 64;

inline void CheckDepth(int depth) {
  // Depth 64 still passes; 65 throws.
  if (depth > kMaxDepth) throw Error("the objects are nested too deeply, or in a cycle");
}

constexpr std::optional<Primitive> PrimitiveOf(Kind kind) {
  switch (kind) {
    case Kind::Bool: return Primitive::Boolean;
    case Kind::Byte: return Primitive::Byte;
    case Kind::Int32: return Primitive::Int32;
    case Kind::UInt32: return Primitive::UInt32;
    case Kind::Int64: return Primitive::Int64;
    case Kind::UInt64: return Primitive::UInt64;
    case Kind::Float: return Primitive::Single;
    case Kind::Double: return Primitive::Double;
    case Kind::Date: return Primitive::DateTime;
    case Kind::Span: return Primitive::TimeSpan;
    // Kinds with no primitive code come out empty, so a caller has to test the result before using
    // it.
    default: return std::nullopt;
  }
}

}  // namespace quorbit::nrbf
