/*
 * Starts the race tutorial's steps when something touches a trigger on the course, by looking up
 * the step's node under its number. It also draws the tutor's pose and limits the retries of the
 * booster step.
 */
#include "game/tutorial/race_manager.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/race/race_layers.h"
#include "game/tutorial/race_steps.h"

namespace game {
namespace {

constexpr int kDrawnPoses = 3, kMostRetries = 3;

}  // namespace

std::string Get_MrLeePose(int number) { return FormatText("boss_01_pose_L0{0}", number); }

void TutorialMgrPlay::PlayTutorial(int tuto) {
  if (const auto found = dicTutorial.find(tuto); found != dicTutorial.end()) found->second->SetActive(true);
}

std::string TutorialMgrPlay::GetMrLeeImgPath() {
  // Draws until the number changes, so kDrawnPoses must be at least 2 or this never ends. The
  // count starts at 1, so the first pose is 2 or 3.
  for (const int last = iMrLeeCount; iMrLeeCount == last;) iMrLeeCount = GameRandom().Range(1, kDrawnPoses + 1);
  return Get_MrLeePose(iMrLeeCount);
}

void PlaySceneTutoTrigger::OnTriggerEnter(Collider&) {
  TutorialMgrPlay* manager = TutorialMgrPlay::Instance();
  if (falseTrigger || !manager) return;
  manager->PlayTutorial(static_cast<int>(tutoNum));
  GetNode().SetActive(false);
}

void PlaySceneTutoTriggerSkill::OnTriggerEnter(Collider& other) {
  const TutorialMgrPlay* manager = TutorialMgrPlay::Instance();
  if (!trigger && manager) trigger = manager->GetNode().GetInTree<PlaySceneTuto21Booster>();
  if (!trigger) return;
  trigger->GetNode().SetActive(false);
  if (skillFailCount >= kMostRetries || trigger->Check_SkillSucess()) return;
  if (other.GetNode().tag == race_tag::kRiderGoalIn) ++skillFailCount;
  trigger->Refresh_Rider();
}

}  // namespace game
