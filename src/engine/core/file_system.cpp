/*
 * Implements the file operations twice, on disk through POSIX calls and in memory on a map. Disk
 * reads share OpenToRead and ReadAt, where a missing file gives an empty result and a refused call
 * ends in Fail as a FileError. Write flushes a file's bytes but not its name, so a caller that
 * needs a new or renamed file to last calls SyncFolder afterwards.
 */
#include "engine/core/file_system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// The default argument reads errno at the point of the call, so Fail has to follow the refused
// call before anything else can change errno.
[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
  throw FileError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)), error, path);
}

// ENOTDIR means that a part of the path is itself no folder, so nothing can exist below it.
bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

// Owns one descriptor and closes it at the end of its life; a copy would close the same number
// twice. A failed open does not throw here: whoever makes one must check for a negative descriptor
// while errno still tells why.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

// The system lets go of it with the descriptor, and so when the process ends.
class DiskLock : public FileLock {
 public:
  // Without O_TRUNC, an existing file keeps its content. O_NOFOLLOW refuses a symbolic link as the
  // last part of the path.
  explicit DiskLock(const std::string& path) : file(path, O_RDWR | O_CREAT | O_NOFOLLOW) {}

  OpenFile file;
};

class MemoryLock : public FileLock {
 public:
  MemoryLock(std::shared_ptr<std::set<std::string>> locked, std::string path)
      : locked(std::move(locked)), path(std::move(path)) {}
  // Gives the path back, so that the next TryLock for it can insert it again.
  ~MemoryLock() override { locked->erase(path); }

 private:
  std::shared_ptr<std::set<std::string>> locked;
  std::string path;
};

// A regular file, opened to be read, with its size; empty when there is no such file.
std::unique_ptr<OpenFile> OpenToRead(const std::string& path, std::size_t& size) {
  // Opening a FIFO would otherwise wait for a writer.
  auto file = std::make_unique<OpenFile>(path, O_RDONLY | O_NONBLOCK);
  if (file->descriptor < 0 && IsMissing(errno)) return nullptr;
  if (file->descriptor < 0) Fail("open", path);
  struct stat status {};
  // Asks the open descriptor, not the path, so the answer is about the very file that is then
  // read, even if the name changes hands meanwhile.
  if (fstat(file->descriptor, &status) != 0) Fail("look at", path);
  // A folder can be opened for reading too; this is what turns it away. No errno applies, so the
  // error's code stays 0.
  if (!S_ISREG(status.st_mode)) throw FileError(fmt::format("cannot read {}: it is not a regular file", path));
  size = status.st_size;
  if (size > kMaxFileBytes) throw FileError(fmt::format("cannot read {}: it is far too large", path));
  return file;
}

// Reads up to `count` bytes at `offset`, fewer only at the end of the file.
std::size_t ReadAt(const OpenFile& file, const std::string& path, char* into, std::size_t count, off_t offset) {
  std::size_t length = 0;
  while (length < count) {
    // pread may deliver less than was asked or be interrupted by a signal, so the loop goes on
    // until the count is full or 0 marks the end. Callers rely on this: a short result means that
    // the file ended.
    const ssize_t got = pread(file.descriptor, into + length, count - length, offset + off_t(length));
    if (got == 0) break;
    if (got < 0 && errno != EINTR) Fail("read", path);
    if (got > 0) length += got;
  }
  return length;
}

}  // namespace

FileFault FileError::Fault() const {
  switch (code) {
    case ENOSPC:
    case EDQUOT: return FileFault::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return FileFault::NoPermission;
    default: return FileFault::Other;
  }
}

// With code 0 strerror would have no failure to describe, so the message itself serves.
std::string FileError::Cause() const { return code ? std::strerror(code) : what(); }

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "saves/a.dat" gives "saves". Both "/" and "." give themselves, which is where CreateFolders
  // stops climbing.
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool DiskFileSystem::Exists(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return true;
  // A path that cannot be examined, for example for lack of permission, throws instead of passing
  // for a missing file.
  if (!IsMissing(errno)) Fail("look for", path);
  return false;
}

std::optional<bool> FileSystem::Holds(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> held = Read(path);
  return held ? std::optional(*held == bytes) : std::nullopt;
}

std::optional<FileSystem::Ending> FileSystem::ReadEnding(const std::string& path, std::size_t count) {
  const std::optional<std::string> held = Read(path);
  if (!held) return std::nullopt;
  // The minimum keeps the subtraction from wrapping below zero: 3 bytes held and 10 asked for
  // start at 0 and give all 3.
  return Ending{held->size(), held->substr(held->size() - std::min(held->size(), count))};
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) {
  std::size_t size = 0;
  const auto file = OpenToRead(path, size);
  if (!file) return std::nullopt;
  // Read straight into its place, with room for one byte more, which tells a file that grew meanwhile.
  std::string bytes(size + 1, '\0');
  std::size_t length = 0;
  while (true) {
    // A file of 10 bytes gets 11 of room, and reading 10 leaves a gap that ends the loop. If all
    // 11 fill up, the room doubles to 22 and reading goes on at offset 11. The cap of one byte
    // over the limit lets the check below notice a file that is too large.
    if (length == bytes.size()) bytes.resize(std::min(2 * length, kMaxFileBytes + 1));
    const std::size_t count = ReadAt(*file, path, bytes.data() + length, bytes.size() - length, off_t(length));
    length += count;
    if (length > kMaxFileBytes) throw FileError(fmt::format("cannot read {}: it is far too large", path));
    if (length < bytes.size()) break;
  }
  bytes.resize(length);
  return bytes;
}

