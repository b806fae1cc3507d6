// The boss ladder in the race set-up: the bosses on their rungs, the chosen one's card, the entry terms and the rules.
#include <fmt/core.h>

#include "content/courses/course_pictures.h"
#include "content/screens/boss_figure.h"
#include "content/screens/race_setup/modes.h"
#include "content/screens/stat_gauges.h"
#include "content/screens/trophies.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/common/tap_guard.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/home/ladder/boss_manager.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextReward = 60001016, kTextCost = 60001073, kTextChallenge = 60001077;
constexpr int kTextGrandPrix = 60002217, kTextRules = 60002363, kTextStrength = 60015001;
constexpr int kBossCourses = 10;
constexpr Vec2 kView{kModeWidth, 650};
// At 11 from the camera one world unit covers 218 canvas units, so the 650 high view shows about
// 2.98 of them. The camera's angle and the places of the marks both follow from these numbers.
constexpr float kUnitsPerMetre = 218, kCameraDistance = 11, kEyeHeight = 0.98f;
// Out of the reach of the home's own camera.
constexpr Vec3 kRowPlace{0, -3000, 0};

// Must share its node with a TapGuard, which it raises again each time the node is shown.
class RaisedOnShow : public Component {
 public:
  void OnShow() override { GetNode().Get<TapGuard>()->Raise(); }
};

// Keeps the rungs' marks under the figures as the camera slides, and the camera's picture as fine as the screen.
class RowView : public LayoutRule {
 public:
  RowView(Camera& camera, Picture& picture) : camera(camera), picture(picture) {}

  void Arrange() override {
    // The marks move against the camera: a slide of 0.5 to the right shifts them 109 canvas units
    // to the left, so a figure at x keeps its mark, which was placed at x * 218.
    GetNode().SetLocalPosition(kRight * (-camera->GetNode().LocalPosition().x * kUnitsPerMetre));
    // At least one pixel each way, so that a window without any size doesn't ask for an empty
    // texture.
    const glm::ivec2 pixels = glm::max(kView * PixelsPerCanvasUnit(), Vec2(1));
    // Arranging may happen often, so it stops here unless the size has changed. The width is
    // enough to compare, since the view's proportions are fixed.
    if (camera->target && camera->target->Width() == pixels.x) return;
    // One texture is both what the camera draws into and what the picture shows, so the two must
    // be replaced together.
    picture->texture = camera->target = std::make_shared<Texture>(pixels.x, pixels.y);
  }

 private:
  Handle<Camera> camera;
  Handle<Picture> picture;
};

Camera& AddRowCamera(Node& row) {
  Camera& camera = row.AddChild("BossCamera", {0, kEyeHeight + 0.9f, -kCameraDistance}).Add<Camera>();
  // The target is given in world space, so the row must already stand at kRowPlace.
  camera.GetNode().LookAt(kRowPlace + kUp * kEyeHeight);
  // Half the view is 325 / 218 = 1.49 high at a distance of 11, which gives 2 * 7.7 = 15.4
  // degrees. A different angle would part the figures from their marks.
  camera.fieldOfView = 2 * Degrees(std::atan(kView.y / 2 / kUnitsPerMetre / kCameraDistance));
  camera.nearClip = 1;
  camera.farClip = 40;
  camera.subject = row;
  camera.backdrop = Backdrop::Color;
  camera.lighting = Lighting{.sunDirection{-0.4f, 0.55f, -0.75f}, .shadowRange = 0};
  return camera;
}

