// What stays on the home's screen in every room. It keeps to the edges: the middle belongs to the house.
#include "content/screens/home/home_parts.h"
#include "content/screens/home/shop_view.h"
#include "game/home/portrait.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextFreeBox = 60002314, kTextGymRule = 60013000;
// The pitch exceeds the width by 20, which is the gap between neighbouring counters; change the
// two together.
constexpr float kMargin = 32, kCounterWidth = 310, kCounterPitch = 330, kCounterY = -62;

// The tap area starts with no handler because its handler belongs to the HomePortrait, which is
// added to the button's own node. So home.portrait has to be assigned before OnClick, and before
// AddPortraitPlate fills that portrait's fields.
void AddPortrait(Node& topLeft, HomeScene& home) {
  Button& button = Named("", AddTapArea(topLeft, {kMargin + 250, -98, 500, 150}, {}));
  button.pressedScale = 0.97f;
  home.portrait = button.GetNode().Add<HomePortrait>();
  button.OnClick(HANDLER(home.portrait, Button_PortraitPopup));
  AddPortraitPlate(button, *home.portrait);
}

void AddCounters(Node& topRight, HomeScene& home) {
  // Place 0 is the rightmost, and higher places go left. The centre for place 1 is -32 - 155 - 330
  // = -517.
  const auto spotOf = [](int place) {
    return Spot{-kMargin - kCounterWidth / 2 - kCounterPitch * place, kCounterY, kCounterWidth, 68};
  };
  home.cashLabel = AddCounter(topRight, spotOf(0), "Gem", HANDLER(home, Button_ShortGem));
  home.goldLabel = AddCounter(topRight, spotOf(1), "Gold", HANDLER(home, Button_ShortGold));
  // It is 20 wider than the others and its centre is 10 further left, so the right edge stays at
  // -692 and the extra width goes to the left. The gap to the gold counter remains 20.
  const Spot energy{spotOf(2).x - 10, kCounterY, kCounterWidth + 20, 68};
  home.actionLabel = Named("Energy", AddCounter(topRight, energy, "ActionPoint"));
  home.actionTimerLabel = Named(
      "EnergyTimer", AddText(topRight, {energy.x - 86, kCounterY, 90}, "", kCaption.Scaled(1.1f).In(kSky).Left()));

  // The effect starts below the energy counter, sinks by 70 and fades over the same 0.9 seconds.
  // The cubic easing keeps it readable for longer: halfway through, its alpha is still about 0.88.
  const Vec3 from{energy.x - 20, -116, 0};
  TextLabel& effect = Hidden(Named("EnergyEffect", AddText(topRight, {from.x, from.y}, "", kTitle.Outlined())));
  effect.GetNode().Add<PositionTween>(from, from - kUp * 70.0f, 0.9f);
  effect.GetNode().Add<AlphaTween>(1, 0, 0.9f).Easing(Ease::InCubic);
  home.actionPointEffect = effect;
}

void AddSmallButtons(Node& topRight, HomeScene& home) {
  constexpr ButtonLook kQuiet{kCard, kWhite}, kPass{kAmber, kInk};
  float x = -kMargin - 44;
  // Each call takes the current x and then moves it 100 to the left, so the order of the calls is
  // the order on screen from right to left: -76, -176, -276 and so on.
  const auto add = [&](std::string_view icon, Handler onClick, ButtonLook look) -> Button& {
    return AddIconButton(topRight, {std::exchange(x, x - 100), -162, 80}, icon, std::move(onClick), {}, look);
  };
  home.characterSelectButton = add("icon:account-switch", HANDLER(home, Button_CharacterSelect), kQuiet);
  add("icon:help", HANDLER(home, Button_Help), kQuiet);
  // A braced list is evaluated from left to right, so these three calls keep their places at -276,
  // -376 and -476. As arguments of a plain function call, their order would not be certain.
  home.gameServiceButtons = {add("icon:trophy", HANDLER(home, Button_AchievementsUI), kQuiet).GetNode(),
                             add("icon:poll", HANDLER(home, Button_LeaderboardUI), kQuiet).GetNode(),
                             add("icon:crown", HANDLER(home, Button_MonthEvent), kPass).GetNode()};
}

