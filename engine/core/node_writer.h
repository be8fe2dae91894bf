#pragma once

#include "engine/core/node.h"
#include "engine/core/reflection.h"

// Values as documents. Enumerations are written as numbers; fields that hold handles or signals are left out.
namespace quorbit {

Node WriteNode(ValueRef value);
Node WriteFields(RecordRef record);

template <class T>
Node ToNode(const T& value) {
  // Writing only reads.
  T& source = const_cast<T&>(value);
  if constexpr (std::derived_from<T, Object>) {
    return WriteFields(Reflect(source));
  } else {
    return WriteNode(source);
  }
}

}  // namespace quorbit
