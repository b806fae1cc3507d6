/*
 * Builds the inventory scene, with the try-on room on the left, the stats and gear on the right
 * and the popups over both. BuildInventoryScene creates one InventoryUIManager, and the Add
 * functions hang nodes on the screen, store handles to them in the manager's fields and connect
 * taps to its handlers. Control thus runs from a button to the manager, and from the manager's
 * signals to the turntable and the popups. The order of calls matters, because some steps read
 * fields that earlier ones filled in, and later children lie over earlier ones.
 */
#include "content/screens/inventory/inventory_screen.h"

#include "content/houses/houses.h"
#include "content/screens/home/home_parts.h"
#include "content/screens/home/shop_view.h"
#include "content/screens/inventory/consumable_choosers.h"
#include "content/screens/inventory/inventory_parts.h"
#include "content/screens/profile/profile_view.h"
#include "content/screens/stat_gauges.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/scene/scenes.h"
#include "game/home/popups/cash_shop_popup.h"
#include "game/home/portrait.h"
#include "game/home/profile/profile_mail_box.h"
#include "game/inventory/inventory_left_popup.h"
#include "game/services/ads_helper.h"
#include "game/tables/scene_keys.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextInventory = 60001034, kTextBike = 60001041, kTextHelp = 60001071, kTextClothes = 60001080;
constexpr int kTextHowToChoose = 60016018;
// The column of stats and gear, right of the stage.
constexpr float kGearColumn = 370, kGearWidth = 1140, kInnerWidth = kCellPitch.x * EquipmentGrid::kCellsInView;
// Spans y from -524 to 184, which leaves 12 units below the stats panel, whose lower edge is at
// 196.
constexpr Spot kGearPanel{kGearColumn, -170, kGearWidth, 708};
constexpr float kCellsY = -38;

using CategoryIcons = std::array<const char*, EquipmentGrid::kCategoryCount>;
// An icon's place here is the category index that its toggle passes to Button_WearMiddle or
// Button_BikeMiddle, so reordering the icons means reordering what those handlers expect.
constexpr CategoryIcons kWearIcons{"Icon_Wear_helmat", "Icon_Wear_jersey", "Icon_Wear_pants", "Icon_Wear_glove",
                                   "Icon_Wear_shose",  "Icon_Wear_pad",    "Icon_Wear_set"};
constexpr CategoryIcons kBikeIcons{"Icon_Bike_frame",     "Icon_Bike_fork",       "Icon_Bike_crank", "Icon_Bike_seat",
                                   "Icon_Bike_rear tire", "Icon_Bike_front tire", "Icon_Bike_set"};

void AddTopBar(Node& screen, InventoryUIManager& inventory) {
  const Header header = AddHeader(screen, kTextInventory, HANDLER(inventory, Button_GoHomeScene));
  header.title.size.x = 440;
  AddIconButton(header.right, {-76, 2, 84}, "icon:help", HANDLER(inventory, OpenHelpPopup));
  inventory.cashLabel = AddCounter(header.right, {-270, 0, 260}, "Gem", HANDLER(inventory, Button_Cash));
  inventory.goldLabel = AddCounter(header.right, {-570, 0, 320}, "Gold", HANDLER(inventory, Button_Gold));
  Button& plate = AddTapArea(header.right, {-970, 0, 400, 120}, HANDLER(inventory, Button_Profile));
  Node& portrait = plate.GetNode().AddChild("Portrait");
  portrait.SetLocalScale(Vec3(0.78f));
  AddPortraitPlate(portrait, portrait.Add<MainCharacterPortrait>());
}

void AddStats(Node& screen, InventoryUIManager& inventory) {
  Node& panel = Named("Stats", AddPanel(screen, {kGearColumn, 298, kGearWidth, 204}));
  SlideIn(panel, {160, 0});
  inventory.gages = AddStatGauges(panel, {-104, -1, 880, 180}, 2);
  Sprite& well = AddWell(panel, {458, 0, 188, 168});
  inventory.totalNameLabel = AddText(well, {0, 46, 172, 60}, "", kCaption);
  // TotalAbility shares the gauges made above, so AddStatGauges has to have filled inventory.gages
  // before they are handed on below.
  TotalAbility& total = well.GetNode().Add<TotalAbility>();
  total.totalLabel = Named("Total", AddText(well, {0, -22, 170}, "", kTitle.Scaled(1.1f)));
  total.gages = inventory.gages;
}

