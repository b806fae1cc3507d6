// The bare building: floors, walls, doors and signs around a hall under a roof.
#pragma once

#include "content/houses/house_plan.h"
#include "engine/animation/state_machine.h"

namespace content {

// From the middle of the house to each room's door.
inline constexpr float kHallHalf = 2.54f;

// One room's quarter of the building, in the room's space.
Shape RoomShell(const RoomPlan& plan, Color roof);
Shape Chimney();
// Shades the floor along the walls.
void ShadeCorners(Room& room);

// A leaf that swings open on "home_door_open_001" and closes again.
void AddRoomDoor(Room& room, std::string name, const RoomPlan& plan);
// The room's emblem over its door, with a tween that lights it.
void AddRoomSign(Room& room, std::string name, const RoomPlan& plan);
// The machine of any door. `clip` opens and closes it.
StateMachine DoorMachine(const std::string& clip);

}  // namespace content
