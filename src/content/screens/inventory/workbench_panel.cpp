// The inventory's left panel, on which the chosen item is upgraded, or items are dismantled for what they yield.
#include "content/screens/inventory/inventory_parts.h"
#include "game/inventory/inventory_left_popup.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextSlotsFull = 60016019, kTextYouGet = 60016020;
constexpr Vec2 kPanelSize{724, 924};
constexpr int kDismantlePlaces = 10, kPlacesInRow = 5;

UpgradeSlot AddUpgradeSlot(Node& page, float x, Color figure) {
  // The three values fill UpgradeSlot in the order of its members, so they must stay in step with
  // that struct.
  return {AddItemPicture(page, {x, 208, 240}), AddText(page, {x, 58, 280}, "", kCaption),
          AddText(page, {x, 6, 240}, "", kTitle.In(figure))};
}

// Rays that burst from behind the item when it gains a star.
void AddLevelFlash(Node& page, InventoryLeftPopup& panel, Spot spot) {
  Node& flash = AddGroup(page, "LevelFlash", {spot.x, spot.y});
  // Starts transparent, so nothing shows before a star is gained, while the node itself stays in
  // place for its tweens.
  flash.Get<Widget>()->alpha = 0;
  AddShine(flash, {0, 0, spot.width});
  // The rays finish growing after 0.5 of the 1.2 seconds. The fade starts slowly, so about 0.83 of
  // the alpha is left at that moment, and most of the fading follows.
  WidgetTween& fade = flash.Add<AlphaTween>(1, 0, 1.2f).Easing(Ease::InQuad);
  WidgetTween& grow = flash.Add<ScaleTween>(Vec3(0.6f), Vec3(1.2f), 0.5f);
  // Each lambda copies the pointer, since the loop variable changes. Both tweens restart on the
  // one signal, so a second star during the flash begins it anew.
  for (WidgetTween* tween : {&fade, &grow}) panel.onLevelGained.Connect(*tween, [tween] { tween->Restart(); });
}

void AddUpgradePage(Node& page, InventoryLeftPopup& panel) {
  // Added before the slots, so that the rays lie behind the picture. Its place repeats that of the
  // left slot's picture, -190 and 208, and must move with it.
  AddLevelFlash(page, panel, {-190, 208, 620});
  panel.prevSlot = AddUpgradeSlot(page, -190, kWhite);
  panel.upgradeSlot = AddUpgradeSlot(page, 190, kLime);
  AddImage(page, {0, 208, 72}, "ArrowRight", kLime);
  // Takes up the same space as the controls below, and the panel holds a handle to each so that
  // one can stand in for the other.
  panel.upgradeHint = AddText(page, {0, -110, 580, 200}, kTextHowToUpgrade).GetNode();

  Node& controls = page.AddChild("Controls");
  panel.upgradeControls = controls;
  panel.upgradeSlider = AddGauge(controls, {0, -72, 640, 40}, kLime);
  // A child of the lime gauge, lying over it with a margin of 4 on each side. Lime therefore shows
  // only where the gauge's fill reaches beyond this bar.
  Sprite& reached = AddSlantedBox(*panel.upgradeSlider, {0, 0, 632, 32}, kSky, 5);
  reached.bottomShade = kWhite.Shaded(0.72f);
  panel.currentSlider = reached.GetNode().Add<Bar>(reached);
  panel.upgradeLabel = AddText(controls, {0, -124, 600}, "", kNumber.Scaled(0.9f));

  Sprite& well = AddWell(controls, {0, -226, 350, 124});
  panel.enchantMaterial = AddImage(well, {-102, 0, 104}, "");
  panel.enchantMaterialCount = AddText(well, {56, 0, 200}, "", kHeading.Scaled(1.15f));
  // The click handler is left empty. Press and release go to the panel separately, so it knows
  // both when a hold begins and when it ends.
  Named("", AddIconButton(controls, {-256, -224, 112}, "icon:minus", {}))
      .OnPress(HANDLER(panel, ButtonPress_RemoveEnchantItem))
      .OnRelease(HANDLER(panel, ButtonRelease_RemoveEnchantItem));
  Named("", AddIconButton(controls, {256, -224, 112}, "icon:plus", {}, {}, kAccent))
      .OnPress(HANDLER(panel, ButtonPress_AddEnchantItem))
      .OnRelease(HANDLER(panel, ButtonRelease_AddEnchantItem));
}

