// The three pages of help: the buttons and keys of a race, tricks, and life at home.
#include "content/screens/home/home_parts.h"
#include "content/screens/key_legend.h"
#include "game/home/popups/info_popup.h"

namespace content {
namespace {

using namespace theme;

// Lays the pages of the help dialog over one another and hands them to InfoPopup, whose Prev and
// Next are bound to two arrow buttons and to the arrow keys. AddPage gives a page its heading and
// dots. The race page then gets a row of cards, and the other two a column of tips sized to fill
// the page. Another page would need an entry in InfoPanel as well as a higher kPageCount.
constexpr int kTextHome = 60001008, kTextRace = 60001010, kTextTricks = 60001035;
constexpr int kTextBrake = 60001042, kTextBoost = 60001043, kTextHelp = 60001071, kTextJump = 60011000;
constexpr int kTextDriftTip = 60012011, kTextTrickTip = 60012012, kTextPowerTip = 60012013, kTextEnergyTip = 60012015;
constexpr int kTextSpendOnTricks = 60013003, kTextSteer = 60013004, kTextUseItem = 60013005;
constexpr int kTextSwipeTip = 60013006, kTextQueueTip = 60013007, kTextBackTip = 60013008;
constexpr int kPageCount = 3;
constexpr float kPageWidth = 1400;

// A key's legend, or the sprite of an arrow key.
using Keys = std::vector<std::string>;

void AddKeys(NodeRef parent, Spot spot, const Keys& keys) {
  Grid& row = AddGrid(parent, {spot.x, spot.y, 80, 68});
  for (const std::string& key : keys) {
    // Arrow keys get a square cap; named keys such as "Space" need room for their word.
    const float width = IsArrowKey(key) ? 68 : 150;
    Sprite& cap = AddBox(row, {0, 0, width, 68}, kMuted, 12);
    // The face is 12 shorter than the cap and raised by 4, which leaves a rim of 10 below and 2
    // above, so the key looks raised.
    Sprite& top = AddBox(cap, {0, 4, width - 6, 56}, kWhite, 10);
    AddKeyLegend(top, {0, 0}, key, 34, width - 20, kStrong.Scaled(0.85f).In(kInk));
  }
}

Node& AddPage(Node& body, int index, int title) {
  Node& page = AddGroup(body, "Page" + std::to_string(index));
  AddHeading(page, {-kPageWidth / 2, 344, 900}, title);
  for (int i = 0; i < kPageCount; ++i) {
    // Subtracting 1 centres exactly three dots, at -48, 0 and 48. With another number of pages the
    // row would sit off centre.
    AddImage(page, {(i - 1) * 48.0f, -340, 24}, "Disc", i == index ? kWhite : kSteel);
  }
  return page;
}

struct Tip {
  const char* icon;
  int text;
  Keys keys{};
};

void AddTips(Node& page, const std::vector<Tip>& tips) {
  // The tips share a height of 570. Three get a pitch of 190 and cards 176 high, four a pitch of
  // 142.5 and cards 128.5 high, so more tips also mean smaller pictures.
  const float pitch = 570.0f / static_cast<float>(tips.size()), height = pitch - 14;
  float y = 292 - pitch / 2;
  for (const Tip& tip : tips) {
    // Uses the present y for this card and moves y down by one pitch for the next.
    Sprite& card = AddCard(page, {0, std::exchange(y, y - pitch), kPageWidth, height});
    AddImage(card, {-600, 0, height - 44}, tip.icon);
    // With keys the text stops at 900, since a width of 1160 would run into the caps around x =
    // 570.
    AddText(card, {-500, 0, tip.keys.empty() ? 1160.0f : 900, height - 16}, tip.text, kBody.Left());
    AddKeys(card, {570, 0}, tip.keys);
  }
}

Node& AddRacePage(Node& body) {
  Node& page = AddPage(body, 0, kTextRace);
  const Tip controls[] = {{"Race_Steer", kTextSteer, {"ArrowLeft", "ArrowRight"}},
                          {"Race_Brake", kTextBrake, {"ArrowDown"}},
                          {"Race_Jump", kTextJump, {"Space"}},
                          {"Race_Boost", kTextBoost, {"Shift"}},
                          {"Icon_ActiveHp", kTextUseItem, {"ArrowUp"}}};
  // Five cards 268 wide at a pitch of 283 measure 4 * 283 + 268 = 1400, exactly kPageWidth.
  Grid& row = AddGrid(page, {0, 76, 283, 420});
  for (const Tip& control : controls) {
    Sprite& card = AddCard(row, {0, 0, 268, 420});
    Sprite& disc = AddImage(card, {0, 92, 180}, "Disc", kGlass);
    AddImage(disc, {0, 0, 180}, "RingThin");
    AddImage(disc, {0, 0, 104}, control.icon);
    AddText(card, {0, -50, 244, 84}, control.text, kHeading);
    AddKeys(card, {0, -144}, control.keys);
  }
  AddText(page, {0, -212, kPageWidth, 100}, kTextDriftTip);
  return page;
}

}  // namespace

void AddHelpPopup(Node& screen, HomeScene& home) {
  const Popup popup = AddPopup(screen, "HelpPopup", {1500, 940}, kTextHelp);
  InfoPopup& help = popup.root.Add<InfoPopup>();
  popup.OnClose(HANDLER(help, Close));

  // Filled before the tips are added, because the calls below look up their pages in this list.
  // The order here is the order of the pages and must agree with the index given to AddPage, which
  // lights the dot.
  help.InfoPanel = {AddRacePage(popup.body), AddPage(popup.body, 1, kTextTricks), AddPage(popup.body, 2, kTextHome)};
  AddTips(*help.InfoPanel[1], {{"Race_Jump", kTextTrickTip, {"ArrowLeft", "ArrowRight"}},
                               {"Race_Boost", kTextPowerTip, {"Shift"}},
                               {"TrickPoint", kTextSpendOnTricks}});
  AddTips(*help.InfoPanel[2], {{"icon:home", kTextSwipeTip, {"ArrowLeft", "ArrowRight"}},
                               {"st_Home_ConsoleGame", kTextQueueTip},
                               {"ActionPoint", kTextEnergyTip},
                               {"icon:undo", kTextBackTip, {"Esc"}}});
  AddIconButton(popup.body, {-170, -340}, "ArrowLeft", HANDLER(help, Prev)).key = Key::Left;
  AddIconButton(popup.body, {170, -340}, "ArrowRight", HANDLER(help, Next), {}, kPrimary).key = Key::Right;

  home.helpPopup = popup.root;
  home.Set_Popup(HomePopup::Help, popup.root, HANDLER(help, Close));
}

}  // namespace content