std::optional<bool> DiskFileSystem::Holds(const std::string& path, std::string_view bytes) {
  std::size_t size = 0;
  const auto file = OpenToRead(path, size);
  if (!file) return std::nullopt;
  if (size != bytes.size()) return false;
  // Block by block, so that a large file needs no memory of its own; one byte past the end tells a file that grew.
  char block[1 << 16];
  for (std::size_t offset = 0;; offset += sizeof block) {
    const std::size_t count = ReadAt(*file, path, block, sizeof block, off_t(offset));
    const std::string_view expected = bytes.substr(std::min(offset, bytes.size()));
    if (count > expected.size() || expected.substr(0, count) != std::string_view(block, count)) return false;
    // A short block is the last one, and it must use up all that was expected, or the file has
    // shrunk. With exactly 65,536 bytes a second round reads 0, expects 0 and returns true.
    if (count < sizeof block) return count == expected.size();
  }
}

std::optional<FileSystem::Ending> DiskFileSystem::ReadEnding(const std::string& path, std::size_t count) {
  std::size_t size = 0;
  const auto file = OpenToRead(path, size);
  if (!file) return std::nullopt;
  Ending ending{size, std::string(std::min(size, count), '\0')};
  const std::size_t offset = size - ending.bytes.size();
  // Cuts the buffer to what was really read, in case the file shrank after its size was taken;
  // `size` keeps the earlier figure.
  ending.bytes.resize(ReadAt(*file, path, ending.bytes.data(), ending.bytes.size(), off_t(offset)));
  return ending;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
  // The old bytes are gone once this opens. A caller that must keep them until the new ones are
  // complete writes under another name and then calls Rename.
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) Fail("create", path);
  while (!bytes.empty()) {
    const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
    // write may take only a part, and the rest goes in the next round; after an interruption the
    // same bytes are tried again.
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) Fail("write", path);
  }
  if (fdatasync(file.descriptor) != 0) Fail("flush", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

bool DiskFileSystem::RenameToFreeName(const std::string& from, const std::string& to) {
  // The kernel checks and renames in one step, so nobody can take the name in between, as they
  // could after a separate Exists.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // Some file systems cannot refuse to replace in a rename, but a new link never replaces anything.
  if (errno != EINVAL && errno != ENOSYS) Fail("rename", from);
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    Fail("rename", from);
  }
  // Until this succeeds the file has both names; if it fails, both remain and the caller gets an
  // error.
  if (unlink(from.c_str()) != 0) Fail("rename", from);
  return true;
}

void DiskFileSystem::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
}

void DiskFileSystem::CreateFolders(const std::string& folder) {
  if (Exists(folder)) return;
  const std::string parent = ParentFolder(folder);
  if (parent != folder) CreateFolders(parent);
  // EEXIST is accepted because another process may have made the folder since the check above.
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) Fail("create", folder);
  // Each new folder's name is flushed before the next one goes inside it. For "a/b/c" with only
  // "a" present, the order is: make a/b, sync a, make a/b/c, sync a/b.
  SyncFolder(parent);
}

void DiskFileSystem::SyncFolder(const std::string& folder) {
  const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
  // Some network file systems cannot sync a folder, and say so with EINVAL.
  if (file.descriptor < 0 || (fsync(file.descriptor) != 0 && errno != EINVAL)) Fail("flush", folder);
}

std::unique_ptr<FileLock> DiskFileSystem::TryLock(const std::string& path) {
  auto lock = std::make_unique<DiskLock>(path);
  if (lock->file.descriptor < 0) Fail("create", path);
  // A lock of the whole open file, not of the process: a second run in this process is refused too.
  if (flock(lock->file.descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
  // Someone else holds the lock. Returning drops `lock` and with it the descriptor.
  if (errno == EWOULDBLOCK) return nullptr;
  Fail("lock", path);
}

std::optional<std::string> MemoryFileSystem::Read(const std::string& path) {
  const auto found = contents.find(path);
  return found == contents.end() ? std::nullopt : std::optional(found->second);
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  // Takes the entry out before `to` is assigned, so the text moves without a copy and a rename to
  // the same name keeps the content.
  auto file = contents.extract(from);
  if (!file) Fail("rename", from, ENOENT);
  contents[to] = std::move(file.mapped());
}

bool MemoryFileSystem::RenameToFreeName(const std::string& from, const std::string& to) {
  if (contents.contains(to)) return false;
  Rename(from, to);
  return true;
}

std::unique_ptr<FileLock> MemoryFileSystem::TryLock(const std::string& path) {
  // insert reports false when the path is already in the set, so a second request is refused even
  // from the holder.
  if (!locked->insert(path).second) return nullptr;
  return std::make_unique<MemoryLock>(locked, path);
}

}  // namespace engine
