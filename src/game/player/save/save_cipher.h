// The cipher of the save files and their cloud copy: UTF-16LE text under AES-256-CBC, as Base64.
#pragma once

#include "game/player/save/crypto.h"

namespace game {

class SaveCipher {
 public:
  explicit SaveCipher(std::string_view keyText);

  // Plain texts are UTF-8. Both throw CipherErrors.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view fileText) const;

 private:
  BlockCipher cipher;
};

}  // namespace game
