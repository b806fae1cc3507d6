// A fixture for whole-game tests that start in the home.
#pragma once

#include "engine/core/text.h"
#include "game/home/home_scene.h"
#include "game/home/riders/character_base.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "support/play_fixture.h"

namespace playtest {

class HomeTest : public PlayTest {
 protected:
  static constexpr float kLongestTask = 40;
  // From here on every task has its button.
  static constexpr int kAllTasksLevel = 30;

  static HomeScene& Home() { return *HomeScene::Instance(); }
  static CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }

  // With the rider of that tile of the select scene, which a day's wait opens.
  void Enter(int tile = 0) {
    Launch();
    Do("go home");
    if (tile != 0) Do("clock +25h\ngo home " + std::to_string(tile));
  }

  void ReachLevel(int level) {
    const int missing = Tables().Get_LevelUpInfoData(level)->iTotalExp - Rider().Get_TotalExp();
    ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, missing, false);
    Do("go home\nwait 1.1");
  }

  static void LeaveEnergy(int points) {
    ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, Rider().Get_FinalAP() - points);
  }

  // Throws when the rider never comes to rest.
  void AwaitIdle(float seconds = kLongestTask) {
    const auto idle = [] { return !Home().Check_CharacterIsWorking() && !Home().taskReservation.Check_IsRunning(); };
    if (!session->StepUntil(idle, seconds)) throw Failure("the rider is still busy");
  }

  void Swipe(const std::string& direction) {
    Do("swipe " + direction);
    AwaitIdle();
  }

  void TurnTo(HOME_ROOM room) {
    for (int turns = 0; turns < 3 && !Home().Check_Room(room); ++turns) Swipe("left");
    if (!Home().Check_Room(room)) throw Failure("the house does not turn");
  }

  // The room's tasks, in the order of their buttons.
  static std::vector<HomeTaskInfo*> TasksOf(HOME_ROOM room) {
    std::vector<HomeTaskInfo*> tasks;
    for (const auto& button : Home().Get_HomeMenuBTs(room)) {
      if (button->buttonTaskInfo->taskInfo) tasks.push_back(button->buttonTaskInfo);
    }
    return tasks;
  }

  void Tap(const HomeTaskInfo* task) { TapControl(*session, task->sName); }
};

}  // namespace playtest
