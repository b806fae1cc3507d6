#include "engine/core/safe_writing.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr char kMarker[] = "committing";

std::string Staged(const std::string& path) { return path + ".new"; }

}  // namespace

void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  files.CreateFolders(folder);
  files.Write(Staged(path), bytes);
  files.Rename(Staged(path), path);
  files.SyncFolder(folder);
}

FileSet::FileSet(FileSystem& files, std::string folder, std::vector<std::string> names)
    : files(files), folder(std::move(folder)), names(std::move(names)) {}

std::string FileSet::CommittedPath(const std::string& name) const {
  const std::string path = PathOf(name);
  return files.Exists(PathOf(kMarker)) && files.Exists(Staged(path)) ? Staged(path) : path;
}

std::optional<std::string> FileSet::Read(const std::string& name) const { return files.Read(CommittedPath(name)); }

void FileSet::Commit(const std::vector<Change>& changes) {
  files.CreateFolders(folder);
  FinishCommit();
  Stage(changes);
  files.Write(PathOf(kMarker), "");
  FinishCommit();
}

void FileSet::Stage(const std::vector<Change>& changes) {
  // The marker of an earlier commit must be gone for good before anything is staged beside it.
  files.SyncFolder(folder);
  DiscardStaged();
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

void FileSet::FinishCommit() {
  if (!files.Exists(PathOf(kMarker))) return;
  files.SyncFolder(folder);
  for (const std::string& name : names) {
    const std::string path = PathOf(name);
    if (files.Exists(Staged(path))) files.Rename(Staged(path), path);
  }
  files.SyncFolder(folder);
  files.Remove(PathOf(kMarker));
}

void FileSet::SetAside(const std::string& name, std::string_view label) {
  FinishCommit();
  if (!files.Exists(PathOf(name))) return;
  std::string target;
  for (int number = 1; target.empty() || files.Exists(target); ++number) {
    target = fmt::format("{}.{}-{}", PathOf(name), label, number);
  }
  files.Rename(PathOf(name), target);
  files.SyncFolder(folder);
}

}  // namespace engine
