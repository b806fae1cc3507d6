/*
 * Turns the waypoints into samples along a Catmull-Rom curve, each with its distance from the
 * start, and answers queries by searching them. Samples builds the list once, on the first query,
 * and the other methods share it, so waypoints moved later do not change the route. PointAt turns
 * a distance into a place; Locate and LocateFrom go the other way by calling it repeatedly.
 */
#include "engine/racing/waypoint_circuit.h"

#include "engine/scene/debug_lines.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kSampleSpacing = 2;
constexpr int kLocateRounds = 3;
constexpr float kLongestLocateStride = 5;
constexpr Color kRouteColor = Rgb(0xFFFFFF), kWaypointColor = Rgb(0xFFD040);

}  // namespace

void WaypointCircuit::OnCreate() {
  if (waypoints.empty()) waypoints.assign(GetNode().Children().begin(), GetNode().Children().end());
  RunWide<DebugLines>().onCollect.Connect(*this, [this](DebugLines& lines) { Draw(lines); });
}

const std::vector<WaypointCircuit::Sample>& WaypointCircuit::Samples() const {
  // Even without waypoints one sample gets stored, so the returned list is never empty and back()
  // is valid.
  if (!samples.empty()) return samples;
  const int count = static_cast<int>(waypoints.size());
  const auto corner = [&](int index) {
    // The curve needs a neighbour beyond each end: a loop wraps, so -1 is the last waypoint, while
    // an open route repeats its end one.
    return waypoints[isLoop ? (index + count) % count : std::clamp(index, 0, count - 1)]->Position();
  };
  samples.push_back({count > 0 ? corner(0) : GetNode().Position(), kForward, 0});
  waypointDistances.push_back(0);
  for (int i = 0; i < (isLoop ? count : count - 1); ++i) {
    // A straight gap of 5 m gives 1 + 2 = 3 pieces; two waypoints on one spot still give one.
    const int pieces = 1 + static_cast<int>(Distance(corner(i), corner(i + 1)) / kSampleSpacing);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const Vec3 position = CatmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), t);
      samples.push_back({position, kForward, samples.back().distance + Distance(samples.back().position, position)});
    }
    waypointDistances.push_back(samples.back().distance);
  }

  const std::size_t last = samples.size() - 1;
  const bool joined = isLoop && last > 0;
  for (std::size_t i = 0; i <= last; ++i) {
    // A loop's last sample lies on its first, so the neighbours skip that twin and both get the
    // same direction at the seam.
    const std::size_t before = i > 0 ? i - 1 : joined ? last - 1 : 0, after = i < last ? i + 1 : joined ? 1 : last;
    samples[i].direction = Normalized(samples[after].position - samples[before].position, kForward);
  }
  return samples;
}

float WaypointCircuit::Length() const { return Samples().back().distance; }

float WaypointCircuit::Wrapped(float distance) const {
  return isLoop && Length() > 0 ? Repeat(distance, Length()) : distance;
}

float WaypointCircuit::DistanceOf(const Node& waypoint) const {
  Samples();
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (waypoints[i].Get() == &waypoint) return waypointDistances[i];
  }
  return 0;
}

int WaypointCircuit::WaypointIndexAt(float distance) const {
  Samples();
  // With waypoints at 0, 10 and 25, a distance of 10 finds the entry 25 and steps back to index 1.
  const auto next = std::upper_bound(waypointDistances.begin(), waypointDistances.end(), Wrapped(distance));
  return std::max(0, static_cast<int>(next - waypointDistances.begin()) - 1);
}

RoutePoint WaypointCircuit::PointAt(float distance) const {
  const std::vector<Sample>& route = Samples();
  distance = Wrapped(distance);
  const auto next = std::upper_bound(route.begin(), route.end(), distance,
                                     [](float wanted, const Sample& sample) { return wanted < sample.distance; });
  if (next == route.begin() || next == route.end()) {
    const Sample& end = next == route.begin() ? route.front() : route.back();
    return {end.position + end.direction * (distance - end.distance), end.direction};
  }
  // Here from.distance <= distance < to.distance, so the span is never zero, even where samples
  // coincide.
  const Sample &from = next[-1], &to = *next;
  const float t = InverseLerp(from.distance, to.distance, distance);
  return {Mix(from.position, to.position, t), Normalized(Mix(from.direction, to.direction, t), to.direction)};
}

float WaypointCircuit::Locate(Vec3 position) const {
  const auto nearer = [position](const Sample& a, const Sample& b) {
    return Distance(a.position, position) < Distance(b.position, position);
  };
  // The nearest sample picks the stretch of route; the rounds then settle the distance between
  // samples.
  return LocateFrom(std::min_element(Samples().begin(), Samples().end(), nearer)->distance, position);
}

// Each round steps by how far the position lies ahead along the route's direction, so one call
// moves `known` by 15 m at most. The result is not wrapped: on a straight stretch of a 100 m loop,
// 3 m on from 99 gives 102.
float WaypointCircuit::LocateFrom(float known, Vec3 position) const {
  for (int round = 0; round < kLocateRounds; ++round) {
    const RoutePoint point = PointAt(known);
    const float ahead = Dot(position - point.position, point.direction);
    known += std::clamp(ahead, -kLongestLocateStride, kLongestLocateStride);
  }
  return known;
}

void WaypointCircuit::Draw(DebugLines& lines) const {
  if (!IsShown()) return;
  const std::vector<Sample>& route = Samples();
  for (std::size_t i = 1; i < route.size(); ++i) lines.Add(route[i - 1].position, route[i].position, kRouteColor);
  for (const auto& waypoint : waypoints) lines.Add(waypoint->Position(), waypoint->Position() + kUp, kWaypointColor);
}

}  // namespace engine
