// The street in front of every house: the storage, the arcade, the stand for reward boxes, two cars and the dog.
#pragma once

#include "content/houses/kit/furniture.h"
#include "content/houses/kit/prop.h"

namespace content {

struct StreetLook {
  // The awning and the shutters.
  Color accent;
  Prop car;
  Color dog;
  Color neighboursCar = kSunny, tree = kLeaf;
};

// The left half of the back wall takes the boxes; the upper walls and the corners of the road are free.
void FurnishStreet(Room& room, const StreetLook& look);

// The parts "Body", "WheelsFront" and "WheelsRear" below "Car", which the clip of the start moves.
Prop OnWheels(Shape body, float radius, float track, float wheelbase);
// Headlights at `z` and tail lights at -`z`.
Shape CarLights(float x, float y, float z);
Prop Van(Color paint);
Prop BubbleCar(Color paint);
Prop Dog(Color coat);

}  // namespace content
