/*
 * Drives the small widgets of the race screen. The countdown is a routine that, for each step,
 * sets the label, replays its tweens, plays a sound and emits the count; at the last step it also
 * tells the screen manager to go. The rank and the pop-up show what they are given at once, while
 * the gauge eases towards its value frame by frame.
 */
#include "game/race/hud/hud_widgets.h"

#include "engine/ui/widget_tween.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kFirstCount = 3;
constexpr float kCountSeconds = 0.8f;
constexpr float kGoTweenSeconds = 0.1f;
constexpr float kGoSeconds = 0.3f;
constexpr float kGaugeRate = 12;

}  // namespace

void RestartTweens(Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* tween = dynamic_cast<WidgetTween*>(component.get())) tween->Restart();
  }
}

std::string_view Get_RankSuffix(int rank) {
  constexpr std::string_view kSuffixes[] = {"st", "nd", "rd", "th"};
  // Rank 2 reads entry 1, "nd"; rank 0 or 5 gives an empty suffix.
  return rank >= 1 && rank <= std::ssize(kSuffixes) ? kSuffixes[rank - 1] : "";
}

std::string_view Get_ConsumableEffectName(int itemKey) {
  using namespace CONSUM_KEY;
  constexpr std::pair<int, std::string_view> kNames[] = {
      {CONSUMABLEITEM_ACTIVE_00, "MAX HP"},      {CONSUMABLEITEM_ACTIVE_01, "MAX POWER"},
      {CONSUMABLEITEM_ACTIVE_02, "MAX SPEED"},   {CONSUMABLEITEM_PASSIVE_00, "HP+ 20%"},
      {CONSUMABLEITEM_PASSIVE_01, "POWER+ 20%"}, {CONSUMABLEITEM_PASSIVE_02, "SPEED+ 20%"}};
  for (const auto& [key, name] : kNames) {
    if (key == itemKey) return name;
  }
  return "";
}

Routine TraffocCountMgr::Progress_CountDown() {
  // 3 shows at 0 s, 2 at about 0.8, 1 at 1.6 and GO! at 2.4; the node is hidden some 0.3 s later.
  for (int count = kFirstCount; count > 0; --count) {
    Refresh_CountDown(count);
    co_yield Seconds(kCountSeconds);
  }
  // Set before the refresh, which restarts the tweens, so that GO! already plays at this duration.
  for (WidgetTween* tween : countdownLabel->GetNode().GetAllInTree<WidgetTween>()) tween->duration = kGoTweenSeconds;
  Refresh_CountDown(0);
  PlayUIManager::Instance()->EndTrafficGameGo();
  co_yield Seconds(kGoSeconds);
  GetNode().SetActive(false);
}

void TraffocCountMgr::Refresh_CountDown(int count) {
  countdownLabel->SetText(count > 0 ? std::to_string(count) : "GO!");
  RestartTweens(countdownLabel->GetNode());
  SoundMgr::Play(count > 0 ? SoundMgr::countDownConting : SoundMgr::countDownGo);
  onCount.Emit(count);
}

void RaceRank::Refresh_RankInfo(int rank) {
  playerRank->SetText(std::to_string(rank));
  rankSuffix->SetText(Get_RankSuffix(rank));
  RestartTweens(GetNode());
}

// Each frame closes the same share of the remaining gap, so the bar slows as it gets near.
void SlideGageUI::OnUpdate() { slider->SetValue(Lerp(slider->Value(), value, kGaugeRate * kFrameSeconds)); }

void PassivePopup::Refresh_PassivePopup(int itemKey) {
  itemSprite->SetSprite(TableManager::Get_ConsumableItemSpriteName(itemKey));
  itemDescription->SetText(Get_ConsumableEffectName(itemKey));
  GetNode().SetActive(true);
}

}  // namespace game
