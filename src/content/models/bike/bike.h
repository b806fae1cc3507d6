// The bike's measures, bones and parts. Its origin is on the ground, and all parts fit each other.
#pragma once

#include "content/models/color_schemes.h"
#include "content/models/kit/solids.h"
#include "engine/animation/skeleton.h"

namespace content {

inline constexpr float kWheelRadius = 0.36f;
inline constexpr Vec3 kFrontAxle{0, kWheelRadius, 0.62f}, kRearAxle{0, kWheelRadius, -0.58f};
inline constexpr Vec3 kCrankAxle{0, 0.33f, -0.11f};
// The right pedal, with the cranks level.
inline constexpr Vec3 kPedalOffset{0.16f, 0, 0.135f};
inline constexpr Vec3 kSaddleTop{0, 0.8f, -0.33f};
// The middle of the right grip.
inline constexpr Vec3 kGripCenter{0.31f, 1.03f, 0.35f};
// How far the steering axis leans back, in degrees.
inline constexpr float kRake = 22;

// A point of the steering axis, by its distance from the front axle.
inline Vec3 OnSteerer(float distance, float x = 0) {
  return kFrontAxle + FromEuler({-kRake, 0, 0}) * Vec3(x, distance, 0);
}

// Adds the bike's bones to a person's.
void AddBikeBones(Skeleton& skeleton);

// frames.cpp; a frame comes with the handlebar.
Shape HardtailFrame();
Shape EnduroFrame();
Shape DownhillFrame();
Shape BladeFrame();

// wheels.cpp; around the origin, with the axle along x.
Shape KnobbyWheel();
Shape DeepRimWheel();
Shape TriSpokeWheel();

// components.cpp
Shape CoilFork();
Shape AirFork();
Shape DualCrownFork();
Shape RingGear();
Shape SpiderGear();
Shape SawbladeGear();
Shape ComfySaddle();
Shape SportSaddle();
Shape ArrowSaddle();

}  // namespace content
