/*
 * Converts a remote value's text to the type asked for, or throws an Error that quotes the text.
 */
#include "platform/firebase.h"

namespace quorbit {
namespace {

template <class T>
T Reading(const std::string& text) {
  const auto value = Parse<T>(text);
  if (!value) throw Error("the remote value \"{0}\" is not a {1}", text, kTypeName<T>);
  return *value;
}

}  // namespace

bool RemoteValue::BooleanValue() const {
  // "1" and "0" are settled before any parsing; other text, such as "true", goes to Reading.
  return StringValue == "1" || (StringValue != "0" && Reading<bool>(StringValue));
}
std::int64_t RemoteValue::LongValue() const { return Reading<std::int64_t>(StringValue); }
double RemoteValue::DoubleValue() const { return Reading<double>(StringValue); }

}  // namespace quorbit
