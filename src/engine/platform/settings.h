// The two kinds of settings: those of the build, which the game only reads, and those it stores on the device.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/app_storage.h"

namespace engine {

// Key texts, service identifiers and web addresses, from assets/settings.txt. A settings.txt in the app's storage
// overrides single lines. An unknown name is logged and gives the empty text.
const std::string& Setting(std::string_view name);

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
