// The files that ship with the game: the plain text under assets/, and what the build bakes from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string AssetPath(std::string_view relative);
std::string BakedPath(std::string_view relative);

std::optional<std::string> ReadWholeFile(const std::string& path);
// For a large file: its bytes come from the disk as they are looked at, and are never copied. Null if it is missing or
// empty.
std::shared_ptr<const std::string_view> MapFile(const std::string& path);
// How many files those two have read since the program began. It stands still while nothing loads.
int FilesRead();
// ReadAsset("tables/ItemData.json"). Both throw a StartupError when the file is missing.
std::string ReadAsset(std::string_view relative);
std::string ReadBaked(std::string_view relative);
// The files with that ending in a folder of assets/ and below it, sorted, named as ReadAsset takes them.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending);

}  // namespace engine
