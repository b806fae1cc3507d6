// The rooms of the houses and the riders' tasks in them, through the home's own camera.
#include <fmt/core.h>

#include "content/houses/houses.h"
#include "content/models/people/physique.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget_tween.h"
#include "gallery/kind.h"
#include "gallery/studio.h"
#include "game/home/riders/character_base.h"
#include "game/home/riders/choreography.h"
#include "game/player/item_db.h"

namespace gallery {
namespace {

using namespace content;

// By HOME_ROOM, from 1.
constexpr const char* kRoomNames[] = {"Office", "Gym", "Home", "Street"};
// How much of the camera's picture a task's cell shows.
constexpr float kTaskFieldOfView = 17;

// Anyone but Marie and Devito gets Rudoz's choreography.
const Choreography& ChoreographyOf(Person person) {
  return person == Person::Marie    ? MarieChoreography()
         : person == Person::Devito ? DevitoChoreography()
                                    : RudozChoreography();
}

// Builds the house, turns it to the room, and only then puts the rider at that room's start node.
// The node names are made from kRoomNames, so those strings must agree with the names in the
// house.
CharacterBase& EnterRoom(const Physique& body, HOME_ROOM room) {
  ItemDB::Init_CharBasicDataInsert();
  Node& house = AddHouse(CreateNode("Home"), body.bodyId);
  // Rooms lie a quarter turn apart: room 3 has index 2, so the house turns by 180 degrees.
  const int index = static_cast<int>(room) - 1;
  house.SetLocalEuler({0, 90.0f * index, 0});
  // Skips the title's animation, so that a picture taken early shows it finished.
  house.FindDescendant(fmt::format("{}_Title", kRoomNames[index]))->Get<WidgetTween>()->JumpToEnd();
  auto& rider = *Instantiate(fmt::format("Prefabs/Home/Home_{}_Setup", body.name), &house)->Get<CharacterBase>();
  rider.Init_CharacterTrasnform(house.FindDescendant(fmt::format("Pos_{}Start", kRoomNames[index])));
  rider.RoomTypeCharacterPart(room);
  rider.Init_Obj();
  return rider;
}

void AddPicture(const std::string& caption, Camera& camera, const Options& options, Sheet& sheet) {
  Renderer& renderer = RunWide<Renderer>();
  // Must come before the caption is made, since the triangle count is that of the last picture.
  Image picture = renderer.Photograph(camera, options.cell.x, options.cell.y);
  sheet.Add(fmt::format("{} ({})", caption, renderer.stats.triangles), std::move(picture));
}

// DrawRoom works back from a name's place in this list, so the order matters: riders outside,
// their four rooms inside.
std::vector<std::string> RoomNames() {
  std::vector<std::string> names;
  for (const Physique& body : Physiques()) {
    for (const char* room : kRoomNames) names.push_back(fmt::format("{}/{}", body.name, room));
  }
  return names;
}

void DrawRoom(const std::string& name, const Options& options, Sheet& sheet) {
  const std::vector<std::string> names = RoomNames();
  // Index 6 is the second rider (6 / 4 = 1) in room 6 % 4 + 1 = 3. The name was picked from this
  // same list, so the search finds it.
  const auto index = std::find(names.begin(), names.end(), name) - names.begin();
  EnterRoom(Physiques()[index / 4], static_cast<HOME_ROOM>(index % 4 + 1));
  AtEachTime(name, options, {0.2f},
             [&](const std::string& caption) { AddPicture(caption, *Camera::Main(), options, sheet); });
}

// Both the listing and the drawing of tasks go through here, so their names agree.
void ForEachTask(const std::function<void(const std::string& name, const Physique&, const TaskStaging&)>& visit) {
  for (const Physique& body : Physiques()) {
    const Choreography& rider = ChoreographyOf(body.person);
    for (const TaskStaging& task : rider.tasks) visit(rider.Get_StateName(task), body, task);
  }
}

std::vector<std::string> TaskNames() {
  std::vector<std::string> names;
  ForEachTask([&names](const std::string& name, auto&, auto&) { names.push_back(name); });
  return names;
}

// Goes through all tasks without stopping at a match; if two shared a name, both would be drawn.
void DrawTask(const std::string& wanted, const Options& options, Sheet& sheet) {
  ForEachTask([&](const std::string& name, const Physique& body, const TaskStaging& task) {
    if (name != wanted) return;
    CharacterBase& rider = EnterRoom(body, task.room);
    // The steps that follow run until the rider's m_MoveAble drops, so the times count from there
    // and not from the entry into the room.
    rider.AnimationController(task.anim);
    while (rider.m_MoveAble) Run::Current().Step();
    // The caption drops the first three characters and the last four: a name of 12 keeps 5. Names
    // must therefore have at least seven.
    AtEachTime(name.substr(3, name.size() - 7), options, {2}, [&](const std::string& caption) {
      Camera& camera = *Camera::Main();
      // Aimed anew for each picture, at a point in the rider's own space, so the camera follows a
      // rider who has moved or turned.
      camera.GetNode().LookAt(rider.GetNode().ToWorld({0, 1.1f, 0.3f}));
      // Zoom narrows the field: 2 gives 8.5 degrees.
      camera.fieldOfView = kTaskFieldOfView / options.zoom;
      AddPicture(caption, camera, options, sheet);
    });
  });
}

const KindEntry kRooms({"room", "a room of a rider's house, as the home shows it", RoomNames, DrawRoom});
const KindEntry kTasks({"task", "a task at home (st_, ma_, de_), two seconds in or at --times", TaskNames, DrawTask});

}  // namespace
}  // namespace gallery
