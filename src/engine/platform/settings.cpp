/*
 * Reads the build's settings, lays the overrides from the app's storage on top, and hands out
 * references into that table. BuildSettings does the merging when Setting or RequiredSetting first
 * asks for it. StoredSettings is apart from this: its integers are read at construction, changed
 * in memory and written by Flush.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

constexpr char kSettingsFile[] = "settings.txt";
constexpr char kStoredFile[] = "stored_settings.txt";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Marks a line of the build's file that belongs to the install, such as the key that the saves are written with.
constexpr std::string_view kFixedMark = "fixed";

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

struct BuildSettings {
  BuildSettings() {
    for (DataLine& line : ReadDataLines(kSettingsFile)) {
      // The mark is taken off first, so the next word is the setting's name; Peek leaves it for
      // Take to read.
      if (line.Accept(kFixedMark)) fixed.insert(std::string(line.Peek()));
      Take(line);
    }
    const AppStorage& storage = RunWide<AppStorage>();
    const std::string path = storage.PathOf(kSettingsFile);
    try {
      // No file means no overrides. An unreadable one is logged, and the build's values stand.
      TakeOverrides(path, storage.Files().Read(path).value_or(""));
    } catch (const FileError& error) {
      LogWarning("{}", error.what());
    }
  }

  void Take(DataLine& line) {
    const std::string name = line.Word();
    // A name alone on its line gives an empty value, so an override can blank a setting.
    values[name] = line.AtEnd() ? "" : line.Word();
    line.ExpectEnd();
  }

  // A person edits this one, maybe in an editor that marks its encoding or on a machine that has no such setting yet,
  // so only a value that the game cannot use, or a line for a setting that nobody may change, stops the start.
  void TakeOverrides(const std::string& path, std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    for (const std::string_view row : Split(text, '\n')) {
      ++number;
      const std::string_view rest = Trim(row);
      // Cut out by hand, because an unknown name must be passed over before the line's value is
      // parsed and can fail.
      const std::string name(rest.substr(0, rest.find_first_of(" \t")));
      if (name.empty() || name.starts_with('#')) continue;
      if (!values.contains(name)) {
        // The name is shown escaped: the file may hold any bytes.
        LogWarning("{}:{}: there is no setting {:?}, so the line is left out", path, number, name);
        continue;
      }
      if (fixed.contains(name)) {
        throw StartupError(fmt::format("{}:{}: {} belongs to the install, so it cannot be set here: take the line out",
                                       path, number, name));
      }
      bool isUsable = false;
      try {
        DataLine line(path, number, row);
        Take(line);
        // Take has stored the value by now; if it is refused, the throw below discards the whole
        // table.
        isUsable = !HasControlCharacter(values[name]);
      } catch (const DataError&) {
      }
      if (!isUsable) {
        throw StartupError(fmt::format("{}:{}: {} takes one value, a word or \"words in quotes\"", path, number, name));
      }
    }
  }

  KeyValues values;
  std::set<std::string, std::less<>> fixed;
};

}  // namespace

const std::string& Setting(std::string_view name) {
  // Static, because the caller gets a reference that must stay valid after the return.
  static const std::string none;
  const KeyValues& values = RunWide<BuildSettings>().values;
  if (const auto found = values.find(name); found != values.end()) return found->second;
  LogError("missing setting \"{}\"", name);
  return none;
}

const std::string& RequiredSetting(std::string_view name) {
  const BuildSettings& settings = RunWide<BuildSettings>();
  const auto found = settings.values.find(name);
  // The order matters: `found` may be looked into only after the first test has ruled out a
  // missing line.
  const char* fault = found == settings.values.end()   ? "has no line"
                      : !settings.fixed.contains(name) ? "has no fixed line"
                      : found->second.empty()          ? "has no value in the line"
                                                       : nullptr;
  if (fault) {
    throw StartupError(fmt::format("{} {} {}: build or install the game again", AssetPath(kSettingsFile), fault, name));
  }
  return found->second;
}

StoredSettings::StoredSettings() : storage(RunWide<AppStorage>()) {
  try {
    // After a failed read the map stays empty, so GetInt gives its fallbacks.
    values = ReadKeyValues(storage.Files(), storage.PathOf(kStoredFile));
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  // A text that is not a number gives the fallback too.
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
    // Cleared only after the write, so a failed one is tried again at the next Flush.
    changed = false;
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
}

}  // namespace engine
