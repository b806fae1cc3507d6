// The cipher of the save files and their cloud copy: UTF-16LE text under AES-256-CBC, as Base64.
#pragma once

#include <initializer_list>

#include "game/player/save/crypto.h"

namespace game {

class SaveCipher {
 public:
  explicit SaveCipher(std::string_view keyText);

  // A plain text and what Encrypt made of it.
  struct Encrypted {
    std::string_view plain, text;
  };

  // Plain texts are UTF-8. Both throw CipherErrors.
  std::string Encrypt(std::string_view plain) const;
  // The same, given texts that it encrypted before. As far as one of them begins like `plain`, the cipher text does
  // too, and is taken over instead of being made again: the two rider files begin alike while a rider that was opened
  // this run is the first in both.
  std::string Encrypt(std::string_view plain, std::initializer_list<Encrypted> earlier) const;
  std::string Decrypt(std::string_view fileText) const;

 private:
  BlockCipher cipher;
};

}  // namespace game
