/*
 * Fills a reward card and animates it as it is dealt, teased and turned over. The Init methods
 * choose the picture and either the equipment or the count panel, then end in To_Show, which
 * stores the grade and sets name and tint. Progress_TurnOver reads that grade, so the card has to
 * be filled before it is turned.
 */
#include "game/home/boxes/random_reward_item.h"

#include "engine/ui/widget_tween.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kDealSeconds = 0.42f, kTurnSeconds = 0.3f;

}  // namespace

void RandomRewardItem::Set_ItemSprite(std::string_view spriteName) {
  itemSprite->SetSprite(spriteName);
  equipPanel->SetActive(true);
  countPanel->SetActive(false);
}

void RandomRewardItem::Init_EquipItemInfo(int itemKey, int) {
  const ItemData* itemData = Tables().Get_DBItem(itemKey);
  // An unknown key leaves the card as it was.
  if (!itemData) return;
  Set_ItemSprite(Tables().Get_ItemIcon(itemKey, ItemDB::Get_CharacterDB()->bodyID));
  equipClass->SetSprite(TableManager::Get_GradeSpriteName(itemData->itemGrade));
  To_Show(itemKey, itemData->itemGrade);
}

void RandomRewardItem::Init_EnchantItemInfo(int itemKey, int itemAmount) {
  To_ShowStack(itemKey, TableManager::Get_MaterialSpriteName(itemKey), itemAmount);
}

void RandomRewardItem::Init_ConsumItemInfo(int itemKey, int itemAmount) {
  To_ShowStack(itemKey, TableManager::Get_ConsumableItemSpriteName(itemKey), itemAmount);
}

void RandomRewardItem::To_ShowStack(int itemKey, std::string_view spriteName, int amount) {
  Set_ItemSprite(spriteName);
  countLabel->SetText(FormatText("x{0}", amount));
  // Set_ItemSprite has just switched to the equipment panel, so this swap must come after it.
  equipPanel->SetActive(false);
  countPanel->SetActive(true);
  To_Show(itemKey, ITEM_GRADE::NONE);
}

void RandomRewardItem::To_Show(int itemKey, int itemGrade) {
  // Get_Color uses the grade as an index, so it is bounded and stored before the tinting below,
  // which keeps each widget's own alpha.
  grade = std::clamp(itemGrade, ITEM_GRADE::NONE, ITEM_GRADE::SS);
  nameLabel->Set_ItemName(itemKey);
  for (const auto& widget : tinted) widget->color = Get_Color().WithAlpha(widget->color.a);
}

void RandomRewardItem::Progress_Deal(Vec3 from) {
  if (card->IsActiveSelf()) return;
  // In local space the card's place is the origin, so every offset shrinks to 0 at t = 1. A
  // start.x of 100 begins with a tilt of 12 degrees.
  const Vec3 start = GetNode().ToLocal(from);
  const auto fly = [this, start](float t) {
    card->SetLocalPosition({start.x * (1 - t), start.y * (1 - Eased(Ease::OutBack, t)), 0});
    card->SetLocalEuler({0, 0, start.x * 0.12f * (1 - t)});
    card->SetLocalScale(Vec3(0.2f + 0.8f * t));
  };
  // Puts the card at its start before it becomes visible; otherwise it could show in its final
  // place first.
  fly(0);
  card->SetActive(true);
  StartTween(*this, kDealSeconds, fly).Easing(Ease::OutQuad);
}

void RandomRewardItem::Progress_Tease(float seconds) {
  FadeTo(*aura, 1, seconds);
  StartTween(*this, seconds, [this, seconds](float t) {
    // The swing grows up to 5 degrees, and t = 1 sets it to 0 so the back ends upright.
    back->SetLocalEuler({0, 0, t < 1 ? 5 * t * std::sin(t * seconds * 55) : 0});
  });
}

void RandomRewardItem::Progress_TurnOver() {
  if (std::exchange(isTurned, true)) return;
  const float swell = grade == ITEM_GRADE::NONE ? 0.1f : 0.3f;
  if (grade != ITEM_GRADE::NONE) FadeTo(*aura, 1, kTurnSeconds);
  shine->SetActive(grade >= ITEM_GRADE::B);
  StartTween(*this, kTurnSeconds, [this, swell](float t) {
    // The width follows the cosine from 1 to 0 and back, so the sides swap at t = 0.5 while the
    // card is edge on. The floor of 0.02 keeps the scale from reaching 0.
    const float size = 1 + swell * std::sin(kPi * t), width = std::max(0.02f, std::abs(std::cos(kPi * t)));
    back->SetActive(t < 0.5f);
    face->SetActive(t >= 0.5f);
    for (const auto& side : {back, face}) side->SetLocalScale({size * width, size, 1});
  });
}

}  // namespace game
