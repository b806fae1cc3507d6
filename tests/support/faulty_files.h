// Files in memory that fail on demand, and that forget in a power cut what a real disk may forget.
#pragma once

#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/file_system.h"

namespace engine {

enum class Fault {
  OneError,  // that operation fails, the next ones work
  Crash,     // that operation and all after it fail: the process is dead, or the disk stays full
};

class FaultyFiles : public MemoryFileSystem {
 public:
  // Counts from 0, among the operations on paths that begin with `under`. A write that fails leaves half its bytes.
  // The system refuses with `code`.
  void FailOperation(int number, Fault kind, std::string under = "", int code = EIO) {
    untilFault = number, fault = kind, struck = false, faultyPaths = std::move(under), errorCode = code;
  }
  bool HasStruck() const { return struck; }
  void Heal() { untilFault = -1, struck = false; }

  // Of the changes of name since the last SyncFolder, only those whose bit is set in `surviving` stay.
  void PowerCut(unsigned surviving) {
    for (std::size_t i = unsynced.size(); i-- > 0;) {
      if (!(surviving >> i % 32 & 1)) unsynced[i](contents);
    }
    unsynced.clear();
    Heal();
  }
  int UnsyncedCount() const { return static_cast<int>(unsynced.size()); }

  // Files that are there but cannot be read, as one without permission or one of another kind on a disk.
  std::set<std::string> unreadable;
  // Symbolic links that lead nowhere: nothing can be read there, yet the name is taken.
  std::set<std::string> danglingLinks;

  bool Exists(const std::string& path) override { return Count(path), MemoryFileSystem::Exists(path); }
  std::unique_ptr<FileLock> TryLock(const std::string& path) override {
    return Count(path), MemoryFileSystem::TryLock(path);
  }
  std::optional<std::string> Read(const std::string& path) override {
    Count(path);
    if (unreadable.contains(path) && contents.contains(path)) throw FileError("cannot open " + path + ": forbidden");
    return MemoryFileSystem::Read(path);
  }
  void CreateFolders(const std::string& folder) override { Count(folder); }
  void SyncFolder(const std::string& folder) override { Count(folder), unsynced.clear(); }
  void Write(const std::string& path, std::string_view bytes) override {
    if (IsDead()) Count(path);
    if (!contents.contains(path)) Remember(path, path);
    contents[path] = bytes.substr(0, bytes.size() / 2);
    Count(path);
    contents[path] = bytes;
  }
  void Rename(const std::string& from, const std::string& to) override {
    Count(from);
    Remember(from, to);
    MemoryFileSystem::Rename(from, to);
    danglingLinks.erase(to);
  }
  bool RenameToFreeName(const std::string& from, const std::string& to) override {
    Count(from);
    if (danglingLinks.contains(to) || contents.contains(to)) return false;
    Remember(from, to);
    MemoryFileSystem::Rename(from, to);
    return true;
  }
  void Remove(const std::string& path) override {
    Count(path);
    if (contents.contains(path)) Remember(path, path);
    contents.erase(path);
    danglingLinks.erase(path);
  }

 private:
  bool IsDead() const { return struck && fault == Fault::Crash; }
  void Count(const std::string& path) {
    if (!path.starts_with(faultyPaths)) return;
    if (!IsDead() && (untilFault < 0 || untilFault-- > 0)) return;
    struck = true;
    throw FileError("injected fault at " + path, errorCode, path);
  }
  void Remember(const std::string& a, const std::string& b) {
    unsynced.push_back([a, b, oldA = MemoryFileSystem::Read(a), oldB = MemoryFileSystem::Read(b)](auto& files) {
      oldA ? void(files[a] = *oldA) : void(files.erase(a));
      oldB ? void(files[b] = *oldB) : void(files.erase(b));
    });
  }

  std::vector<std::function<void(std::map<std::string, std::string>&)>> unsynced;
  int untilFault = -1;
  int errorCode = EIO;
  Fault fault = Fault::OneError;
  bool struck = false;
  std::string faultyPaths;
};

}  // namespace engine
