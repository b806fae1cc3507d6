// The HUD panel: thumb buttons in the lower corners, figures in the upper ones, and the middle kept for the trail.
#include "content/screens/key_legend.h"
#include "content/screens/race/race_scene.h"
#include "content/theme/theme.h"
#include "game/player/item_db.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/minimap.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/race/hud/result_ui.h"
#include "game/race/hud/trick_feedback.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextBrake = 60001042, kTextBoost = 60001043, kTextFinish = 60001044, kTextFailed = 60001084;
constexpr int kTextJump = 60011000, kTextHurry = 60011001;
constexpr Color kButtonGlass = kInk.WithAlpha(0.5f);
// Darker than the other plates: signs and sky behind the map would break up its thin line.
constexpr Color kMapGlass = kInk.WithAlpha(0.9f);

// Streaks that rush outwards along the edges of the picture.
BoostEffectAlpha& AddSpeedLines(Node& parent) {
  // Half of the streaks go to the right and half to the left, so an even count keeps the two sides
  // equal.
  constexpr int kStreakCount = 18;
  Node& lines = Hidden(AddGroup(parent, "SpeedLines", {0, 90}));
  // The fixed seed gives the same streaks each time that the HUD is built.
  Random random(7);
  for (int i = 0; i < kStreakCount; ++i) {
    // Even streaks point right and odd ones left. Each side's fan from -38 to 38 degrees is cut
    // into nine strips with one streak in each, so chance cannot bunch them up. Streak 5 with a
    // random 0.5 gets 180 - 38 + 76 * 2.5 / 9, about 163 degrees.
    const float degrees = (i % 2 ? 180 : 0) + Mix(-38.0f, 38.0f, (i / 2 + random.Value()) / (kStreakCount / 2));
    Node& ray = lines.AddChild("Ray");
    // The ray is turned and the streak moves along the ray's own right axis, so one pair of end
    // points serves all directions.
    ray.SetLocalEuler({0, 0, degrees});
    Sprite& streak = ray.AddChild("Streak").Add<Sprite>("Glow", Vec2(random.Range(360.0f, 620.0f), 12));
    streak.color = kWhite.WithAlpha(0.6f);
    const float seconds = random.Range(0.3f, 0.6f);
    // The casts give both tweens one type, which the list in braces needs. They share a duration,
    // so the fade and the movement restart together, and the jump back to the start falls where
    // the alpha is 0.
    for (WidgetTween* tween : {static_cast<WidgetTween*>(&streak.GetNode().Add<AlphaTween>(0, 1, seconds)),
                               static_cast<WidgetTween*>(
                                   &streak.GetNode().Add<PositionTween>(kRight * 620.0f, kRight * 1500.0f, seconds))}) {
      // With realTime off, the streaks follow the game's time and not the clock.
      tween->Easing(Ease::Linear).Loop(Looping::Restart).realTime = false;
    }
  }
  BoostEffectAlpha& overlay = lines.Add<BoostEffectAlpha>();
  overlay.boosterEffect = lines.Get<Widget>();
  return overlay;
}

// The key that presses a button, as a key cap on its rim. An arrow key shows as its sprite.
void AddKeyCap(Button& button, float y, Key key, const std::string& legend) {
  // The key is bound here, together with the cap that shows it, so `key` and `legend` have to name
  // the same one.
  button.key = key;
  // Callers pass minus half the button's size as `y`, which centres the cap on the lower rim.
  Sprite& cap = AddBox(button, {0, y, IsArrowKey(legend) ? 44.0f : 88, 36}, kWhite.WithAlpha(0.88f), 8);
  AddKeyLegend(cap, {0, 0}, legend, 24, 80, kCaption.In(kInk).Scaled(0.85f));
}

