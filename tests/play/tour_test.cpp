// A tour of every screen and popup. At each stop the texts must fit in all languages, the controls must take a finger
// and stay in reach on the narrowest and the widest screen, and no arrow may cover a word in any language at any width.
// TOUR_PICTURES=FOLDER also writes a picture of each stop, and TOUR_LANGUAGE=1..17 and TOUR_WIDTH=720..1260 (at a
// height of 540) change what the pictures show.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/assets.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_tween.h"
#include "game/home/ladder/boss_manager.h"
#include "game/home/popups/race_ready_popup.h"
#include "game/services/social_manager.h"
#include "playtest/follow_tutorials.h"
#include "support/home_fixture.h"
#include "support/speaking.h"

namespace playtest {
namespace {

// At a height of 540 these come to 720 for 4:3 and 1260 for 21:9, the two ends of the range that
// TOUR_WIDTH takes.
constexpr float kHeight = 540, kUsualWidth = 960, kNarrowest = kHeight * 4 / 3, kWidest = kHeight * 21 / 9;
// The least that a control must measure each way on the canvas.
constexpr float kFingerSize = 96;
// The tutor's bobbing arrow.
constexpr std::string_view kArrowSprite = "Pointer";
constexpr int kHelmet = 42020403, kSpareHelmet = 42020301, kLockedHelmet = 42020601, kFrame = 41020403;

// Gives the usual value both when the variable is unset and when its text is not a number.
int Asked(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? static_cast<int>(ParseInt(value).value_or(usual)) : usual;
}

// Each test walks to its screens through Stop, which plays the way there, lets the screen settle
// and then runs the checks on languages and shapes. The checks change the language and the width
// of the running game and put both back, so that the next way starts from the state the last one
// left.
class Tour : public HomeTest {
 protected:
  void Start() {
    // The width is set at launch and the language once the title can be used, so the whole walk
    // runs with what was asked for.
    const Vec2 size(Asked("TOUR_WIDTH", kUsualWidth), kHeight);
    Launch({.run = {.screenSize = size}, .returning = true});
    Do("until reachable Button_LoadNextScene");
    Speak(static_cast<ELANGUAGE>(Asked("TOUR_LANGUAGE", static_cast<int>(ELANGUAGE::ENText))));
  }
  // The new run speaks what its save says, so the tour's language is set again.
  void RelaunchUntilNotice() {
    // Read before the relaunch, while the old run's account still holds it.
    const ELANGUAGE spoken = ItemDB::userData().language;
    Do("relaunch\nuntil visible SaveNotice within 10");
    Speak(spoken);
  }
  void StartAtHome() {
    Start();
    Do("go home");
  }

  // The name labels failures and pictures, the way is a script that may be as short as "wait 0",
  // and settle is how many seconds the screen gets to come to rest before it is judged.
  void Stop(const std::string& name, const std::string& way, float settle = 0.7f) {
    SCOPED_TRACE(name);
    Do(way);
    session->StepSeconds(settle);
    // The picture comes before the checks, since these change what is on the screen. The count
    // keeps the files in walking order: the third stop of the test Home is
    // Home_03_help_second.png.
    if (const char* folder = std::getenv("TOUR_PICTURES")) {
      const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
      session->Shot(fmt::format("{}/{}_{:02}_{}.png", folder, test, ++stops, name));
    }
    CheckLanguages();
    CheckShapes();
  }

 private:
  // Told once, however many stops show it. A missing glyph is a logged error, which fails the test by itself.
  void Complain(const Node& node, const std::string& fault) {
    // The set holds path and fault together, so one node can still be reported for several faults,
    // while a repeat of the same one is dropped.
    if (told.insert(node.Path() + fault).second) ADD_FAILURE() << node.Path() << " " << fault;
  }

