// Whole poses at points in time, as a clip file spells them, and their conversion into curves.
#pragma once

#include <map>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// A channel that is absent is at rest.
using KeyedPose = std::map<Channel, Vec4>;

struct PoseKey {
  float time = 0;
  KeyEase ease = KeyEase::Smooth;
  KeyedPose pose;
  std::vector<std::string> events;
};

// Left and right swapped: names that end in L or R change sides, and values are reflected across x.
Channel Mirrored(Channel channel);
Vec4 Mirrored(ChannelKind kind, Vec4 value);
KeyedPose Mirrored(const KeyedPose& pose);
Clip Mirrored(Clip clip);

// Gives `clip` a curve for each channel that the keys name, in place of any it had, and the keys' events.
void AddTimeline(Clip& clip, std::vector<PoseKey> keys);

}  // namespace engine