Button& AddThumbButton(Node& corner, std::string name, Spot spot, Color rim) {
  // A thumb is not aimed, so the button takes more room than it shows.
  Button& button = Named(std::move(name), AddTapArea(corner, {spot.x, spot.y, spot.width + 36, spot.width + 36}, {}));
  // The layers build up from here: glass, rim, then the light for a press. Whatever the callers
  // add later, such as icons and captions, lies above the light and stays readable.
  button.pressedScale = 0.88f;
  AddImage(button, {0, 0, spot.width}, "Disc", kButtonGlass);
  AddImage(button, {0, 0, spot.width}, "RingThin", rim);
  Node& lit = Hidden(AddImage(button, {0, 0, spot.width}, "Disc", kLime.WithAlpha(0.55f))).GetNode();
  // The lambdas outlive this function, which is fine for `lit`: it refers to a node under the
  // button and not to a local object.
  button.onPress.Connect(lit, [&lit] { lit.SetActive(true); });
  button.onRelease.Connect(lit, [&lit] { lit.SetActive(false); });
  return button;
}

// A caption of 0 means none, and the icon is then larger and centred. At a size of 220 it is 114
// wide in the middle; with a caption it is 101 wide and 22 higher, and the text lies 53 below the
// middle.
Sprite& AddThumbIcon(Button& button, float size, std::string_view icon, int caption = 0) {
  if (caption) AddText(button, {0, -size * 0.24f, size * 0.66f}, caption, kCaption.In(kWhite));
  return AddImage(button, {0, caption ? size * 0.1f : 0, size * (caption ? 0.46f : 0.52f)}, icon);
}

// Starts hidden, and has the same name under the steering and brake buttons that get one. Whoever
// renames it here has to look for users of that name.
void AddTutorialArrow(Button& button) {
  Hidden(Named("Sprite_Arrow", AddPointerAt(button, button.GetNode()))).SetLocalScale(Vec3(0.6f));
}

void AddSteering(Node& corner, PlayerUI& hud) {
  constexpr float kSize = 220;
  // The tap area is 220 + 36 = 256 wide and reaches from 42 to 298. The right button's starts at
  // 302, so a larger button or margin would make the two overlap.
  Button& left = AddThumbButton(corner, "leftTouchBtn", {170, 170, kSize}, kWhite);
  AddThumbIcon(left, kSize, "Race_Steer");
  AddKeyCap(left, -kSize / 2, Key::Left, "ArrowLeft");
  AddTutorialArrow(left);
  // Steering is held, so both ends of the touch are connected; without the release the rider would
  // get no word that the thumb has left.
  hud.leftTouchBtn = left.OnPress(HANDLER(hud, LeftBtnPress)).OnRelease(HANDLER(hud, LeftBtnRelease)).GetNode();

  Button& right = AddThumbButton(corner, "rightTouchBtn", {430, 170, kSize}, kWhite);
  // One picture serves both directions: the right button shows it mirrored.
  AddThumbIcon(right, kSize, "Race_Steer").mirrorX = true;
  AddKeyCap(right, -kSize / 2, Key::Right, "ArrowRight");
  AddTutorialArrow(right);
  hud.rightTouchBtn = right.OnPress(HANDLER(hud, RightBtnPress)).OnRelease(HANDLER(hud, RightBtnRelease)).GetNode();
}

