#include "engine/core/value.h"

namespace quorbit {

Value Value::DefaultOf(const ValueType& type) {
  Value value;
  value.data = type.Create();
  value.type = &type;
  return value;
}

Value Value::CopyOf(ValueRef source) {
  Value value = DefaultOf(*source.type);
  source.type->Copy(value.data, source.data);
  return value;
}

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

bool Value::CopyTo(ValueRef target) const {
  if (type != target.type) return false;
  type->Copy(target.data, data);
  return true;
}

}  // namespace quorbit
