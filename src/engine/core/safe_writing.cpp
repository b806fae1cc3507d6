#include "engine/core/safe_writing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

// It holds a line "NAME/OLD ENDING IN HEX" for each change, and counts once its last line is there.
constexpr char kMarker[] = "committing";
constexpr char kLastLine[] = "committed\n";

std::string Staged(const std::string& path) { return path + ".new"; }

std::string Hex(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

bool EndsWithHex(std::string_view bytes, std::string_view hex) {
  return Hex(bytes.substr(bytes.size() - std::min(bytes.size(), hex.size() / 2))) == hex;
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
    const auto fields = Split(line, '/');
    if (fields.size() != 2 || fields[1].empty()) continue;
    const std::string path = PathOf(std::string(fields[0]));
    const auto bytes = files.Exists(Staged(path)) ? files.Read(path) : std::nullopt;
    if (bytes && !EndsWithHex(*bytes, fields[1])) return false;
  }
  return true;
}

std::string FileSet::CommittedPath(const std::string& name) const {
  const std::string path = PathOf(name);
  return files.Exists(Staged(path)) && IsCommitPending() ? Staged(path) : path;
}

std::optional<std::string> FileSet::Read(const std::string& name) const { return files.Read(CommittedPath(name)); }

void FileSet::Commit(const std::vector<Change>& changes) {
  files.CreateFolders(folder);
  Settle();
  Stage(changes);
  std::string marker;
  for (const Change& change : changes) marker += fmt::format("{}/{}\n", change.name, Hex(change.oldEnding));
  files.Write(PathOf(kMarker), marker + kLastLine);
  MoveIntoPlace();
}

void FileSet::Settle() {
  if (files.Exists(PathOf(kMarker))) {
    IsCommitPending() ? MoveIntoPlace() : files.Remove(PathOf(kMarker));
    files.SyncFolder(folder);
  }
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
  std::string target;
  for (int number = 1; target.empty() || files.Exists(target); ++number) {
    target = fmt::format("{}.{}-{}", PathOf(name), label, number);
  }
  files.Rename(PathOf(name), target);
  files.SyncFolder(folder);
}

}  // namespace engine
