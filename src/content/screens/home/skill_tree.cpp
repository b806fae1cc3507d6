// The trick tree on the left, and the selected trick on the right.
#include "content/screens/home/boxes_and_tricks.h"
#include "content/screens/home/trick_preview.h"
#include "game/home/home_scene.h"
#include "game/home/skills/skill_popup.h"
#include "game/player/global_data_manager.h"

namespace content {
namespace {

using namespace theme;

// Builds the popup for learning tricks and hands its parts to a SkillPopup. AddSkillTree creates
// the frame and that component first, because each later step stores handles in it or binds
// buttons to it. The tables kRows and kBranches decide where a tile stands, its colour, the level
// that opens it and which tricks come before it; a trick's number is its index in kBranches plus
// one. Tiles must be added in that order, since LinkNeighbours and the level caps build on the
// finished list. Two signals, onPreview and onBought, carry choices and purchases to the preview
// and back to the tiles.
constexpr int kTextTricks = 60001035, kTextTime = 60001012, kTextBoost = 60001043, kTextMax = 60001031;
constexpr int kTextNeedsLevel = 60001076, kTextLacksPoints = 60002137, kTextLearn = 60002376;
constexpr int kTextInTheAir = 60017006, kTextLacksPreceding = 60017007, kTextTricksPay = 60017008;

constexpr float kTreeX = -350, kTreeWidth = 1090, kDetailX = 556, kDetailWidth = 670;
constexpr Vec2 kTile{330, 148}, kPitch{356, 216};

struct Row {
  int openLevel;
  Color color;
};
// Indexed by Branch::row, from the top down. The first row opens at level 1 and gets no cap.
constexpr Row kRows[] = {{1, kGreen}, {4, kSky}, {10, kPink}, {20, kAmber}};

// The column counts tile pitches from the middle of the tree, so rows of two use halves and rows
// of three use whole numbers.
struct Branch {
  int row;
  float column;
  // By their number, from 1; 0 is none.
  std::array<int, 2> preceding;
};
// In the order of the tricks' ids. The tutorial buys the second, so that is a root and under no cap.
constexpr Branch kBranches[] = {{0, -0.5f, {}},  {0, 0.5f, {}}, {1, -1, {1}},   {1, 0, {1, 2}},     {1, 1, {2}},
                                {2, -1, {3, 4}}, {2, 0, {4}},   {2, 1, {4, 5}}, {3, -0.5f, {6, 7}}, {3, 0.5f, {7, 8}}};

// Rows lie evenly around the middle of the tree, the first on top. Trick 1, in row 0 and column
// -0.5, stands at (-178, 324), and row 3 lies at y = -324.
Vec2 PlaceOf(const Branch& branch) { return {branch.column * kPitch.x, (1.5f - branch.row) * kPitch.y}; }

// Adds one icon for each key of a combination. The icons are alike until SetCommandPreview is
// called; the preview later lights them through the same `commands` list.
PreviewCommand& AddArrows(NodeRef parent, Spot spot, int count) {
  Grid& row = Named("Combination", AddGrid(parent, {spot.x, spot.y, spot.width * 1.12f, spot.width}));
  PreviewCommand& arrows = row.GetNode().Add<PreviewCommand>();
  for (int i = 0; i < count; ++i) arrows.commands.push_back(AddImage(row, {0, 0, spot.width}, "Icon_SkillInput"));
  return arrows;
}

// From the lower edge of one tile to the upper edge of the other.
Sprite& AddLink(Node& lines, Vec2 from, Vec2 to) {
  // The inset cuts 30% of the sideways distance from each end and stops 10 units inside the tile's
  // edge, so no gap shows. From trick 1 at (-178, 324) to trick 4 at (0, 108) the inset is (53.4,
  // -64), which leaves a way of (71.2, -88), about 113 long, around (-89, 216).
  const Vec2 inset((to.x - from.x) * 0.3f, -kTile.y / 2 + 10), way = to - from - 2.0f * inset,
                                                               middle = (from + to) / 2.0f;
  Sprite& line = Named("Link", AddBox(lines, {middle.x, middle.y, Length(way), 12}, SkillBtn::deactiveColor, 6));
  line.GetNode().SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
  return line;
}

// Expects a number from 1 to the size of kBranches. Everything a SkillBtn needs to judge and draw
// its state is set here, once: its trick, combination, opening level, colour and the tricks before
// it, each paired with the link that leads from it.
void AddTile(Node& tree, Node& lines, SkillPopup& popup, int number) {
  const Branch& branch = kBranches[number - 1];
  const int skill = TYPE_KEY::SKILL_NONE + number;
  const Vec2 place = PlaceOf(branch);
  Button& tile = Named("Skill" + std::to_string(number), AddCardButton(tree, {place.x, place.y, kTile.x, kTile.y}, {}));
  SkillBtn& button = tile.GetNode().Add<SkillBtn>();
  tile.OnClick(HANDLER(button, TouchSkillBtn));
  button.parentSkillPopup = popup;
  button.skillItemIDX = skill;
  button.command = SkillCommand::Of(skill);
  button.skillLevel = kRows[branch.row].openLevel;
  button.tierColor = kRows[branch.row].color;
  // The array has two places, and a 0 marks an unused one. It must be skipped, as it would index
  // kBranches at -1.
  for (int other : branch.preceding) {
    if (other == 0) continue;
    button.precedingSkills.push_back(
        {TYPE_KEY::SKILL_NONE + other, AddLink(lines, PlaceOf(kBranches[other - 1]), place)});
  }

  constexpr Spot kFigure{-90, 0, 140};
  const std::string figure = TrickSprite(GlobalDataManager::eCharacterName(), skill);
  Sprite& owned = Named("Owned", AddBox(tile, {0, 0, kTile.x, kTile.y}, button.tierColor.WithAlpha(0.7f)));
  owned.rightShade = kWhite.WithAlpha(0.12f);
  AddImage(owned, kFigure, figure);
  // The same figure is made twice, in colour on the tier's background and muted straight on the
  // tile. The button holds both nodes, so learning a trick needs no new picture.
  button.skillOn = owned.GetNode();
  button.skillOff = AddImage(tile, kFigure, figure, kMuted).GetNode();
  AddText(tile, {66, 26, 164}, skill, kHeading.Scaled(0.78f));
  AddArrows(tile, {66, -30, 44}, button.command.length).SetCommandPreview(button.command);

  button.selectedBackImg = Hidden(Named("Selected", AddOutline(tile, {0, 0, kTile.x + 12, kTile.y + 12})));
  button.selectedBackImg->GetNode().Add<AlphaTween>(0, 0.5f, 0.6f).Easing(Ease::InOutSine).Loop(Looping::PingPong);
  button.tireImg = Named("Tier", AddImage(tile, {kTile.x / 2 - 14, kTile.y / 2 - 8}, ""));
  // The position in this list must equal the number minus one; LinkNeighbours relies on it.
  popup.skillBtnList.push_back(button);
}

// Sideways along the row, and up and down along the links. A preceding trick always comes earlier in the list.
void LinkNeighbours(const std::vector<Handle<SkillBtn>>& tiles) {
  // Each direction holds one tile, so the last write wins. Trick 4 follows 1 and 2 and goes up to
  // 2; trick 1 leads to 3 and 4 and goes down to 4. Starting at the second tile is enough, because
  // the first has neither a left neighbour nor a preceding trick.
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    if (kBranches[i].row == kBranches[i - 1].row) {
      tiles[i]->leftDirection = tiles[i - 1];
      tiles[i - 1]->rightDirection = tiles[i];
    }
    for (const int number : kBranches[i].preceding) {
      if (number == 0) continue;
      tiles[i]->upDirection = tiles[number - 1];
      tiles[number - 1]->downDirection = tiles[i];
    }
  }
}

void AddLevelCap(Node& tree, SkillPopup& popup, int row) {
  // The band is 20 units lower than the pitch of the rows, so neighbouring caps stay apart. For
  // row 1 it spans y = 16 to 212 and takes in the tiles, which reach from 34 to 182.
  const Spot band{0, PlaceOf({row, 0, {}}).y + 6, kTreeWidth - 12, kPitch.y - 20};
  Sprite& cap = Named("LevelCap", AddBox(tree, band, kInk.WithAlpha(0.62f)));
  // Makes the band itself a target for touches, over the tiles of a row whose level is not
  // reached.
  cap.GetNode().Add<TouchArea>();
  Sprite& tag = AddSlantedBox(cap, {0, band.height / 2 - 12, 380, 50}, kSlate, 10);
  AddPriceTag(tag, {0, 0, 350, 36}, "Lock", {kTextNeedsLevel, kRows[row].openLevel}, kCaption.In(kAmber));
  popup.levelCapBlock.push_back(cap.GetNode().Add<SkillLevelBlockCap>(kRows[row].openLevel));
}

void AddTree(Node& body, SkillPopup& popup) {
  Node& tree = Named("Tree", AddWell(body, {kTreeX, 2, kTreeWidth, 860})).GetNode();
  // Added ahead of the tiles, so that the links come before them among the tree's children and
  // their overlapping ends lie beneath.
  Node& lines = tree.AddChild("Links");
  for (int number = 1; number <= std::ssize(kBranches); ++number) AddTile(tree, lines, popup, number);
  LinkNeighbours(popup.skillBtnList);
  for (int row = 1; row < std::ssize(kRows); ++row) AddLevelCap(tree, popup, row);
  // Here the index is counted from SKILL_01, so the tutorial's trick must be one of those in
  // kBranches. The arrow stands just right of its tile.
  const Vec2 taught = PlaceOf(kBranches[SkillPopup::kTutorialSkill - TYPE_KEY::SKILL_01]);
  popup.tutoSkillSelectArrow = Hidden(AddPointer(tree, {taught.x + kTile.x / 2 + 10, taught.y}, -90));
}

void AddPreview(Node& detail, Node& sceneRoot, SkillPopup& popup) {
  popup.previewColor = AddBox(detail, {0, 270, kDetailWidth, 324}, kWhite, 10);
  // The picture is 12 units smaller each way than the box behind it, which leaves a rim of 6 in
  // the colour of previewColor.
  Picture& picture = AddTrickPreview(*popup.previewColor, {0, 0, kDetailWidth - 12, 312}, sceneRoot, popup);
  popup.skillNameLabel =
      AddText(picture, {22 - picture.size.x / 2, 114, 600}, "", kTitle.Scaled(0.85f).Outlined().Left());

  Sprite& combination = AddWell(detail, {0, 50, kDetailWidth, 96});
  AddText(combination, {26 - kDetailWidth / 2, 0, 340, 84}, kTextInTheAir, kStrong.Scaled(0.86f).Left());
  // One row for combinations of two keys and one for three, both at the same spot. The order
  // matters to whoever indexes the list: two keys come first.
  popup.previewCommands = {AddArrows(combination, {186, 0, 76}, 2), AddArrows(combination, {186, 0, 76}, 3)};
}

TextLabel& AddFigure(Node& parent, float y, std::string_view icon, int name) {
  AddImage(parent, {42 - kDetailWidth / 2, y, 40}, icon, kSky);
  AddText(parent, {72 - kDetailWidth / 2, y, 110}, name, kCaption.Left());
  return AddText(parent, {-56, y, 96}, "", kNumber.Right());
}

void AddTiers(Node& detail, SkillPopup& popup) {
  // Room is left between it and the main button for the tutor's arrow.
  Node& well = AddWell(detail, {0, -76, kDetailWidth, 136}).GetNode();
  popup.previewPower = Named("Power", AddFigure(well, 30, "icon:fire", kTextBoost));
  popup.previewTime = Named("PlayTime", AddFigure(well, -30, "icon:timer", kTextTime));
  AddDivider(well, {-32, 0, 3, 104});

  // This text and the group of tiers below share one place, as do the next tier and the tag for
  // the highest one. They are alternatives, and the popup holds a handle to each to switch between
  // them.
  popup.unlearntObj = AddText(well, {150, 0, 290, 120}, kTextTricksPay, kCaption).GetNode();
  popup.skillInfoObj = AddGroup(well, "Tiers", {150, 0});
  Node& tiers = *popup.skillInfoObj;
  popup.curBadge = AddImage(tiers, {-96, 22, 76}, "");
  popup.curSkillCurGetGage = AddText(tiers, {-96, -40, 120}, "", kNumber);
  popup.nextLevel = AddGroup(tiers, "NextTier");
  AddImage(*popup.nextLevel, {0, 0, 52}, "ArrowRight", kLime);
  popup.nextBadge = AddImage(*popup.nextLevel, {96, 22, 76}, "");
  popup.curSkillNextGetGage = AddText(*popup.nextLevel, {96, -40, 120}, "", kNumber.In(kLime));
  popup.maxLevel = Named("MaxTier", AddTag(tiers, {64, 0, 170, 60}, kTextMax)).GetNode();
}

void AddMainButton(Node& detail, SkillPopup& popup) {
  constexpr Spot kButton{96, -374, 470, 108};
  const PriceTag price = AddPriceTag(detail, {-240, kButton.y, 180, 76}, "TrickPoint", "", kTitle);
  popup.priceObj = price.node;
  popup.costLabel = price.amount;
  Button& learn = AddButton(detail, kButton, kTextLearn, HANDLER(popup, BuySkillBtn));
  popup.infoLabel = LabelOf(learn);
  // The guard and the block take the button's own rectangle, so kButton has to stay the single
  // source for all three.
  popup.tapGuard = AddTapGuard(detail, kButton);
  popup.disableButton = Named("BuyBlock", AddBlock(detail, kButton));
  constexpr Spot kNote{0, -232, kDetailWidth};
  popup.lacksPoints = AddText(detail, kNote, kTextLacksPoints, kCaption.In(kRed)).GetNode();
  popup.lacksPreceding = AddText(detail, kNote, kTextLacksPreceding, kCaption.In(kAmber)).GetNode();
  popup.tutoLearnButtonArrow = Hidden(AddPointerAt(detail, learn.GetNode()));
}

// A template that the popup uses for the points just paid. The label drifts 180 units left in a
// second while it fades. The cubic easing keeps it readable at first: halfway through, the alpha
// is still 0.875. Both tweens start anew on every show.
void BuildFloatingPrice(Node& node) {
  AddText(node, {}, "", kTitle.In(kRed).Outlined());
  node.Add<Widget>();
  node.Add<PositionTween>(Vec3(0), Vec3(-180, 0, 0), 1).PlayOnEveryShow();
  node.Add<AlphaTween>(1, 0, 1).Easing(Ease::InCubic).PlayOnEveryShow();
}

}  // namespace

