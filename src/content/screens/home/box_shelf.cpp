// The boxes on the stand in the street, the marks over them, and the HUD beside them.
#include <fmt/core.h>

#include "content/models/reward_box.h"
#include "content/screens/home/boxes_and_tricks.h"
#include "engine/animation/animator.h"
#include "engine/ui/world.h"
#include "game/home/boxes/random_box_hud.h"
#include "game/home/boxes/random_box_obj.h"
#include "game/home/home_scene.h"

namespace content {
namespace {

using namespace theme;

// Puts a reward box on every slot of the house's shelf and builds the HUD that unlocks, opens or
// speeds up a box. A box stands in the 3D house while its marks belong to the screen, so the marks
// follow it from frame to frame. Handles to the parts go to RandomBoxObj and RandomBoxHUD, which
// switch between alternatives laid over one another. The scene receives the boxes in slot order,
// and the HUD as one of its popups.
constexpr int kTextOpen = 60001027, kTextFree = 60001026;
constexpr int kTextUnlock = 60017000, kTextReady = 60017001, kTextMinutesOff = 60017002;
constexpr float kShelfScale = 0.5f;

// "Ready" is a condition set by name on the animator. The box hops for as long as it holds and
// returns to "Still" when it is cleared.
StateMachine ShelfMachine() {
  StateMachine machine;
  machine.Add("Still").To("Hop").If("Ready");
  machine.Add("Hop", "box_hop").To("Still").IfNot("Ready");
  return machine;
}

// The clock, the lock and the "Ready" plate are built at nearly the same place, so showing two at
// once would make them overlap. The group starts hidden, like the box it belongs to.
void AddMarks(Node& allMarks, RandomBoxObj& box) {
  Node& marks = Hidden(AddGroup(allMarks, "BoxMarks"));
  marks.Add<FollowTarget>(&box.GetNode());
  box.marks = marks;
  box.presentedMark = Hidden(AddOutline(marks, {0, 28, 108, 116}, kWhite, 18)).GetNode();

  constexpr Spot kPlate{0, -14, 96, 30};
  constexpr TextStyle kSmall = kCaption.Scaled(0.76f).In(kWhite);
  box.clokObj = Named("Clock", AddBox(marks, kPlate, kInk.WithAlpha(0.88f), 10)).GetNode();
  box.clockText = AddText(*box.clokObj, {0, 0, kPlate.width - 6}, "", kSmall);
  box.LockObj = Named("Lock", AddImage(marks, {0, -8, 46}, "Disc", kInk.WithAlpha(0.78f))).GetNode();
  AddImage(*box.LockObj, {0, 1, 30}, "Lock");
  box.openObj = Named("Ready", AddBox(marks, kPlate, kLime, 10)).GetNode();
  AddText(*box.openObj, {0, 0, kPlate.width - 8}, kTextOpen, kSmall.In(kInk));

  const auto addArrow = [&marks](std::string name) -> Node& {
    Node& arrow = Hidden(AddGroup(marks, std::move(name), {0, 66}));
    arrow.SetLocalScale(Vec3(0.5f));
    AddPointer(arrow, {});
    return arrow;
  };
  box.canUnlockArrow = addArrow("BoxArrow");
  box.tutorialTimeArrow = addArrow("TimeArrow");
}

void AddShelf(Node& screen, HomeScene& home) {
  std::array<BoxSkin, kRewardBoxGrades> skins;
  // Grades count from 1 and the array from 0, so skins[0] holds grade 1. The meshes are made once
  // here, ahead of the slot loop, and not again for each box.
  for (int grade = 1; BoxSkin & skin : skins) {
    skin = {ShareMesh(RewardBoxBody(grade).ToMesh()), ShareMesh(RewardBoxLid(grade).ToMesh()), BoxGlow(grade)};
    ++grade;
  }

  // Behind the rest of the screen, and only on the street, once the house has nearly turned there.
  Node& allMarks = AddGroup(screen, "ShelfMarks");
  allMarks.SetSiblingIndex(0);
  allMarks.Add<AlphaTween>(0, 1, 0.2f).After(0.4f).PlayOnEveryShow();
  home.onRoomShown.Connect(allMarks,
                           [&allMarks](HOME_ROOM room) { allMarks.SetActive(room == HOME_ROOM::STREET_ROOM); });

  for (int i = 0; i < RandomBoxContainer::kSlotCount; ++i) {
    // The result of the search is used at once, so the house model must hold a node for every
    // slot, from "BoxSlot0" up to kSlotCount - 1.
    Node& place = Hidden(home.obj_Home->FindDescendant(fmt::format("BoxSlot{}", i))->AddChild(fmt::format("Box{}", i)));
    place.SetLocalScale(Vec3(kShelfScale));
    RandomBoxObj& box = place.Add<RandomBoxObj>();
    place.Add<Pickable>(kUp * 0.35f, Vec3(1.2f, 1.1f, 0.9f)).OnClick(HANDLER(box, Click_BoxEvent));
    box.meshRenderer = AddBoxModel(place.AddChild("Chest"));
    box.boxMaterials = skins;
    box.animator = place.Add<Animator>(ShelfMachine());
    AddMarks(allMarks, box);
    // Pushed in the order of the loop, so a box's place in this list matches its slot number.
    home.activeRandomBoxObjs.push_back(box);
  }
}

void AddSkipButtons(Node& window, RandomBoxHUD& hud, float y) {
  // Two buttons 300 wide at -158 and 158 leave a gap of 16 and span 616 together, the width of the
  // single button they replace.
  const Spot gems{-158, y, 300, 100}, video{158, y, 300, 100};
  hud.skipButtons = AddGroup(window, "SkipButtons");
  Node& group = *hud.skipButtons;
  Button& gemSkip = AddButton(group, gems, "0", HANDLER(hud, Button_GemSkip), kAccent, "Gem");
  hud.gemSkipObj = gemSkip.GetNode();
  hud.gemCostLabel = LabelOf(gemSkip);
  // Takes the same spot as the gem button, so the HUD has to show one or the other.
  hud.tutoOpenObj = AddButton(group, gems, kTextFree, HANDLER(hud, Button_TutorialOpen)).GetNode();
  AddButton(group, video, {kTextMinutesOff, RandomBoxHUD::kVideoSkipMinutes}, HANDLER(hud, Button_ADSkip), kSecondary,
            "Video");
  // Added after the video button and at its exact spot, so it lies over it.
  hud.adBlock = Named("VideoBlock", AddBlock(group, video));
  hud.adSkipLabel = AddText(group, {video.x, y + 72, video.width}, "", kCaption.Scaled(0.86f));
}

void AddBoxHud(Node& screen, HomeScene& home) {
  // It has no cover: the street stays in reach, and every other popup lies over it.
  Node& root = Hidden(AddGroup(AddGroup(screen, "BesideShelf", {240, -116}), "RandomBoxHUD"));
  root.Add<Panel>().order = kPopupOrder - 1;
  RandomBoxHUD& hud = root.Add<RandomBoxHUD>();
  Node& window = Named("Window", AddPanel(root, {0, -20, 680, 350}));
  SlideIn(window, {-50, 0});

  AddShine(window, {-215, 84, 300}, kAmber.WithAlpha(0.5f));
  hud.boxSprite = AddImage(window, {-215, 92, 210}, "");
  hud.boxName = AddText(window, {-90, 116, 320}, "", kHeading.Left());
  hud.timeObj = AddGroup(window, "TimeLeft", {-90, 50});
  AddImage(*hud.timeObj, {22, 0, 46}, "icon:timer-sand", kAmber);
  hud.boxLeftTime = AddText(*hud.timeObj, {54, 0, 300}, "", kTitle.Scaled(0.85f).In(kAmber).Left());
  hud.readyObj = AddText(window, {-90, 50, 380}, kTextReady, kTitle.Scaled(0.85f).In(kLime).Left()).GetNode();
  hud.closeButton = AddIconButton(window, {284, 120, 72}, "Close", HANDLER(hud, Button_Close));

  constexpr Spot kButton{0, -100, 616, 100};
  // This button, the open button and the pair of skip buttons share one row. Which of them shows
  // depends on the state of the box, and the guard added after them covers the same row.
  hud.unlockButton = AddButton(window, kButton, kTextUnlock, HANDLER(hud, Button_UnLock)).GetNode();
  hud.openboxButton = AddButton(window, kButton, kTextOpen, HANDLER(hud, OpenBox)).GetNode();
  AddSkipButtons(window, hud, kButton.y);
  hud.tapGuard = AddTapGuard(window, kButton);
  hud.tutoUnlockArrow = AddPointerAt(window, *hud.unlockButton);

  home.randomBoxHUDPopup = hud;
  home.Set_Popup(HomePopup::BoxHUD, root, HANDLER(hud, Button_Close));
}

}  // namespace

// Indexes the table without a check, so the grade must be in range: grade 3 reads kGlows[2], which
// is kAmber.
Color BoxGlow(int grade) {
  constexpr Color kGlows[kRewardBoxGrades] = {kOrange, Rgb(0xA9C8FF), kAmber, kPink, Rgb(0x4FE3FF)};
  return kGlows[grade - 1];
}

// The lid is a child placed at the hinge, so turning that node swings the lid about the hinge and
// not about the middle of the box.
BoxModel AddBoxModel(Node& box) {
  return {box.Add<MeshRenderer>(), box.AddChild("Lid", kRewardBoxHinge).Add<MeshRenderer>()};
}

void AddBoxShelf(Node& screen, HomeScene& home) {
  AddShelf(screen, home);
  AddBoxHud(screen, home);
}

}  // namespace content
