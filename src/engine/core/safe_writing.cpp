#include "engine/core/safe_writing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

// It holds a line "NAME OLD" for each change, OLD being what the file held ("absent", or its size and its ending),
// and counts once its last line is there. Like the staged files, it has a name that no player would choose.
constexpr char kMarker[] = ".cragfall-committing";
constexpr char kLastLine[] = "committed\n";
constexpr char kAbsent[] = "absent";

std::string Staged(const std::string& path) {
  const std::size_t slash = path.rfind('/') + 1;
  return fmt::format("{}.{}.cragfall-new", path.substr(0, slash), path.substr(slash));
}

// A rewrite changes the size or the ending: the files that the game keeps are chained ciphertexts, whose last blocks
// depend on every byte before them. Reading no more than that keeps a save cheap.
constexpr std::size_t kEndingSize = 48;

std::string Fingerprint(const std::optional<FileSystem::Ending>& ending) {
  if (!ending) return kAbsent;
  std::string digits = fmt::format("{}-", ending->size);
  for (const unsigned char byte : ending->bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string Fingerprint(const std::optional<std::string_view>& bytes) {
  if (!bytes) return kAbsent;
  return Fingerprint(FileSystem::Ending{
      bytes->size(), std::string(bytes->substr(bytes->size() - std::min(bytes->size(), kEndingSize)))});
}

}  // namespace

void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes) {
  const std::string folder = ParentFolder(path);
  files.CreateFolders(folder);
  files.Write(Staged(path), bytes);
  files.Rename(Staged(path), path);
  files.SyncFolder(folder);
}

FileSet::FileSet(FileSystem& files, std::string folder, std::vector<std::string> names)
    : files(files), folder(std::move(folder)), names(std::move(names)) {}

bool FileSet::IsCommitPending() const {
  const std::string marker = files.Read(PathOf(kMarker)).value_or("");
  if (!marker.ends_with(kLastLine)) return false;
  for (const std::string_view line : Split(marker, '\n')) {
    const auto fields = Split(line, ' ');
    if (fields.size() != 2) continue;
    const std::string path = PathOf(std::string(fields[0]));
    // A file whose staged copy is gone has been moved into place already.
    if (files.Exists(Staged(path)) && Fingerprint(files.ReadEnding(path, kEndingSize)) != fields[1]) return false;
  }
  return true;
}

std::string FileSet::CommittedPath(const std::string& name) const {
  const std::string path = PathOf(name);
  return files.Exists(Staged(path)) && IsCommitPending() ? Staged(path) : path;
}

std::optional<std::string> FileSet::Read(const std::string& name) const { return files.Read(CommittedPath(name)); }

std::optional<bool> FileSet::Holds(const std::string& name, std::string_view bytes) const {
  return files.Holds(CommittedPath(name), bytes);
}

void FileSet::Commit(const std::vector<Change>& changes) {
  files.CreateFolders(folder);
  Settle();
  Stage(changes);
  std::string marker;
  for (const Change& change : changes) marker += fmt::format("{} {}\n", change.name, Fingerprint(change.old));
  files.Write(PathOf(kMarker), marker + kLastLine);
  // The last look before anything is replaced, by the same rule as after a kill.
  if (!IsCommitPending()) {
    Drop();
    throw FileError(fmt::format("cannot save in {}: another program changed a file there meanwhile", folder));
  }
  MoveIntoPlace();
}

void FileSet::Settle() {
  if (files.Exists(PathOf(kMarker))) {
    if (!IsCommitPending()) return Drop();
    MoveIntoPlace();
    files.SyncFolder(folder);
  }
  DiscardStaged();
}

void FileSet::Drop() {
  files.Remove(PathOf(kMarker));
  files.SyncFolder(folder);
  DiscardStaged();
}

void FileSet::Stage(const std::vector<Change>& changes) {
  // The marker of an earlier commit must be gone for good before anything is staged beside it.
  files.SyncFolder(folder);
  try {
    for (const Change& change : changes) files.Write(Staged(PathOf(change.name)), change.bytes);
  } catch (const FileError&) {
    DiscardStaged();  // gives a full disk its space back
    throw;
  }
  files.SyncFolder(folder);
}

void FileSet::DiscardStaged() {
  for (const std::string& name : names) files.Remove(Staged(PathOf(name)));
}

void FileSet::MoveIntoPlace() {
  files.SyncFolder(folder);
  for (const std::string& name : names) {
    const std::string path = PathOf(name);
    if (files.Exists(Staged(path))) files.Rename(Staged(path), path);
  }
  files.SyncFolder(folder);
  files.Remove(PathOf(kMarker));
}

void FileSet::SetAside(const std::string& name, std::string_view label) {
  Settle();
  if (!files.Exists(PathOf(name))) return;
  for (int number = 1; !files.RenameToFreeName(PathOf(name), fmt::format("{}.{}-{}", PathOf(name), label, number));
       ++number) {
  }
  files.SyncFolder(folder);
}

}  // namespace engine
