// A map that is walked in the order in which its keys were added. Adding or erasing may move the values.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/namespaces.h"

namespace engine {

template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  // False, and no change, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (!positions.emplace(key, entries.size()).second) return false;
    entries.emplace_back(key, std::move(value));
    return true;
  }
  Value& operator[](const Key& key) {
    if (!contains(key)) Add(key, Value());
    return *Find(key);
  }
  // Takes as long as the map is large.
  void erase(Key key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return;
    const std::size_t position = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + position);
    for (auto& later : positions) later.second -= later.second > position;
  }
  void clear() {
    entries.clear();
    positions.clear();
  }

  bool contains(const Key& key) const { return positions.contains(key); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  // The entries are pairs of key and value. A walk may change the values, never the keys.
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }

 private:
  std::vector<std::pair<Key, Value>> entries;
  std::unordered_map<Key, std::size_t> positions;
};

}  // namespace engine
