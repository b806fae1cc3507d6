// Clips: curves that move named nodes over time, read from the text files in assets/clips/ (see docs/animation.md).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a clip calls the node that carries the animator.
inline constexpr std::string_view kSelfBone = "Self";

enum class ChannelKind {
  Rotation,  // Euler degrees on top of the rest rotation
  Position,  // offset from the rest position
  Scale,     // factor minus one, so that every channel rests at zero
  Swivel,    // x: degrees that an elbow or knee swings about its limb while reaching
  ReachTo,   // xyz: a point in the target's space; w: weight
  ReachOn,   // the same, and the bone turns with the target
};

struct Channel {
  std::string bone;
  ChannelKind kind = ChannelKind::Rotation;
  std::string target;

  bool IsReach() const { return kind == ChannelKind::ReachTo || kind == ChannelKind::ReachOn; }
  auto operator<=>(const Channel&) const = default;
};

// How a key is arrived at.
enum class KeyEase { Smooth, Linear, Step };

struct CurveKey {
  float time = 0;
  Vec4 value{0};
  KeyEase ease = KeyEase::Smooth;
  Vec4 slope{0};
};

struct Curve {
  Channel channel;
  // At least one, by rising time.
  std::vector<CurveKey> keys;

  // Sets the slopes so that the curve flows through its keys and never overshoots one.
  void Smooth(bool loops);
  Vec4 At(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loops = false;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;
};

struct ClipFile {
  std::string name;
  std::string text;
};

// The files may use each other's poses and clips. A malformed one throws a DataError with its name and line.
std::map<std::string, Clip, std::less<>> ParseClips(const std::vector<ClipFile>& files);

// The run's clips: those of assets/clips/, read on first use, and any that code adds. A missing one is logged.
const Clip* FindClip(std::string_view name);
bool HasClip(std::string_view name);
std::vector<std::string> ClipNames();
// Adds the clips of a text that code put together. One whose name is taken is ignored.
void AddClips(const ClipFile& file);

}  // namespace engine