Toggle& AddCategory(Node& bar, int index, const char* icon) {
  const Vec2 size(kInnerWidth / EquipmentGrid::kCategoryCount, kTouchSize);
  // Index 3 sits at the centre, so seven toggles run from -3 to 3 widths. Another number of
  // categories needs another middle index here.
  Toggle& toggle = AddGroup(bar, std::to_string(index), {(index - 3) * size.x, 0, size.x, size.y}).Add<Toggle>();
  toggle.group = bar;
  Sprite& on = Named("On", AddBox(toggle, {0, 0, size.x - 12, 74}, kSteel, 14));
  on.bottomShade = kWhite.Shaded(0.75f);
  AddImage(on, {0, 0, 60}, icon, kLime);
  // Both looks show the same icon, lime on a raised box when chosen and muted without a box when
  // not. The box and its icon switch together, since the icon is the box's child.
  toggle.SetLooks(&on.GetNode(), &Named("Off", AddImage(toggle, {0, 0, 60}, icon, kMuted)).GetNode());
  return toggle;
}

EquipmentGrid& AddEquipmentTab(Node& panel, InventoryUIManager& inventory, InventoryTap tab) {
  const bool isWear = tab == InventoryTap::WEAR;
  Node& page = panel.AddChild(isWear ? "Wear" : "Bike");
  Node& bar = Named("Categories", AddWell(page, {0, 202, kInnerWidth, 84})).GetNode();
  const ScrollList list =
      AddScrollList(page, {0, kCellsY - 2, kInnerWidth, kCellPitch.y + 4}, kCellPitch, Axis::Horizontal);
  list.view.padding = 0;
  // Added after the view, so that it sees where the view has scrolled to in the same frame.
  EquipmentGrid& grid = list.view.GetNode().Add<EquipmentGrid>();
  grid.scrollView = list.view;
  grid.grid = list.grid;
  // The builder itself serves as the prefab. It runs on a cell's node and finds the item through
  // that node's parents, so nothing is bound to an item here.
  grid.itemPrefab = BuildItemCellFace;
  for (int i = 0; i < EquipmentGrid::kCategoryCount; ++i) {
    Toggle& toggle = AddCategory(bar, i, (isWear ? kWearIcons : kBikeIcons)[i]);
    // The index is bound when the handler is made, so it stays right after the loop has moved on.
    toggle.OnClick(isWear ? HANDLER(inventory, Button_WearMiddle, i) : HANDLER(inventory, Button_BikeMiddle, i));
    grid.toggles.push_back(toggle);
  }
  // Pages are numbered by the order of these pushes: wear 0, bike 1 and then the consumables 2,
  // the same order as the tabs. Swapping the calls in AddGearPanel would change the numbers.
  inventory.panels.push_back(page);
  return grid;
}

// Returns its cover.
Node& AddWorkbenchButton(Node& bench, float x, int text, Handler onClick, ButtonLook look) {
  AddButton(bench, {x, 0, 284, 92}, text, std::move(onClick), look);
  // Added after the button so as to lie over it, and hidden until the manager shows it. Its touch
  // area is as wide as the button, 284, although the drawn box is only 268, so no strip of the
  // button is left open at the sides.
  Node& cover =
      Hidden(Named("ButtonCover", AddSlantedBox(bench, {x, 0, 268, 94}, kWell.WithAlpha(0.7f), 16))).GetNode();
  cover.Add<TouchArea>(Vec2(284, kTouchSize));
  return cover;
}

