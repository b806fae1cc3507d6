// The game service's two views: the account's achievements, and the player's times on every board.
#include <algorithm>

#include "content/screens/achievement_emblems.h"
#include "content/screens/services/overlays.h"
#include "engine/platform/local_game_service.h"
#include "game/player/item_db.h"
#include "game/services/input_manager.h"
#include "game/services/social_manager.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextBest = 60001013;
constexpr int kTextAchievements = 60001062;
constexpr int kTextLeaderboards = 60001065;
constexpr int kTextThisWeek = 60010003;
constexpr int kTextNoTimes = 60010004;

constexpr float kRowWidth = 1280;

// Closes a view. It sits on the template's node, above the popup, so destroying that node takes
// the screen and this component along.
struct ServiceView : Component {
  void OnCreate() override {
    // Gives the input manager the same way out as the popup's close button.
    Vorlane::InputManager::Instance().Init_OverlayAction(*this, [this] { Button_CloseView(); });
  }
  void Button_CloseView() {
    SoundMgr::Play(SoundMgr::clickSound);
    GetNode().Destroy();
  }
};

// Puts the popup into a screen below the node and the closing component on the node itself. The
// popup is activated here, so a view is open as soon as it is built.
Popup AddView(Node& node, int titleText) {
  const Popup popup = AddPopup(AddScreen(node, "Screen"), "ServiceView", {1400, 920}, titleText, kServiceOrder);
  popup.OnClose(HANDLER(node.Add<ServiceView>(), Button_CloseView));
  popup.root.SetActive(true);
  return popup;
}

// Any one rider can earn an achievement for the account.
int BestCount(int statisticsKey) {
  // Takes the highest count of a single rider, not the sum: riders with 40 and 70 give 70.
  // Starting from 0 keeps the result from going negative.
  int best = 0;
  for (const int rider : kRiderIds) {
    best = std::max(best, ItemDB::Get_CharacterDB(rider)->statistics.Get_Value(statisticsKey));
  }
  return best;
}

}  // namespace

void BuildAchievementsView(Node& node) {
  const ScrollList list = AddScrollList(AddView(node, kTextAchievements).body, {0, 0, 1320, 750}, {1300, 142});
  for (const GameServiceAchieve& goal : Tables().dicGameServiceAchieve) {
    const AchievementData* wording = Tables().Get_AchievementData(goal.id);
    if (!wording) continue;
    const std::string id = SocialReportInfo::Get_ChapterAchievementString(goal.id);
    // An achievement that the service holds at 100 percent counts as reached, even if the riders'
    // statistics say less. With a goal of 50 and a best count of 30, it still shows the check
    // mark.
    const int count = RunWide<LocalGameService>().AchievementPercent(id) >= 100 ? goal.goal : BestCount(goal.id);
    const bool earned = count >= goal.goal;
    const Words title(wording->textID, FormatText("{0:N0}", goal.goal));
    const ListRow row = AddListRow(list.grid, {0, 0, kRowWidth}, EmblemOf(goal.id).sprite, title, {}, 380);
    AddImage(row.icon, {-30, -30, 46}, EmblemOf(goal.id).sign);
    if (earned) {
      AddImage(row.end, {0, 0, 72}, "Check", kLime);
    } else {
      AddText(row.end, {0, 22, 320}, FormatText("{0:N0} / {1:N0}", count, goal.goal), kCaption);
      // The cast keeps the division from dropping to 0: 30 of 50 fills 0.6. A goal of 0 never gets
      // here, because a count of 0 already earns it.
      AddGauge(row.end, {0, -20, 320}, kSky).SetValue(static_cast<float>(count) / goal.goal);
    }
  }
}

// With one player on it, a single board would be one line. So this view shows the player's times on all of them.
void BuildLeaderboardView(Node& node) {
  // The two column offsets serve both the times in the rows and the captions above them, so the
  // two stay in line.
  constexpr float kWeekX = -150, kBestX = 150, kTimesWidth = 620;
  const Popup popup = AddView(node, kTextLeaderboards);
  const LocalGameService& service = RunWide<LocalGameService>();
  const ScrollList list = AddScrollList(popup.body, {0, -30, 1320, 690}, {1300, 142});
  for (int bossId = kChampionBossId; bossId <= kFirstRungBossId; ++bossId) {
    const std::string board = SocialReportInfo::Get_WorldLeaderBoard(bossId);
    const WorldGrandPrixBossData* boss = Tables().GetWorldGrandPrixBossData(bossId);
    const auto best = service.BestScore(board, TimeScope::AllTime);
    // A board without boss data or without any time gets no row, which is what can leave the list
    // empty below.
    if (!boss || !best) continue;
    const ListRow row =
        AddListRow(list.grid, {0, 0, kRowWidth}, "icon:flag-checkered", boss->iBossNameID, {}, kTimesWidth);
    // The all-time best exists by now, but there may be none from this week. kNoRecord then stands
    // in and is shown muted.
    const std::int64_t week = service.BestScore(board, TimeScope::Week).value_or(kNoRecord);
    AddText(row.end, {kWeekX}, Get_RaceTimeText(week), kNumber.In(week == kNoRecord ? kMuted : kLime));
    AddText(row.end, {kBestX}, Get_RaceTimeText(*best), kNumber);
  }

  // Has to follow the loop, as only the finished grid tells whether there was a time. Returning
  // early leaves out captions that would have no columns below them.
  if (list.grid.Cells().empty()) {
    AddImage(popup.body, {0, 100, 240}, "icon:flag-checkered", kSteel);
    AddText(popup.body, {0, -110, 1100, 140}, kTextNoTimes, kHeading.In(kMuted));
    return;
  }
  // Centres the captions on the part of the row that holds the times: (1280 - 620) / 2 = 330, so
  // they stand at 180 and 480.
  Node& captions = AddGroup(popup.body, "Captions", {(kRowWidth - kTimesWidth) / 2, 350});
  AddText(captions, {kWeekX, 0, 280}, kTextThisWeek, kCaption);
  AddText(captions, {kBestX, 0, 280}, kTextBest, kCaption);
}

}  // namespace content