// The places count from the lower right corner, so every x is negative.
void AddActions(Node& corner, PlayerUI& hud) {
  constexpr float kLarge = 220, kSmall = 190;
  // The four tap areas just miss one another. Brake ends at -307 and jump starts at -298; jump
  // reaches up to 298 and boost starts at 312; the item's area ends at -287 and boost starts at
  // -273. Check these when moving or enlarging a button.
  Button& brake = AddThumbButton(corner, "brakeTouchBtn", {-420, 155, kSmall}, kWhite);
  AddThumbIcon(brake, kSmall, "Race_Brake", kTextBrake);
  AddKeyCap(brake, -kSmall / 2, Key::Down, "ArrowDown");
  AddTutorialArrow(brake);
  hud.brakeTouchBtn = brake.OnPress(HANDLER(hud, BrakeBtnPress)).OnRelease(HANDLER(hud, BrakeBtnRelease)).GetNode();

  Button& jump = AddThumbButton(corner, "jumpTouchBtn", {-170, 170, kLarge}, kWhite);
  AddThumbIcon(jump, kLarge, "Race_Jump", kTextJump);
  AddKeyCap(jump, -kLarge / 2, Key::Space, "Space");
  SlideIn(jump, {160, 0});
  hud.jumpTouchBtn = jump.OnPress(HANDLER(hud, JumpBtnPress)).OnRelease(HANDLER(hud, JumpBtnRelease)).GetNode();

  // The boost gauge is the button's rim.
  Button& boost = AddThumbButton(corner, "boosterTouchBtn", {-160, 425, kSmall}, kClear);
  // Added before the icon and caption, so that it lights up behind them. At 160 wide it stays
  // inside the button's disc of 190.
  hud.boostReadyLook = Hidden(AddImage(boost, {0, 0, kSmall - 30}, "Disc", kOrange.WithAlpha(0.92f))).GetNode();
  hud.boostReadyLook->Get<Sprite>()->bottomShade = kRed;
  PopIn(*hud.boostReadyLook);
  // The ring is 8 units wider than the button, whose own rim is clear, so the gauge alone draws
  // the edge.
  Bar& power = AddRingGauge(boost, {0, 0, kSmall + 8}, kAmber);
  power.SetValue(0);
  // The gauge component works on the bar, so `slider` has to be set before the refresh that puts
  // it at 0.
  hud.boosterGage = power.GetNode().Add<SlideGageUI>();
  hud.boosterGage->slider = power;
  hud.boosterGage->Refresh_SliderValue(0);
  AddThumbIcon(boost, kSmall, "Race_Boost", kTextBoost);
  AddKeyCap(boost, -kSmall / 2, Key::Shift, "Shift");
  // Boost needs only the press; there is no release to report, unlike with jump and brake.
  hud.boosterTouchBtn = boost.OnPress(HANDLER(hud, BoostBtnPress)).GetNode();

  // The item is used on a click, not on the press as the other actions are.
  Button& item = AddThumbButton(corner, "", {-370, 385, 130}, kLime).OnClick(HANDLER(hud, Button_UseActiveItem));
  // The picture starts empty. `hud` keeps it apart from the slot, so that the item's look and the
  // whole button can change separately.
  hud.activeItem = AddImage(item, {0, 0, 96}, "");
  AddKeyCap(item, -65, Key::Up, "ArrowUp");
  hud.activeItemSlot = item.GetNode();
}

void AddRank(Node& corner, PlayerUI& hud) {
  Node& rank = AddGroup(corner, "RaceRank", {180, -125});
  // The rank shrinks from 1.35 to its own size; OutBack overshoots a little before it settles.
  rank.Add<ScaleTween>(Vec3(1.35f), Vec3(1), 0.3f).Easing(Ease::OutBack);
  hud.raceRank = rank.Add<RaceRank>();
  AddSlantedBox(rank, {0, 0, 214, 160}, kGlass, 14);
  AddSlantedBox(rank, {-103, 0, 14, 160}, kLime, 4);
  // The number ends at 14 and the suffix starts at 20, so they stay together whatever the number's
  // width. "1" and "st" are only the first texts.
  hud.raceRank->playerRank = AddText(rank, {14, 0}, "1", kHero.Right());
  hud.raceRank->rankSuffix = AddText(rank, {20, -28}, "st", kTitle.Scaled(0.9f).Left().In(kLime));
}

