// The few file operations that stored data needs, behind an interface so that any of them can be made to fail.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/namespaces.h"

namespace engine {

// What the player can do about a file that could not be written.
enum class FileFault {
  NoSpace,       // free some storage
  NoPermission,  // let the game write there
  Other,
};

class FileError : public std::runtime_error {
 public:
  // `code` is the errno by which the system refused, or 0 when the fault lies elsewhere; `path` is what it refused.
  explicit FileError(const std::string& message, int code = 0, std::string path = "")
      : std::runtime_error(message), code(code), path(std::move(path)) {}

  FileFault Fault() const;
  // The system's words for it, or else the whole message.
  std::string Cause() const;
  // Empty when the fault lies with no one file.
  const std::string& Path() const { return path; }

 private:
  int code;
  std::string path;
};

// The folder that holds `path`: "." for a bare name, "/" for one at the top.
std::string ParentFolder(const std::string& path);

// Far more than any file that the game stores, yet little enough to hold in memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Held from TryLock until it is dropped, or until the process ends in any way.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Every operation throws a FileError when it fails.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Follows symbolic links: one that leads nowhere is no file.
  virtual bool Exists(const std::string& path) = 0;
  // Empty only when there is no such file. Only a regular file of at most kMaxFileBytes can be read.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // Whether the file holds exactly `bytes`, by the rules of Read; empty when there is no such file. It costs no copy.
  virtual std::optional<bool> Holds(const std::string& path, std::string_view bytes);
  // The file's size and its last `count` bytes, by the rules of Read; empty when there is no such file.
  struct Ending {
    std::size_t size = 0;
    std::string bytes;
  };
  virtual std::optional<Ending> ReadEnding(const std::string& path, std::size_t count);
  // Creates or truncates. The bytes are on the disk when this returns, but a new name only after SyncFolder.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Renames only while nothing at all, not even a link that leads nowhere, has the name `to`; false otherwise.
  virtual bool RenameToFreeName(const std::string& from, const std::string& to) = 0;
  // A missing file is no error.
  virtual void Remove(const std::string& path) = 0;
  virtual void CreateFolders(const std::string& folder) = 0;
  // Makes the names created, changed and removed in the folder survive a power cut.
  virtual void SyncFolder(const std::string& folder) = 0;
  // An advisory lock on the file at `path`, made empty if missing, for whoever holds it alone; empty while someone
  // else does, in this process or another.
  virtual std::unique_ptr<FileLock> TryLock(const std::string& path) = 0;
};

class DiskFileSystem : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  std::optional<std::string> Read(const std::string& path) override;
  std::optional<bool> Holds(const std::string& path, std::string_view bytes) override;
  std::optional<Ending> ReadEnding(const std::string& path, std::size_t count) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  bool RenameToFreeName(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateFolders(const std::string& folder) override;
  void SyncFolder(const std::string& folder) override;
  std::unique_ptr<FileLock> TryLock(const std::string& path) override;
};

// For runs that must leave nothing behind.
class MemoryFileSystem : public FileSystem {
 public:
  bool Exists(const std::string& path) override { return contents.contains(path); }
  std::optional<std::string> Read(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override { contents[path] = bytes; }
  void Rename(const std::string& from, const std::string& to) override;
  bool RenameToFreeName(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override { contents.erase(path); }
  void CreateFolders(const std::string&) override {}
  void SyncFolder(const std::string&) override {}
  std::unique_ptr<FileLock> TryLock(const std::string& path) override;

  std::map<std::string, std::string> contents;

 private:
  // Shared with the locks, which may outlive the files.
  std::shared_ptr<std::set<std::string>> locked = std::make_shared<std::set<std::string>>();
};

}  // namespace engine