void AddGearPanel(Node& screen, InventoryUIManager& inventory) {
  Node& panel = Named("Gear", AddPanel(screen, kGearPanel));
  SlideIn(panel, {160, 0});
  // This assignment replaces the whole list, so it must come before the wear categories are
  // appended. The three tabs take places 0 to 2, and wear category 0 lands at 3.
  inventory.tutoToggles = AddTabs(panel, {0, 296, kInnerWidth, kTouchSize},
                                  {{kTextClothes, HANDLER(inventory, Button_Wear), "icon:tshirt-crew"},
                                   {kTextBike, HANDLER(inventory, Button_Bike), "icon:bike"},
                                   {kTextItems, HANDLER(inventory, Button_ConsumItem), "icon:flask"}});
  inventory.wearGrid = AddEquipmentTab(panel, inventory, InventoryTap::WEAR);
  inventory.bikeGrid = AddEquipmentTab(panel, inventory, InventoryTap::BIKE);
  inventory.panels.push_back(AddConsumablePage(panel, {0, -46}));
  // Reads the toggles that AddEquipmentTab pushed into the wear grid, so that tab must already be
  // built. The bike's categories are left out of this list.
  for (const Handle<Toggle>& toggle : inventory.wearGrid->toggles) inventory.tutoToggles.push_back(toggle);

  Node& bench = panel.AddChild("Workbench", {0, -292, 0});
  inventory.workbench = bench;
  // The cells are 168 wide and 174 apart, which leaves 6 units between them. Their order on screen
  // is their order in enchantMaterials.
  for (const float x : {-456, -282, -108})
    inventory.enchantMaterials.push_back(AddMaterialCell(bench, {x, 0, 168, 92}));
  inventory.disassembleDisableObj =
      AddWorkbenchButton(bench, 128, kTextDismantle, HANDLER(inventory, Button_Disassemble), kSecondary);
  inventory.upgradeDisableObj =
      AddWorkbenchButton(bench, 408, kTextUpgrade, HANDLER(inventory, Button_Upgrade), kAccent);
}

void AddHelp(Node& screen, InventoryUIManager& inventory) {
  struct Topic {
    const char* icon;
    int title, text;
  };
  static constexpr Topic kTopics[] = {{"Icon_Wear_jersey", kTextEquip, kTextHowToEquip},
                                      {"icon-Upgrade", kTextUpgrade, kTextHowToUpgrade},
                                      {"icon-Disassemble", kTextDismantle, kTextHowToDismantle},
                                      {"icon:flask", kTextItems, kTextHowToChoose}};
  // Wide enough for each sentence on one line at full size.
  constexpr Vec2 kRow{1320, 140};
  // The 4 is the number of topics: four rows of 140 and 260 for the title and margins give a
  // height of 820. A fifth topic needs a 5 here.
  const Popup popup = AddPopup(screen, "InfoPopup", {kRow.x + 80, 4 * kRow.y + 260}, kTextHelp);
  popup.OnClose(HANDLER(inventory, CloseHelpPopup));
  Grid& rows = AddGrid(popup.body, {0, 0, kRow.x, kRow.y + 16}, 1);
  for (const Topic& topic : kTopics) {
    AddListRow(rows, {0, 0, kRow.x, kRow.y}, topic.icon, topic.title, topic.text, 24);
  }
  inventory.infoPopup = popup.root;
}

void AddTutorialPieces(Node& screen, InventoryUIManager& inventory) {
  // The whole layer starts hidden, and so do the two pointers in it. A pointer therefore shows
  // only once both it and the layer have been shown.
  Node& layer = Hidden(AddGroup(screen, "InventoryTutorial"));
  inventory.inventoryTutorial = layer;
  // The tutorial holds the grid still with the item to wear in the first place.
  const Spot firstKey{kGearColumn - 2 * kCellPitch.x, kGearPanel.y + kCellsY + kEquipKey.y, kEquipKey.width,
                      kEquipKey.height};
  // The target is an empty group laid where the first cell's key will be, not the key itself,
  // because cells are built later. With five cells in view the first is two pitches left of the
  // centre: 370 - 436 gives x = -66, and -170 - 38 - 148 gives y = -356. A change to the panel,
  // the cell row or the key carries through these constants.
  inventory.tutoItemArrowObj = Hidden(AddPointerAt(layer, AddGroup(layer, "FirstEquipKey", firstKey)));
  Node& corner = AddEdge(layer, edge::kTopLeft);
  inventory.toturialMainDisable = Named("WayOutCover", AddImage(corner, {88, -64, 108}, "Disc", kGlass)).GetNode();
  // The disc has a touch area of its own, so it takes the taps meant for the way out in the corner
  // beneath it.
  inventory.toturialMainDisable->Add<TouchArea>();
  inventory.toturialMainArrowObj = Hidden(AddPointer(corner, {88, -116}, 180));
}