void AddClock(Node& top, PlayerUI& hud) {
  Sprite& plate = AddSlantedBox(top, {0, -82, 360, 76}, kGlass, 14);
  AddImage(plate, {-136, 0, 46}, "icon:timer", kMuted);
  // Left-aligned on purpose: a centred time would shift on the plate whenever its digits changed
  // width.
  hud.timerLabel = Named("timerLabel", AddText(plate, {-100, 0}, "00:00:000", kTitle.Scaled(0.85f).Left()));
}

void AddSpeedAndHealth(Node& corner, PlayerUI& hud) {
  Sprite& plate = AddSlantedBox(corner, {156, -272, 224, 112}, kGlass, 14);
  // The number grows to the left from 14, so the unit at 24 stays put between 9 and 100 km/h.
  hud.speedLabel = Named("speedLabel", AddText(plate, {14, 17}, "0", kTitle.Right()));
  AddText(plate, {24, 8}, "km/h", kCaption.Left());
  AddImage(plate, {-86, -32, 32}, "icon:heart", kRed);
  Bar& health = AddGauge(plate, {12, -32, 156, 22}, kRed);
  hud.healthGage = health.GetNode().Add<SlideGageUI>();
  // Ties the gauge component to its bar, as for the boost; the health gets no starting value here.
  hud.healthGage->slider = health;
}

Node& AddMinimap(Node& corner) {
  Node& widget = AddGroup(corner, "Minimap", {-270, -200});
  AddBox(widget, {0, 0, 210, 320}, kMapGlass);
  // The goal and the racers are children of this node, so they share the map's own coordinates and
  // not those of the corner.
  Node& map = AddPicture(widget, {0, 0, 210, 320}).GetNode();
  MinimapDataController& controller = map.Add<MinimapDataController>();
  controller.trailColor = kWhite;
  controller.edgeColor = kGlass;
  Sprite& goal = AddImage(map, {0, 0, 36}, "Disc", kInk);
  AddImage(goal, {0, 0, 28}, "icon:flag-checkered");
  controller.goalFlag = goal.GetNode();
  using enum PlayerNum;
  // Counts down so that Player_Num1 is added last: its larger, lime marker then lies above the
  // others where they meet.
  for (PlayerNum racer : {Player_Num4, Player_Num3, Player_Num2, Player_Num1}) {
    const float size = racer == Player_Num1 ? 30 : 22;
    Sprite& marker = Named("Marker", AddImage(map, {0, 0, size}, "Disc", kInk));
    // The inner disc is 7 smaller than the dark one, which leaves an edge of 3.5 units that sets
    // the marker off from the trail.
    AddImage(marker, {0, 0, size - 7}, "Disc", racer == Player_Num1 ? kLime : kRed);
    marker.GetNode().Add<WorldFollow>(racer);
  }
  return widget;
}

// Returns a hidden, tilted plate for a short message. The caller adds the text to the returned
// node, so that it tilts and grows with the plate.
Node& AddCallout(Node& parent, std::string name, Spot spot, Color color) {
  Node& callout = Hidden(AddGroup(parent, std::move(name), spot));
  callout.SetLocalEuler({0, 0, 4});
  // Callouts are shown many times in a race, so the tween has to start again on each show and not
  // only on the first.
  callout.Add<ScaleTween>(Vec3(0.3f), Vec3(1), 0.3f).Easing(Ease::OutBack).PlayOnEveryShow();
  // The shadow is the same box, shifted by 8 and added first so that it lies behind the plate.
  AddSlantedBox(callout, {8, -8, spot.width, spot.height}, kInk, 10);
  AddSlantedBox(callout, {0, 0, spot.width, spot.height}, color, 10).bottomShade = kWhite.Shaded(0.85f);
  return callout;
}

