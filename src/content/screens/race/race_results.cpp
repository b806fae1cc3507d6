// The result screens. They share a column on the right, banners above and the reward below, while the ceremony goes on
// to the left.
#include "content/screens/race/race_scene.h"
#include "content/theme/theme.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/result_ui.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextRestart = 60001007, kTextHome = 60001008, kTextBest = 60001013;
constexpr int kTextResults = 60001045, kTextDefeat = 60001047, kTextNextStage = 60001078;
constexpr int kTextGrandMaster = 60011002, kTextPrizesMailed = 60011003, kTextNoSlot = 60011004;
constexpr int kTextRidingTip = 60011005, kTextTrainingTip = 60011006;

// The column keeps to the right edge of any window, however wide.
constexpr float kColumnMargin = 70, kColumnWidth = 900;
constexpr float kButtonsY = -430;
// It spans -335 to -5, so it clears both the fourth banner, whose lower edge is at 22, and the
// buttons, whose upper edge is at -370.
constexpr Spot kCardSpot{0, -170, kColumnWidth, 330};

// The pieces are built once and left hidden until ResultUI shows them as its celebration. The
// generator starts from a constant, so the pieces get the same layout each time.
Node& AddConfetti(Node& parent) {
  constexpr Color kColors[] = {kLime, kPink, kSky, kAmber, kWhite, kOrange};
  constexpr int kPieceCount = 70;
  Node& confetti = Hidden(AddGroup(parent, "Confetti"));
  Random random(3);
  for (int i = 0; i < kPieceCount; ++i) {
    const Vec3 start(random.Range(-1280.0f, 1280.0f), random.Range(760.0f, 1100.0f), 0);
    const Vec3 end(start.x + random.Range(-200.0f, 200.0f), -760, 0);
    Node& piece = AddBox(confetti, {start.x, start.y, 24, 14}, random.Pick(kColors), 0).GetNode();
    piece.Add<PositionTween>(start, end, random.Range(2.2f, 5.5f)).Easing(Ease::Linear).Loop(Looping::Restart);
    // A full turn ends at the angle it began with, so the restart does not show. Odd pieces turn
    // one way, even ones the other.
    piece.Add<RotationTween>(0, i % 2 ? 360 : -360, random.Range(1.0f, 2.5f))
        .Easing(Ease::Linear)
        .Loop(Looping::Restart);
    piece.Add<ScaleTween>(Vec3(1), Vec3(1, 0.15f, 1), random.Range(0.2f, 0.5f)).Loop(Looping::PingPong);
  }
  return confetti;
}

// Drops onto the screen from the viewer's side.
void StampIn(NodeRef piece, float delay) {
  // The piece shrinks to its size in 0.35 s but is opaque after 0.12 s, so it is seen landing.
  // Both tweens need the same delay, and both replay whenever the piece is shown again.
  piece->Add<ScaleTween>(Vec3(2.4f), Vec3(1), 0.35f).Easing(Ease::OutBack).After(delay).PlayOnEveryShow();
  piece->Add<AlphaTween>(0, 1, 0.12f).After(delay).PlayOnEveryShow();
}

void AddRankPopUp(Node& column, ResultUI& results) {
  Node& popUp = Hidden(AddGroup(column, "RankPopUp", {0, 20}));
  AddShine(popUp, {0, 60, 980}, kWhite.Shaded(0.7f));
  results.popUpRank = AddImage(popUp, {0, 0, 600, 640}, "");
  StampIn(*results.popUpRank, 0);
  results.popUpResultPanel = popUp;
}

// Places count from 1 and go down the column by 98 each: place 1 lies at 360, place 4 at 66. Each
// row also slides in 0.1 s after the one above. The name and the time start empty and are filled
// through the returned component.
MatchResultsBanner& AddBanner(Node& panel, int place, bool isContest) {
  Node& row = Hidden(AddGroup(panel, "Banner" + std::to_string(place), {0, 458 - place * 98.0f}));
  SlideIn(row, {500, 0}, place * 0.1f);
  MatchResultsBanner& banner = row.Add<MatchResultsBanner>();
  AddSlantedBox(row, {5, -5, kColumnWidth - 18, 88}, kInk.WithAlpha(0.6f), 12);
  banner.banner = AddSlantedBox(row, {0, 0, kColumnWidth - 18, 88}, kCard, 12);
  banner.banner->bottomShade = kWhite.Shaded(0.82f);
  // The number ends at -372 and the suffix starts at -368, so the two stay together however wide
  // the digits are.
  banner.rankLabel = AddText(row, {-372, 0}, std::to_string(place), kTitle.Right());
  banner.rankSuffix = AddText(row, {-368, -9}, std::string(Get_RankSuffix(place)), kNumber.Scaled(0.85f).Left());
  // A name has all the room up to the time: the longest, in any language, need not shrink much.
  constexpr float kNameX = -306, kTimeWidth = 168, kGap = 16;
  // The right edge of the time. In a contest it stops at 246, short of the star box that begins at
  // 264, and leaves the name 246 - 168 - 16 + 306 = 368 units; without stars the name gets 522.
  const float timeRight = isContest ? 246.0f : 400;
  banner.playerName = AddText(row, {kNameX, 0, timeRight - kTimeWidth - kGap - kNameX}, "", kHeading.Left());
  banner.matchRecord = AddText(row, {timeRight, 0, kTimeWidth}, "", kNumber.Right());
  // Gold stars would vanish on the player's lime row.
  if (isContest) AddSlantedBox(row, {348, 0, 168, 64}, kSteel, 10);
  // Without a contest the loop ends at once and raceStarts stays empty, so code that fills the
  // stars can't count on three entries. The stars at 298, 348 and 398 are centred on the box
  // above.
  for (int i = 0; isContest && i < 3; ++i) {
    banner.raceStarts.push_back(AddImage(row, {298 + i * 50.0f, 0, 48}, "Icon_Racing_Star_2"));
    StampIn(*banner.raceStarts.back(), 0.5f + i * 0.15f);
  }
  return banner;
}