BossCharacterAssembly& AddRung(WorldGrandPrixBossManager& ladder, Node& row, Node& marks, int rung, int bodyId,
                               float x) {
  // Needs bossKeys to be filled as far as this rung and the table to have that boss, as the result
  // is used unchecked.
  const WorldGrandPrixBossData& data = *Tables().GetWorldGrandPrixBossData(ladder.bossKeys[rung]);
  Node& stand = row.AddChild("Rung", kRight * x);
  // Get_League counts from 0, the colours and the trophy pictures from 1.
  AddBossPlinth(stand, LeagueColor(data.Get_League() + 1), kCard);
  Node& figure = stand.AddChild("Figure");
  // Turned half round, toward the camera on the row's negative z side.
  figure.SetLocalEuler({0, 180, 0});
  AddBossFigure(figure, bodyId);
  BossCharacterAssembly& boss = figure.Add<BossCharacterAssembly>();

  Button& area = AddTapArea(marks, {x * kUnitsPerMetre, -60, 300, 520}, HANDLER(ladder, Button_BossFocus, rung));
  Named("Boss" + std::to_string(rung + 1), area).pressedScale = 1;
  AddText(area, {0, -226}, std::to_string(rung + 1), kHeading.In(kMuted));
  Sprite& beaten = AddImage(area, {84, -226, 52}, "Disc", kGreen);
  AddImage(beaten, {0, 0, 34}, "Check", kInk);
  boss.clearObj = Named("Cleared", beaten).GetNode();
  Sprite& cap = AddSlantedBox(area, {0, 20, 180, 60}, kCard, 10);
  boss.lvCapLabel = AddPriceTag(cap, {0, 0, 166}, "Lock", "", kNumber.Scaled(0.9f).In(kAmber)).amount;
  boss.lvCapObj = cap.GetNode();
  return boss;
}

void AddRow(Node& mode, RaceReadyPopup& setUp, WorldGrandPrixBossManager& ladder) {
  const CourseView view = AddCourseView(mode, kView.y);
  ladder.bossMapTexture = view.picture;
  view.picture.color = Rgb(0xB4BCD8);
  AddViewShade(view, -330);
  AddViewShade(view, 150);
  AddShine(view.node, {0, 10, 760}, kWhite.Shaded(0.45f));

  // The figures are 3D nodes in a tree of their own, apart from the screen's widgets, so ladder is
  // given the root and the camera to control them.
  Node& row = Hidden(CreateNode("BossRoot"));
  row.SetPosition(kRowPlace);
  Camera& camera = AddRowCamera(row);
  ladder.bossCamera = camera.GetNode();
  ladder.bossRoot = row;
  Node& figures = view.node.AddChild("Figures");
  Picture& picture = AddPicture(figures, {0, 0, kView.x, kView.y});
  Node& marks = figures.AddChild("Rungs");
  marks.Add<RowView>(camera, picture);
  // ladder keeps this and may call it after AddRow has returned. It uses only ladder, row and
  // marks, which are references to things that outlive the call; a local value such as view must
  // not be captured this way.
  ladder.bossTemplate = [&](int rung, int bodyId, float x) -> BossCharacterAssembly& {
    return AddRung(ladder, row, marks, rung, bodyId, x);
  };

  ladder.trophySprite = AddImage(view.node, {-580, 250, 104}, "");
  ladder.leagueLabel = AddText(view.node, {-516, 268, 380}, "", kHeading.Scaled(1.15f).Outlined().Left());
  ladder.rungLabel = AddText(view.node, {-516, 224, 200}, "", kNumber.Scaled(0.8f).Outlined().Left());
  AddIconButton(view.node, {590, 262, 76}, "icon:help", HANDLER(setUp, OpenInfoPopup));
  ladder.prevButton = AddIconButton(view.node, {-584, -10}, "ArrowLeft", HANDLER(ladder, Button_PrevBoss)).GetNode();
  ladder.nextButton = AddIconButton(view.node, {584, -10}, "ArrowRight", HANDLER(ladder, Button_NextBoss)).GetNode();
  setUp.worldGrandPrixPopup->fistTuto = AddGrandPrixTip(view.node, {0, 0, kView.x, kView.y}, figures);
}

void AddBossCard(Node& mode, WorldGrandPrixBossManager& ladder) {
  Node& card = AddPanel(mode, {kModeX, -394, kModeWidth, 232});
  ladder.bossBadgeSprite = AddImage(card, {-540, 0, 176}, "");
  ladder.bossNameLabel = AddText(card, {-430, 40, 520}, "", kTitle.Scaled(1.2f).Left());
  AddText(card, {-430, -24, 300}, kTextStrength, kCaption.Left());
  ladder.bossTotalStat = AddText(card, {-430, -66, 300}, "", kHeading.Scaled(1.15f).In(kAmber).Left());
  Grid& column = AddGrid(card, {370, 0, 500, 66}, 1);
  for (const int stat : {CHAR_STAT::SPEED, CHAR_STAT::ZEROTOHUNDRED, CHAR_STAT::JUMP}) {
    // Gauge and value label go in together, so index n in gages and in bossStat means the same
    // stat, in the order of the list above.
    ladder.gages.push_back(AddStatGauge(column, {0, 0, 500}, stat));
    ladder.bossStat.push_back(ladder.gages.back()->statval_Lbel);
  }
}

