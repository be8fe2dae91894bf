#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace quorbit {

// The name under which a type is stored: "Int32", "Level", "Level[]", "Dictionary<String,Boolean>".
std::string StoredName(const ValueType& type);

// The types that a stored Value may hold, since only a name tells the reader what to make. Known from the start are
// scalars, the records of the TypeRegistry, lists of int and of text, and the std::map from text to Value. A folder
// adds any others where it registers its types, before a store is opened:
//
//   The<StoredTypes>().Add<std::vector<Reminder>>();
//
// The types of a record's fields need no mention.
class StoredTypes {
 public:
  StoredTypes();

  template <class... Types>
  void Add() {
    (Add(ValueTypeOf<Types>()), ...);
  }

  const ValueType* Find(std::string_view name) const;

 private:
  void Add(const ValueType& type);

  std::map<std::string, const ValueType*, std::less<>> types;
};

}  // namespace quorbit
