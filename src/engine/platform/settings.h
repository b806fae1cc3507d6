// The two kinds of settings: those of the build, which the game only reads, and those it stores on the device.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/app_storage.h"

namespace engine {

// Key texts, service identifiers and web addresses, from assets/settings.txt. A settings.txt in the app's storage
// overrides single lines; a line there with an unknown name is logged and left out, and one with a value that is not
// one word or quoted text, or one for a line marked "fixed", throws a StartupError. Asking for an unknown name is
// logged and gives the empty text.
const std::string& Setting(std::string_view name);
// For a setting that stored data depends on, which is part of the install: its line is marked "fixed". A missing,
// unmarked or empty one throws a StartupError.
const std::string& RequiredSetting(std::string_view name);

// Numbers that belong to the device rather than to a saved game. Reach it with RunWide<StoredSettings>().
class StoredSettings {
 public:
  StoredSettings();

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  // Writes what has changed. The game does so after each save, so that no setting gets ahead of the data it describes.
  void Flush();

 private:
  AppStorage& storage;
  KeyValues values;
  bool changed = false;
};

}  // namespace engine