// Names the room that lies on its side. The left one is low enough to leave the daily quests room to drop; the right
// one, above the last card, high enough for the tutor's arrow to fit over that card.
void AddRoomArrow(HomeScene& home, PSKEY_LIST turn, Handler onClick) {
  constexpr float kHeight = 104, kLeftY = -186, kRightY = -30;
  const bool isLeft = turn == PSKEY_LIST::PSKEY_L1;
  // Multiplying by side mirrors the layout. The tap area's centre lies 88 inwards from its edge
  // and it is 176 wide, so on either side it ends exactly at the screen's edge.
  const float side = isLeft ? -1 : 1;
  Node& place = AddEdge(*home.swipeArrow, isLeft ? edge::kLeft : edge::kRight);
  Button& button = AddTapArea(place, {-side * 88, isLeft ? kLeftY : kRightY, 176, kHeight}, std::move(onClick));
  button.key = isLeft ? Key::Left : Key::Right;
  // A tab that reaches past the screen's edge.
  AddBox(button, {side * 30, 0, 220, kHeight}, kPlate, 28);
  // Icon and name stay blank until onRoomShown first fires, since they depend on the room that is
  // being shown.
  Sprite& icon = AddImage(button, {-side * 18, 15, 54}, "");
  TextLabel& name = AddText(button, {-side * 18, -30, 112, 36}, "", kCaption.In(kWhite));
  Node& arrow = AddImage(button, {0, 0, 40}, isLeft ? "ArrowLeft" : "ArrowRight").GetNode();
  arrow.Add<PositionTween>(kRight * (side * 54), kRight * (side * 64), 0.7f)
      .Easing(Ease::InOutSine)
      .Loop(Looping::PingPong);
  // The captured icon and name refer to the widgets themselves, not to locals of this function, so
  // they must live as long as the connection. The turn is copied, because the parameter is gone by
  // the time a room is shown.
  home.onRoomShown.Connect(button, [&icon, &name, turn](HOME_ROOM room) {
    const RoomLook next = LookOf(HomeScene::Get_NeighbourRoom(room, turn));
    icon.SetSprite(next.icon);
    icon.color = next.color;
    name.Set_TextKey(next.name);
  });
  home.roomArrows.push_back(button);
}

// The group has to be stored in home.swipeArrow first, because AddRoomArrow hangs its buttons
// under it. Calling it for the left side first makes the left arrow the first entry in
// home.roomArrows.
void AddRoomArrows(Node& screen, HomeScene& home) {
  home.swipeArrow = AddGroup(screen, "SwipeArrow");
  home.swipeArrow->Add<Stretch>();
  home.swipeArrow->Add<AlphaTween>(0, 1, 0.3f).PlayOnEveryShow();
  AddRoomArrow(home, PSKEY_LIST::PSKEY_L1, HANDLER(home, Button_RoomLeft));
  AddRoomArrow(home, PSKEY_LIST::PSKEY_R1, HANDLER(home, Button_RoomRight));
}

// Above the training cards, with room between for the tutor's arrows, and left of the room arrow.
void AddGymLabel(Node& bottomRight, HomeScene& home) {
  // The right edge is at -472 + 265 = -207, which leaves 31 to the room arrow, whose tap area
  // reaches 176 in from the screen's edge.
  Sprite& label = Hidden(Named("GymLabel", AddSlantedBox(bottomRight, {-kMargin - 440, 476, 530, 48}, kPlate, 10)));
  AddImage(label, {-232, 0, 24}, "Icon_Gym_Fill");
  AddText(label, {16, 0, 460}, kTextGymRule, kCaption.In(kWhite).Scaled(0.9f));
  PopIn(label);
  home.gymLabelPopup = label.GetNode();
}