ResultPanel& AddStandings(Node& column, std::string name, int places) {
  Node& node = Hidden(AddGroup(column, std::move(name)));
  TextLabel& heading =
      AddHeading(node, {-kColumnWidth / 2 + 10, 466, 800}, kTextResults, kTitle.Scaled(1.2f).Outlined());
  SlideIn(heading, {300, 0});
  ResultPanel& panel = node.Add<ResultPanel>();
  // Banner n lands at index n - 1. More than one place means a contest: standings of four or two
  // get star columns, a single row only the time.
  for (int place = 1; place <= places; ++place) panel.matchResultsBanners.push_back(AddBanner(node, place, places > 1));
  return panel;
}

Node& AddRewardCard(Node& parent) {
  Node& card = AddPanel(parent, kCardSpot);
  PopIn(card);
  return card;
}

enum class Choice { Restart, NextStage };

// Returns the buttons for restart, next stage and home, in that order.
std::vector<Button*> AddMapButtons(Node& parent, Choice offered) {
  PlayUIManager* manager = PlayUIManager::Instance();
  const bool offersNext = offered == Choice::NextStage;
  const Spot small{-192, kButtonsY, 180, 120}, large{180, kButtonsY, 540, 120};
  // The choice swaps spots, texts and styles but never the order in the list, which the Enter key
  // below and the blocks in AddBoxResult depend on.
  std::vector<Button*> buttons{
      &AddButton(parent, offersNext ? small : large, offersNext ? Words() : kTextRestart,
                 HANDLER(manager, Button_ReStart), offersNext ? kSecondary : kPrimary, "icon:replay"),
      &AddButton(parent, offersNext ? large : small, offersNext ? kTextNextStage : Words(),
                 HANDLER(manager, Button_NextStage), offersNext ? kPrimary : kSecondary, "icon:skip-next"),
      &AddButton(parent, {-372, kButtonsY, 180, 120}, {}, HANDLER(manager, Button_GoHome), kSecondary, "icon:home")};
  buttons[offersNext ? 1 : 0]->key = Key::Enter;
  for (Button* button : buttons) SlideIn(*button, {0, -80}, 0.3f);
  return buttons;
}

// Another boss race or free race has a price, which is paid at home.
void AddHomeButton(Node& parent) {
  // This button is centred across the spots of the map buttons and also takes Enter, so the two
  // sets go into separate groups, of which one is to be shown at a time.
  Button& home = AddButton(parent, {0, kButtonsY, 540, 120}, kTextHome,
                           HANDLER(PlayUIManager::Instance(), Button_GoHome), kPrimary, "icon:home");
  home.key = Key::Enter;
  SlideIn(home, {0, -80}, 0.3f);
}

RandomBoxResultUI& AddBoxResult(Node& column) {
  Node& node = Hidden(AddGroup(column, "RandomBoxResult"));
  RandomBoxResultUI& result = node.Add<RandomBoxResultUI>();
  Node& card = AddRewardCard(node);
  Node& prize = AddGroup(card, "Prize", {-250, 0});
  result.boxRemoveAlpha = prize.Add<AlphaTween>(1, 0.2f, 0.5f);
  AddShine(prize, {0, 0, 540});
  result.boxSprite = Named("Box", AddImage(prize, {0, 0, 300}, ""));
  Node& box = result.boxSprite->GetNode();
  box.Add<ScaleTween>(Vec3(0), Vec3(1), 0.7f).Easing(Ease::OutElastic);
  // The info follows as soon as the 0.25 s fade ends, while the 0.7 s elastic scaling is still
  // swinging.
  box.Add<AlphaTween>(0, 1, 0.25f).onFinished.Connect(result, &RandomBoxResultUI::TweenEvent_ShowInfo);
  result.boxName = AddText(card, {-50, 60, 460}, "", kTitle.Scaled(1.15f).Left().In(kAmber));
  result.boxCount = AddText(card, {-50, -20, 460}, "", kStrong.Left());
  result.cantObtainBoxPanel =
      Hidden(Named("CantObtainBox", AddText(card, {-50, -96, 460, 84}, kTextNoSlot, kBody.Left().In(kRed)))).GetNode();

  result.normalButtons = AddGroup(node, "NormalButtons");
  for (Button* button : AddMapButtons(*result.normalButtons, Choice::NextStage)) {
    // Each block is drawn 24 narrower than its button but takes touches over the button's full
    // size, so that a shown block keeps them from the button. blockPanels ends up in the order
    // restart, next stage, home.
    Sprite& block = Named("Block", AddSlantedBox(*button, {0, 0, button->size.x - 24, button->size.y}, kGlass, 16));
    block.GetNode().Add<TouchArea>(button->size);
    result.blockPanels.push_back(Hidden(block).GetNode());
  }
  result.tutoArrowObj = Hidden(AddPointer(*result.normalButtons, {-375, kButtonsY + 60}));
  result.worldButtons = AddGroup(node, "WorldButtons");
  AddHomeButton(*result.worldButtons);
  return result;
}

