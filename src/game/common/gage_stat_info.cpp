/*
 * Keeps one stat as three numbers, for rider, clothes and bike, and draws them as bars that each
 * reach to a running sum. Whatever refreshes a layer stores its number and redraws all three bars,
 * since a change in one layer moves those after it. Only the full refresh and the previews write
 * the total as text. TotalAbility adds up several such stats.
 */
#include "game/common/gage_stat_info.h"

#include "engine/core/text.h"
#include "engine/ui/widget_tween.h"
#include "game/player/item_db.h"

namespace game {
namespace {

// Every bar starts this far along, so that a beginner's can be seen.
constexpr float kHeadStart = 40;
constexpr float kFullBar = 400;
constexpr int kFramesPerTotal = 101;
constexpr Color kGainColor{0.27f, 1, 0.46f, 1}, kLossColor{1, 0.23f, 0.23f, 1};

}  // namespace

void GageStatInfo::Refresh_All() {
  Refresh_CharacterGage();
  Refresh_WearGage();
  Refresh_BikeGage();
  Refresh_BarsAndValue();
}

void GageStatInfo::Refresh_CharacterGage() {
  characterStat = ItemDB::Get_CharacterDB()->Get_CharacterStatTableIndex(statKey);
  Refresh_Bars();
}

void GageStatInfo::Refresh_WearGage() {
  wearStat = ItemDB::Get_CharacterDB()->Get_WearStat(statKey);
  Refresh_Bars();
}

void GageStatInfo::Refresh_BikeGage() {
  bikeStat = ItemDB::Get_CharacterDB()->Get_BikeStat(statKey);
  Refresh_Bars();
}

// The change is measured against what the layer showed last, which may be another preview and not
// the equipped item: after 20, an item of 35 gives +15.
void GageStatInfo::Refresh_WearItem(const ItemData& item) {
  const int before = std::exchange(wearStat, item.Get_Stat(statKey));
  Refresh_BikeGage();
  Init_ModifierLabel(wearStat - before);
  Refresh_BarsAndValue();
}

void GageStatInfo::Refresh_BikeItem(const ItemData& item) {
  Refresh_WearGage();
  const int before = std::exchange(bikeStat, item.Get_Stat(statKey));
  Init_ModifierLabel(bikeStat - before);
  Refresh_BarsAndValue();
}

void GageStatInfo::Refresh_AIStat(float stat) {
  // Each layer drops its fraction: a stat of 100 gives 33.3 a layer, stored as 33, so the total
  // reads 99.
  const float share = stat / 3;
  Refresh_AIBodyStat(share);
  Refresh_AIWearStat(share);
  Refresh_AIBikeStat(share);
}

void GageStatInfo::Refresh_AIBodyStat(float stat) {
  characterStat = static_cast<int>(stat);
  Refresh_Bars();
}

void GageStatInfo::Refresh_AIWearStat(float stat) {
  wearStat = static_cast<int>(stat);
  Refresh_Bars();
}

void GageStatInfo::Refresh_AIBikeStat(float stat) {
  bikeStat = static_cast<int>(stat);
  Refresh_Bars();
}

void GageStatInfo::Init_ModifierLabel(int difference) {
  if (difference == 0) return;
  Node& node = modifierLabel->GetNode();
  node.SetActive(true);
  for (WidgetTween* tween : node.GetAllInTree<WidgetTween>()) tween->Restart();
  // A negative number brings its own sign, while a gain needs the plus: 15 gives +15, and -5 stays
  // -5.
  modifierLabel->SetText(FormatText(difference > 0 ? "+{0}" : "{0}", difference));
  modifierLabel->color = difference > 0 ? kGainColor : kLossColor;
}

// With 100, 60 and 20, the bars stand at 140/400 = 0.35, 200/400 = 0.5 and 220/400 = 0.55.
void GageStatInfo::Refresh_Bars() {
  characterGage->SetValue((kHeadStart + characterStat) / kFullBar);
  wearGage->SetValue((kHeadStart + characterStat + wearStat) / kFullBar);
  bikeGage->SetValue((kHeadStart + Get_StatTotal()) / kFullBar);
}

void GageStatInfo::Refresh_BarsAndValue() {
  Refresh_Bars();
  if (statval_Lbel) statval_Lbel->SetText(std::to_string(Get_StatTotal()));
}

int TotalAbility::Get_TotalAbility() const {
  int total = 0;
  for (const auto& gage : gages) total += gage->Get_StatTotal();
  return total;
}

void TotalAbility::OnLateUpdate() {
  if (updateCount++ % kFramesPerTotal == 0) totalLabel->SetText(std::to_string(Get_TotalAbility()));
}

}  // namespace game
