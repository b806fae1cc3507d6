// The street's menu tiles and the rooms' task cards, and the groups in which they slide along the bottom of the screen.
#include "content/screens/home/home_parts.h"
#include "game/home/home_define.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/defines.h"
#include "game/tables/home_keys.h"
#include "game/tables/progress_rows.h"

namespace content {
namespace {

using namespace theme;

// The hub places groups and buttons in units of its own, which are this many of the canvas's.
constexpr float kGroupScale = 1.3f;
// Both sizes are in canvas units and are converted where the button's widget is made.
constexpr Vec2 kTile{164, 160}, kTaskCard{186, 240};
constexpr int kTextNew = 60001030, kTextNeedsLevel = 60001076;
// The middle of a card's picture.
constexpr float kPictureY = 40;

// What is added to it is measured in canvas units again.
Node& AddFace(Node& button, float rise = 0) {
  // The rise is in the button's units, unlike everything placed under the face, so a caller that
  // thinks in canvas units divides it by kGroupScale first.
  Node& face = button.AddChild("Face", kUp * rise);
  face.SetLocalScale(Vec3(1 / kGroupScale));
  return face;
}

// The widget is measured in the hub's units: a tile 164 wide becomes about 126.2, and the group's
// scale of 1.3 brings it back to 164 on the canvas. Without the division, the touch area would be
// larger than the picture.
HomeMenuBT& MakeMenuButton(Node& node, Vec2 size) {
  HomeMenuBT& button = node.Add<HomeMenuBT>();
  node.Add<Widget>(size / kGroupScale);
  button.touch = node.Add<Button>().OnClick(HANDLER(button, TouchSelectHomeMenuBtn));
  return button;
}

void AddAttention(Node& face, HomeMenuBT& button, Vec2 size) {
  button.newSprite = Hidden(AddTag(face, {size.x / 2 - 46, size.y / 2, 88, 32}, kTextNew, kRed)).GetNode();
  button.tutorialArrow = Hidden(AddPointerAt(face, button.GetNode()));
}

// A type without a case of its own falls through to the last caption, so a new street button needs
// a case here to get its own name.
int CaptionOf(int streetButton) {
  switch (streetButton) {
    case HOME_BT_TYPE::STREET_RACE: return 60001010;
    case HOME_BT_TYPE::STREET_FREERACE: return 60002365;
    case HOME_BT_TYPE::STREET_WORLDGRANDPRIX: return 60013001;
    case HOME_BT_TYPE::STREET_CUSTOM_SKILL: return 60001035;
    case HOME_BT_TYPE::STREET_REINFORCE: return 60001034;
    default: return 60001033;
  }
}

// Red while the rider has too little, since the task would then be dropped from the queue without a word.
class CostTag : public Component {
 public:
  explicit CostTag(const PriceTag& tag) : icon(tag.icon), amount(tag.amount) {}

  // Keeps the price in points only for tasks paid with action points. For other resources points
  // is 0, so an ordinary balance leaves the amount white, even if the gold or gems would not
  // suffice.
  void Show(const CharacterTaskData& task) {
    points = task.iUseResourceID == TYPE_KEY::RESOURCE_ACTION_POINT ? task.iUseResourceVal : 0;
    icon->SetSprite(points > 0 ? "ActionPoint" : task.iUseResourceID == TYPE_KEY::RESOURCE_GOLD ? "Gold" : "Gem");
    amount->SetText(std::to_string(task.iUseResourceVal));
    Refresh();
  }
  // The colour depends on the player's points as well as on the task, so it is worked out again
  // whenever they change and whenever the tag is shown. Before Show is called points is 0, so an
  // early refresh does no harm.
  void OnCreate() override { PlayerEvents::Get().actionPointsChanged.Connect(*this, &CostTag::Refresh); }
  void OnShow() override { Refresh(); }

 private:
  // Having exactly enough counts as enough: with a price of 5, a balance of 5 stays white and 4
  // turns red.
  void Refresh() { amount->color = ItemDB::Get_CharacterDB()->Get_FinalAP() < points ? kRed : kWhite; }