void AddTrickFeedback(Node& parent, PlayerUI& hud) {
  // The rows and key pictures are made once, up to these limits: a fourth hint or a trick with
  // four keys would find no widget.
  constexpr int kHintCount = 3, kMostKeys = 3;
  // The cells of 140 fit the icons of BuildSkillInputIcon, which are 128 wide, with 12 units
  // between them.
  hud.skillInputedGrid = Hidden(Named("SkillInput", AddGrid(parent, {0, 330, 140, 140}))).GetNode();
  TrickFeedback& feedback = parent.Add<TrickFeedback>();
  hud.trickFeedback = feedback;

  // Above the steering buttons, which enter the keys.
  Node& list = Hidden(AddGroup(AddEdge(parent, edge::kBottomLeft), "TrickHints", {300, 360}));
  SlideIn(list, {-120, 0});
  feedback.hintList = list;
  for (int i = 0; i < kHintCount; ++i) {
    // The rows stack upwards from the list's node, at 0, 78 and 156, so hint 0 is the lowest. A
    // height of 70 leaves gaps of 8.
    Sprite& row = AddSlantedBox(list, {0, i * 78.0f, 470, 70}, kGlass, 12);
    // The key list starts empty and is filled by the loop below; only then is the whole hint moved
    // into `feedback`.
    TrickFeedback::Hint hint{row.GetNode(), AddText(row, {-208, 0, 250}, "", kNumber.Left()), {}};
    // The three keys lie at 78, 136 and 194, and the last ends at 222, inside the row's half width
    // of 235.
    for (int k = 0; k < kMostKeys; ++k) hint.keys.push_back(AddImage(row, {78 + k * 58.0f, 0, 56}, "Icon_SkillInput"));
    feedback.hints.push_back(std::move(hint));
  }

  // Landed and failed use the same place, so only one of them should show at a time.
  feedback.landed = AddCallout(parent, "TrickLanded", {0, 290, 600, 108}, kLime);
  // The name is moved to the left and ends at 170, so that a long one does not run into the plus
  // and the boost sign.
  feedback.landedName = AddText(*feedback.landed, {-50, 0, 440}, "", kTitle.Scaled(1.15f).In(kInk));
  AddImage(*feedback.landed, {196, 0, 40}, "Plus", kInk);
  AddImage(*feedback.landed, {246, 0, 70}, "Race_Boost", kInk);
  feedback.failed = AddCallout(parent, "TrickFailed", {0, 290, 420, 96}, kRed);
  AddText(*feedback.failed, {0, 0, 380}, kTextFailed, kTitle);
}

void AddConsumableNotices(Node& parent, PlayerUI& hud) {
  TextLabel& used = Hidden(AddText(parent, {0, 160}, "", kHero.Scaled(0.7f).In(kAmber)));
  used.GetNode().Add<ScaleTween>(Vec3(0.4f), Vec3(1), 0.3f).Easing(Ease::OutBack);
  // With InCubic the text stays readable for most of the second: halfway through, the alpha is
  // still 1 - 0.125, about 0.88.
  used.GetNode().Add<AlphaTween>(1, 0, 1).Easing(Ease::InCubic);
  hud.activeLabel = used;

  Node& popup = Hidden(AddGroup(parent, "PassivePopup", {0, 220}));
  PopIn(popup);
  hud.passivePopup = popup.Add<PassivePopup>();
  // Comes before the item's picture, so that the shine lies behind it.
  AddShine(popup, {0, 20, 420});
  hud.passivePopup->itemSprite = AddImage(popup, {0, 20, 200}, "");
  hud.passivePopup->itemDescription = AddText(popup, {0, -130}, "", kTitle.Outlined());
}

