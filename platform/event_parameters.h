#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace quorbit {

// The parameters of an analytics event. They keep their order and their exact kind. Made with no arguments they are
// absent, which is not the same as Empty.
class EventParameters {
 public:
  using Map = OrderedMap<std::string, Value>;

  EventParameters() = default;
  EventParameters(Map entries) : entries(std::move(entries)), present(true) {}
  EventParameters(std::initializer_list<Map::Entry> entries) : entries(entries), present(true) {}
  static EventParameters Empty() { return Map(); }

  bool IsPresent() const { return present; }
  const Map& Entries() const { return entries; }

  Value& operator[](const std::string& key) {
    present = true;
    return entries[key];
  }
  void Clear() { entries.clear(); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  Map entries;
  bool present = false;
};

}  // namespace quorbit
