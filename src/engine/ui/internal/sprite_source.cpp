/*
 * Finds sprites by name in two maps: the baked index, read once when first needed, and the sprites
 * registered by code. The baked map is searched first, so it wins if both have a name. The
 * pointers returned lead into map nodes, which later insertions do not move.
 */
#include "engine/ui/internal/sprite_source.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/data_file.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr Vec2 kIconSize{64};

using SourceMap = std::map<std::string, SpriteSource, std::less<>>;

SourceMap ReadIndex() {
  const std::string file = "sprites/index.txt";
  SourceMap sources;
  for (DataLine& line : ParseDataLines(file, ReadBaked(file))) {
    const bool isIcon = line.Word() == "icon";
    SpriteSource source{line.Word(), kIconSize};
    // The braces matter: they fix the reading order from left to right, which a call with
    // parentheses would not.
    const auto pair = [&line] { return Vec2{line.Number(), line.Number()}; };
    if (isIcon) {
      source.icon = line.Integer();
    } else {
      source.size = pair();
    }
    // The four border numbers may be left out, and the sprite is then not sliced.
    if (!line.AtEnd()) {
      source.borderBefore = pair();
      source.borderAfter = pair();
    }
    // If a name comes twice, the first line stays.
    sources.emplace(source.name, source);
  }
  return sources;
}

const SourceMap& Sources() {
  static const SourceMap sources = ReadIndex();
  return sources;
}

struct RegisteredSprites {
  SourceMap sources;
};

}  // namespace

const SpriteSource* FindSpriteSource(std::string_view name) {
  for (const SourceMap* sources : {&Sources(), &std::as_const(RunWide<RegisteredSprites>().sources)}) {
    if (const auto found = sources->find(name); found != sources->end()) return &found->second;
  }
  return nullptr;
}

void RegisterSprite(std::string name, Vec2 size, std::function<Image()> paint) {
  // Kept, because the atlas asks again for each size it needs.
  const auto once = [paint, image = std::optional<Image>()]() mutable { return image ? *image : *(image = paint()); };
  // A name registered again is overwritten in place, so pointers to it then show the new sprite.
  RunWide<RegisteredSprites>().sources[name] = {.name = name, .size = size, .paint = once};
}

bool HasSprite(std::string_view name) { return FindSpriteSource(name) != nullptr; }

std::vector<std::string> SpriteNames() {
  std::vector<std::string> names;
  for (const auto& [name, source] : Sources()) {
    if (!source.icon) names.push_back(name);
  }
  for (const auto& [name, source] : RunWide<RegisteredSprites>().sources) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
