// The card of one thing that came out of a box. It is dealt face down and then turned over.
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/sprite.h"
#include "game/common/text_label.h"

namespace game {

class RandomRewardItem : public Component {
 public:
  void Init_EquipItemInfo(int itemKey, int itemAmount);
  void Init_EnchantItemInfo(int itemKey, int itemAmount);
  void Init_ConsumItemInfo(int itemKey, int itemAmount);
  void Set_ItemSprite(std::string_view spriteName);

  // ITEM_GRADE::NONE for anything but equipment.
  int Get_Grade() const { return grade; }
  Color Get_Color() const { return gradeColors[grade]; }

  // Flies from a point of the canvas to its place in the grid. Both do nothing the second time.
  void Progress_Deal(Vec3 from);
  void Progress_TurnOver();
  // Shivers and glows in its grade's colour, face down.
  void Progress_Tease(float seconds);

  Handle<Sprite> itemSprite, equipClass;
  Handle<Node> equipPanel, countPanel;
  Handle<Label> countLabel;
  Handle<TextLabel> nameLabel;
  // `card` moves; it holds the two sides. `shine` lies behind good equipment.
  Handle<Node> card, back, face, shine;
  Handle<Widget> aura;
  // They take the grade's colour.
  std::vector<Handle<Widget>> tinted;
  std::array<Color, 7> gradeColors;

 private:
  void To_Show(int itemKey, int itemGrade);
  void To_ShowStack(int itemKey, std::string_view spriteName, int amount);

  int grade = 0;
  bool isTurned = false;
};

}  // namespace game
