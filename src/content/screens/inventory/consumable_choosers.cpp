/*
 * Lays out two ways to choose consumables and a compact button that shows the choice. AddPage
 * serves both the inventory and the race set-up, with a row for each entry of kKinds: the chosen
 * item's slot on the left and the items to pick from on the right. The flag inRaceSetUp changes
 * nothing but the handler behind a card. Pictures, names and counts start empty and are left to
 * ConsumableItemSlot and ConsumableItemUI, which get handles to their parts here.
 */
#include "content/screens/inventory/consumable_choosers.h"

#include "content/screens/inventory/inventory_parts.h"
#include "game/inventory/consumable_items.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextEmpty = 60001082;
// Health, power and speed.
constexpr int kItemsPerKind = 3;

struct Kind {
  ConsumableItem type;
  const char* name;
  // The keys of a kind must follow one another from firstKey, as the entries add 0, 1 and 2 to it.
  int title, hint, firstKey;
};
constexpr Kind kKinds[] = {
    {ConsumableItem::Active, "Active", 60016011, 60016013, CONSUM_KEY::CONSUMABLEITEM_ACTIVE_00},
    {ConsumableItem::Passive, "Passive", 60016012, 60016014, CONSUM_KEY::CONSUMABLEITEM_PASSIVE_00}};

ConsumableItemSlot& AddSlot(NodeRef parent, Spot spot, ConsumableItem type) {
  Sprite& well = Named("Slot", AddWell(parent, spot));
  ConsumableItemSlot& slot = well.GetNode().Add<ConsumableItemSlot>(type);
  slot.itemSprite = Named("Chosen", AddImage(well, {0, 0, spot.height * 0.86f}, ""));
  return slot;
}

void AddEntry(Node& row, float x, const Kind& kind, int index, bool inRaceSetUp) {
  constexpr Spot kWhole{0, 0, 264, 208};
  Node& node = row.AddChild(std::to_string(kind.firstKey + index), {x, 0, 0});
  ConsumableItemUI& entry = node.Add<ConsumableItemUI>(kind.firstKey + index);
  Button& card =
      AddCardButton(node, kWhole, inRaceSetUp ? HANDLER(entry, Button_AddItem) : HANDLER(entry, Button_Equip));
  entry.itemSprite = AddImage(card, {0, 26, 136}, "");
  entry.nameLabel = AddText(card, {0, -70, 240}, "", kStrong.Scaled(0.84f));
  entry.countLabel = AddText(card, {116, 72, 84}, "", kNumber.Scaled(0.9f).Right());
  entry.equipBlock = Named("Equipped", AddOutline(card, {0, 0, kWhole.width + 8, kWhole.height + 8})).GetNode();
  AddImage(AddImage(*entry.equipBlock, {-96, 68, 46}, "Disc", kLime), {0, 0, 28}, "Check", kInk);
  // Added to the node after the card and as large as the card, with a touch area of its own, so it
  // covers the whole entry when none is left.
  entry.countBlock = Named("NoneLeft", AddBox(node, kWhole, kSlate.WithAlpha(0.55f))).GetNode();
  entry.countBlock->Add<TouchArea>();
}

Node& AddPage(NodeRef parent, Spot spot, bool inRaceSetUp) {
  Node& page = AddGroup(parent, "Consumables", spot);
  float y = 116;
  for (const Kind& kind : kKinds) {
    Node& row = page.AddChild(kind.name, {0, y, 0});
    AddHeading(row, {-536, 142, 236}, kind.title, kHeading.Scaled(0.9f));
    AddText(row, {-282, 140, 800}, kind.hint, kCaption.Left());
    ConsumableItemSlot& slot = AddSlot(row, {-432, 0, 208, 208}, kind.type);
    slot.consumLableObj = AddText(slot, {0, 0, 180}, kTextEmpty, kCaption).GetNode();
    slot.removeButtonObj =
        AddIconButton(slot, {76, 76, 56}, "Close", HANDLER(slot, Button_RemoveItem), {}, kDanger).GetNode();
    AddImage(row, {-304, 0, 30}, "ArrowLeft", kSteel);
    // Cards stand at x = -150, 128 and 406. They are 264 wide, which leaves gaps of 14 and ends at
    // 538, just within half the page's width of 1080.
    for (int i = 0; i < kItemsPerKind; ++i) AddEntry(row, -150 + i * 278.0f, kind, i, inRaceSetUp);
    y -= 290;
  }
  return page;
}

}  // namespace

Node& AddConsumablePage(NodeRef parent, Spot spot) { return AddPage(parent, spot, false); }

Node& AddConsumableChooser(NodeRef parent, Handler onClose) {
  const Popup popup = AddPopup(parent, "ConsumablePopup", {1160, 880}, kTextItems, kDialogOrder);
  // The handler is needed twice: it is copied here and moved into the button below, so this call
  // has to come first.
  popup.OnClose(onClose);
  AddPage(popup.body, {0, 72}, true);
  AddButton(popup.body, {0, -296}, kTextOk, std::move(onClose));
  return popup.root;
}

Button& AddConsumableSlots(NodeRef parent, Spot spot, Handler onTap) {
  Button& button = AddCardButton(parent, {spot.x, spot.y, 280, 112}, std::move(onTap));
  for (const Kind& kind : kKinds) {
    ConsumableItemSlot& slot =
        AddSlot(button, {kind.type == ConsumableItem::Active ? -67.0f : 67, 0, 122, 96}, kind.type);
    // The label carries the kind's title here, where the page's slot says that it is empty. These
    // slots get a plus sign and no remove button, as the whole card is one button.
    slot.consumLableObj = AddText(slot, {0, -28, 110}, kind.title, kCaption.Scaled(0.8f)).GetNode();
    slot.addButtonObj = AddImage(slot, {0, 14, 44}, "Plus", kLime).GetNode();
  }
  return button;
}

}  // namespace content