  Handle<Sprite> icon;
  Handle<Label> amount;
  int points = 0;
};

CostTag& AddCost(Node& face) {
  Sprite& chip = Named("Cost", AddBox(face, {-54, kTaskCard.y / 2 - 12, 88, 46}, kInk.WithAlpha(0.92f), 16));
  return chip.GetNode().Add<CostTag>(AddPriceTag(chip, {-2, 0, 84}, "ActionPoint", "", kNumber.Scaled(0.76f)));
}

// The rewards of the gym, the home and the office lie at the same height. They go into setObjs in
// the order gym, experience, gold, and the button has to show the one that suits its room.
void AddRewards(Node& face, HomeMenuBT& button) {
  constexpr float kRewardY = -88;
  Node& gym = AddGroup(face, "GymReward", {0, kRewardY});
  Sprite& statIcon = AddImage(gym, {-64, 0, 42}, "");
  TextLabel& statName = AddText(gym, {22, 11, 124, 28}, "", kCaption.In(kWhite).Scaled(0.82f));
  for (int i = 0; i < GymManager::kWorkoutsPerPoint; ++i) {
    button.gymCounts.push_back(AddImage(gym, {-24 + i * 23.0f, -14, 20}, "Icon_Gym_Empty"));
  }
  const PriceTag exp = AddPriceTag(face, {0, kRewardY, 170}, "Experience", "", kNumber.Scaled(0.86f));
  const PriceTag gold = AddPriceTag(face, {0, kRewardY, 170}, "Gold", "", kNumber.Scaled(0.86f));
  button.homeExpLabel = exp.amount;
  button.officeGoldLabel = gold.amount;
  button.setObjs = {gym, exp.node, gold.node};
  // Appends to the list BuildTaskButton has already started, so the backdrop and the task's icon
  // stay in it.
  button.tinted.insert(button.tinted.end(), {statIcon, statName, exp.icon, exp.amount, gold.icon, gold.amount});

  Node& statUp = AddGroup(face, "StatUp");
  const PriceTag gain = AddPriceTag(statUp, {0, 170, 200}, "", "+1", kTitle.In(kLime).Outlined());
  // Invisible until the tween plays. The easing holds the gain clear for a long time and drops it
  // late: halfway through the 2.5 seconds the alpha is still 0.875.
  statUp.Get<Widget>()->alpha = 0;
  button.statupAlpha = statUp.Add<AlphaTween>(1, 0, 2.5f);
  button.statupAlpha->Easing(Ease::InCubic);

  // The gym is the one room whose reward differs from task to task. One number from the row
  // chooses both the icon and the name of the stat, and the rising "+1" takes over the same icon.
  // Other rooms leave these parts as they are.
  button.onFilled.Connect(button, [&statIcon, &statName, &gainIcon = gain.icon](const HomeTaskInfo& task) {
    if (task.eRoom != HOME_ROOM::GYM_ROOM) return;
    const int stat = task.Get_TaskRow()->iRewardItemIdx1;
    statIcon.SetSprite(Defines::StrSpriteName::Get_SpriteNamToType(stat));
    gainIcon.SetSprite(statIcon.SpriteName());
    statName.Set_TextKey(stat);
  });
}

// The place in the queue, the circle of the running task, and the cool-down. Returns the pale icon behind the clock.
Sprite& AddProgress(Node& face, HomeMenuBT& button) {
  // The parts made here share the centre of the picture and start hidden. The button shows them
  // according to the state of its task.
  button.reservationLabel = Hidden(Named("Place", AddText(face, {0, kPictureY, 160}, "", kTitle.Outlined())));
  button.backCircle = Hidden(Named("Running", AddImage(face, {0, kPictureY, 124}, "Ring", kGlass))).GetNode();
  button.frontCircle = Hidden(AddImage(face, {0, kPictureY, 124}, "Ring", kLime));
  // Lies exactly over the pale ring, so the share that is filled reads as progress around it.
  button.frontCircle->fill = Fill::CounterClockwise;

  // Has the same size and place as the backdrop of the card, so it hides the picture completely
  // during a cool-down. The pale icon is there to show which task is waiting.
  button.taskClockObj = Hidden(Named("Clock", AddBox(face, {0, kPictureY, 174, 148}, kWell, 15))).GetNode();
  Sprite& ghost = AddImage(*button.taskClockObj, {0, 0, 124}, "", kMuted.WithAlpha(0.22f));
  AddImage(*button.taskClockObj, {0, 22, 52}, "icon:timer", kSky);
  button.leftTimeLabel = AddText(*button.taskClockObj, {0, -28, 160}, "", kNumber.Outlined());
  return ghost;
}

// Shows from which level on the empty slots of a room will be filled.
void RefreshLockedSlots(Node& slots, const std::vector<Handle<HomeMenuBT>>& buttons) {
  // Starts from nothing each time, so repeated layouts do not pile up copies, and a slot whose
  // level has been reached loses its lock.
  slots.DestroyChildren();
  for (const auto& button : buttons) {
    // Each button must have been given its task before this runs, since the task is read without a
    // test. The layout signal is the place from which this is called.
    const HomeTaskInfo& task = *button->buttonTaskInfo;
    if (task.Check_TaskLevel()) continue;
    Node& face = AddFace(slots.AddChild("Locked", button->GetNode().LocalPosition()));
    // 72 shorter than a task card and 36 lower, so the bottom edges meet at -120 and the top ends
    // at 48 instead of 120.
    Sprite& card = AddBox(face, {0, -36, kTaskCard.x, kTaskCard.y - 72}, kPlate);
    AddImage(card, {0, 24, 92}, task.sIcon, kMuted.WithAlpha(0.55f));
    AddImage(card, {44, 2, 44}, "Lock");
    AddText(card, {0, -52, 166, 52}, {kTextNeedsLevel, task.iAbleLevel}, kCaption.Scaled(0.86f));
  }
}

std::string GroupNameOf(HOME_ROOM room) {
  // The room's number picks the word, so the array has to follow the order of HOME_ROOM. Room 2
  // gives the rider's name followed by "_GymBTGroop".
  const char* names[] = {"", "Office", "Gym", "Home", "Street"};
  return GlobalDataManager::Get_CharacterEnName() + "_" + names[static_cast<int>(room)] + "BTGroop";
}

}  // namespace

void BuildStreetButton(Node& node) {
  constexpr float kRise = 16;
  HomeMenuBT& button = MakeMenuButton(node, kTile);
  // The face is drawn 16 higher than the node, and moving the pivot down by 16 / 160 = 0.1 of the
  // height lifts the touch area with it. Changing one without the other would make taps miss the
  // tile's edge.
  node.Get<Widget>()->pivot.y -= kRise / kTile.y;
  Node& face = AddFace(node, kRise / kGroupScale);
  AddShadow(face, {0, 0, kTile.x - 8, kTile.y - 8}, 18);
  Sprite& lip = AddBox(face, {0, -6, kTile.x, kTile.y}, kWell, 22);
  Sprite& card = AddCard(face, {0, 0, kTile.x, kTile.y});
  AddImage(card, {0, 20, 150}, "Glow", kWhite.WithAlpha(0.2f));
  button.taskIcon = AddImage(card, {0, 24, 116}, "");
  TextLabel& caption = AddText(card, {0, -54, kTile.x - 14, 44}, "", kHeading.Scaled(0.68f));
  AddAttention(face, button, kTile);
  // Runs when the button learns what it stands for, since the caption and the look of the race
  // tile depend on that. Other tiles stop after the caption and keep the plain look.
  button.onFilled.Connect(button, [&face, &lip, &card, &caption](const HomeTaskInfo& menu) {
    caption.Set_TextKey(CaptionOf(menu.eBtType));
    if (menu.eBtType != HOME_BT_TYPE::STREET_RACE) return;
    // The hub enlarges this tile until it would touch its neighbour.
    face.SetLocalScale(Vec3(0.93f / kGroupScale));
    card.color = kPrimary.face;
    lip.color = kPrimary.face.Shaded(0.5f);
    caption.color = kPrimary.text;
    caption.format.fontSize = kHeading.Scaled(0.82f).size;
  });
}

void BuildTaskButton(Node& node) {
  HomeMenuBT& button = MakeMenuButton(node, kTaskCard);
  Node& face = AddFace(node);
  AddShadow(face, {0, 0, kTaskCard.x - 8, kTaskCard.y - 8}, 18);
  AddCard(face, {0, 0, kTaskCard.x, kTaskCard.y}, kSlate.Shaded(1.2f));
  Sprite& backdrop = AddBox(face, {0, kPictureY, 174, 148}, kWhite, 15);
  button.taskIcon = AddImage(face, {0, kPictureY - 2, 132}, "");
  // An assignment, so it has to come before AddRewards, which appends its own icons and texts to
  // the list.
  button.tinted = {backdrop, button.taskIcon};
  for (int i = 0; i < TaskData::kRunsPerDay; ++i) {
    // Subtracting 1 centres three bars, at -57, 0 and 57; another value of kRunsPerDay would need
    // a new offset.
    button.countsSprite.push_back(AddImage(face, {(i - 1) * 57.0f, -47, 54, 14}, "Icon_Bar_Empty"));
  }
  Sprite& ghost = AddProgress(face, button);
  AddRewards(face, button);
  CostTag& cost = AddCost(face);
  AddAttention(face, button, kTaskCard);
  // Fills the parts that HomeMenuBT has no handle to: the room's colour, the pale icon and the
  // price.
  button.onFilled.Connect(button, [&backdrop, &ghost, &cost](const HomeTaskInfo& task) {
    backdrop.bottomShade = Lerp(LookOf(task.eRoom).color, kWhite, 0.15f);
    ghost.SetSprite(task.sIcon);
    // A task may come without a row in the table, and then the price tag is left untouched.
    if (const CharacterTaskData* row = task.Get_TaskRow()) cost.Show(*row);
  });
}

// Builds the same card outside the groups of the hub. It has to bring kGroupScale itself, because
// the face divides by it; the two cancel out and leave scale as the real size. The button is
// switched off, so the copy is a picture and does not answer taps.
HomeMenuBT& AddTaskCopy(NodeRef parent, Spot spot, float scale) {
  Node& node = parent->AddChild("TaskCopy", spot.Position());
  node.SetLocalScale(Vec3(kGroupScale * scale));
  BuildTaskButton(node);
  node.Get<Button>()->SetEnabled(false);
  return *node.Get<HomeMenuBT>();
}

void AddButtonGroups(Node& screen, HomeScene& home) {
  Node& corner = AddEdge(screen, edge::kBottomRight).AddChild("HomeMenuGroop", {-12, 4, 0});
  corner.SetLocalScale(Vec3(kGroupScale));
  for (HOME_ROOM room : HomeDefine::kRooms) {
    Node& group = corner.AddChild(GroupNameOf(room));
    // Both ends are zero here, so the tween moves nothing until it is given real positions.
    home.Get_Room(room).group = group.Add<PositionTween>(Vec3(0), Vec3(0), 0.45f);
    home.Get_Room(room).group->Easing(Ease::OutCubic);
    // A shade below the buttons, which the hub widens from the right.
    Sprite& shade = group.AddChild("BtGroopBG", {1000, -70, 0}).Add<Sprite>("Glow", Vec2(10, 120));
    // With the pivot on the right edge that edge stays at x = 1000, and a greater width grows to
    // the left.
    shade.pivot.x = 1;
    shade.color = kInk.WithAlpha(0.3f);

    Node& locked = group.AddChild("LockedSlots");
    // The signal names the room that was laid out, and the handlers of the other rooms ignore it.
    // The room is captured by value because the loop variable is gone by the time the signal
    // arrives.
    home.onButtonsLaidOut.Connect(locked, [&home, &locked, room](HOME_ROOM laidOut) {
      if (laidOut == room) RefreshLockedSlots(locked, home.Get_HomeMenuBTs(room));
    });
  }
}

}  // namespace content
