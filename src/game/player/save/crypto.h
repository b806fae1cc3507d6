// The cryptographic primitives, over byte strings.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace game {

// Input that is no Base64, has an impossible length or does not decrypt to valid padding.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToBase64(std::string_view bytes);
// Onto the end of `text`, which saves a copy of a long one.
void AppendBase64(std::string_view bytes, std::string& text);
// White space is skipped.
std::string FromBase64(std::string_view text);

std::string Sha1(std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int size);

// A block cipher in CBC mode.
struct BlockCipher {
  enum Algorithm { kAes256, kDes };
  enum Padding { kPkcs7, kNoPadding };

  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view secret) const;

  Algorithm algorithm;
  std::string key;
  std::string iv;
  Padding padding = kPkcs7;
};

}  // namespace game