// The two notices have different parents. The warning hangs on `top`, which belongs to the
// controls, and the banner on the whole racing panel, so the banner can show while the controls
// are hidden.
void AddFinishNotices(Node& parent, Node& top, PlayerUI& hud) {
  // At -172 and 84 high, the warning starts 10 units under the clock's plate, which ends at -120.
  Sprite& warning = Hidden(Named("RetireWarning", AddSlantedBox(top, {0, -172, 440, 84}, kRed, 14)));
  PopIn(warning);
  AddText(warning, {-196, 0, 280}, kTextHurry, kHeading.Left());
  // The countdown is a label apart from the text beside it, so that its own tween can make it jump
  // without moving the words.
  hud.retireLabel = AddText(warning, {150, 0}, "", kTitle.Scaled(1.2f));
  hud.retireLabel->GetNode().Add<ScaleTween>(Vec3(1.6f), Vec3(1), 0.25f);
  hud.retireWarning = warning.GetNode();

  hud.arrivalBanner = AddCallout(parent, "ArrivalBanner", {0, -390, 900, 160}, kLime);
  AddText(*hud.arrivalBanner, {0, 0, 560}, kTextFinish, kTitle.Scaled(2).In(kInk));
  // A flag at either end of the banner; the left one is mirrored, so that the two face each
  // other's opposite way.
  for (float side : {-1.0f, 1.0f}) {
    AddImage(*hud.arrivalBanner, {side * 360, 0, 130}, "icon:flag-checkered", kInk).mirrorX = side < 0;
  }
}

Node& AddFullScreen(Node& parent, std::string name) {
  return AddGroup(parent, std::move(name)).Add<Stretch>().GetNode();
}

}  // namespace

// Makes the icon on a node that the caller supplies. The short growth of 0.1 seconds has to be
// over before quick inputs add the next one.
void BuildSkillInputIcon(Node& icon) {
  icon.Add<Sprite>("Icon_SkillInput", Vec2(128));
  icon.Add<ScaleTween>(Vec3(0.4f), Vec3(1), 0.1f).Easing(Ease::Linear);
}

// Puts PlayerUI on the panel and lets each helper store its widgets in it. The racing panel and
// the results are siblings, so that one can be hidden without the other.
void BuildRaceHud(Node& panel) {
  panel.Add<Widget>();
  panel.Add<Stretch>();
  PlayerUI& hud = panel.Add<PlayerUI>();
  Node& racing = AddFullScreen(panel, "PlayPanel");
  // The panel fades in each time that it is shown, not only at the start of the race.
  racing.Add<AlphaTween>(0, 1, 0.3f).PlayOnEveryShow();
  hud.playUPanel = racing;
  hud.boostEff = AddSpeedLines(racing);

  // The rank belongs to the racing panel and not to the controls, so it stays on the picture when
  // the controls are hidden.
  AddRank(AddEdge(racing, edge::kTopLeft), hud);

  hud.controls = AddFullScreen(racing, "Controls");
  AddSpeedAndHealth(AddEdge(*hud.controls, edge::kTopLeft), hud);
  // Shared by the clock and, further down, by the retire warning, which is placed under it.
  Node& top = AddEdge(*hud.controls, edge::kTop);
  AddClock(top, hud);
  Node& topRight = AddEdge(*hud.controls, edge::kTopRight);
  hud.minimapUI = AddMinimap(topRight);
  // Whether the pause button shows is decided once, while the HUD is built: it stays away until
  // all tutorials are finished.
  Named("Button_ESC",
        AddIconButton(topRight, {-88, -88}, "icon:pause", HANDLER(PlayUIManager::Instance(), Button_PopupPauseMenu)))
      .GetNode()
      .SetActive(ItemDB::Check_TutorialFinished_All());
  AddSteering(AddEdge(*hud.controls, edge::kBottomLeft), hud);
  AddActions(AddEdge(*hud.controls, edge::kBottomRight), hud);
  AddTrickFeedback(*hud.controls, hud);
  AddConsumableNotices(*hud.controls, hud);
  AddFinishNotices(racing, top, hud);

  Node& results = Hidden(AddFullScreen(panel, "ResultUI"));
  // The group itself has no ResultUI; BuildRaceResults has to add it before the next line can
  // fetch it.
  BuildRaceResults(results);
  hud.resultUIPanel = results.Get<ResultUI>();
}

}  // namespace content
