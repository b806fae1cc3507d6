// Ciphers for texts and files that no flow of the game uses; the save files have another scheme. Pass phrases and salts
// are settings. Bad input throws a CipherError and a missing file a FileError; the output file is then left untouched.
#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/player/save/crypto.h"

namespace game {

// AES-256-CBC, filled up with zeros, as Base64. A text cannot end in NUL characters.
namespace EncryptManager {
std::string EncryptString(std::string_view plainText);
std::string DectyptString(std::string_view encryptedText);
}  // namespace EncryptManager

namespace EncryptDecrypt::FileEncryptDecryptManager {

// DES-CBC; the eight characters of `key` are both key and IV.
void EncryptFile(const std::string& inputFile, const std::string& outputFile, const std::string& key);
void DecryptFile(const std::string& inputFile, const std::string& outputFile, const std::string& key);
// Takes temp/test.txt in the app's storage through temp/Encrypted.txt to temp/Decrypted.txt.
void Test();

// AES-256-CBC. Encryption always uses the first salt, so its files are read back with Salt::First.
enum class Salt { First, Second };
void AES_Encrypt(const std::string& srcFile, const std::string& encryptedFile, std::string_view password);
// In place.
void AES_Encrypt(const std::string& file, std::string_view password);
void AES_Decrypt(const std::string& encryptedFile, const std::string& decryptedFile, std::string_view password,
                 Salt salt = Salt::Second);

}  // namespace EncryptDecrypt::FileEncryptDecryptManager

// AES-256-CBC with a salt of its own, for files and streams.
namespace EncryptDecrypt::OtherENDE {

void EncryptFile(std::string_view password, const std::string& inFile, const std::string& outFile);
void EncryptFile(std::string_view password, std::istream& input, const std::string& outFile);
void DecryptFile(std::string_view password, const std::string& inFile, const std::string& outFile);
void DecryptFile(std::string_view password, const std::string& inFile, std::ostream& output);
void CryptStream(std::string_view password, std::istream& input, std::ostream& output, bool encrypt);
BlockCipher MakeKeyAndIV(std::string_view password, std::string_view salt);

// As MessagePack, which can only describe plain values, lists and objects.
std::string SerializeToStream(const nlohmann::json& object);
nlohmann::json DeserializeFromStream(std::string_view bytes);

}  // namespace EncryptDecrypt::OtherENDE

}  // namespace game
