/*
 * Wraps OpenSSL for byte strings: Base64 both ways, SHA-1, key derivation and CBC encryption.
 * Encrypt and Decrypt share Transform and differ only in the flag they pass. Base64 decoding and
 * the ciphers answer bad input with a CipherError, not with a partial result. Text lengths that
 * the library takes as ints go through SizeOf first.
 */
#include "game/player/save/crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>

namespace game {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Space(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The library counts in ints, and Base64 makes a text longer.
int SizeOf(std::string_view text) {
  if (text.size() > INT_MAX / 2) throw CipherError("the data is too long");
  return static_cast<int>(text.size());
}

// A table, because on cipher text a processor guesses every comparison wrong.
constexpr auto kIsBase64Digit = [] {
  std::array<bool, 256> table{};
  for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
    table[c] = true;
  return table;
}();

std::string Transform(const BlockCipher& cipher, std::string_view input, bool encrypt) {
  // Triple DES with one key three times is plain DES, and needs no legacy provider.
  const bool isDes = cipher.algorithm == BlockCipher::kDes;
  const EVP_CIPHER* type = isDes ? EVP_des_ede3_cbc() : EVP_aes_256_cbc();
  // An 8-byte key becomes the 24 bytes that the triple form expects; two of its three steps cancel
  // out under the same key and leave a single DES.
  const std::string key = isDes ? cipher.key + cipher.key + cipher.key : cipher.key;
  // The library gets bare pointers and would read past the end of a short key or IV.
  if (SizeOf(key) != EVP_CIPHER_key_length(type) || SizeOf(cipher.iv) != EVP_CIPHER_iv_length(type)) {
    throw CipherError("the key or the IV has the wrong length");
  }

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding can add a whole block: 16 bytes under AES become 32.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  // The calls run in order and stop at the first failure. Without padding, the final step fails
  // unless the input is a multiple of the block size.
  if (!context || !EVP_CipherInit_ex(context.get(), type, nullptr, Bytes(key), Bytes(cipher.iv), encrypt) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), cipher.padding == BlockCipher::kPkcs7) ||
      !EVP_CipherUpdate(context.get(), Space(output), &body, Bytes(input), SizeOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), Space(output) + body, &tail)) {
    throw CipherError("wrong key, length or padding");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  AppendBase64(bytes, text);
  return text;
}

void AppendBase64(std::string_view bytes, std::string& text) {
  const std::size_t start = text.size();
  // For 5 bytes, (5 + 2) / 3 * 4 gives 8 characters, and one more is for the zero that the library
  // writes after them; the next line cuts it off. `bytes` must not view `text`, whose storage may
  // move here.
  text.resize(start + (bytes.size() + 2) / 3 * 4 + 1);
  text.resize(start + EVP_EncodeBlock(Space(text) + start, Bytes(bytes), SizeOf(bytes)));
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::size_t length = 0, padding = 0;
  for (const unsigned char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=' ? ++padding > 2 : padding > 0 || !kIsBase64Digit[c]) throw CipherError("not Base64");
    digits[length++] = static_cast<char>(c);
  }
  digits.resize(length);
  std::string bytes(length / 4 * 3, '\0');
  if (length % 4 != 0 || EVP_DecodeBlock(Space(bytes), Bytes(digits), SizeOf(digits)) < 0) {
    throw CipherError("Base64 that is cut short");
  }
  // The library counts each = as zero bits and returns whole triples, so "TQ==" yields 3 bytes, of
  // which 1 remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Sha1(std::string_view bytes) {
  // 20 raw bytes, not hex digits.
  std::string hash(SHA_DIGEST_LENGTH, '\0');
  SHA1(Bytes(bytes), bytes.size(), Space(hash));
  return hash;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int size) {
  std::string derived(size, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), Bytes(salt), SizeOf(salt), iterations, size,
                              Space(derived))) {
    throw CipherError("no key could be derived");
  }
  return derived;
}

std::string BlockCipher::Encrypt(std::string_view plain) const { return Transform(*this, plain, true); }

std::string BlockCipher::Decrypt(std::string_view secret) const { return Transform(*this, secret, false); }

}  // namespace game
