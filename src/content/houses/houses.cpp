/*
 * Builds a rider's house from four rooms set around one vertical axis, so that turning the house
 * node brings one room after another to the front. The table of rooms drives the build: an entry
 * picks the room's plan, its turn and the keys of its nodes. AddHouse chooses the plan from the
 * rider's physique and adds the rooms before the view and the music. RegisterHouses chooses plans
 * in the same way, so props and houses match.
 */
#include "content/houses/houses.h"

#include "content/houses/figure.h"
#include "content/houses/house_view.h"
#include "content/houses/shell.h"
#include "content/models/people/physique.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/home/riders/house_life.h"

namespace content {
namespace {

struct RoomSlot {
  HOME_ROOM kind;
  RoomPlan HousePlan::*plan;
  const char* name;
  // The turn of the house that shows the room.
  float shownAt;
  KEY_LIST door, sign;
  KEY_POSITION_LIST start;
};

// The last entry is the room the house starts with, because AddHouse reads its shownAt from the
// end of the table.
constexpr RoomSlot kRooms[] = {
    {HOME_ROOM::OFFICE_ROOM, &HousePlan::office, "Office", 0, KEY_LIST::KEY_OFFICE_DOOR, KEY_LIST::KEY_OFFICE_TITLE,
     KEY_POSITION_LIST::KEY_POS_OFFICE_START},
    {HOME_ROOM::GYM_ROOM, &HousePlan::gym, "Gym", 90, KEY_LIST::KEY_GYM_DOOR, KEY_LIST::KEY_GYM_TITLE,
     KEY_POSITION_LIST::KEY_POS_GYM_START},
    {HOME_ROOM::HOME_ROOM, &HousePlan::home, "HomeRoom", 180, KEY_LIST::KEY_HOME_DOOR, KEY_LIST::KEY_HOME_TITLE,
     KEY_POSITION_LIST::KEY_POS_HOME_START},
    {HOME_ROOM::STREET_ROOM, &HousePlan::street, "Street", 270, KEY_LIST::KEY_STREET_DOOR, KEY_LIST::KEY_STREET_TITLE,
     KEY_POSITION_LIST::KEY_POS_STREET_START},
};

// Any person other than the two named here gets the Rudoz house.
HousePlan PlanOf(Person person) {
  return person == Person::Marie ? MarieHouse() : person == Person::Devito ? DevitoHouse() : RudozHouse();
}

void AddRoom(Node& house, const HousePlan& housePlan, const RoomSlot& slot) {
  const RoomPlan& plan = housePlan.*slot.plan;
  // The room's turn and the house's turn that shows it add up to 180: the gym gets 180 - 90 = 90,
  // and the house's 90 brings it to 180.
  const Quat facing = AngleAxis(180 - slot.shownAt, kUp);
  Node& node = house.AddChild(slot.name);
  node.SetLocalPose(facing * kForward * kHallHalf, facing);
  Node& shell = node.AddChild("Shell");
  shell.Add<MeshRenderer>(RoomShell(plan, housePlan.roof).ToMesh(), Material{.rim = 0});

  Room room(node, slot.kind);
  ShadeCorners(room);
  AddRoomDoor(room, KeyEnum::GetKeyValue(slot.door), plan);
  AddRoomSign(room, KeyEnum::GetKeyValue(slot.sign), plan);
  // Set before furnish runs, so that a plan can move the start by anchoring the same key again.
  room.Anchor(slot.start, {0, 2});
  plan.furnish(room);
  // Comes after the last Put, since it makes the meshes from what has been collected so far.
  room.Finish();
  DimWhenTurnedAway(node, shell);
}

}  // namespace

void AddHomeMusic(Node& sceneRoot) {
  Node& node = sceneRoot.AddChild("CharBgm");
  const auto add = [&node](const char* clip) {
    AudioSource& source = node.AddChild(clip).Add<AudioSource>();
    // Inactive before playOnShow is set, so that adding the tunes starts none of them.
    source.GetNode().SetActive(false);
    source.clip = clip;
    source.loop = source.playOnShow = true;
    return &source;
  };
  CharBgm& music = node.Add<CharBgm>();
  music.audioBgmST = add("musicHomeRudoz");
  music.audioBgmDE = add("musicHomeDevito");
  music.audioBgmMA = add("musicHomeMarie");
}

Node& AddHouse(Node& sceneRoot, int riderId) {
  const BuildScope building;
  const HousePlan plan = PlanOf(PhysiqueOf(riderId).person);
  Node& house = sceneRoot.AddChild(KeyEnum::GetKeyValue(KEY_LIST::KEY_HOME_BASE));
  house.SetLocalScale(Vec3(kHouseScale));
  house.SetLocalEuler({0, std::end(kRooms)[-1].shownAt, 0});
  house.AddChild(KeyEnum::GetKeyValue(KEY_POSITION_LIST::KEY_POS_DEFAULT));
  house.AddChild("Chimney").Add<MeshRenderer>(Chimney().ToMesh());
  for (const RoomSlot& slot : kRooms) AddRoom(house, plan, slot);
  AddHouseView(sceneRoot, house, plan);
  AddHomeMusic(sceneRoot);
  return house;
}

void RegisterHouses() {
  RegisterFigures();
  for (const Physique& body : Physiques()) PlanOf(body.person).registerProps();
}

}  // namespace content