void AddTerms(Node& mode, const RaceReadyPopup& setUp, WorldGrandPrixBossManager& ladder) {
  Node& terms = AddPanel(mode, kInfoSpot);
  AddText(terms, {-224, 36, 110}, kTextCost, kCaption.Left());
  ladder.currentCostGold = AddPriceTag(terms, {-226, -18, 230}, "Gold", "", kHeading.Left()).amount;
  ladder.costDifferenceLabel = AddText(terms, {-10, 36, 104}, "", kNumber.Scaled(0.8f).In(kRed).Right());
  AddDivider(terms, {6, 0, 3, 100});
  // Laid out as the cost is: its word above, the prize below.
  AddText(terms, {24, 36, 210}, kTextReward, kCaption.Left());
  ladder.rewardSprite = AddImage(terms, {128, -24, 80}, "");
  AddText(AddStartCaption(mode, setUp), {0, 0, 400}, kTextChallenge, kTitle.In(kInk));
  // The cover is built without a text; refusalLabel points at its label, so that the reason can be
  // written in later.
  ladder.buttonDisablePanel = AddStartCover(mode, "");
  ladder.refusalLabel = LabelOf(*ladder.buttonDisablePanel);
}

Node& AddRules(Node& frame, RaceReadyPopup& setUp) {
  const Popup popup = AddPopup(frame, "LadderRules", {1400, 780}, kTextGrandPrix, kDialogOrder);
  popup.OnClose(HANDLER(setUp, CloseInfoPopup));
  AddText(popup.body, {0, 236, 1240, 120}, kTextRules);
  Grid& leagues = AddGrid(popup.body, {0, 0, 324, 300});
  // One boss stands for each card: ids fall as the ladder rises, so steps of 9 pick bosses further
  // up, and the champion ends the row. Trophy, name and level cap are all read from that boss's
  // table row.
  for (const int boss : {kFirstRungBossId, kFirstRungBossId - 9, kFirstRungBossId - 18, kChampionBossId}) {
    const WorldGrandPrixBossData& data = *Tables().GetWorldGrandPrixBossData(boss);
    Sprite& card = AddCard(leagues, {0, 0, 300, 300});
    AddImage(card, {0, 46, 180}, fmt::format("Icon_{}_Trophy", data.Get_League() + 1));
    AddText(card, {0, -72, 270}, Get_LeagueTextKey(data), kStrong);
    AddText(card, {0, -114, 270}, fmt::format("Lv.{}", data.iBossLvCap), kCaption);
  }
  AddButton(popup.body, {0, -244}, kTextOk, HANDLER(setUp, CloseInfoPopup));
  return popup.root;
}

}  // namespace

void AddLadderMode(Node& frame, RaceReadyPopup& setUp) {
  Node& mode = AddGroup(frame, "PopupWorldGrandPrix");
  WorldGrandPrixBossManager& ladder = mode.Add<WorldGrandPrixBossManager>();
  // Must be set before AddRow, which stores the tip in it.
  setUp.worldGrandPrixPopup = mode.Add<PopupWorldGrandPrix>();
  setUp.worldGrandPrixPopup->bossManager = ladder;
  // Rung 0 is kFirstRungBossId and each further rung has an id one lower, so rung 4 is
  // kFirstRungBossId - 4; the champion comes last.
  for (int boss = kFirstRungBossId; boss >= kChampionBossId; --boss) ladder.bossKeys.push_back(boss);
  for (int map = 0; map < kBossCourses; ++map)
    ladder.mapTextures.push_back(CoursePictureSprite(fmt::format("World_{}", map)));

  AddRow(mode, setUp, ladder);
  AddBossCard(mode, ladder);
  AddTerms(mode, setUp, ladder);
  // The start button appears under the finger that opened the ladder, and a double tap must not pay for a challenge.
  AddTapGuard(mode, kStartSpot).GetNode().Add<RaisedOnShow>();
  setUp.InfoPopupOBJ = AddRules(frame, setUp);
}

}  // namespace content
