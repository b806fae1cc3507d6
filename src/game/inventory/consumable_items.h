// Choosing one active and one passive consumable for the next race. The inventory's tab and the race set-up's chooser
// are made of the same entries and slots, which all follow the rider's record.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/common/text_label.h"

namespace game {

enum class ConsumableItem { Active, Passive };

// Redraws itself when it is shown and whenever a choice changes.
class ConsumableView : public Component {
 public:
  // Every entry and slot of that kind draws the rider's choice again, for a choice made behind their back.
  static void Refresh_Kind(ConsumableItem kind);

  void OnCreate() override;
  void OnShow() override { Refresh(); }

 protected:
  virtual void Refresh() = 0;
  virtual bool Check_Kind(ConsumableItem kind) const = 0;
};

// One consumable, by the name that its box gave it, with its stock. With none left it is dimmed and cannot be chosen.
class ConsumableItemUI : public ConsumableView {
 public:
  explicit ConsumableItemUI(int itemKey) : itemKey(itemKey) {}

  int Get_ItemKey() const { return itemKey; }
  bool Check_ActiveType() const;
  // It is the rider's choice of its kind.
  bool Check_Equiped() const;

  Handle<Sprite> itemSprite;
  Handle<TextLabel> nameLabel;
  Handle<Label> countLabel;
  // The chosen mark, and the cover of an empty stock.
  Handle<Node> equipBlock, countBlock;

  // The handlers in the inventory and in the race set-up.
  void Button_Equip();
  void Button_AddItem() { Button_Equip(); }

 private:
  void Refresh() override;

  bool Check_Kind(ConsumableItem kind) const override;

  int itemKey;
};

// What is chosen of one kind.
class ConsumableItemSlot : public ConsumableView {
 public:
  explicit ConsumableItemSlot(ConsumableItem itemType) : itemType(itemType) {}

  ConsumableItem Get_ItemType() const { return itemType; }

  Handle<Sprite> itemSprite;
  // The caption of an empty slot.
  Handle<Node> consumLableObj;
  // Both are optional.
  Handle<Node> removeButtonObj, addButtonObj;

  void Button_RemoveItem();

 private:
  void Refresh() override;

  bool Check_Kind(ConsumableItem kind) const override { return kind == itemType; }

  ConsumableItem itemType;
};

}  // namespace game
