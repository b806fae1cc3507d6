// Where a run keeps its files: the data folder named in its options, or else memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/file_system.h"

namespace engine {

// $XDG_DATA_HOME/NAME, or ~/.local/share/NAME. Throws a StartupError when neither variable is set.
std::string UserDataFolder(std::string_view appName);

// Reach it with RunWide<AppStorage>(). To use other files, provide the run with one before anything asks.
class AppStorage {
 public:
  AppStorage();
  AppStorage(std::shared_ptr<FileSystem> files, std::string root);

  FileSystem& Files() const { return *files; }
  const std::string& Root() const { return root; }
  std::string PathOf(std::string_view relative) const;

  // Takes the folder for this run alone, until the run or the process ends; false while another run has it. Where no
  // lock can be made at all, such as in a folder that cannot be written, the run goes on without one.
  bool Claim();

  // A desktop has nobody to ask: the request creates the data folder, and is granted if that works.
  void RequestPermission();
  bool HasPermission() const { return permitted; }

  // A run that found files out of reach writes nothing more in the data folder, so that they stay as they lie.
  void LeaveAlone() { leftAlone = true; }
  bool IsLeftAlone() const { return leftAlone; }

 private:
  std::shared_ptr<FileSystem> files;
  std::string root;
  bool permitted = false;
  bool leftAlone = false;
  bool claimed = false;
  std::unique_ptr<FileLock> lock;
};

// Small stores are text files of "key=value" lines. Neither part may hold a line break, nor the key a "=".
using KeyValues = std::map<std::string, std::string, std::less<>>;
// A missing file is empty, and a line without "=" is skipped. Both throw FileErrors.
KeyValues ReadKeyValues(FileSystem& files, const std::string& path);
void WriteKeyValues(FileSystem& files, const std::string& path, const KeyValues& values);

}  // namespace engine
