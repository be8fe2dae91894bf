/*
 * Stores key and value pairs in a vector and searches it from the front, so iteration follows
 * insertion order. Adding or erasing may move entries, after which pointers, references and
 * iterators got earlier can no longer be relied on.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quorbit {

// A small map that keeps its entries in the order they were added. Lookups are linear.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    // Going through operator[] keeps keys unique: {a, 1}, {b, 2}, {a, 3} becomes a = 3, b = 2,
    // with a still first.
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }

  V* Find(const auto& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const auto& key) const {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &found->second;
  }

  V& operator[](const K& key) {
    V* found = Find(key);
    return found ? *found : entries.emplace_back(key, V()).second;
  }

  bool contains(const auto& key) const { return Find(key) != nullptr; }
  bool erase(const auto& key) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
  }

  void clear() { entries.clear(); }
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  // Keys can be changed through these iterators too; they must stay unique, as Find stops at the
  // first match.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  // Order counts: the same entries added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace quorbit
