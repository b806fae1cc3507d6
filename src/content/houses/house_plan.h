// What makes one rider's house differ from another's.
#pragma once

#include "content/houses/kit/room.h"

namespace content {

enum class Flooring { Planks, Tiles, Checks };

struct RoomPlan {
  Color wall, wainscot, trim, door;
  Flooring flooring;
  Color floor, secondFloor;
  // Adds all that stands in the room, and every anchor of its tasks.
  void (*furnish)(Room&);
  // On the sign over the door, in place of the one that such a room usually has.
  Shape (*emblem)() = nullptr;
};

struct HousePlan {
  RoomPlan street, home, office, gym;
  Color roof;
  // The backdrop, from the top down.
  Color sky, haze, ridges;
  // Registers the props of the rider's tasks.
  void (*registerProps)();
};

HousePlan RudozHouse();
HousePlan MarieHouse();
HousePlan DevitoHouse();

}  // namespace content
