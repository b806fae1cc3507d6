/*
 * Turns a layer of keys, each a whole pose, into one curve for each channel, and mirrors channels,
 * poses and clips to the other side of the body. AddTimeline may run several times on one clip,
 * and each call replaces the curves that its channels compete with.
 */
#include "engine/animation/internal/timeline.h"

#include <set>

#include "engine/animation/skeleton.h"

namespace engine {
namespace {

// A weightless key borrows its point from the neighbour, so that a hand that lets go does not drift off meanwhile.
void HoldPointsWhileFading(std::vector<CurveKey>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].value.w > 0) continue;
    // With weights 1, 0, 0, 1 the second key takes the first point and the third the last, so the
    // point jumps only while the weight is zero.
    const bool leaving = i > 0 && (keys[i - 1].value.w > 0 || i + 1 == keys.size());
    if (keys.size() > 1) keys[i].value = Vec4(Vec3(keys[leaving ? i - 1 : i + 1].value), 0);
  }
}

}  // namespace

Channel Mirrored(Channel channel) {
  channel.bone = OtherSideName(channel.bone);
  channel.target = OtherSideName(channel.target);
  return channel;
}

Vec4 Mirrored(ChannelKind kind, Vec4 value) {
  if (kind == ChannelKind::Scale) return value;
  // Mirroring flips x, so turns about y and z change sign, while points, offsets and swivels
  // change only x. The weight in w stays.
  return value * (kind == ChannelKind::Rotation ? Vec4(1, -1, -1, 1) : Vec4(-1, 1, 1, 1));
}

KeyedPose Mirrored(const KeyedPose& pose) {
  KeyedPose mirrored;
  for (const auto& [channel, value] : pose) mirrored[Mirrored(channel)] = Mirrored(channel.kind, value);
  return mirrored;
}

Clip Mirrored(Clip clip) {
  for (Curve& curve : clip.curves) {
    curve.channel = Mirrored(curve.channel);
    for (CurveKey& key : curve.keys) {
      key.value = Mirrored(curve.channel.kind, key.value);
      key.slope = Mirrored(curve.channel.kind, key.slope);
    }
  }
  return clip;
}

void AddTimeline(Clip& clip, std::vector<PoseKey> keys) {
  if (keys.empty()) return;
  std::set<Channel> channels;
  for (const PoseKey& key : keys) {
    for (const auto& [channel, value] : key.pose) channels.insert(channel);
    for (const std::string& event : key.events) clip.events.push_back({key.time, event});
  }
  // A layer that begins later starts from the rest pose at zero.
  if (keys.front().time > 0) keys.insert(keys.begin(), PoseKey());
  // Returns a loop to its first pose at the end, without repeating the events.
  if (clip.loops && keys.back().time < clip.length) keys.push_back({clip.length, keys[0].ease, keys[0].pose, {}});

  // Old curves all go before any is added. One layer may have a bone reach for two targets in
  // turn, and erasing while adding would drop the first.
  for (const Channel& channel : channels) {
    std::erase_if(clip.curves, [&channel](const Curve& old) {
      return old.channel == channel || (old.channel.bone == channel.bone && old.channel.IsReach() && channel.IsReach());
    });
  }
  for (const Channel& channel : channels) {
    Curve& curve = clip.curves.emplace_back(Curve{channel, {}});
    for (const PoseKey& key : keys) {
      const auto found = key.pose.find(channel);
      // A key that lacks the channel puts it at rest, which for a reach means no weight.
      curve.keys.push_back({key.time, found == key.pose.end() ? Vec4(0) : found->second, key.ease});
    }
    // Must come before smoothing, which takes its slopes from the final points.
    if (channel.IsReach()) HoldPointsWhileFading(curve.keys);
    curve.Smooth(clip.loops);
  }
}

}  // namespace engine
