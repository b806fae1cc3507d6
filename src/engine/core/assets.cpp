/*
 * Finds the data folder from the program's own path and reads files below it, either copied whole
 * into a string or mapped into memory. ReadAsset and ReadBaked throw when a file can't be read,
 * while ReadWholeFile and MapFile return an empty result and leave the decision to the caller.
 */
#include "engine/core/assets.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Atomic, so that reads on several threads are all counted.
std::atomic<int> filesRead;

// Beside the program in a build folder; under share/ once installed.
const fs::path& DataRoot() {
  // Worked out on first use and then kept. A program at /usr/bin/game looks for
  // /usr/share/game/assets, and falls back to /usr/bin when that does not exist.
  static const fs::path root = [] {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = program.parent_path().parent_path() / "share" / program.filename();
    return fs::exists(installed / "assets", ignored) ? installed : program.parent_path();
  }();
  return root;
}

std::string ReadShipped(const std::string& path) {
  auto text = ReadWholeFile(path);
  if (!text) throw StartupError(fmt::format("{} is missing: build or install the game again", path));
  return std::move(*text);
}

}  // namespace

std::string AssetPath(std::string_view relative) { return DataRoot() / "assets" / relative; }

std::string BakedPath(std::string_view relative) { return DataRoot() / "baked" / relative; }

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  ++filesRead;
  std::string bytes(size, '\0');
  // A read that comes up short sets the stream's fail state, so a partial file is never returned.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::shared_ptr<const std::string_view> MapFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  const std::size_t size = lseek(file, 0, SEEK_END);
  // Mapping zero bytes fails, which is why an empty file gives null like a missing one.
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  // The mapping stays valid without the descriptor.
  close(file);
  if (start == MAP_FAILED) return nullptr;
  ++filesRead;
  // Read ahead in the background, so that whoever looks does not wait for the disk.
  madvise(start, size, MADV_WILLNEED);
  // The last owner to go unmaps the file, so a plain copy of the view must not outlive this
  // pointer.
  return {new std::string_view(static_cast<const char*>(start), size), [start, size](const std::string_view* bytes) {
            munmap(start, size);
            delete bytes;
          }};
}

int FilesRead() { return filesRead; }

std::string ReadAsset(std::string_view relative) { return ReadShipped(AssetPath(relative)); }

std::string ReadBaked(std::string_view relative) { return ReadShipped(BakedPath(relative)); }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  // Joining an empty name leaves a slash at the end of the path, so cutting this many characters
  // turns ".../assets/tables/ItemData.json" into "tables/ItemData.json".
  const std::size_t rootLength = AssetPath("").size();
  std::error_code ignored;
  // A folder that can't be opened gives an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder), ignored)) {
    const std::string& path = entry.path().native();
    if (path.ends_with(ending) && entry.is_regular_file()) names.push_back(path.substr(rootLength));
  }
  // Directories are walked in no particular order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
