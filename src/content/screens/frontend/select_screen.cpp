// The rider select scene: the three riders on their lookout, a tile for each, and the picked one's details.
#include "content/screens/frontend/screens.h"
#include "content/screens/frontend/select_stage.h"
#include "content/screens/tutorial/tutorial.h"
#include "game/player/global_data_manager.h"
#include "game/player/rider_setup.h"

namespace content {
namespace {

using namespace theme;
using namespace game::Vorlane;

constexpr int kTextStart = 60001003, kTextNew = 60001030, kTextChooseRider = 60012000;
// Followed by the other two riders'.
constexpr int kTextFirstJob = 60012001, kTextFirstStory = 60012004;
// In the order of the columns, like the job and story texts. The stage gets the same array, so
// that tile, podium and bunting match.
constexpr std::array kRiderColors{kOrange, kPink, kGreen};

// Two numbers are at work here. The index is the column and picks the place, colour, job text and
// slot in the scene's arrays; the rider is the id that kSelectOrder holds there and picks the
// record, the portrait and the name, for which it also serves as text id. Mixing them up would
// show one rider's data on another's tile.
void AddTile(Node& tiles, CharacterSelect& select, int index) {
  constexpr Vec2 kSize{400, 170};
  const int rider = kSelectOrder[index];
  Node& node = AddGroup(tiles, std::to_string(index), {kSelectColumns[index], -410, kSize.x, kSize.y});
  Toggle& toggle = node.Add<Toggle>();
  // The tiles share their parent as group, which ties the three toggles together as one choice.
  toggle.group = tiles;
  toggle.OnClick(HANDLER(select, Button_SelectCharacter, index));
  CharacterInfo& tile = node.Add<CharacterInfo>(rider);
  select.characterInfos[index] = tile;

  AddShadow(node, {0, 0, kSize.x, kSize.y});
  AddCard(node, {0, 0, kSize.x, kSize.y}, kSlate);
  AddBox(node, {-116, 0, 144, 146}, Lerp(kRiderColors[index], kWhite, 0.75f), 14).bottomShade =
      Lerp(kRiderColors[index], kWhite, 0.4f);
  tile.disableColorSprite = {AddImage(node, {-116, -1, 144}, GlobalDataManager::Get_PortraitString(rider))};
  AddText(node, {-28, 46, 214}, rider, kHeading.Left());
  AddText(node, {-28, 4, 214}, kTextFirstJob + index, kCaption.Left());

  // The level tag, the countdown and the new tag overlap on the tile's bottom line, at a height of
  // -48 or -46. Their nodes go to the CharacterInfo, so that each can be shown or hidden by
  // itself.
  Sprite& level = AddTag(node, {36, -48, 128}, "", kSky);
  tile.levelPanel = level.GetNode();
  tile.levelLabel = LabelOf(level);
  const PriceTag wait = AddPriceTag(node, {-30, -46, 216}, "Lock", "", kNumber.Scaled(0.9f).In(kAmber).Left());
  tile.countDownPanel = wait.node;
  tile.countDownLabel = wait.amount;
  tile.newInfo = AddTag(node, {46, -48, 148}, kTextNew).GetNode();
  Pulse(*tile.newInfo);
  toggle.SetLooks(&AddOutline(node, {0, 0, kSize.x + 12, kSize.y + 12}).GetNode());

  // A child of the tiles' parent and not of the tile, because it belongs 730 units higher, over
  // the rider on the stage.
  tile.selectArrow = Hidden(AddPointer(tiles, {kSelectColumns[index], 320}));
  tile.selectArrow->SetLocalScale(Vec3(0.7f));
  // Pushed once for each tile in column order, so that an arrow's place in the list equals its
  // tile's index.
  select.tutorialCharacterArrows.push_back(tile.selectArrow);
}

// Builds the part of the panel that differs between riders: the story and a row of pips for each
// stat. It stays hidden, since the three groups lie on the same spot.
Node& AddDetails(Node& panel, int index) {
  Node& details = Hidden(AddGroup(panel, "Details"));
  AddText(details, {-212, 124, 424, 124}, kTextFirstStory + index, kBody.Scaled(0.86f).Left().Top());
  float y = -46;
  for (const int stat : CHAR_STAT::kAll) {
    AddText(details, {-212, y, 190}, stat, kCaption.Left());
    for (int pip = 0; pip < kBestStartingStat; ++pip) {
      // The first pips are lit, as many as the starting stat: a stat of 3 lights pips 0, 1 and 2,
      // at x = 12, 57 and 102. The rest stay dark up to kBestStartingStat, so a rider's weak
      // points show as well.
      const bool lit = pip < Get_StartingStat(kSelectOrder[index], stat);
      AddSlantedBox(details, {12 + pip * 45.0f, y, 39, 24}, lit ? kRiderColors[index] : kInk, 4);
    }
    y -= 42;
  }
  return details;
}

void AddDescription(Node& screen, CharacterSelect& select) {
  // It ends high enough above the start button for the tutor's arrow to fit between them.
  Node& panel = Hidden(Named("Description", AddPanel(screen, {670, 90, 500, 600})));
  CharacterDescription& description = panel.Add<CharacterDescription>();
  // Read before the tween is added, as the tween moves the panel. It slides in from 160 units to
  // the right and ends exactly here.
  const Vec3 rest = panel.LocalPosition();
  description.tweenPosition = panel.Add<PositionTween>(rest + kRight * 160.0f, rest, 0.3f).Easing(Ease::OutBack);
  description.nameLabel = AddText(panel, {-212, 232, 424}, "", kTitle.Scaled(1.3f).Left());
  description.jobLabel = AddHeading(panel, {-212, 160, 424}, "", kHeading.Scaled(0.9f).In(kMuted));
  AddDivider(panel, {0, -10, 424});
  select.characterInfo = description;
  for (int index = 0; index < std::ssize(kSelectOrder); ++index) {
    // Pairs the job's text id with the details' node under the column's index. Name and job labels
    // are shared by the riders and start empty; only the details exist three times.
    select.chracterDescriptionString[index] = {kTextFirstJob + index, AddDetails(panel, index)};
  }
}

}  // namespace

// The order matters: the CharacterSelect comes first because the stage and the tiles write into
// its arrays and the handlers bind to it. The covers come last, over the widgets.
void BuildSelectScene(Node& root) {
  CharacterSelect& select = root.AddChild("CharacterSelect").Add<CharacterSelect>();
  PlayTitleMusic();
  AddSelectStage(root.AddChild("Stage"), select, kRiderColors);

  Node& screen = AddScreen(root, "Screen");
  AddEdgeShade(screen, edge::kBottom, 340, 0.7f);
  AddEdgeShade(screen, edge::kTop, 220, 0.55f);
  select.heading = AddHeading(AddEdge(screen, edge::kTopLeft), {56, -70, 1300}, kTextChooseRider, kTitle.Outlined());
  select.exitButton =
      AddIconButton(AddEdge(screen, edge::kTopRight), {-88, -70}, "icon:power", HANDLER(select, Button_ExitPopup))
          .GetNode();

  Node& tiles = screen.AddChild("Tiles");
  for (int index = 0; index < std::ssize(kSelectOrder); ++index) AddTile(tiles, select, index);
  AddDescription(screen, select);
  select.gameStart = AddButton(screen, {670, -440, 500, 112}, kTextStart, HANDLER(select, Button_GameStart));
  // Placed from the start button's node, so the button has to exist first.
  select.tutorialGameStartArrow = Hidden(AddPointerAt(screen, select.gameStart->GetNode()));

  // Called once the tiles, the start button and their arrows are stored in select, so the tutorial
  // can find them there.
  AddSelectTutorial(root, screen, select);
  select.exitPopup =
      AddQuitDialog(screen, HANDLER(select, Button_ApplicationQuitOk), HANDLER(select, Button_ExitCancle));
  // A touch area without a picture, far larger than the canvas, that swallows taps while it is
  // shown. It comes after the quit dialog, so it covers that too.
  select.inputBlock = Hidden(Named("InputBlock", AddGroup(screen, "", {0, 0, 8000, 8000}).Add<TouchArea>())).GetNode();
  select.fadeTex = AddFadeCover(screen);
}

}  // namespace content
