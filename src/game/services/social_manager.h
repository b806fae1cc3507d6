// The game's side of the game service: the sign-in, and reports of achievements and boss times. While nobody is signed
// in, reports are dropped.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace game {

// Sits on a node that is kept across scenes.
class SocialManager : public Component {
 public:
  // Null until a scene has placed one.
  static SocialManager* Instance() { return InstanceSlot<SocialManager>().Get(); }
  static bool IsAuthenticated();
  // The answer comes in a later frame.
  static void Progress_SignIn();

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  // Reports what has been achieved so far, so it comes after the start that loads the save files.
  void OnStart() override;
  int StartPriority() const override { return 100; }
};

namespace SocialReportInfo {

// The service's identifier for a statistics key, or the empty text.
std::string Get_ChapterAchievementString(int statisticsKey);
// The same for a boss; any other id gives the default board.
std::string Get_WorldLeaderBoard(int bossID);

void Progress_ClearAchievement(int statisticsKey);
void Progress_WorldClearReport(std::int64_t milliseconds, int bossID);
// Both start the sign-in instead when that is still to do.
void Progress_ShowAchievementsUI();
void Progress_ShowLeaderboardUI();

}  // namespace SocialReportInfo

}  // namespace game
