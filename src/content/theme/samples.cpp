// Sample screens that put every piece of the theme on show, in several scripts, for the gallery and the benchmarks.
#include "content/theme/theme.h"
#include "engine/scene/templates.h"

namespace content::theme {
namespace {

// Stands where a screen's controller would.
struct Sample : Component {
  // Does nothing when tapped. The pieces still need a handler with an owner: AddCounter, for one,
  // shows its plus only then.
  void Button_Sample() {}
};

// Builds what the samples share, a backdrop and a header with three balances, and returns the
// screen for the rest. `tap` is an output: it is set before the header uses it, and the caller
// passes it on to its own pieces afterwards.
Node& AddSampleScreen(Node& root, const char* title, Handler& tap) {
  Node& screen = AddScreen(root, "Screen");
  tap = HANDLER(screen.Add<Sample>(), Button_Sample);
  AddBackdrop(screen);
  const Header header = AddHeader(screen, title, tap);
  // Has no handler, so it shows the counter without a plus, next to two that have one.
  AddCounter(header.right, {-790, 0}, "ActionPoint").SetText("8/10");
  AddCounter(header.right, {-490, 0}, "Gold", tap).SetText("52400");
  AddCounter(header.right, {-180, 0}, "Gem", tap).SetText("315");
  return screen;
}

void AddCells(Node& panel, const Handler& tap) {
  const char* icons[] = {"Gold", "Gem", "ActionPoint", "Experience", "TrickPoint", "Star", "Video"};
  AddTabs(panel, {0, 290, 900}, {{"Clothes", tap, "icon:tshirt-crew"}, {"Bike", tap, "icon:bike"}, {"Items", tap}});
  const ScrollList list = AddScrollList(panel, {0, -55, 920, 560}, {178, 178});
  for (int i = 0; i < 25; ++i) {
    // Steps of 3 through seven icons visit each once before repeating: 0, 3, 6, 2, 5, 1, 4. Grades
    // fall by one every two cells, from 6 for cells 0 and 1 to 0 for cells 12 and 13, then start
    // again at 6, so they stay within the seven grades.
    const ItemCell cell = AddItemCell(list.grid, {}, icons[i * 3 % 7], 6 - i / 2 % 7, tap);
    // The remainders differ for count and level, so that cells with both, with one and with
    // neither occur: cell 9 has both, cell 0 just a count, cell 1 just a level and cell 2 neither.
    cell.count.SetText(i % 3 ? "" : "x12");
    cell.level.SetText(i % 4 == 1 ? "+3" : "");
    cell.badge.SetSprite(i < 2 ? "Icon_Badge_ss" : i < 4 ? "Icon_Badge_s" : "");
    // Each state is on a cell of its own, so that its look can be judged apart from the other two.
    cell.selected.SetActive(i == 1);
    cell.equipped.SetActive(i == 2);
    cell.locked.SetActive(i == 14);
  }
}

void BuildMenu(Node& root) {
  Handler tap;
  Node& screen = AddSampleScreen(root, "Inventory", tap);
  AddCells(AddPanel(screen, {420, 10, 980, 740}), tap);

  Node& card = AddPanel(screen, {-520, 10, 780, 740});
  AddHeading(card, {-350, 305, 520}, "Ridgeline Frame");
  AddTag(card, {280, 305}, "New");
  AddShine(card, {-230, 140, 340});
  AddImage(card, {-230, 140, 170}, "Star");
  AddStars(card, {20, 205}, 3, 2);
  AddText(card, {-60, 160, 410, 130}, "Light and stiff. Lands [CCFF00]12% softer[-] after a trick.",
          kBody.Left().Top());
  AddDivider(card, {0, 10, 700});
  const std::pair<const char*, Color> stats[] = {{"Speed", kLime}, {"Power", kSky}, {"Health", kRed}};
  float y = -45;
  for (const auto& [name, color] : stats) {
    AddText(card, {-350, y, 160}, name, kCaption.Left());
    // Ties the value to the row's height for three different fillings: y of -45, -105 and -165
    // gives about 0.81, 0.62 and 0.43.
    AddGauge(card, {30, y, 440}, color).SetValue(0.95f + y / 320);
    AddText(card, {350, y}, "128", kNumber.Right());
    y -= 60;
  }
  AddRingGauge(card, {-295, -280, 110}, kSky).SetValue(0.7f);
  // Has the same position as the ring gauge, so that the figure stands in its middle.
  AddText(card, {-295, -280}, "12", kHeading);
  AddPriceTag(card, {-100, -280}, "TrickPoint", "40");
  AddButton(card, {190, -280, 320}, "1200", tap, kSecondary, "Gold");

  Node& left = AddEdge(screen, edge::kBottomLeft);
  // The badge is a child of the icon button, so its offset counts from the button and it moves
  // along with it.
  AddBadge(AddIconButton(left, {110, 100}, "icon:email", tap, "Mail"), {38, 38}, "3");
  AddIconButton(left, {250, 100}, "icon:settings", tap, "Options");
  AddButton(left, {540, 88}, "Free", tap, kAccent, "Video");
  Node& right = AddEdge(screen, edge::kBottomRight);
  AddButton(right, {-1000, 88, 300}, "Locked", tap).SetInteractable(false);
  AddButton(right, {-680, 88, 320}, "Dismantle", tap, kDanger);
  AddButton(right, {-275, 92, 460, 124}, "Race", tap, kPrimary, "icon:flag-checkered");
}

void BuildPopup(Node& root) {
  Handler tap;
  const Popup popup = AddPopup(AddSampleScreen(root, "Home", tap), "Popup", {1560, 900}, "Daily Quests");
  popup.OnClose(tap);
  AddCounter(popup.headerRight, {-150, 0}, "TrickPoint");
  AddTabs(popup.body, {-590, 150, 320, 416}, {{"Quests", tap}, {"Mail", tap}, {"Statistics", tap}, {"Options", tap}},
          Axis::Vertical);
  const ScrollList list = AddScrollList(popup.body, {172, 0, 1160, 724}, {1140, 142});
  // Adds a row and returns the node at its end, where the caller puts a button, gauge, switch or
  // slider. An empty detail makes a row with a title alone.
  const auto addRow = [&](const char* icon, const char* title, std::optional<Words> detail) -> Node& {
    return AddListRow(list.grid, {0, 0, 1124}, icon, title, detail).end;
  };
  AddButton(addRow("Gold", "Win three races", "3 / 3"), {0, 0, 280, 92}, "Collect", tap);
  // The filling is set by hand to agree with the "4 / 10" in the row's detail.
  AddGauge(addRow("Gem", "Land ten tricks", "4 / 10"), {0, 0, 260}, kSky).SetValue(0.4f);
  AddSwitch(addRow("icon:music-note", "Music", {}), {70, 0}, tap).SetOn(true);
  AddSwitch(addRow("", "Vibration", {}), {70, 0}, tap);
  AddSlider(addRow("icon:volume-high", "Sound", {}), {-70, 0}, tap).SetValue(0.6f);
  addRow("Experience", "Train at the gym", "0 / 2");
  // At 180 degrees the arrow points up, towards the tabs.
  AddPointer(popup.body, {-590, -90}, 180);
  // Comes last, so that the popup is switched on with its content already in place.
  popup.root.SetActive(true);
}

void BuildDialog(Node& root) {
  Handler tap;
  Node& screen = AddSampleScreen(root, "Shop", tap);
  const Dialog dialog =
      AddDialog(screen, "Dialog", "Notice", "Open the silver box now for [FF7AE6]12 gems[-]?", "Open", "Cancel");
  dialog.OnClose(tap);
  dialog.root.SetActive(true);
  AddToast(screen, "Toast", "Not enough gold", -420).SetActive(true);
  // Hangs on the dialog's root and not on the screen, so it is shown and hidden together with the
  // dialog.
  AddText(dialog.root, {0, 410}, "Victory!", kHero.In(kLime));
}

void BuildScripts(Node& root) {
  struct Script {
    const char *title, *sentence, *button;
    // Matters just for Han characters, so the scripts without them keep the default.
    HanForms forms = HanForms::Simplified;
  };
  const Script scripts[] = {
      {"Größte Abfahrt", "Fahre schneller ins Tal als alle anderen und sammle Belohnungen.", "Rennen starten"},
      {"Đường đua núi", "Hãy lao xuống núi nhanh hơn mọi đối thủ để nhận phần thưởng.", "Bắt đầu"},
      {"Горный спуск", "Спуститесь с горы быстрее всех соперников и получите награду.", "Начать"},
      {"แข่งลงเขา", "ขี่จักรยานลงเขาให้เร็วกว่าคู่แข่งทุกคนเพื่อรับรางวัลที่ยิ่งใหญ่", "เริ่มแข่ง"},
      {"다운힐 경주", "누구보다 빠르게 산을 내려가 보상을 받으세요.", "경주 시작", HanForms::Korean},
      {"直滑降レース", "ライバルより速く山を駆け下りて、報酬を手に入れよう。", "スタート", HanForms::Japanese},
      {"直线速降赛", "比所有对手更快冲下山坡，赢取丰厚的奖励。", "开始比赛"},
      {"直線速降賽", "比所有對手更快衝下山坡，贏取豐厚的獎勵。", "開始比賽", HanForms::Traditional}};
  Handler tap;
  Grid& grid = AddGrid(AddSampleScreen(root, "Language", tap), {0, -60, 460, 450}, 4);
  for (const Script& script : scripts) {
    Sprite& card = AddCard(grid, {0, 0, 436, 426});
    AddHeading(card, {-190, 155, 380}, script.title);
    AddText(card, {-190, 100, 380, 180}, script.sentence, kBody.Left().Top());
    AddButton(card, {0, -146}, script.button, tap);
    // Unicode gives one code to Han characters that Chinese, Japanese and Korean draw differently,
    // so the text alone cannot choose the shapes. This runs after the card's heading, text and
    // button are made, because it reaches only labels already in the tree.
    for (Label* label : card.GetNode().GetAllInTree<Label>()) label->format.hanForms = script.forms;
  }
}

}  // namespace

// Registers the builders themselves and builds no screen here. Each needs nothing but a root, so
// the templates do not depend on one another.
void RegisterSamples() {
  RegisterTemplate("Theme/Menu", BuildMenu);
  RegisterTemplate("Theme/Popup", BuildPopup);
  RegisterTemplate("Theme/Dialog", BuildDialog);
  RegisterTemplate("Theme/Scripts", BuildScripts);
}

}  // namespace content::theme