void AddSkillTree(Node& sceneRoot, Node& screen, HomeScene& home) {
  const Popup frame = AddPopup(screen, "SkillPopup", {1840, 1020}, kTextTricks);
  SkillPopup& popup = frame.root.Add<SkillPopup>();
  frame.OnClose(HANDLER(popup, Button_ClosePopup));
  popup.closeButton = frame.close;
  popup.leftSkillPoint = Named("TrickPoints", AddCounter(frame.headerRight, {-130, 0, 220}, "TrickPoint"));
  popup.labelPopPosition = frame.headerRight.AddChild("Paid", {-310, 0, 0});
  popup.popPrefabLabel = BuildFloatingPrice;

  AddTree(frame.body, popup);
  Node& detail = AddGroup(frame.body, "Detail", {kDetailX, 0});
  AddPreview(detail, sceneRoot, popup);
  AddTiers(detail, popup);
  AddMainButton(detail, popup);
  popup.tutoPopupCloseArrow = Hidden(AddPointerAt(detail, frame.close.GetNode()));
  // The bought tile jumps to 1.25 of its size and springs back. The preview listens to the same
  // signal for its sparkle.
  popup.onBought.Connect(popup, [](SkillBtn& button) {
    Node& tile = button.GetNode();
    tile.SetLocalScale(Vec3(1.25f));
    TweenScale(tile, Vec3(1), 0.6f).Easing(Ease::OutElastic);
  });

  home.skillPopup = popup;
  home.Set_Popup(HomePopup::Skill, frame.root, HANDLER(home, Progress_ShowSkillPopup, false));
}

}  // namespace content
