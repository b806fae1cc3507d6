/*
 * Each call parses the whole file anew, and a write replaces it with the complete changed text, so
 * nothing is cached between calls. File errors are caught here: a writer gets false and a reader
 * an empty string.
 */
#include "game/dormant/utilities/ini_reader.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "engine/core/log.h"
#include "engine/core/safe_writing.h"
#include "engine/platform/app_storage.h"
#include "engine/scene/run.h"

namespace game::IniReader {
namespace {

constexpr int kMaxCharacters = 254;

FileSystem& Files() { return RunWide<AppStorage>().Files(); }
std::string Path() { return RunWide<AppStorage>().PathOf("PlayData.ini"); }

void Load(CSimpleIniA& ini) {
  // A missing file counts as an empty one, so the first write can create it.
  if (ini.LoadData(Files().Read(Path()).value_or("")) < 0) throw FileError(Path() + " cannot be read");
}

bool HasAny(const std::string& text, const char* characters) { return text.find_first_of(characters) != text.npos; }

}  // namespace

bool IniWriteValue(const std::string& section, const std::string& key, const std::string& value) {
  try {
    // A value such as "1\ngold=9" would add a second entry, a "]" would end the section's name
    // early, and a key starting with ";" would become a comment. The check runs before anything is
    // loaded or replaced.
    if (HasAny(section + key + value, "\r\n") || HasAny(section, "]") || HasAny(key, "=") ||
        HasAny(key.substr(0, 1), "[;#")) {
      throw FileError(fmt::format("[{}] {} would change other lines of {}", section, key, Path()));
    }
    CSimpleIniA ini;
    Load(ini);
    ini.SetSpaces(false);
    ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    std::string text;
    ini.Save(text);
    ReplaceFile(Files(), Path(), text);
    return true;
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
    return false;
  }
}

std::string IniReadValue(const std::string& section, const std::string& key) {
  CSimpleIniA ini;
  try {
    Load(ini);
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
  std::string value = ini.GetValue(section.c_str(), key.c_str(), "");
  int characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // In UTF-8 the later bytes of a character look like 10xxxxxx and are not counted: C3 A9 is one
    // character. Cutting at the first byte of character 255 therefore never splits one.
    const bool startsCharacter = (value[i] & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kMaxCharacters) value.resize(i);
  }
  return value;
}

}  // namespace game::IniReader
