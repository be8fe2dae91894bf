#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

// Anything that reflection knows, to and from [MS-NRBF], the published binary format for object graphs.
//
//   record       a class of its name, with its fields as members
//   list         an array
//   map          a class "Dictionary<Key,Element>" with the arrays Keys and Values
//   enumeration  a class with the member value__
//   coded type   a class with its written form in the member Json
//   optional     its element, or null; an element with two holders is read back as two
//   Value        what it holds, whose type StoredTypes must know
namespace quorbit {

// The writer's working buffer: the stream, and then zeros.
struct NrbfBuffer {
  std::string_view Stream() const { return std::string_view(bytes).substr(0, length); }

  std::string bytes;
  std::size_t length = 0;
};

// Throws an Error for what could not be read back: a handle, a cycle, a Value of an unknown type.
NrbfBuffer WriteNrbf(ValueRef root);

// Both readers stop at the stream's end record. They trust nothing in it: whatever is wrong throws an Error, and time
// and memory stay in proportion to its length.

// So that records may change between versions, unknown members are passed over and missing ones keep their values.
// A null leaves a text, list or map empty.
void ReadNrbf(std::string_view bytes, ValueRef target);

// Any stream, whatever its classes. A record is a map whose "$type" is the name of its class.
Node ViewNrbf(std::string_view bytes);

}  // namespace quorbit
