// The race tutorial's manager, and the triggers of the course that start its steps.
#pragma once

#include <map>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/race/race_tutorial.h"
#include "game/tables/enums.h"

namespace game {

class PlaySceneTuto21Booster;

class TutorialMgrPlay : public Component, public RaceTutorialListener {
 public:
  static TutorialMgrPlay* Instance() { return InstanceSlot<TutorialMgrPlay>().Get(); }
  void OnCreate() override { InstanceSlot<TutorialMgrPlay>() = this; }

  void Set_Step(PLAYSCENE_TUTO key, Node& step) { dicTutorial[static_cast<int>(key)] = step; }
  // Shows the step of that key, if there is one.
  void PlayTutorial(int tuto) override;
  // One of the tutor's first three poses, never the same twice in a row.
  std::string GetMrLeeImgPath();

 private:
  std::map<int, Handle<Node>> dicTutorial;
  int iMrLeeCount = 1;
};

std::string Get_MrLeePose(int number);

// Starts a step, once.
class PlaySceneTutoTrigger : public Component, public ContactListener {
 public:
  explicit PlaySceneTutoTrigger(PLAYSCENE_TUTO tutoNum) : tutoNum(tutoNum) {}
  void OnTriggerEnter(Collider& other) override;

  PLAYSCENE_TUTO tutoNum;
  bool falseTrigger = false;
};

// Ends the booster step. If that step has no success yet, the rider is sent back for another try, three times at most.
class PlaySceneTutoTriggerSkill : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  // Empty takes the one in the manager's template, which is built after the course.
  Handle<PlaySceneTuto21Booster> trigger;
  int skillFailCount = 0;
};

}  // namespace game