  // Switches the game through all languages and checks the labels collected beforehand in each.
  // Those that follow the language change by themselves, and the rest are translated by hand for
  // the moment of the check. The language found at the start is set again at the end.
  void CheckLanguages() {
    const ELANGUAGE spoken = ItemDB::userData().language;
    // The arrows' check runs frames, in which a label may go.
    std::vector<std::pair<Handle<Label>, std::string>> labels;
    // The check of arrows runs frames at three widths for each language, so it is left out where
    // no arrow was visible at the start.
    bool pointsAtSomething = false;
    for (const VisibleItem& item : VisibleItems()) {
      if (!item.text.empty()) labels.emplace_back(*item.node->Get<Label>(), item.node->Get<Label>()->Text());
      pointsAtSomething |= item.sprite == kArrowSprite;
    }
    for (int index = 1; index <= kLanguageCount; ++index) {
      const auto language = static_cast<ELANGUAGE>(index);
      Speak(language);
      std::vector<std::pair<Handle<Label>, std::string>> translated;
      for (const auto& [handle, before] : labels) {
        Label* label = handle.Get();
        if (!label) continue;
        // What is written once as its screen opens does not follow the language, so it is translated here.
        const int id = label->Text() == before ? IdOf(before, spoken) : 0;
        // An ID of 0 means that the label has already changed with the language, or that its text
        // is no entry of the table, such as a number. Either way it is checked as it stands.
        if (id != 0) {
          label->SetText(Tables().Get_LocalizationText(id, language));
          translated.emplace_back(handle, before);
        }
        if (label->Text().empty()) Complain(label->GetNode(), fmt::format("is empty in language {}", index));
        if (label->IsClipped()) Complain(label->GetNode(), "clips " + label->Text());
      }
      // Done before the texts are put back, so that the arrows are held against the translated
      // words.
      if (pointsAtSomething) CheckArrows(index);
      // The next language compares each label with its first text. Without this step a label
      // written once would look as if it followed the language, and would stay in the one before.
      for (const auto& [handle, before] : translated) {
        if (handle) handle->SetText(before);
      }
    }
    Speak(spoken);
  }

  // Where an arrow may be as it bobs, in screen pixels.
  static Rect SweptRect(const VisibleItem& arrow) {
    const Node& node = *arrow.node;
    const auto* bob = node.Get<PositionTween>();
    // An arrow without the tween stands still, so its present rectangle is all it covers.
    if (!bob) return arrow.rect;
    const Rect own = node.Get<Sprite>()->LocalRect();
    const Vec2 now(node.LocalPosition());
    Rect swept = arrow.rect;
    // The present position is subtracted from both ends, because the arrow may be caught anywhere
    // on its way: with ends at 0 and 20 and the arrow at 5, the shifts are -5 and 15.
    for (const Vec3& end : {bob->from, bob->to}) {
      const Vec2 shift = Vec2(end) - now;
      const Rect box = ToCanvasRect(node, {own.min + shift, own.max + shift});
      // Canvas y runs up and screen y runs down, so the upper edge on the canvas gives the lower y
      // on the screen. Without the swap the rectangle would be upside down.
      const Rect screen{CanvasToScreen({box.min.x, box.max.y}), CanvasToScreen({box.max.x, box.min.y})};
      swept = {glm::min(swept.min, screen.min), glm::max(swept.max, screen.max)};
    }
    return swept;
  }

