// The real race scene on a bare course, with racers that only do as they are told, so that a test decides who arrives
// when.
#pragma once

#include "content/effects/effects.h"
#include "content/models/rider_model.h"
#include "content/screens/race/race_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/player/race_setup.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/course_map_info.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "support/account_fixture.h"

namespace content {

// Stands in for the player's bike: most overrides do nothing or return fixed values, and the rest
// note what the race asked for, in started, gauge and goalIn. It has no movement of its own here,
// so a test places it by hand.
class PuppetBike : public PlayerBike {
 public:
  void Init_PlayerParts(const Node& start, PlayerNum num, int, int) override {
    playerNum = num;
    GetNode().SetPosition(start.Position());
  }
  void Progress_GoalIn() override {
    // The exchange lets the first arrival through and drops later ones, so the race hears of the
    // player once.
    if (std::exchange(goalIn, true)) return;
    CragfallRider::Instance()->GetPlayerData(playerNum)->Progress_GoalIn();
    CallAfter(2, [this] { flexibleCam->PlayCeremonyCamera(); });
  }
  void Progress_StartRacing() override { started = true; }
  // Adds up without a cap, so a payout too many shows in the sum.
  void Set_AddBoosterEnergy(float points) override { gauge += points; }

  void Init_LvPerInGameStat(const InGameStatData&) override {}
  void Progress_Win() override {}
  void Progress_Defeat() override {}
  void Progress_Respawn() override {}
  void Set_Steer(float) override {}
  void Set_Brake(bool) override {}
  void Progress_LeaningForTheJump() override {}
  void Progress_Jump() override {}
  void Progress_StartBoost() override {}
  void Reset_CrashCount() override {}
  void Progress_UseSpeedItem() override {}
  bool Check_IsGround() const override { return true; }
  bool Check_IsAir() override { return false; }
  float Get_CurrentSpeed() const override { return 0; }
  float Get_ClampHp01() const override { return 1; }
  float Get_ClampBooster01() const override { return 0; }

  bool started = false;
  float gauge = 0;
};

class PuppetRival : public Rival {
 public:
  void Init_AiData(const AIData& row, Node& start) override {
    aiID = row.iAIIndex;
    GetNode().SetPosition(start.Position());
  }
  // Has no guard against a second call, unlike the player's bike: a repeated arrival reaches both
  // the race and the screen again, which one test uses on purpose.
  void Progress_GoalIn() override {
    goalIn = true;
    CragfallRider::Instance()->AIGoalIn(playerNum);
    PlayUIManager::Instance()->Progress_RaceGoalInUI(playerNum, aiID);
  }
  void Progress_StartRacing() override {}
  void Progress_Win() override {}
  void Progress_Lose() override {}
  void Progress_Respawn() override {}

  int aiID = 0;
};

// Account chooses the kind of account and brings the run. As the base depends on the template
// parameter, its members have to be reached through this->.
template <class Account>
class RaceFixture : public Account {
 protected:
  RaceFixture() {
    RegisterEffects();
    RegisterModels();
    RegisterRaceScene();
    // A straight line of 500 m with four slots at x = 0, 2, 4 and 6.
    RegisterScene("Straight", [](Node& root) {
      CourseMapInfo& course = root.AddChild("Course").Add<CourseMapInfo>();
      course.centerLine = {Vec3(0), kForward * 500.0f};
      for (int i = 0; i < 4; ++i) course.startPositions[i].startPosition = root.AddChild("Slot", kRight * (2.0f * i));
    });
    // The race creates its riders from these template names, which is why the casts in Bike and
    // RivalNumber hold.
    RegisterTemplate("Prefabs/Rider/Rider_Rudoz", [](Node& node) { node.Add<PuppetBike>(); });
    RegisterTemplate("Prefabs/Rider/Runner_Rudoz", [](Node& node) { node.Add<PuppetBike>(); });
    for (std::string body : {"Rudoz", "Devito", "Marie"}) {
      RegisterTemplate("Prefabs/AI/AI_" + body, [](Node& node) { node.Add<PuppetRival>(); });
    }
    GlobalDataManager::GetInstance().miniMapName = "Straight";
  }
  // A test that provokes an error on purpose must raise errorsBefore itself, or it fails here.
  ~RaceFixture() override { EXPECT_EQ(LoggedErrorCount(), errorsBefore); }

  void Load(RIDING_GAME_MODE mode) {
    // Mode and player are set before the race scene loads, and the course comes on top of it,
    // since LoadScene without OnTop would replace what is there.
    GameStruct::Instance().mode = mode;
    GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 0);
    LoadScene("Divodovor");
    LoadScene("Straight", LoadMode::OnTop);
    this->run.Step(2);
  }
  // Returns the seconds until "GO!".
  float AwaitStart() {
    // The limit of 30 s turns a race that never starts into a failure instead of an endless loop.
    int frames = 0;
    for (; !Bike().started && frames < 30 * kFramesPerSecond; ++frames) this->run.Step();
    EXPECT_TRUE(Bike().started);
    return static_cast<float>(frames) / kFramesPerSecond;
  }
  void Start(RIDING_GAME_MODE mode) {
    Load(mode);
    AwaitStart();
    // These 5 s are the race time of a player who finishes straight afterwards, and the expected
    // records count on them.
    Wait(5);
  }
  // The player arrives in that place and waits for the rewards.
  void FinishAs(int place) {
    // For place 3, rivals 2 and 3 arrive first and rival 4 stays out; for place 1 the loop does
    // nothing.
    for (int number = 2; number <= place; ++number) RivalNumber(number).Progress_GoalIn();
    Bike().Progress_GoalIn();
    // Long enough for the ten seconds after which late racers retire, and for the reward screens.
    Wait(20);
  }
  void Wait(float seconds) { this->run.StepSeconds(seconds); }

  static CragfallRider& Race() { return *CragfallRider::Instance(); }
  static PlayUIManager& Screen() { return *PlayUIManager::Instance(); }
  static PlayerUI& Hud() { return *Screen().Get_PlayerUI(0); }
  static PuppetBike& Bike() { return static_cast<PuppetBike&>(*Hud().Get_Rider()); }
  static PuppetRival& RivalNumber(int number) {
    return static_cast<PuppetRival&>(*Race().dicOpponetControl.at(static_cast<PlayerNum>(number)));
  }
  static bool Shows(std::string_view node) { return FindNode(node) != nullptr; }
  static int CountTexts(std::string_view text) {
    const std::vector<Label*> labels = FindComponents<Label>();
    return static_cast<int>(
        std::count_if(labels.begin(), labels.end(), [text](Label* l) { return l->Text() == text; }));
  }

  // Read before the constructor's body, so errors logged while registering count against the test
  // too.
  int errorsBefore = LoggedErrorCount();
};

}  // namespace content