void AddHomeMenus(Node& screen, InventoryUIManager& inventory) {
  ProfilePopup& profile = AddProfile(screen, nullptr);
  inventory.onProfileWanted.Connect(profile, &ProfilePopup::Show_ProfilePopup);
  // The mail box is looked up in the tree that AddProfile has just built and is dereferenced at
  // once, so this must follow that call. Taking mail refreshes the inventory.
  profile.GetNode().GetInTree<ProfileMailBox>()->onMailTaken.Connect(inventory,
                                                                     &InventoryUIManager::Refresh_InventoryUI);

  CashShopPopup& shop = AddShop(screen);
  PurchedPopup& result = *shop.purchedPopup;
  GemRequirePopup& gemsLacking = *shop.gemRequirePopup;
  inventory.onShopWanted.Connect(shop, &CashShopPopup::Init_CashShop);
  inventory.onGemsLacking.Connect(gemsLacking, &GemRequirePopup::Init_Popup);
  // Closes the circle: the manager reports too few gems, the popup offers the shop, and that
  // request returns to the same handler as a tap on the gem counter.
  gemsLacking.onShopWanted.Connect(inventory, &InventoryUIManager::Button_Cash);
  // The signal comes from a static call and carries every kind of reward, so the ones that are not
  // a box are dropped here.
  AdsHelper::OnRewarded().Connect(shop, [&shop](AdReward reward) {
    if (reward == AdReward::Box) shop.ShowResultRewardedBox();
  });
  // Pairs each popup's node with its own way of closing, since the four classes name that method
  // differently. The shop's two inner popups stand before the shop itself.
  inventory.hostedPopups = {{result.GetNode(), [&result] { result.Button_Close(); }},
                            {gemsLacking.GetNode(), [&gemsLacking] { gemsLacking.Button_Close(); }},
                            {shop.GetNode(), [&shop] { shop.Button_ClosePopup(); }},
                            {profile.GetNode(), [&profile] { profile.Button_Close(); }}};
}

void BuildInventoryScene(Node& root) {
  InventoryUIManager& inventory = root.AddChild("InventoryUIManager").Add<InventoryUIManager>();
  Node& screen = AddScreen(root, "Inventory");
  AddHomeMusic(root);
  // Comes first among the screen's pieces, so that the turntable's large touch area lies beneath
  // the panels and buttons added later.
  AddWorkshop(root, screen, inventory);
  inventory.selectPlate = Named("ItemName", AddSlantedBox(screen, {kStageColumn, -470, 560, 58}, kWell, 12)).GetNode();
  PopIn(*inventory.selectPlate);
  inventory.selectLabel = AddText(*inventory.selectPlate, {0, 0, 510}, "", kHeading.Scaled(0.9f));
  AddStatLegend(screen, {kStageColumn, -519, 480});
  AddStats(screen, inventory);
  AddGearPanel(screen, inventory);
  // Added after the stage and the gear, so that it opens over the model.
  inventory.inventoryLeftPopup = AddWorkbenchPanel(screen, inventory);
  AddTopBar(screen, inventory);
  AddTutorialPieces(screen, inventory);
  AddInventoryTutorial(inventory);
  AddHelp(screen, inventory);
  AddHomeMenus(screen, inventory);
  // These two covers come last, so that they lie over everything else on the screen, popups
  // included.
  inventory.blockPanel = Hidden(Named("BlockPanel", AddCover(screen, kClear))).GetNode();
  inventory.fadeTex = AddFadeCover(screen);
}

}  // namespace

// The templates are registered along with the scene, so a model can be made by its path once the
// scene is running.
void RegisterInventory() {
  RegisterTryOnModels();
  RegisterScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_INVENTORY_SCENE), BuildInventoryScene);
}

}  // namespace content
