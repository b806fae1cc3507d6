// What the shop sells, and the paying for it.
#pragma once

#include <string_view>

#include "game/tables/ids.h"

namespace game {

inline constexpr int kShopRows = 5;

struct GoldProduct {
  const char* spriteName;
  int gemCost;
  int goldObtain;

  // False, with nothing changed, when the rider has too few gems.
  bool Process_Purchase() const;
};

struct BoxProduct {
  const char* boxSprite;
  const char* costSprite;
  int boxID;
  int cost;
  int costType;

  bool Check_CostsVideo() const { return costType == TYPE_KEY::COST_AD; }
  // Pays in gems and mails the box. False, with nothing changed, when there are too few or the price is a video.
  bool Process_Purchase() const;
  void Progress_Deliver() const;
};

// Handed out for nothing.
struct GemPack {
  std::string_view id;
  int gems;
  const char* spriteName;
};

inline constexpr GoldProduct goldProudcts[kShopRows] = {{"image_gold_1", 10, 5000},
                                                        {"image_gold_2", 50, 30000},
                                                        {"image_gold_3", 100, 70000},
                                                        {"image_gold_4", 200, 160000},
                                                        {"image_gold_5", 500, 450000}};

// Also in the order of the free box slot's pictures.
inline constexpr BoxProduct boxProducts[kShopRows] = {
    {"Image_Box_1", "Icon_Show_AD", TYPE_KEY::ITEM_RANDOMBOX_BRONZE, 0, TYPE_KEY::COST_AD},
    {"Image_Box_2", "Icon_Gem", TYPE_KEY::ITEM_RANDOMBOX_SILVER, 25, TYPE_KEY::RESOURCE_CASH},
    {"Image_Box_3", "Icon_Gem", TYPE_KEY::ITEM_RANDOMBOX_GOLD, 50, TYPE_KEY::RESOURCE_CASH},
    {"Image_Box_4", "Icon_Gem", TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL, 100, TYPE_KEY::RESOURCE_CASH},
    {"Image_Box_5", "Icon_Gem", TYPE_KEY::ITEM_RANDOMBOX_DIAMOND, 200, TYPE_KEY::RESOURCE_CASH}};

inline constexpr GemPack gemPacks[kShopRows] = {{"gem40", 40, "image_gem_1"},
                                                {"gem120", 120, "image_gem_2"},
                                                {"gem280", 280, "image_gem_3"},
                                                {"gem640", 640, "image_gem_4"},
                                                {"gem1800", 1800, "image_gem_5"}};

}  // namespace game
