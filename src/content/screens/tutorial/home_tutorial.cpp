// The tour of the home, its step in the inventory, and the tips of the race set-up.
#include "content/screens/tutorial/tutor.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/scene/scenes.h"
#include "engine/ui/world.h"
#include "game/home/boxes/random_box_obj.h"
#include "game/home/boxes/random_box_popup.h"
#include "game/home/home_scene.h"
#include "game/home/popups/level_up_popup.h"
#include "game/home/skills/skill_popup.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/tutorial/home_steps.h"

namespace content {
namespace {

using namespace tutor;
using namespace game::Tutorial;
using Element = TutorialHomeManager::Element;
using enum TutorialHomeManager::Element;

// These keys are stored in a step or handed to a reminder. The first three go through AddTaskStage
// into the step's texKey.
constexpr int kTextOffice = 60002356, kTextGym = 60002357, kTextHomeRoom = 60002358;
constexpr int kTextSwipe = 60020004, kTextBothTasks = 60020005, kTextFollowMe = 60020006, kTextTrickPoints = 60020007;
constexpr int kTextMarkedButton = 60020008, kTextHelmet = 60020009;
// Measured from the top edge to the plate's middle. AddReminder's plate is 112 high, so it covers
// 144 to 256 below the edge.
constexpr float kReminderBelow = 200;
// Bubbles that leave the rider in view.
constexpr float kLowY = -300, kAboveCardsY = -70;

// Makes a hidden step and files its node under the element. Chain and the lines that read
// manager.tutorials depend on that entry, so a step must be added before anything refers to it.
template <class Step>
Step& AddElement(TutorialHomeManager& manager, Element element, std::string name) {
  Step& step = AddStep<Step>(manager, std::move(name));
  manager.tutorials[element] = step.GetNode();
  return step;
}

// The streak is 600 wide and fades out towards the right, with the arrow at its left end, so it
// reads as a swipe to the left.
void AddSwipingFinger(Node& parent) {
  constexpr float kReach = 300, kY = -120;
  Sprite& streak = AddBox(parent, {0, kY, 2 * kReach, 26}, kLime, 13);
  streak.rightShade = kWhite.WithAlpha(0);
  AddImage(parent, {-kReach, kY, 110}, "ArrowLeft", kLime);
  Node& finger = AddFinger(parent, {});
  // The finger runs from x = 300 to 60 - 300 = -240, which stops it 60 short of the arrow's
  // middle. Restart takes it back to the right at once. A ping-pong would also show the opposite
  // swipe.
  finger.Add<PositionTween>(Vec3(kReach, kY, 0), Vec3(60 - kReach, kY, 0), 1.2f)
      .Easing(Ease::InOutSine)
      .Loop(Looping::Restart);
}

// The step hears both the press and the release of one area that is as large as the cover. The
// right arrow key works that same area, which is why the reminder shows its picture.
void AddSwipePractice(TutorialHomeManager& manager) {
  auto& step = AddElement<HomeSceneStreet03>(manager, kSwipePractice, "SwipePractice");
  const Vec2 whole = AddCover(step, kClear).size;
  // Finger, streak and reminder share this group, so the step can switch the whole hint through
  // one handle.
  step.fingerEff = AddGroup(step, "Hint");
  step.fingerEff->Add<Stretch>();
  AddSwipingFinger(*step.fingerEff);
  // "Plate" is the name that AddReminder gives its inner node. The result is used without a check,
  // so the two names have to stay the same.
  AddKey(*AddReminder(*step.fingerEff, kTextSwipe, kReminderBelow).FindChild("Plate"), {320, 0}, "ArrowRight");
  Button& area = Named("SwipeArea", AddTapArea(step, {0, 0, whole.x, whole.y}, {}));
  area.OnPress(HANDLER(step, Event_Press)).OnRelease(HANDLER(step, Event_Release)).key = Key::Right;
  step.disableEventCollider = area;
}

// Finds the room's active button at the given place, counted from 0. With buttons off, on, on,
// place 1 gives the third.
Node* FindTaskCard(HOME_ROOM room, int place) {
  for (const auto& button : HomeScene::Instance()->Get_HomeMenuBTs(room)) {
    // The order of the test matters: an inactive button ends it before place is lowered, so it
    // does not use up a place.
    if (button->GetNode().IsActiveSelf() && place-- == 0) return &button->GetNode();
  }
  // With fewer active cards than asked for there is no target yet. Pin::Arrange accepts null and
  // asks again on its next pass.
  return nullptr;
}

// Fills a step for one room: its task cards are lit during the speech, and a reminder lies ready
// but hidden. The speech is returned so that a caller can light more, as AddRooms does with the
// energy display.
Speech AddTaskStage(HomeSceneStreet04& step, HOME_ROOM room, int textId, int keyWhenDone, Pose pose) {
  step.taskRoom = room;
  step.texKey = textId;
  step.tutorialVersion = keyWhenDone;
  const Speech speech = AddStepSpeech(step, {pose, kAboveCardsY, 0.35f});
  step.disableObj = speech.root;
  step.reminderObj = Hidden(AddReminder(step, kTextBothTasks, kReminderBelow));
  // Room and place are captured by value, because the search runs long after this loop has ended.
  for (const int place : {0, 1}) AddSpotlight(speech, [room, place] { return FindTaskCard(room, place); });
  return speech;
}

// A step between two rooms. The clear cover lies over the screen and the finger shows the swipe,
// but there is no tap area as in AddSwipePractice. The turns share one node name, so tell them
// apart by their element.
void AddTurn(TutorialHomeManager& manager, Element element) {
  auto& step = AddElement<HomeSceneStreer12>(manager, element, "NextRoom");
  AddCover(step, kClear);
  AddReminder(step, kTextFollowMe, kReminderBelow);
  AddSwipingFinger(step.GetNode());
}

void AddRooms(TutorialHomeManager& manager, HomeScene& home) {
  AddStepSpeech(AddElement<HomeSceneStreet01>(manager, kWelcome, "Welcome"), {Pose::Waving, kLowY, 0.2f});
  AddStepSpeech(AddElement<HomeSceneStreet02>(manager, kSwipeSpeech, "SwipeSpeech"), {Pose::Pointing, kLowY, 0.2f});
  AddSwipePractice(manager);

  auto& office = AddElement<HomeSceneStreet04>(manager, kOffice, "OfficeStage");
  // The label's parent is read now and kept, unlike the cards, which are looked up later. The
  // home's actionLabel must therefore exist before the tour is built.
  AddSpotlight(AddTaskStage(office, HOME_ROOM::OFFICE_ROOM, kTextOffice, 4, Pose::Explaining),
               [energy = home.actionLabel->GetNode().Parent()] { return energy; });
  AddTurn(manager, kToGym);
  auto& gym = AddElement<HomeSceneStreet04>(manager, kGym, "GymStage");
  AddTaskStage(gym, HOME_ROOM::GYM_ROOM, kTextGym, 5, Pose::ThumbsUp);
  AddTurn(manager, kToHomeRoom);
  auto& rest = AddElement<HomeSceneStreet05>(manager, kHomeRoom, "HomeRoomStage");
  AddTaskStage(rest, HOME_ROOM::HOME_ROOM, kTextHomeRoom, 6, Pose::Pointing);
  rest.levelUpPopup = home.levelUpPopup->GetNode();
  AddTurn(manager, kToStreet);
}

// A step without a speech: it carries the type of the button to point at and one line of text.
void AddPointerStep(TutorialHomeManager& manager, Element element, std::string name, int buttonType, int textId) {
  auto& step = AddElement<HomeSceneStreet06>(manager, element, std::move(name));
  step.arrowBtType = buttonType;
  AddReminder(step, textId, kReminderBelow);
}

// Builds the steps on the street. The tricks speech and the race speech are also handed to the
// skill popup, which carries the tour from one to the other.
void AddStreet(TutorialHomeManager& manager, Node& root, HomeScene& home) {
  AddPointerStep(manager, kTricksPointer, "TricksPointer", HOME_BT_TYPE::STREET_CUSTOM_SKILL, kTextTrickPoints);
  auto& tricks = AddElement<HomeSceneStreet07Skill>(manager, kTricksSpeech, "TricksSpeech");
  AddSpotlight(AddStepSpeech(tricks, {Pose::Explaining, kLowY}), [&home] {
    // The difference of the two type keys is the index in the list, so SKILL_01 itself would be 0.
    // The list is read when the spotlight needs its target, and `home` is held by reference until
    // then.
    return &home.skillPopup->skillBtnList[SkillPopup::kTutorialSkill - TYPE_KEY::SKILL_01]->GetNode();
  });
  // Reads an entry that the pointer step above has filed, so that step has to be added first.
  tricks.prevDisable = manager.tutorials[kTricksPointer];
  tricks.skillPopup = home.skillPopup;
  home.skillPopup->skillTutoDesc = tricks.GetNode();

  auto& race = AddElement<HomeSceneStreet08>(manager, kRaceSpeech, "RaceSpeech");
  AddSpotlight(AddStepSpeech(race, {Pose::Cheering, kAboveCardsY, 0.3f}), []() -> Node* {
    // When the home opens at this step, it has not made its buttons yet.
    const Node* button = FindNode("Button_Race");
    // "Card" is the name that AddCard gives a button's face. Lighting the face leaves the rest of
    // the button's node dimmed.
    return button ? button->FindDescendant("Card") : nullptr;
  });
  home.skillPopup->nextTutorial = manager.tutorials[kRaceSpeech];
  AddPointerStep(manager, kRacePointer, "RacePointer", HOME_BT_TYPE::STREET_RACE, kTextMarkedButton);

  auto& box = AddElement<HomeSceneStreet09>(manager, kBoxSpeech, "BoxSpeech");
  AddStepSpeech(box, {Pose::ThumbsUp, kLowY, 0.2f});
  for (const auto& slot : home.activeRandomBoxObjs) {
    for (const auto& arrow : {slot->canUnlockArrow, slot->tutorialTimeArrow}) arrow->SetLocalScale(Vec3(1));
  }
  box.eventSystem = root.GetInTree<CameraPicking>();
  // No Chain leads on from the box speech. When the box popup closes during the tutorial, this
  // signal makes the manager look again at where the tour stands.
  home.randomBoxPopup->onClosedInTutorial.Connect(manager, &TutorialHomeManager::Refresh_HomeTutorial);

  AddPointerStep(manager, kInventoryPointer, "InventoryPointer", HOME_BT_TYPE::STREET_REINFORCE, kTextHelmet);
  auto& farewell = AddElement<HomeSceneStreet11>(manager, kFarewell, "Farewell");
  AddStepSpeech(farewell, {Pose::Waving, kLowY, 0.2f});
  farewell.tutorialHomeManager = manager;
}

// Links each element to the one after it, and leaves the last one's link alone. {kRaceSpeech,
// kRacePointer} makes a single link. The elements must have been filed by AddElement, since their
// nodes are used without a check.
void Chain(TutorialHomeManager& manager, std::initializer_list<Element> elements) {
  TutorialStep* before = nullptr;
  for (const Element element : elements) {
    if (before) before->nextTutorialElement = manager.tutorials[element];
    before = manager.tutorials[element]->Get<TutorialStep>();
  }
}

// Makes a full-screen speech small enough for a part of a popup. The stage is scaled before the
// tree is visited, because the sizes below are worked out from the resulting scale.
Node& FitTip(SpeechStep& step, Spot spot) {
  constexpr float kScale = 0.72f;
  const Speech speech = AddStepSpeech(step, {Pose::Explaining, 110});
  speech.stage.SetLocalScale(Vec3(kScale));
  speech.root.SetLocalPosition(spot.Position());
  speech.root.VisitTree(Search::IncludeInactive, [&](Node& node) {
    // It stays within its popup, and its covers within the spot.
    if (auto* panel = node.Get<Panel>()) panel->order.reset();
    // Dividing by the scale cancels it: for a spot 720 wide, an area on the stage at 0.72 becomes
    // 1000 wide in its own units. Only x is used, so the scale must be the same both ways.
    if (node.Get<TouchArea>()) node.Get<Widget>()->size = Vec2(spot.width, spot.height) / node.WorldScale().x;
  });
  return step.GetNode();
}

}  // namespace

void AddHomeTutorial(Node& root, Node& screen, HomeScene& home, const std::vector<Button*>& sideButtons) {
  if (ItemDB::Check_TutorialFinished_All()) return;
  auto& manager = AddStep<TutorialHomeManager>(screen, "HomeTutorial");
  manager.sideButtons.assign(sideButtons.begin(), sideButtons.end());
  home.onTutorialDue.Connect(manager, &TutorialHomeManager::Init_HomeTutorial);
  AddRooms(manager, home);
  AddStreet(manager, root, home);
  // The first chain stops at the tricks pointer and the second starts at the race speech. Between
  // them the skill popup leads, through skillTutoDesc and nextTutorial.
  Chain(manager, {kWelcome, kSwipeSpeech, kSwipePractice, kOffice, kToGym, kGym, kToHomeRoom, kHomeRoom, kToStreet,
                  kTricksPointer});
  Chain(manager, {kRaceSpeech, kRacePointer});
}

// AddStep hides what it makes, so the step is switched on here. Whether it is seen then rests with
// the inventoryTutorial node above it.
void AddInventoryTutorial(InventoryUIManager& inventory) {
  auto& step = AddStep<HomeSceneStreet10>(*inventory.inventoryTutorial, "GearSpeech");
  AddStepSpeech(step, {Pose::Explaining, 200, 0.4f});
  step.inventoryUIManager = inventory;
  step.GetNode().SetActive(true);
}

Node& AddFreeRaceTip(NodeRef parent, Spot spot) {
  return FitTip(AddStep<HomeSceneStreet13>(parent, "FirstHint"), spot);
}

Node& AddGrandPrixTip(NodeRef parent, Spot spot, Node& ladderView) {
  auto& step = AddStep<HomeSceneStreet14>(parent, "FirstHint");
  step.worldBossUI = ladderView;
  return FitTip(step, spot);
}

}  // namespace content
