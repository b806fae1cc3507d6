// The JSON inside the three save files. docs/saves.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace game {

struct UserData;

enum SaveFile { kAccountFile, kOpenRidersFile, kAllRidersFile };
inline constexpr int kSaveFileCount = 3;
inline constexpr SaveFile kSaveFiles[kSaveFileCount] = {kAccountFile, kOpenRidersFile, kAllRidersFile};

std::string PrintSaveJson(SaveFile file, const UserData& account);
// Replaces that file's share of the account. Throws a SaveFormatError, and may then have replaced part of it.
void ReadSaveJson(SaveFile file, std::string_view json, UserData& account);

}  // namespace game
