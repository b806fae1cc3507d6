/*
 * Holds the run's clips in one map, filled from the assets on first use, and works out the value
 * of a curve at a given time. A curve needs its slopes set by Smooth before At can carry motion
 * through its smooth keys.
 */
#include "engine/animation/clip.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

struct ClipLibrary {
  ClipLibrary() {
    std::vector<ClipFile> files;
    for (const std::string& name : ListAssets("clips", ".clips")) files.push_back({name, ReadAsset(name)});
    clips = ParseClips(files);
  }

  std::map<std::string, Clip, std::less<>> clips;
};

Vec4 SlopeBetween(const CurveKey& from, const CurveKey& to) { return (to.value - from.value) / (to.time - from.time); }

// The harmonic mean is small enough to rule out overshoot; a turning point gets a flat slope.
Vec4 SlopeThrough(Vec4 before, Vec4 after) {
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, less than their plain mean of 2.
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

void Curve::Smooth(bool loops) {
  // A curve that never changes keeps one key. Past this point there are at least two, as the
  // indexing below needs.
  if (std::all_of(keys.begin(), keys.end(), [this](const CurveKey& key) { return key.value == keys[0].value; })) {
    keys.resize(1);
    return;
  }
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    keys[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
  }
  if (loops) {
    // The last stretch leads into the first, so both ends share one slope and the loop has no
    // kink.
    keys[0].slope = SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
  }
}

Vec4 Curve::At(float time) const {
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
  if (next == keys.begin()) return next->value;
  const CurveKey& from = next[-1];
  // The ease belongs to the key being approached, and a time past the last key holds its value.
  if (next == keys.end() || next->ease == KeyEase::Step) return from.value;
  const float span = next->time - from.time, t = (time - from.time) / span;
  if (next->ease == KeyEase::Linear) return Mix(from.value, next->value, t);
  // A cubic Hermite curve. With flat slopes, a quarter of the way from 0 to 10 gives 0.15625 * 10
  // = 1.5625.
  return Mix(from.value, next->value, t * t * (3 - 2 * t)) +
         (from.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
}

const Clip* FindClip(std::string_view name) {
  const auto& clips = RunWide<ClipLibrary>().clips;
  const auto found = clips.find(name);
  if (found != clips.end()) return &found->second;
  LogError("missing clip \"{}\"", name);
  return nullptr;
}

bool HasClip(std::string_view name) { return RunWide<ClipLibrary>().clips.contains(name); }

std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const auto& [name, clip] : RunWide<ClipLibrary>().clips) names.push_back(name);
  return names;
}

// Parsed by itself, so the text cannot use the library's poses or clips. Merging moves no stored
// clip, so pointers from FindClip stay valid.
void AddClips(const ClipFile& file) { RunWide<ClipLibrary>().clips.merge(ParseClips({file})); }

}  // namespace engine
