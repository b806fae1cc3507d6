// Pairs a member of a key enum with the name it stands for.
#pragma once

#include <cstddef>
#include <string>

namespace game {

template <class Key>
struct KeyText {
  Key member;
  const char* text;
};

template <class Key, std::size_t Count>
std::string FindKeyText(const KeyText<Key> (&texts)[Count], Key member) {
  for (const auto& entry : texts) {
    if (entry.member == member) return entry.text;
  }
  return {};
}

}  // namespace game
