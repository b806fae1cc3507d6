// Single values of "PlayData.ini" in the app's storage: [sections] of key=value lines, named in any letter case.
#pragma once

#include <string>

#include "engine/core/namespaces.h"

namespace game::IniReader {

// False, with a line in the log, when the file cannot be written or a text would not stay on its own line.
bool IniWriteValue(const std::string& section, const std::string& key, const std::string& value);
// At most 254 characters; empty when the file, the section or the key is missing.
std::string IniReadValue(const std::string& section, const std::string& key);

}  // namespace game::IniReader
