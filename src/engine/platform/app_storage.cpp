/*
 * Decides where saved data lives and reads and writes it as lines of key=value. AppStorage works
 * through a FileSystem, on disk or in memory, and puts its root before each relative path. Claim
 * takes a lock in that folder so that two copies of the game do not share it, while the key-value
 * functions need just a FileSystem and a path.
 */
#include "engine/platform/app_storage.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/safe_writing.h"
#include "engine/core/text.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

// Empty, and never one of the saves: it only carries the lock, and may be deleted while no game runs.
constexpr char kLockFile[] = "running.lock";

}  // namespace

std::string UserDataFolder(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME, so the result does not
  // hang on the working directory.
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/{}", dataHome, appName);
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StartupError("there is no folder to save in: set HOME or XDG_DATA_HOME");
  return fmt::format("{}/.local/share/{}", home, appName);
}

AppStorage::AppStorage() : root(Run::Current().options.dataDir) {
  if (root.empty()) {
    files = std::make_shared<MemoryFileSystem>();
    // An empty root would make PathOf return paths that start at "/".
    root = "memory";
  } else {
    files = std::make_shared<DiskFileSystem>();
  }
}

AppStorage::AppStorage(std::shared_ptr<FileSystem> files, std::string root)
    : files(std::move(files)), root(std::move(root)) {}

std::string AppStorage::PathOf(std::string_view relative) const { return fmt::format("{}/{}", root, relative); }

bool AppStorage::Claim() {
  if (claimed) return true;
  try {
    files->CreateFolders(root);
    lock = files->TryLock(PathOf(kLockFile));
    // `claimed` stays false here, so a later call tries the lock again.
    if (!lock) return false;
  } catch (const FileError& error) {
    // A folder that cannot be locked does not stop the game: the claim still succeeds, without a
    // lock.
    LogWarning("{}: nothing keeps another copy of the game from this folder", error.what());
  }
  return claimed = true;
}

void AppStorage::RequestPermission() {
  try {
    files->CreateFolders(root);
    permitted = true;
  } catch (const FileError& error) {
    LogWarning("{}", error.what());
  }
}

KeyValues ReadKeyValues(FileSystem& files, const std::string& path) {
  const std::string text = files.Read(path).value_or("");
  KeyValues values;
  for (const std::string_view line : Split(text, '\n')) {
    const std::size_t equals = line.find('=');
    // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c". Lines without one
    // are skipped, and the last of several equal keys wins.
    if (equals != std::string_view::npos) values[std::string(line.substr(0, equals))] = Trim(line.substr(equals + 1));
  }
  return values;
}

void WriteKeyValues(FileSystem& files, const std::string& path, const KeyValues& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    // Such text would read back as a different key or as extra lines. A value may hold "=", since
    // reading splits at the first. Throwing here, before ReplaceFile, leaves the existing file as
    // it was.
    if (key.find_first_of("=\n") != std::string::npos || value.find('\n') != std::string::npos) {
      throw FileError(fmt::format("cannot store \"{}\" on one line of {}", key, path));
    }
    text.append(key).append("=").append(value).append("\n");
  }
  ReplaceFile(files, path, text);
}

}  // namespace engine