  // Lays the screen out at three widths and looks for words under the area each arrow sweeps. It
  // expects the language to be set already and the labels to be translated.
  void CheckArrows(int language) {
    const float usual = ScreenSize().x;
    for (const float width : {kNarrowest, usual, kWidest}) {
      Run::Current().screenSize.x = width;
      // The layout follows the new width only once a frame has run.
      session->Step();
      const std::vector<VisibleItem> items = VisibleItems();
      for (const VisibleItem& arrow : items) {
        if (arrow.sprite != kArrowSprite) continue;
        const Rect swept = SweptRect(arrow);
        for (const VisibleItem& label : items) {
          // Empty and hidden labels have no words to cover.
          if (label.text.empty() || label.hidden || swept.Intersection(label.rect).IsEmpty()) continue;
          // The key leaves out language and width, so a pair is reported once, with the first
          // language and width at which it overlapped.
          if (told.insert(arrow.node->Path() + " covers " + label.node->Path()).second) {
            ADD_FAILURE() << arrow.node->Path() << " covers \"" << label.text << "\" in language " << language
                          << " at a width of " << width;
          }
        }
      }
    }
    // Back to the usual width, with a frame to lay it out, so that the next language is checked on
    // the layout the stop began with.
    Run::Current().screenSize.x = usual;
    session->Step();
  }

  // Finds the table row of a text, or gives 0 if there is none. The index is built at the first
  // call in the language passed then, so later calls in the same test must pass that language too.
  // Where several rows share a text, the first one read is kept.
  int IdOf(const std::string& text, ELANGUAGE language) {
    if (textIds.empty()) {
      for (const Json& row : Json::parse(ReadAsset("tables/LocalizationText.json"))) {
        textIds.emplace(Tables().Get_LocalizationText(row["ItemID"], language), row["ItemID"]);
      }
    }
    const auto found = textIds.find(text);
    return found == textIds.end() ? 0 : found->second;
  }

  // Returns the controls that can be tapped at this width and reports those that are clipped, too
  // small or off the screen. It leaves the width changed, so the caller has to come back to the
  // usual one.
  std::vector<Handle<Node>> ControlsAt(float width) {
    Run::Current().screenSize.x = width;
    session->Step();
    std::vector<Handle<Node>> controls;
    for (const VisibleItem& item : VisibleItems()) {
      if (item.clipped) Complain(*item.node, "clips " + item.text);
      // What lies in a scroll view may be scrolled out of sight and still be reachable, so it is
      // neither measured nor compared.
      if (!item.tappable || item.node->GetInParents<ScrollView>()) continue;
      controls.emplace_back(*item.node);
      // Controls outside a canvas stand in the scene itself. They are compared between widths, but
      // the finger size is in canvas units and does not apply to them.
      if (!item.node->GetInParents<Canvas>()) continue;
      const Rect own = item.area->LocalRect();
      const Vec2 canvasLow(item.node->ToWorld(Vec3(own.min, 0))), canvasHigh(item.node->ToWorld(Vec3(own.max, 0)));
      // The absolute value is needed for mirrored controls, whose corners come out the other way
      // round.
      const Vec2 extent = glm::abs(canvasHigh - canvasLow);
      // Half a unit is allowed for rounding: 95.6 passes and 95.4 is reported.
      if (std::min(extent.x, extent.y) < kFingerSize - 0.5f) {
        Complain(*item.node, fmt::format("is smaller than a finger: {:.0f} by {:.0f}", extent.x, extent.y));
      }
      const Vec2 low = CanvasToScreen(canvasLow), high = CanvasToScreen(canvasHigh);
      // The screen is widened by one pixel on each side, so that a control flush with the edge
      // does not fail by rounding.
      const Rect screen{Vec2(-1), ScreenSize() + 1.0f};
      // A control at least 720 pixels wide is taken for a cover behind a popup, which may reach
      // beyond the screen.
      const bool isCover = std::abs(high.x - low.x) >= kNarrowest;
      if (!isCover && !(screen.Contains(low) && screen.Contains(high))) {
        Complain(*item.node, fmt::format("leaves a screen of width {}", width));
      }
    }
    return controls;
  }

  void CheckShapes() {
    const float usual = ScreenSize().x;
    // The usual width is looked at first and once more in the loop below. That last call also
    // restores the width.
    const auto before = ControlsAt(usual), narrow = ControlsAt(kNarrowest), wide = ControlsAt(kWidest);
    for (const Handle<Node>& control : ControlsAt(usual)) {
      const auto isIn = [&control](const auto& list) { return std::ranges::count(list, control) > 0; };
      // Only a control present both before and after the other widths is judged. One that came up
      // in the meantime would otherwise be reported as out of reach.
      if (!isIn(before)) continue;
      if (!isIn(narrow)) Complain(*control, "is out of reach at 4:3");
      if (!isIn(wide)) Complain(*control, "is out of reach at 21:9");
    }
  }

