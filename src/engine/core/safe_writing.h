// Writing that a kill, a power cut or a full disk cannot leave half done. Failures are FileErrors.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file_system.h"

namespace engine {

// Afterwards the file holds its old bytes or the new ones. Its folder is created when missing.
void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes);

// Files in one folder that change together or not at all. New contents are first written beside the files; creating a
// marker file then commits them in one step, and whoever finds the marker finishes moving them into place. The files
// carry no checksum or number, so another program may rewrite them. The marker notes what each file held when the
// commit began: if another program has changed any of them since, what it saw and wrote holds, and the rest of that
// commit is dropped. The game works under names that no player would give a file, and deletes only those.
class FileSet {
 public:
  struct Change {
    std::string name;
    std::string_view bytes;
    // What the file holds before the change; none where there is no file.
    std::optional<std::string_view> old{};
  };

  FileSet(FileSystem& files, std::string folder, std::vector<std::string> names);

  // What the last commit left under that name, even if it was cut short after its marker.
  std::optional<std::string> Read(const std::string& name) const;
  // Whether that holds exactly `bytes`; empty when there is nothing under the name.
  std::optional<bool> Holds(const std::string& name, std::string_view bytes) const;
  bool Has(const std::string& name) const { return files.Exists(CommittedPath(name)); }
  // Members that are not among the changes keep their content. After an error, all of them were made or none; a file
  // that no longer holds its `old` bytes makes it fail without a change.
  void Commit(const std::vector<Change>& changes);
  // Finishes or drops a commit that was cut short.
  void Settle();
  // Moves the file out of the set, to the first free name of "NAME.LABEL-1", "NAME.LABEL-2" and so on, without ever
  // replacing what has such a name.
  void SetAside(const std::string& name, std::string_view label);

 private:
  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  bool IsCommitPending() const;
  std::string CommittedPath(const std::string& name) const;
  void Stage(const std::vector<Change>& changes);
  void Drop();
  void DiscardStaged();
  void MoveIntoPlace();

  FileSystem& files;
  std::string folder;
  std::vector<std::string> names;
};

}  // namespace engine
