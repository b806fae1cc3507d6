/*
 * Encrypts and decrypts texts, files and streams. Each function derives or takes a key, reads its
 * whole input into memory, transforms it and only then writes the result. The password functions
 * get key and IV from MakeKeyAndIV and differ in the setting that holds their salt, so both
 * directions must name the same one.
 */
#include "game/dormant/utilities/spare_ciphers.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "engine/core/safe_writing.h"
#include "engine/platform/settings.h"
#include "engine/scene/run.h"

namespace game {
namespace {

// Sizes are in bytes: 32 for an AES-256 key, 16 for an AES block and its IV. Changing the
// iterations or the key size changes the derived keys, and existing texts and files can then no
// longer be decrypted.
constexpr int kIterations = 1000;
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

std::string Contents(const std::string& path) {
  auto bytes = RunWide<AppStorage>().Files().Read(path);
  if (!bytes) throw FileError(path + " is missing");
  return std::move(*bytes);
}

// Takes the raw bytes from the stream's current position to its end, whitespace included; an
// exhausted stream gives an empty string.
std::string Contents(std::istream& input) { return {std::istreambuf_iterator<char>(input), {}}; }

void Store(const std::string& path, std::string_view bytes) { ReplaceFile(RunWide<AppStorage>().Files(), path, bytes); }

// Without padding the cipher needs whole blocks, which EncryptString provides by filling up with
// zeros.
BlockCipher StringCipher() {
  return {BlockCipher::kAes256,
          Pbkdf2Sha1(Setting("string_cipher.pass_phrase"), Setting("string_cipher.salt"), kIterations, kKeySize),
          Setting("string_cipher.iv"), BlockCipher::kNoPadding};
}

BlockCipher SaltedWith(std::string_view setting, std::string_view password) {
  return EncryptDecrypt::OtherENDE::MakeKeyAndIV(password, Setting(setting));
}

BlockCipher StreamCipher(std::string_view password) { return SaltedWith("stream_cipher.salt", password); }

}  // namespace

std::string EncryptManager::EncryptString(std::string_view plainText) {
  std::string padded(plainText);
  // Rounds up to a multiple of 16: 20 characters become (20 + 15) / 16 * 16 = 32, while 16 stay 16
  // and an empty text stays empty.
  padded.resize((padded.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return ToBase64(StringCipher().Encrypt(padded));
}

std::string EncryptManager::DectyptString(std::string_view encryptedText) {
  std::string text = StringCipher().Decrypt(FromBase64(encryptedText));
  // If nothing but NULs is left, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

namespace EncryptDecrypt::FileEncryptDecryptManager {

void EncryptFile(const std::string& inputFile, const std::string& outputFile, const std::string& key) {
  Store(outputFile, BlockCipher{BlockCipher::kDes, key, key}.Encrypt(Contents(inputFile)));
}

void DecryptFile(const std::string& inputFile, const std::string& outputFile, const std::string& key) {
  Store(outputFile, BlockCipher{BlockCipher::kDes, key, key}.Decrypt(Contents(inputFile)));
}

void Test() {
  const AppStorage& storage = RunWide<AppStorage>();
  const std::string& password = Setting("file_cipher.test_password");
  // The setting is used directly as the DES key, so it has to keep to the eight characters. The
  // second call reads the file that this one writes.
  EncryptFile(storage.PathOf("temp/test.txt"), storage.PathOf("temp/Encrypted.txt"), password);
  DecryptFile(storage.PathOf("temp/Encrypted.txt"), storage.PathOf("temp/Decrypted.txt"), password);
}

void AES_Encrypt(const std::string& srcFile, const std::string& encryptedFile, std::string_view password) {
  Store(encryptedFile, SaltedWith("file_cipher.first_salt", password).Encrypt(Contents(srcFile)));
}

// Source and target can be the same path because the contents are fully read and encrypted before
// Store replaces the file.
void AES_Encrypt(const std::string& file, std::string_view password) { AES_Encrypt(file, file, password); }

void AES_Decrypt(const std::string& encryptedFile, const std::string& decryptedFile, std::string_view password,
                 Salt salt) {
  const char* setting = salt == Salt::First ? "file_cipher.first_salt" : "file_cipher.second_salt";
  Store(decryptedFile, SaltedWith(setting, password).Decrypt(Contents(encryptedFile)));
}

}  // namespace EncryptDecrypt::FileEncryptDecryptManager

namespace EncryptDecrypt::OtherENDE {

BlockCipher MakeKeyAndIV(std::string_view password, std::string_view salt) {
  // One derivation of 48 bytes supplies both parts: bytes 0 to 31 are the key and bytes 32 to 47
  // the IV.
  const std::string derived = Pbkdf2Sha1(password, salt, kIterations, kKeySize + kBlockSize);
  return {BlockCipher::kAes256, derived.substr(0, kKeySize), derived.substr(kKeySize)};
}

void EncryptFile(std::string_view password, const std::string& inFile, const std::string& outFile) {
  Store(outFile, StreamCipher(password).Encrypt(Contents(inFile)));
}

void EncryptFile(std::string_view password, std::istream& input, const std::string& outFile) {
  Store(outFile, StreamCipher(password).Encrypt(Contents(input)));
}

void DecryptFile(std::string_view password, const std::string& inFile, const std::string& outFile) {
  Store(outFile, StreamCipher(password).Decrypt(Contents(inFile)));
}

void DecryptFile(std::string_view password, const std::string& inFile, std::ostream& output) {
  // Decryption finishes before the first byte is written, so an exception leaves the output stream
  // without partial text.
  output << StreamCipher(password).Decrypt(Contents(inFile));
}

void CryptStream(std::string_view password, std::istream& input, std::ostream& output, bool encrypt) {
  const BlockCipher cipher = StreamCipher(password);
  // Only the chosen branch is evaluated, so the input is drained once.
  output << (encrypt ? cipher.Encrypt(Contents(input)) : cipher.Decrypt(Contents(input)));
}

}  // namespace EncryptDecrypt::OtherENDE

}  // namespace game
