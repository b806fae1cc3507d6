// A map race in the real base scene on a bare plain: four start slots at z = 0, straight lanes along z, and no goal.
#pragma once

#include "engine/animation/animator.h"
#include "engine/racing/progress_tracker.h"
#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/ai/opponent_control.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/markers.h"
#include "game/race/cragfall_rider.h"
#include "support/play_fixture.h"
#include "support/proving_ground.h"

namespace playtest {

// Start has to come first in a test: it launches the session that Wait and Until step, and it
// loads the race in which Rider and Opponent look up their objects.
class FlatRace : public PlayTest {
 protected:
  // Slots stand at x = 0, 20, 40 and 60, so a "PB" lane, 10 m to the right of its "PA", runs
  // midway between two slots.
  static constexpr float kLaneSpacing = 20;

  // Returns at the "GO!". With two lines there are the lanes "PB" too, each 10 m to the right of its "PA".
  void Start(int lines = 1) {
    Launch();
    Do("until reachable Button_LoadNextScene");
    GlobalDataManager::Set_CharacterEnum(ItemDB::Get_CharacterEnum());
    // The scene has to be registered before LoadScene can ask for it by name. The lambda holds its
    // own copy of `lines`, so it does not depend on this call's stack.
    RegisterScene("Plain", [lines](Node& root) { BuildPlain(root, lines); });
    GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 0);
    LoadScene(kBaseRaceScene);
    LoadScene("Plain", LoadMode::OnTop);
    session->Step(2);
    Do("until stat race.riding == true");
  }

  // A cast to a reference throws std::bad_cast when the rider is of another type, so a wrong setup
  // shows here and not as a null pointer later.
  static RiderControll& Rider() {
    return dynamic_cast<RiderControll&>(*CragfallRider::Instance()->GetPlayerData(0)->GetRider());
  }
  static OpponentControl& Opponent(int number = 2) {
    return dynamic_cast<OpponentControl&>(*CragfallRider::Instance()->dicOpponetControl.at(PlayerNum{number}));
  }
  static Collider& AddBox(const char* tag, Vec3 position, Vec3 size) {
    Node& node = CreateNode("Box");
    node.tag = tag;
    node.SetPosition(position);
    return node.Add<BoxCollider>(size);
  }
  void Wait(float seconds) { session->StepSeconds(seconds); }
  // Gives false when the time runs out, so the test has to check the result.
  bool Until(const std::function<bool()>& holds, float seconds = 10) { return session->StepUntil(holds, seconds); }

 private:
  static void BuildPlain(Node& root, int lines) {
    AddFlatGround().SetParent(&root);
    auto& info = root.AddChild("Course").Add<CourseMapInfo>();
    info.centerLine = {{0, 0, 0}, {0, 0, 450}, {0, 0, 900}};
    for (int slot = 0; slot < 4; ++slot) {
      const float x = static_cast<float>(slot) * kLaneSpacing;
      info.startPositions[slot].startPosition = root.AddChild("Slot", {x, 0, 0}).Add<GizmoObject>().GetNode();
      for (int line = 0; line < lines; ++line) {
        // The letter is picked out of "AB", so `lines` may be 1 or 2. Slot 0 with two lines gets
        // LanePA1 and LanePB1.
        Node& lane = root.AddChild(fmt::format("LaneP{}{}", "AB"[line], slot + 1));
        // Steps of 8 m do not meet 900 exactly: the last of the 113 waypoints lies at z = 896.
        for (float z = 0; z <= 900; z += 8) lane.AddChild("Waypoint", {x + static_cast<float>(line) * 10, 0, z});
        lane.Add<WaypointCircuit>();
      }
    }
  }
};

}  // namespace playtest
