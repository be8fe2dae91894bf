#pragma once

#include <string>
#include <string_view>

#include "engine/core/node_reader.h"
#include "engine/core/node_writer.h"

// JSON to and from anything that reflection knows. Bad input throws an Error.
namespace quorbit {

Node ParseJson(std::string_view text);
std::string WriteJson(const Node& node);
std::string WriteIndentedJson(const Node& node);

// JSON comes from servers and from older versions, so unknown keys are passed over, keys match in any case, and a
// null leaves its field as it is. After a failure the target may be half filled.
void ReadJson(std::string_view text, ValueRef target);

template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadJson(text, value);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(ToNode(value));
}

// For logs.
template <class T>
std::string ToIndentedJson(const T& value) {
  return WriteIndentedJson(ToNode(value));
}

}  // namespace quorbit
