// The popups for refills and for a new level.
#include "content/screens/dimmed_layer.h"
#include "content/screens/home/home_parts.h"
#include "game/home/popups/level_up_popup.h"
#include "game/home/popups/task_refill_popup.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/home_tasks.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextLevel = 60001014, kTextLevelUp = 60001049, kTextTapToContinue = 60001050;
constexpr int kTextNotEnoughGems = 60001052, kTextWatchVideo = 60001054, kTextEnergyRule = 60012015;
constexpr int kTextRunsRule = 60013002, kTextSpendOnTricks = 60013003;

// Both offers are placed at the same spot in the body, so they overlap and are alternatives to
// each other. The rule's text sits at -212, below the well, which ends at -170.
Node& AddOffer(Node& body, std::string name, int rule) {
  Node& offer = AddGroup(body, std::move(name), {0, 134});
  AddWell(offer, {0, 0, 1000, 340});
  AddText(offer, {0, -212, 1000}, rule, kBody.Scaled(0.86f));
  return offer;
}

void AddEnergyOffer(Node& body, TaskRefillPopup& refill) {
  refill.apItem = AddOffer(body, "EnergyOffer", kTextEnergyRule);
  AddShine(*refill.apItem, {-120, 0, 380}, kSky);
  AddImage(*refill.apItem, {-120, 0, 230}, "ActionPoint");
  AddText(*refill.apItem, {30, 0}, FormatText("+{0}", RefillManager::kActionPoints), kHero.Left());
}

// The left card stands for the task before the refill and the right one for the task after it. The
// right one's count is set here already, because a refill leads to the full kRunsPerDay whatever
// was left before.
void AddTaskOffer(Node& body, TaskRefillPopup& refill) {
  refill.taskRefillItem = AddOffer(body, "TaskOffer", kTextRunsRule);
  Node& offer = *refill.taskRefillItem;
  AddShine(offer, {230, 0, 420}, kLime);
  refill.prevRefillTask = AddTaskCopy(offer, {-230, -4}, 1.2f);
  refill.nextRefillTask = AddTaskCopy(offer, {230, -4}, 1.2f);
  refill.nextRefillTask->Progress_ShowTaskCounts(TaskData::kRunsPerDay);
  AddImage(offer, {0, 0, 100}, "ArrowRight", kLime);
}

// The new level on a medal. Returns its number.
TextLabel& AddLevelMedal(Node& window) {
  AddShine(window, {0, 40, 900});
  Sprite& medal = AddImage(window, {0, 40, 420}, "LevelMedal");
  PopIn(medal);
  AddText(medal, {0, 96, 190}, kTextLevel, kHeading.Outlined());
  SlideIn(AddText(window, {0, 350, 1500}, kTextLevelUp, kHero.In(kLime)), {0, 120});
  // The number is left blank for the popup to fill. Each call builds a medal of its own, so a
  // caller must keep the returned label to reach the right one.
  return AddText(medal, {0, 10, 220}, "", kHero);
}

}  // namespace

void AddRefillPopup(Node& screen, HomeScene& home) {
  // The title starts empty and is handed to the popup as localizeLabel, since this one window
  // serves both kinds of refill.
  const Popup popup = AddPopup(screen, "TaskRefillPopup", {1080, 790}, "");
  TaskRefillPopup& refill = popup.root.Add<TaskRefillPopup>();
  popup.OnClose(HANDLER(refill, Button_Close));
  refill.localizeLabel = popup.title;
  AddEnergyOffer(popup.body, refill);
  AddTaskOffer(popup.body, refill);

  constexpr Spot kGems{-250, -196, 460, 112}, kVideo{250, -196, 460, 112};
  constexpr float kNoteY = -286;
  AddButton(popup.body, kGems, std::to_string(RefillManager::kGemPrice), HANDLER(refill, Button_SpendGem), kAccent,
            "Gem");
  // Added after the button and on the same spot, the block covers it while shown.
  refill.gemBlock = Named("GemBlock", AddBlock(popup.body, kGems));
  // This note is a child of the block and so appears and disappears with it. Its y is therefore
  // relative to the block: -286 + 196 = -90.
  AddText(*refill.gemBlock, {0, kNoteY - kGems.y, kGems.width}, kTextNotEnoughGems, kCaption.In(kRed));
  AddButton(popup.body, kVideo, kTextWatchVideo, HANDLER(refill, Button_ADShow), kPrimary, "Video");
  refill.adBlock = Named("VideoBlock", AddBlock(popup.body, kVideo));
  // This label and the countdown share one spot below the video button, so they would overprint
  // each other if both had text and were shown.
  refill.freeAdLabel = AddText(popup.body, {kVideo.x, kNoteY, kVideo.width}, "", kCaption);
  refill.countDownLabel = AddText(popup.body, {kVideo.x, kNoteY, kVideo.width}, "", kCaption.In(kAmber));

  home.taskRefillPopup = refill;
  home.Set_Popup(HomePopup::TaskRefill, popup.root, HANDLER(refill, Button_Close));
}

// Three windows share one dimmed root. Both level windows have a medal and a number of their own,
// which is why the popup gets two level labels.
void AddLevelUpPopup(Node& screen, HomeScene& home) {
  Node& root = AddDimmedLayer(screen, "LevelUpPopup", kDialogOrder, kInk.WithAlpha(0.86f));
  LevelUpPopup& popup = root.Add<LevelUpPopup>();

  Node& tutorial = AddGroup(root, "TutorialWindow");
  popup.levelLabel = AddLevelMedal(tutorial);
  AddButton(tutorial, {0, -330}, kTextOk, HANDLER(popup, Button_Close));
  popup.tutoArrowObj = AddPointer(tutorial, {-190, -330}, 90);

  Node& normal = AddGroup(root, "LevelWindow");
  popup.levelLabel2 = AddLevelMedal(normal);
  popup.touchTxt = AddText(normal, {0, -330, 1200}, kTextTapToContinue, kHeading).GetNode();
  Button& anywhere = AddTapArea(normal, {}, HANDLER(popup, next_step));
  // Four times the canvas, so that a tap counts even where the screen shows more than the canvas,
  // as on unusually wide displays.
  anywhere.size = kCanvasSize * 4.0f;

  Node& followUp = Named("RewardWindow", AddPanel(root, {0, 0, 820, 720}));
  PopIn(followUp);
  AddText(followUp, {0, 280, 740}, TYPE_KEY::RESOURCE_TRICK, kTitle);
  AddShine(followUp, {-130, 70, 400}, kPink);
  AddImage(followUp, {-130, 70, 220}, "TrickPoint");
  popup.skillPoint = AddText(followUp, {10, 70, 340}, "", kHero.Left());
  AddText(followUp, {0, -126, 600, 110}, kTextSpendOnTricks);
  AddButton(followUp, {0, -262}, kTextOk, HANDLER(popup, Button_Close));

  // The popup knows the windows by their place in this list: 0 is the tutorial's, 1 the usual one
  // and 2 the one with trick points. Keep the order when adding another.
  popup.window = {tutorial, normal, followUp};
  home.levelUpPopup = popup;
  home.Set_Popup(HomePopup::LevelUp, root, HANDLER(popup, Button_Close));
}

}  // namespace content
