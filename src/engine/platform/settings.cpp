#include "engine/platform/settings.h"

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

constexpr char kSettingsFile[] = "settings.txt";
constexpr char kStoredFile[] = "stored_settings.txt";

struct BuildSettings {
  BuildSettings() {
    for (DataLine& line : ReadDataLines(kSettingsFile)) Take(line);
    const AppStorage& storage = RunWide<AppStorage>();
    const std::string path = storage.PathOf(kSettingsFile);
    try {
      for (DataLine& line : ParseDataLines(path, storage.Files().Read(path).value_or(""))) {
        if (!values.contains(line.Peek())) line.Fail("there is no such setting");
        Take(line);
      }
    } catch (const FileError& error) {
      LogWarning("{}", error.what());
    }
  }

  void Take(DataLine& line) {
    const std::string name = line.Word();
    values[name] = line.AtEnd() ? "" : line.Word();
    line.ExpectEnd();
  }

  KeyValues values;
};

}  // namespace

const std::string& Setting(std::string_view name) {
  static const std::string none;
  const KeyValues& values = RunWide<BuildSettings>().values;
  if (const auto found = values.find(name); found != values.end()) return found->second;
  LogError("missing setting \"{}\"", name);
  return none;
}

StoredSettings::StoredSettings() : storage(RunWide<AppStorage>()) {
  try {
    values = ReadKeyValues(storage.Files(), storage.PathOf(kStoredFile));
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : static_cast<int>(ParseInt(found->second).value_or(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) {
  values[std::string(key)] = std::to_string(value);
  changed = true;
}

void StoredSettings::Flush() {
  if (!changed) return;
  try {
    WriteKeyValues(storage.Files(), storage.PathOf(kStoredFile), values);
    changed = false;
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
}

}  // namespace engine