// The panel comes without buttons, because one defeat offers a restart and the other only the way
// home; the caller adds them to the returned node.
Node& AddLosePanel(Node& parent, std::string name, int tip) {
  Node& panel = Hidden(AddGroup(parent, std::move(name)));
  Node& card = AddRewardCard(panel);
  AddText(card, {0, 66, 800}, kTextDefeat, kHero.Scaled(0.8f).In(kRed));
  AddText(card, {0, -74, 780, 110}, tip, kBody);
  return panel;
}

// Builds four alternative panels, for a win, two kinds of defeat and a free race. All start hidden
// and each holds its own buttons, so showing one panel brings the right buttons with it.
NoBoxResultUI& AddNoBoxResult(Node& column) {
  Node& node = Hidden(AddGroup(column, "NoBoxResult"));
  NoBoxResultUI& result = node.Add<NoBoxResultUI>();

  result.winPanel = Hidden(AddGroup(node, "WinPanel"));
  Node& card = AddRewardCard(*result.winPanel);
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and 16 higher than its neighbours. The pictures are empty until
    // set, and the stars land from left to right after 0.2, 0.4 and 0.6 s.
    result.winStars.push_back(AddImage(card, {(i - 1) * 170.0f, i == 1 ? 66.0f : 50, i == 1 ? 180.0f : 150}, ""));
    StampIn(*result.winStars.back(), 0.2f + i * 0.2f);
  }
  result.winLabel = AddText(card, {0, -92, 800}, "", kTitle.Scaled(1.3f));
  AddMapButtons(*result.winPanel, Choice::NextStage);

  result.losePanel = AddLosePanel(node, "LosePanel", kTextRidingTip);
  AddMapButtons(*result.losePanel, Choice::Restart);
  result.worldLosePanel = AddLosePanel(node, "WorldLosePanel", kTextTrainingTip);
  AddHomeButton(*result.worldLosePanel);

  result.freePanel = Hidden(AddGroup(node, "FreePanel"));
  Node& record = AddRewardCard(*result.freePanel);
  AddShine(record, {-260, 0, 460});
  AddImage(record, {-260, 0, 230}, "icon:timer", kAmber);
  AddText(record, {-90, 76, 500}, kTextBest, kHeading.Left().In(kMuted));
  result.freeRecordLabel = AddText(record, {-90, -24, 500}, "", kHero.Scaled(0.8f).Left());
  AddHomeButton(*result.freePanel);
  return result;
}

Node& AddGrandMaster(Node& column) {
  Node& node = Hidden(AddGroup(column, "GrandMasterResult"));
  AddShine(node, {0, 230, 900});
  StampIn(AddImage(node, {0, 250, 500}, "Race_Trophy"), 0);
  Node& card = AddRewardCard(node);
  AddText(card, {0, 60, 820}, kTextGrandMaster, kHero.Scaled(0.75f).In(kAmber));
  AddText(card, {0, -74, 780, 110}, kTextPrizesMailed, kBody);
  AddHomeButton(node);
  return node;
}

}  // namespace

// Each part added here starts hidden, so nothing is seen until it is switched on through the
// handles stored in ResultUI.
void BuildRaceResults(Node& node) {
  ResultUI& results = node.Add<ResultUI>();
  results.celebration = AddConfetti(node);
  Node& column = AddEdge(node, edge::kRight).AddChild("Column", {-kColumnWidth / 2 - kColumnMargin, 0, 0});
  AddRankPopUp(column, results);
  results.normalResultPanel = AddStandings(column, "NormalResult", 4);
  results.worldResultPanel = AddStandings(column, "WorldResult", 2);
  results.freeResultPanel = AddStandings(column, "FreeResult", 1);
  results.randomBoxResultUI = AddBoxResult(column);
  results.noBoxResultUI = AddNoBoxResult(column);
  results.grandMasterResultUI = AddGrandMaster(column);
}

}  // namespace content
