// The JSON inside the three save files. docs/saves.md describes it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace game {

struct CharacterDB;
struct UserData;

enum SaveFile { kAccountFile, kOpenRidersFile, kAllRidersFile };
inline constexpr int kSaveFileCount = 3;
inline constexpr SaveFile kSaveFiles[kSaveFileCount] = {kAccountFile, kOpenRidersFile, kAllRidersFile};

std::string PrintSaveJson(SaveFile file, const UserData& account);

// Prints the files of one save. A rider opened in this run is the same record in both rider files, and is printed once.
class SavePrinter {
 public:
  explicit SavePrinter(const UserData& account) : account(account) {}
  std::string Print(SaveFile file);

 private:
  const UserData& account;
  std::map<const CharacterDB*, std::string> riders;
};

// Replaces that file's share of the account. Throws a SaveFormatError, and may then have replaced part of it.
void ReadSaveJson(SaveFile file, std::string_view json, UserData& account);

}  // namespace game
