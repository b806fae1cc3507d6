#include "content/models/bike/bike.h"

#include "content/models/people/physique.h"

namespace content {

void AddBikeBones(Skeleton& skeleton) {
  const Vec3 raked(-kRake, 0, 0);
  skeleton.Add("Bike", "Spin", {0, 0.6f, 0});
  skeleton.Add("Steer", "Bike", OnSteerer(0.55f), raked);
  skeleton.Add("Fork", "Steer", kFrontAxle, raked);
  skeleton.Add("FrontWheel", "Fork", kFrontAxle);
  // The frame turns about the steering axis too, so that it can be whipped around under the bar.
  skeleton.Add("Whip", "Bike", OnSteerer(0.55f), raked);
  skeleton.Add("Frame", "Whip", {0, 0.6f, 0});
  skeleton.Add("RearWheel", "Frame", kRearAxle);
  skeleton.Add("Seat", "Frame", kSaddleTop);
  skeleton.Add("Crank", "Frame", kCrankAxle);

  // Grips and steps are where wrists and ankles go, turned as the hands and feet then are.
  const Quat overhand = LookRotation(-kRight, Normalized(Vec3(0, 0.75f, -0.66f)));
  skeleton.AddPair("GripR", "Steer", kGripCenter - overhand * kPalmHold, ToEuler(overhand));
  for (const auto& [side, sign] : {std::pair("R", 1.0f), std::pair("L", -1.0f)}) {
    const Vec3 pedal = kCrankAxle + kPedalOffset * sign;
    skeleton.Add(std::string("Pedal") + side, "Crank", pedal);
    skeleton.Add(std::string("Step") + side, std::string("Pedal") + side,
                 pedal + Vec3(0, kAnkleHeight + 0.012f, -0.08f));
  }
}

}  // namespace content