// RandomBoxGemGage, RandomBoxSlotImg and BoxFlyAni are filled in the same order, so one index
// means the same kind of box in all three. AddHomeShop later looks up the claim buttons and the
// gem bonus made here to give them their handlers, so this must run before it.
void AddFreeBoxSlot(Node& bottomLeft, HomeScene& home) {
  Sprite& slot = Named("FreeBox", AddBox(bottomLeft, {kMargin + 200, kMargin + 68, 400, 136}, kPlate, 24));
  constexpr Spot kBox{-124, 6, 136, 136};
  AddText(slot, {-44, 38, 226}, kTextFreeBox, kCaption.In(kWhite).Left());
  home.RandomBoxSlotTimeLbl = AddText(slot, {-44, 2}, "", kCaption.Left());
  for (int i = 0; i < HomeScene::kFreeBoxKinds; ++i) {
    // The filled icon lies on top of the empty one, and only the filled one is stored. Hiding it
    // uncovers the empty pip, and the row keeps its width.
    Sprite& pip = AddImage(slot, {-31 + i * 32.0f, -38, 26}, "Icon_Gym_Empty");
    home.RandomBoxGemGage.push_back(AddImage(pip, {0, 0, 26}, "Icon_Gym_Fill").GetNode());
  }
  AddImage(slot, {150, -32, 48}, "Gem", kMuted.WithAlpha(0.6f));
  AddImage(slot, {kBox.x, 0, 104}, TableManager::Get_BoxSprite(0), kMuted.WithAlpha(0.4f));

  home.RandomBoxOpenImg = AddGroup(slot, "OnShow", kBox);
  AddShine(*home.RandomBoxOpenImg, {0, 0, 220});
  PopIn(*home.RandomBoxOpenImg);
  for (int i = 0; i < HomeScene::kFreeBoxKinds; ++i) {
    // Counting up from the bronze key relies on the keys of the box kinds being consecutive.
    const std::string sprite = TableManager::Get_BoxSprite(TYPE_KEY::ITEM_RANDOMBOX_BRONZE + i);
    // The claims lie exactly on top of each other, so showing several at once would let one cover
    // the rest.
    Button& claim = AddTapArea(*home.RandomBoxOpenImg, {0, 0, kBox.width, kBox.height}, {});
    Pulse(AddImage(claim, {0, 0, kBox.width}, sprite));
    AddImage(claim, {44, -44, 52}, "Video");
    // The index picks a letter, so i = 2 gives "Button_FlyBox_C". There are five letters, which
    // limits kFreeBoxKinds to five.
    home.RandomBoxSlotImg.push_back(Named(std::string("Button_FlyBox_") + "ABCDE"[i], claim).GetNode());

    // The flying box is a child of the slot and not of the claim, so it can still be seen after
    // its claim or the whole open group is hidden. Showing the node is enough to replay both
    // tweens.
    Node& flight = Hidden(Named("BoxFlight", AddImage(slot, kBox, sprite))).GetNode();
    flight.Add<PositionTween>(kBox.Position(), Vec3(500, 500, 0), 0.6f).Easing(Ease::InQuad).PlayOnEveryShow();
    flight.Add<AlphaTween>(1, 0, 0.6f).Easing(Ease::InCubic).PlayOnEveryShow();
    home.BoxFlyAni.push_back(flight);
  }
  Button& bonus = Hidden(Named("GemBonus", AddIconButton(slot, {170, -16}, "Gem", {}, {}, kPrimary)));
  Pulse(bonus);
  home.RandomBoxGemOpen = bonus.GetNode();
}

// The red disc is 6 smaller than the one behind it, which leaves a rim 3 wide. The tween goes out
// through the pulse parameter, so that the owner can control it while the node is returned.
Node& AddMarker(NodeRef parent, Spot spot, std::string_view icon, Handle<WidgetTween>& pulse) {
  Sprite& marker = AddImage(parent, spot, "Disc");
  AddImage(marker, {0, 0, spot.width - 6}, "Disc", kRed).bottomShade = kWhite.Shaded(0.82f);
  AddImage(marker, {0, 0, spot.width * 0.58f}, icon);
  pulse = Pulse(marker);
  return marker.GetNode();
}

}  // namespace

// Texts and pictures are left blank for the portrait to fill through the fields set here. The
// frame is added after the plate and covers the plate's left end, from -148 to -102, so the texts
// start to the right of that.
void AddPortraitPlate(NodeRef parent, RiderPortrait& portrait) {
  Sprite& plate = AddSlantedBox(parent, {52, 14, 400, 112}, kPlate, 16);
  portrait.characterName = AddText(plate, {-132, 22, 240}, "", kHeading.Left());
  portrait.playerBadge = AddImage(plate, {156, 14, 72}, "");
  portrait.lvLabel = AddText(plate, {-136, -28, 104}, "", kNumber.Scaled(0.8f).In(kAmber).Left());
  portrait.expSlider = AddGauge(plate, {42, -28, 150, 22}, kGreen);
  portrait.expSlider->GetNode().Get<Sprite>()->color = kSteel;

  AddShadow(parent, {-176, 0, 136, 136}, 16);
  Sprite& frame = AddBox(parent, {-176, 0, 148, 148}, kWhite, 26);
  AddBox(frame, {0, 0, 138, 138}, kSky, 22).bottomShade = kSteel;
  portrait.characterSprite = AddImage(frame, {0, 0, 136}, "");
  portrait.newMail = Named("NewMail", AddMarker(frame, {66, -62, 50}, "icon:email", portrait.mailTween));
  portrait.newAchievement =
      Named("NewAchievement", AddMarker(frame, {12, -68, 50}, "icon:trophy", portrait.achievementTween));
}

void AddHomeHud(Node& screen, HomeScene& home) {
  AddRoomArrows(screen, home);
  Node &topLeft = AddEdge(screen, edge::kTopLeft), &topRight = AddEdge(screen, edge::kTopRight);
  AddPortrait(topLeft, home);
  AddQuestPanel(AddGroup(topLeft, "QuestSlot", {kMargin + kQuestPanelWidth / 2, -220}), home);
  AddCounters(topRight, home);
  AddSmallButtons(topRight, home);
  AddFreeBoxSlot(AddEdge(screen, edge::kBottomLeft), home);
  AddGymLabel(AddEdge(screen, edge::kBottomRight), home);
}

}  // namespace content