  // Counts only the stops that are written as pictures.
  int stops = 0;
  std::set<std::string> told;
  std::map<std::string, int> textIds;
};

TEST_F(Tour, FrontEnd) {
  Start();
  Stop("title", "wait 1");
  Stop("quit", "back");
  Stop("select", "back\ntap Button_LoadNextScene\nuntil scene SelectScene", 1.5f);
  Stop("select_second", "clock +25h\ntap Tiles/1", 1.5f);
  Stop("select_third", "tap Tiles/2", 1.5f);
  Stop("attendance", "tap Button_GameStart\nuntil visible AttendancePopup");
}

TEST_F(Tour, Home) {
  StartAtHome();
  Stop("street", "wait 1");
  Stop("help_keys", "tap Button_Help");
  Stop("help_second", "tap Next");
  Stop("help_third", "tap Next");
  // The help has to be closed first, or it would lie over the rooms that follow.
  Do("back\nwait 0.5");
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  Stop("office", "wait 0");
  Stop("queue", "tap dailytask\ntap phonetask", 4);
  // The tasks queued for the last picture must be over before the level-up is set off.
  AwaitIdle();
  // Hands over the experience the table lists in total for level 20, which brings up the window
  // without playing for it.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(20)->iTotalExp, false);
  Stop("level_up", "until visible LevelWindow", 1.5f);
  Stop("level_rewards", "tap next_step", 1.5f);
  Do("go home");
  TurnTo(HOME_ROOM::GYM_ROOM);
  Stop("gym", "wait 0");
  // Without energy the exercise cannot start, and the tap on it offers a refill instead. The task
  // below is emptied for the same reason.
  LeaveEnergy(0);
  Stop("energy_refill", "tap lbex");
  Do("back\nwait 0.5");
  TurnTo(HOME_ROOM::HOME_ROOM);
  Stop("living_room", "clock +3h");
  TasksOf(HOME_ROOM::HOME_ROOM)[0]->Set_CountChange(0);
  Stop("task_refill", "tap movie");
  Do("back\nwait 0.5");
  TurnTo(HOME_ROOM::STREET_ROOM);
  // Meets all goals directly, so that the stops show the rows ready and then collected.
  for (const auto& goal : Rider().Get_DailyQuestGoals()) {
    Rider().Add_StatisticsValue(goal->questData.id, goal->Get_QuestGoal());
  }
  Stop("quests_done", "tap Quests/0/Button_ObtainReward", 1);
  Stop("quests_collected",
       "tap Quests/1/Button_ObtainReward\ntap Quests/2/Button_ObtainReward\ntap Quests/3/Button_ObtainReward", 1);
  // Nothing in the house opens it yet, so the tour does.
  Home().Init_DailyFinishPopup();
  Stop("all_quests", "until visible DailyFinishPopup");
}

TEST_F(Tour, Menus) {
  StartAtHome();
  Stop("shop_gems", "tap Button_Shop");
  Stop("bought", "tap GemPanel/0", 1);
  Stop("shop_gold", "tap Button_Close\ntap Button_Gold");
  Stop("gems_needed", "tap GoldPanel/4");
  Stop("shop_boxes", "tap Button_GoShop\ntap Button_Box");
  Stop("odds", "tap Button_Odds");
  Stop("advertisement", "back\ntap BoxPanel/0\nuntil visible Button_CloseAd", 1.5f);
  Stop("pass", "until visible PurchedPopup\ngo home\ntap Button_MonthEvent");
  Stop("pass_taken", "tap ProcessPurchase", 1);
  Stop("profile", "go home\ntap Button_PortraitPopup");
  // The name of a tab is both the name of its stop and the end of its button's name: Option taps
  // Button_Option.
  for (const std::string tab : {"MailBox", "Achievement", "Statistics", "Option"}) Stop(tab, "tap Button_" + tab);
  Stop("backup", "tap OpenCloudBKPopup");
  Stop("restore", "tap ClosePopup\ntap OpenCloudRestorePopup");
  // Comes before the first backup is made, since this notice can be seen only while there is none
  // to restore.
  Stop("no_backup", "tap CloudRestore");
  Stop("backed_up", "until hidden CloudNotice\ntap OpenCloudBKPopup\ntap CloudSaveN");
  // A folder in the way of what a restore writes first.
  const std::string inTheWay = session->DataFolder() + "/files/.Player.json.cragfall-new";
  std::filesystem::create_directory(inTheWay);
  Stop("restore_unwritten", "until hidden CloudNotice\ntap OpenCloudRestorePopup\ntap CloudRestore");
  // The folder must go before the next restore, which is meant to succeed and restart the game.
  std::filesystem::remove(inTheWay);
  // The cover is on its way out once the restart begins, so this stop settles for a shorter time
  // than usual.
  Stop("restarting", "tap OpenCloudRestorePopup\ntap CloudRestore\nuntil visible RestartCover", 0.5f);
  Do("until scene TitleScene within 10\ngo home");
  SocialReportInfo::Progress_WorldClearReport(83'450, kFirstRungBossId);
  SocialReportInfo::Progress_ShowLeaderboardUI();
  Stop("leaderboards", "until visible ServiceView");
  Do("back\nwait 0.5");
  SocialReportInfo::Progress_ShowAchievementsUI();
  Stop("service_achievements", "until visible ServiceView");
  Rider().iSkillPoint = 4;
  Stop("tricks", "back\ntap Button_Skill\ntap Skill2", 1);
  Stop("trick_learnt", "tap BuySkillBtn", 1);
}

TEST_F(Tour, Boxes) {
  StartAtHome();
  // Three different boxes, 0, 4 and 2 places after the bronze one.
  for (int box : {0, 4, 2}) ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE + box);
  Stop("locked", "tap Box1");
  Stop("unlocking", "tap Button_UnLock");
  // Two days on the clock end the unlocking at once.
  Stop("ready", "clock +2d");
  Stop("opening", "tap OpenBox", 3);
  Stop("contents", "until reachable Button_ClosePopup within 60");
}

TEST_F(Tour, Inventory) {
  StartAtHome();
  for (int id : {kHelmet, kSpareHelmet, kLockedHelmet, kFrame}) ItemDB::Set_ObtainItem(id, true);
  ItemDB::Set_ObtainItem(ITEM_MATERIAL::ENCHANTITEM_09_PLASTIC_PANEL, 9);
  for (int id : {22000000, 22000012}) ItemDB::Progress_ObtainConsumableItem(id, 2);
  // Begins with a line break, so that the result can be appended to any script as its next step.
  const auto pick = [](int item) { return fmt::format("\ntap {}/Face/Button_ItemClick", item); };
  Stop("help", "tap Button_Inventory\nuntil scene InventoryScene\nwait 1\ntap OpenHelpPopup");
  Stop("wear", "back\nwait 0.5" + pick(kHelmet));
  Stop("upgrade", "tap Button_Upgrade\ntap ButtonPress_AddEnchantItem");
  Stop("dismantle", "tap Button_Disassemble\nwait 0.5" + pick(kSpareHelmet));
  Stop("bike", "back\ntap Button_Bike\nwait 0.5" + pick(kFrame), 1.5f);
  Stop("consumables", "tap Button_ConsumItem\ntap 22000000/Button_Equip");
}

TEST_F(Tour, Tutorials) {
  // Launched without a returning account, so that the tutorials start from the first one.
  Launch({.run = {.screenSize = {Asked("TOUR_WIDTH", kUsualWidth), kHeight}}});
  Do("until reachable Button_NextTutorial within 60");
  std::set<std::string> seen, pointedFrom;
  const auto asked = static_cast<ELANGUAGE>(Asked("TOUR_LANGUAGE", static_cast<int>(ELANGUAGE::ENText)));
  // Each new sentence of the tutor, and each new place an arrow points from.
  const auto stopAtNews = [&] {
    // This test does not go through Start, so the language is set here whenever the account speaks
    // another one.
    if (ItemDB::userData().language != asked) Speak(asked);
    for (const VisibleItem& item : VisibleItems()) {
      const bool isSentence = item.text.size() > 20;
      // Texts of up to 20 characters count as labels and not as sentences. The function returns
      // after one stop, because the stop runs frames and the rest of the list may no longer hold.
      // Further news is found at the next call.
      if (isSentence && seen.insert(item.text).second) return Stop("step", "wait 0", 0);
      // The arrow's image sits on its pointer, which sits on what it belongs to.
      if (item.sprite == kArrowSprite && pointedFrom.insert(item.node->Path()).second) {
        const Node& owner = *item.node->Parent()->Parent();
        // The owner may be the root of its tree, in which case the first part of the name stays
        // empty.
        return Stop(fmt::format("arrow_{}_{}", owner.Parent() ? owner.Parent()->name : "", owner.name), "wait 0", 0);
      }
    }
  };
  // Plays the tutorials until the condition holds and looks for news along the way.
  const auto followUntil = [&](const std::function<bool()>& holds) {
    FollowTutorialsUntil(*session, holds, 0, stopAtNews);
  };
  // A newcomer taps the start button as soon as a rider is picked, so the tour stops at the picked rider.
  followUntil([] { return ReachableSpot("Tiles/0").has_value(); });
  Stop("picked", "tap Tiles/0", 1);
  followUntil([] { return ItemDB::Get_TutorialVersionKey() == kTutorialFinishedKey; });
  // Guards against a walk that passes without having stopped at the tutor's sentences.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(Tour, Racing) {
  StartAtHome();
  for (int id : {22000000, 22000012}) ItemDB::Progress_ObtainConsumableItem(id, 2);
  Stop("free_race", "tap Button_JustRace");
  Stop("campaign", "go home\ntap Button_Race");
  Stop("locked_chapter", "tap Button_NextChapter");
  Stop("items", "tap Button_PrevChapter\ntap Button_ConsumablePopup\ntap 22000000/Button_AddItem");
  Stop("loading", "back\ntap startButton\nuntil scene NowLoadingScene", 0.2f);
  Stop("start", "until stat race.riding == true within 60", 0.1f);
  Stop("riding", "ride expert until stat race.clock_ms > 9000", 0);
  Stop("trick", "ride expert until stat race.tricks == 1", 0.2f);
  Stop("pause", "back");
  // The ride ended with the pause, so after the return it is started again.
  Stop("finish", "tap Button_Return\nride expert", 1.5f);
  Stop("medal", "wait 4");
  Stop("rewards", "until reachable Button_GoHome", 1.5f);
  Stop("ladder_tip", "go home\ntap Button_WorldGrand", 1);
  Stop("ladder", "tap Button_NextTutorial", 1);
  Stop("locked_boss", "tap Button_NextBoss", 1);
  Stop("versus", "tap Button_PrevBoss\ntap startButton\nuntil scene WorldGrandFrixVSScene", 1.5f);
  // No ride is ordered here, so the race is left to run until its result, for which 200 seconds
  // are allowed.
  Stop("defeat", "until reachable Button_GoHome within 200", 1);
}

TEST_F(Tour, Results) {
  StartAtHome();
  // The two scripts are put around a way of riding: the first starts the race and waits until
  // riding is possible, the second waits for the button that ends the results.
  const std::string race = "tap startButton\nuntil stat race.riding == true within 60\n";
  const std::string result = "\nuntil reachable Button_GoHome within 200";
  // A newcomer who only steers wins the first stage.
  Stop("campaign_won", "tap Button_Race\n" + race + "ride novice" + result, 1.5f);
  // Makes sure that the picture and the checks were of the result the stop is named after.
  Do("expect stat race.rank == 1");
  // On the third stage the same ride comes third.
  Stop("campaign_third", "go home\nrace map 0 2\nuntil stat race.riding == true within 60\nride novice" + result, 1.5f);
  Do("expect stat race.rank == 3");
  // Who stops riding is out of the race once the others are home.
  Stop("campaign_lost",
       "tap Button_ReStart\nuntil stat race.riding == true within 60\nride novice until stat race.clock_ms > 20000" +
           result,
       1.5f);
  Do("expect stat race.retired == true");
  Stop("boss_won",
       "go home\ntap Button_WorldGrand\ntap Button_NextTutorial\n" + race + "ride expert\nuntil visible WorldResult",
       1);
  Do("expect stat race.rank == 1");
  Stop("boss_prize", "until reachable Button_GoHome", 1.5f);
  // The free race is opened by level, so the rider is raised to the first level that allows it.
  ReachLevel(FreeModePopup::kFirstLevel);
  Stop("free_standings", "tap Button_JustRace\n" + race + "ride expert\nuntil visible FreeResult", 1);
  Stop("free_record", "until reachable Button_GoHome", 1.5f);
}

// What the player is told at the launch after the save files were damaged on the disk.
TEST_F(Tour, DamagedSave) {
  StartAtHome();
  // The files must be on the disk before one of them is read and damaged.
  Do("until stat saves >= 1");
  const std::string files = session->DataFolder() + "/files/";
  std::ifstream accountFile(files + "Player.json");
  // Reads the file byte for byte, blanks and line ends included, since it is written back later as
  // the older copy.
  const std::string account(std::istreambuf_iterator<char>(accountFile), {});
  // Only the file itself is damaged and its spare is left whole, so the account can be repaired
  // from it.
  std::ofstream(files + "Player.json") << "damaged";
  RelaunchUntilNotice();
  Stop("save_repaired", "wait 0", 1);
  // Waits for a new save, so that the rows below start from files written after the repair.
  Do("until hidden SaveNotice within 10\ngo home\nuntil stat saves >= 1");
  // A file and its spare, each time another: the banner says what starts anew.
  for (const auto& [name, stop] : {std::pair{"Player.json", "save_lost"},
                                   {"str_openCharacter.json", "save_lost_rider_list"},
                                   {"str_allCharacter.json", "save_lost_riders"}}) {
    // Damages the file together with its spare, which leaves nothing to repair it from.
    for (const std::string& path : {files + name, files + name + ".bak"}) std::ofstream(path) << "damaged";
    RelaunchUntilNotice();
    Stop(stop, "wait 0", 1);
    Do("until hidden SaveNotice within 10");
  }
  // An older copy put back by hand is loaded, and the game's own copy kept.
  std::ofstream(files + "Player.json") << account;
  RelaunchUntilNotice();
  Stop("save_changed_outside", "wait 0", 1);
  Do("until hidden SaveNotice within 10");
  // Folders where the files should be: nothing can be read, and the banner says where.
  for (const char* name : {"Player.json", "str_openCharacter.json", "str_allCharacter.json"}) {
    for (const std::string& path : {files + name, files + name + ".bak"}) {
      // A folder cannot be created where a file of that name exists, so the file goes first.
      // Removing one that is not there does no harm.
      std::filesystem::remove(path);
      std::filesystem::create_directory(path);
    }
  }
  RelaunchUntilNotice();
  Stop("save_unreadable", "wait 0", 1);
}

}  // namespace
}  // namespace playtest
