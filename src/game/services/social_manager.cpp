/*
 * Passes the player's progress to the platform's game service. SocialManager connects to the
 * achievement event, and SocialReportInfo turns statistics keys and boss ids into identifiers read
 * from the settings. Reports are sent only while someone is signed in, whereas the two screens go
 * through Process_RequireSignIn, which starts a sign-in when needed.
 */
#include "game/services/social_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/game_service.h"
#include "engine/platform/settings.h"
#include "game/player/item_db.h"
#include "game/services/kept_service.h"

namespace game {
namespace {

using namespace E_STATISTICS_KEY;

// Only these keys have an identifier in the settings, under "achievement." and the number. A key
// missing here gives an empty id, and Progress_ClearAchievement then sends nothing.
constexpr int kAchievementKeys[] = {KEY_TASK_OFFICE, KEY_TASK_GYM,        KEY_TASK_HOME,
                                    KEY_RACE_1st,    KEY_GOLD_OBTAIN,     KEY_BOX_DIAMOND_OBTAIN,
                                    KEY_SKILL_LEAN,  KEY_ITEM_SET_OBTAIN, KEY_WGP_BOSS_CLEAR_COUNT};

// False also means that a sign-in has just been started. Its answer comes later and does not open
// the screen, so the player has to ask for it again.
bool Process_RequireSignIn() {
  if (SocialManager::IsAuthenticated()) return true;
  SocialManager::Progress_SignIn();
  return false;
}

}  // namespace

bool SocialManager::IsAuthenticated() { return GameService::Current().IsSignedIn(); }

void SocialManager::Progress_SignIn() { GameService::Current().SignIn(); }

void SocialManager::OnCreate() {
  if (!KeepAsOnlyInstance(*this)) return;
  // Connected only by the instance that stays; a second one would report each achievement twice.
  PlayerEvents::Get().achievementCleared.Connect(*this, SocialReportInfo::Progress_ClearAchievement);
}

void SocialManager::OnShow() {
  GameService::Current().onSignInChanged.Connect(*this, [](const SignInStatus& status) {
    if (status.signedIn && status.error.empty()) LogInfo("Local player: {}", status.player);
  });
}

// Pairs with the connection in OnShow, so that hiding and showing again does not pile up log
// handlers.
void SocialManager::OnHide() { GameService::Current().onSignInChanged.Disconnect(*this); }

void SocialManager::OnStart() { ItemDB::CheckAchievement(); }

std::string SocialReportInfo::Get_ChapterAchievementString(int statisticsKey) {
  if (std::ranges::count(kAchievementKeys, statisticsKey) == 0) return "";
  return Setting(fmt::format("achievement.{}", statisticsKey));
}

std::string SocialReportInfo::Get_WorldLeaderBoard(int bossID) {
  // The first rung has no board of its own.
  const bool hasBoard = bossID >= kChampionBossId && bossID < kFirstRungBossId;
  // The range is half open: kChampionBossId has a board of its own, while kFirstRungBossId already
  // falls to the default.
  return Setting(hasBoard ? fmt::format("leaderboard.{}", bossID) : "leaderboard.default");
}

void SocialReportInfo::Progress_ClearAchievement(int statisticsKey) {
  const std::string id = Get_ChapterAchievementString(statisticsKey);
  if (SocialManager::IsAuthenticated() && !id.empty()) GameService::Current().ReportAchievement(id, 100);
}

void SocialReportInfo::Progress_WorldClearReport(std::int64_t milliseconds, int bossID) {
  if (SocialManager::IsAuthenticated()) GameService::Current().ReportScore(Get_WorldLeaderBoard(bossID), milliseconds);
}

void SocialReportInfo::Progress_ShowAchievementsUI() {
  if (Process_RequireSignIn()) GameService::Current().ShowAchievements();
}

void SocialReportInfo::Progress_ShowLeaderboardUI() {
  if (Process_RequireSignIn()) GameService::Current().ShowLeaderboard(Get_WorldLeaderBoard(0), TimeScope::Week);
}

}  // namespace game