void AddDismantlePage(Node& page, InventoryLeftPopup& panel) {
  AddText(page, {0, 284, 640, 90}, kTextHowToDismantle, kBody.Scaled(0.9f));
  Grid& places = Named("Places", AddGrid(page, {0, 90, 134, 136}, kPlacesInRow));
  // One index ties three things together: the place's name, the argument of Button_RemoveItem and
  // the position in disassembleSlots. Ten places at five to a row make two rows.
  for (int i = 0; i < kDismantlePlaces; ++i) {
    Button& place =
        Named(std::to_string(i), AddTapArea(places, {0, 0, 128, 128}, HANDLER(panel, Button_RemoveItem, i)));
    panel.disassembleSlots.push_back({AddItemPicture(place, {0, 0, 128})});
  }
  AddHeading(page, {-330, -104, 640}, kTextYouGet, kHeading.Scaled(0.86f));
  // Pushed from left to right, 224 apart and 212 wide, which leaves 12 between wells.
  for (const float x : {-224, 0, 224}) {
    Sprite& well = AddWell(page, {x, -218, 212, 140});
    panel.disassembleRewards.push_back(
        {AddImage(well, {-46, 0, 104}, ""), Named("Reward", AddText(well, {54, 0, 92}, "", kNumber.In(kLime)))});
  }
  // Lies across the places and comes last, so that it covers them when it is shown.
  Sprite& notice = Hidden(AddTag(page, {0, 90, 620, 76}, kTextSlotsFull, kRed));
  PopIn(notice);
  panel.slotFullObj = notice.GetNode();
}

}  // namespace

InventoryLeftPopup& AddWorkbenchPanel(Node& screen, InventoryUIManager& inventory) {
  // The spot lines up with the right-hand column. From -62 and a height of 924 it spans -524 to
  // 400, the gear panel's lower edge and the stats panel's upper one. Its right edge, -578 + 362 =
  // -216, stops 16 short of the gear at -200.
  Node& root =
      Hidden(Named("InventoryLeftPopup", AddPanel(screen, {kStageColumn + 12, -62, kPanelSize.x, kPanelSize.y})));
  SlideIn(root, {-160, 0});
  InventoryLeftPopup& panel = root.Add<InventoryLeftPopup>();
  // The panel gets its way back to the manager here, since the handlers connected below belong to
  // the panel and not to the manager.
  panel.inventoryUI = inventory;
  panel.panelLabel = AddHeading(root, {-330, 402, 560}, "", kTitle.Scaled(0.86f));
  AddIconButton(root, {300, 404, 80}, "Close", HANDLER(panel, Button_Close));
  AddDivider(root, {0, 348, 664});
  // Both pages occupy the same area and are both built at once. The panel keeps their nodes so
  // that it can show the one it needs.
  panel.upgradePage = root.AddChild("UpgradePage");
  AddUpgradePage(*panel.upgradePage, panel);
  panel.disassemblePage = root.AddChild("DismantlePage");
  AddDismantlePage(*panel.disassemblePage, panel);

  // The price and the main button belong to the root, so the two pages share them. That is why the
  // button's text is empty here and its label is handed to the panel.
  Sprite& price = AddSlantedBox(root, {-200, -380, 244, 88}, kWhite, 14);
  price.bottomShade = kWhite.Shaded(0.82f);
  panel.costLabel = Named("costLabel", AddPriceTag(price, {0, 0, 210}, "Gold", "0").amount);
  panel.panelMainButton = Named("panelMainButton", AddButton(root, {138, -380, 400}, "", HANDLER(panel, Button_Main)));
  // Looks the label up in the button made just above, so that line must come first.
  panel.mainbuttonLabel = LabelOf(*panel.panelMainButton);
  return panel;
}

}  // namespace content
