// The cells of the inventory's grid: an item's picture, grade and stars with its key to equip, and the material cells.
#include "content/screens/inventory/inventory_parts.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextNew = 60001030, kTextEquipped = 60001072;
// Within the pitch of 218 by 392 this leaves 12 units between cells sideways and 16 in height.
constexpr Vec2 kCellSize{206, 376};
constexpr float kPictureY = 85, kPictureSize = 194;

// The key at a cell's foot, and the two things that lie on it instead: the equipped mark and the level lock.
void AddEquipKey(Node& infos, ItemInfoUI& cell, ItemCellFace& face) {
  // The equipped mark is a child of the key and is hidden along with it. The lock is a sibling at
  // the same spot, so it can show without regard to the key.
  Button& key = AddTapArea(infos, kEquipKey, HANDLER(cell, Button_Click));
  const Spot whole{0, 0, kEquipKey.width, kEquipKey.height}, text{0, 0, kEquipKey.width - 20};
  const TextStyle style = kNumber.Scaled(0.76f);
  AddBox(key, whole, kSteel.Shaded(1.15f), 14).bottomShade = kWhite.Shaded(0.75f);
  AddText(key, text, kTextEquip, style);

  face.equipButton = Named("Equipped", AddBox(key, whole, kWell, 14)).GetNode();
  AddPriceTag(*face.equipButton, text, "Check", kTextEquipped, style.Scaled(0.88f).In(kLime)).icon.color = kLime;

  face.lvCapBlock = Named("LevelLock", AddBox(infos, kEquipKey, kWell, 14)).GetNode();
  // The lock's touch area takes the key's own size, so that a tap on a locked cell doesn't reach
  // the key beneath.
  face.lvCapBlock->Add<TouchArea>(key.size);
  face.lvCapLabel = AddPriceTag(*face.lvCapBlock, text, "Lock", "", style.In(kRed)).amount;
}

}  // namespace

ItemPicture AddItemPicture(NodeRef parent, Spot spot) {
  // Every measure comes from the width alone, so one builder serves the grid, the upgrade page and
  // the small dismantling places. At a width of 194 a star is about 32 wide, and the five span
  // 0.825 of the picture.
  const float size = spot.width, star = size * 0.165f;
  Sprite& frame = Named("Picture", AddImage(parent, spot, "GradeFrame_0"));
  ItemPicture picture{.gradeFrame = frame};
  picture.itemSprite = Named("Icon", AddImage(frame, {0, size * 0.05f, size * 0.74f}, ""));
  picture.gradeBadge = Named("Grade", AddImage(frame, {size * -0.33f, size * 0.33f, size * 0.27f}, ""));
  // Pushed from left to right, so stars[0] is the leftmost.
  for (int i = -2; i <= 2; ++i) picture.stars.push_back(AddImage(frame, {i * star, size * -0.37f, star}, ""));
  return picture;
}

void BuildItemCellFace(Node& node) {
  // The node must already hang beneath an ItemInfoUI, as the result is dereferenced without a
  // check.
  ItemInfoUI& cell = *node.GetInParents<ItemInfoUI>();
  ItemCellFace& face = node.Add<ItemCellFace>();
  const Spot whole{0, 0, kCellSize.x, kCellSize.y};
  // Read once, while the face is being built, so the cell must have its item by then. An empty
  // cell is only dimmed: it still gets all its parts, so the fields of the face are filled in
  // either case.
  const bool isEmpty = !cell.Get_ItemData();
  if (isEmpty) node.Add<Widget>().alpha = 0.35f;
  AddBox(node, whole, kCard).bottomShade = kWhite.Shaded(0.8f);
  // Reaches from the cell's top at 188 down to -100, while the key to equip starts at -117, so the
  // two taps never overlap.
  Button& picture = AddTapArea(node, {0, 44, kCellSize.x, 288}, HANDLER(cell, Button_ItemClick));
  picture.pressedScale = 0.97f;
  // The button's centre is 44 above the cell's, which is taken off to put the picture at 85 in the
  // cell.
  face.picture = AddItemPicture(picture, {0, kPictureY - 44, kPictureSize});
  face.itemAmountLabel = Named("Amount", AddText(picture, {66, 0, 64}, "", kNumber.Scaled(0.76f).Outlined().Right()));

  // The picture and the amount stay outside this node, so hiding it leaves a bare picture with its
  // count.
  Node& infos = node.AddChild("Infos");
  face.itemInfos = infos;
  face.statLabel = AddText(infos, {-92, -44, 118, 56}, "", kCaption.Scaled(0.84f).Left());
  face.statNumberLabel = Named("Stat", AddText(infos, {92, -44, 66}, "", kNumber.Scaled(1.1f).Right()));
  face.upgradeGage = AddGauge(infos, {-38, -92, 108, 18}, kSky);
  face.upgradeLabel = AddText(infos, {92, -92, 72}, "", kCaption.Scaled(0.76f).Right());
  AddEquipKey(infos, cell, face);
  face.isNewItem = AddTag(infos, {52, 160, 88, 34}, kTextNew).GetNode();
  // Lies in the cell's coordinates, not the button's, so kPictureY is used whole here.
  face.itemState =
      Named("State", AddBox(infos, {0, kPictureY, kPictureSize, kPictureSize}, kGlass.WithAlpha(0.4f), 26)).GetNode();
  face.stateSprite = AddImage(*face.itemState, {56, 56, 76}, "");
  // Stands out 4 units on each side. At 214 wide it still fits the pitch of 218, so the outline
  // doesn't touch the next cell's.
  face.selectMark = Named("Selected", AddOutline(infos, {0, 0, kCellSize.x + 8, kCellSize.y + 8})).GetNode();
  // Last among the infos, so that it covers all the others.
  face.tutoEquipBlockObj = Named("TutorialBlock", AddBox(infos, whole, kGlass)).GetNode();
}

MaterialItem& AddMaterialCell(NodeRef parent, Spot spot) {
  Sprite& well = Named("Material", AddWell(parent, spot));
  MaterialItem& cell = well.GetNode().Add<MaterialItem>();
  // The icon fills the left half, and the right half holds the amount above two small icons.
  cell.materialImg = AddImage(well, {-42, 0, 76}, "");
  cell.materilaAmountLabel = AddText(well, {42, 18, 80}, "", kNumber.Scaled(0.86f));
  cell.enchantAbleItem1 = AddImage(well, {24, -22, 32}, "", kMuted);
  cell.enchantAbleItem2 = AddImage(well, {60, -22, 32}, "", kMuted);
  return cell;
}

}  // namespace content
