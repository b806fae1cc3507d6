// The rewards that come with the date: the month's pass and the attendance calendar.
#include "content/models/photo_booth.h"
#include "content/models/rider_model.h"
#include "content/screens/home/shop_view.h"
#include "game/common/assembly_character.h"
#include "game/home/home_scene.h"
#include "game/home/popups/attendance_popup.h"
#include "game/home/popups/cash_shop_popup.h"
#include "game/home/popups/month_popup.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;

// Builds the month pass and the attendance calendar as popups, and registers pictures of the
// costumes that the calendar's last day can give. The layouts are made once, with blanks for
// whatever depends on the player or the month, and MonthPopup, AttendancePopup and AttendanceItem
// keep handles to those blanks. The month pass borrows a popup from the cash shop, so the shop has
// to be built first. Costume pictures are registered under the names AttendanceItem computes,
// which ties the two together.
constexpr int kTextOk = 60001000, kTextDay = 60001075, kTextAttendance = 60002266, kTextNotToday = 60018003;
constexpr float kLeafHeader = 64;

struct PassReward {
  Sprite& picture;
  TextLabel& amount;
};
// Places count from 0 at the left. Cards 296 wide at steps of 316 leave gaps of 20, and each
// slides in 0.04 seconds after the one before it.
PassReward AddPassReward(Node& body, int place, std::string_view sprite, Color color, float pictureWidth) {
  Sprite& card = AddShowcase(body, {-70 + place * 316.0f, 80, 296, 440}, color, 50);
  SlideIn(card, {0, -50}, 0.04f * place);
  // A plus sits midway between two neighbours: for place 1 it is at x = 88, between the centres
  // -70 and 246. The first card has no neighbour on its left.
  if (place > 0) AddImage(AddImage(body, {-228 + place * 316.0f, 110, 60}, "Disc", kLime), {0, 0, 38}, "Plus", kInk);
  return {AddImage(card, {0, 54, pictureWidth}, sprite), AddText(card, {0, -140, 268, 110}, "", kHeading.Outlined())};
}

// A leaf of the calendar, hung on two rings.
Sprite& AddLeaf(Node& body, Spot spot, int day, Color color) {
  Sprite& leaf = Named("Day" + std::to_string(day), AddShowcase(body, spot, color, -10));
  // Measured from the middle of the leaf: with a height of 300 the top is at 150 and the centre of
  // the band at 118.
  const float top = spot.height / 2;
  Sprite& band = AddBox(leaf, {0, top - kLeafHeader / 2, spot.width, kLeafHeader}, kRed);
  band.bottomShade = kWhite.Shaded(0.8f);
  AddText(band, {0, -2, spot.width - 110}, {kTextDay, day}, kHeading.Scaled(0.9f));
  for (const float side : {-1, 1}) {
    AddImage(band, {side * (spot.width / 2 - 36), 8, 22}, "Disc", kInk);
    AddBox(band, {side * (spot.width / 2 - 36), 26, 12, 42}, kWhite, 6).bottomShade = kMuted;
  }
  return leaf;
}

// Comes last on its leaf.
AttendanceItem& AddStamp(Sprite& leaf) {
  AttendanceItem& item = leaf.GetNode().Add<AttendanceItem>();
  // Covers the leaf below its header. A leaf of 292 by 300 gets a sheet of 284 by 232, centred 32
  // below the middle, so the day's number stays clear.
  const Spot sheet{0, -kLeafHeader / 2, leaf.size.x - 8, leaf.size.y - kLeafHeader - 4};
  // The shade darkens whatever was added to the leaf before it, which is why the stamp has to come
  // after the reward's pictures.
  Sprite& shade = Named("Stamp", AddBox(leaf, sheet, kInk.WithAlpha(0.45f)));
  AddImage(shade, {sheet.width * 0.24f, sheet.height * 0.18f, sheet.width * 0.46f}, "AttendanceStamp");
  item.obtained = shade.GetNode().Add<AlphaTween>(0, 1, 0.35f);
  item.obtained->After(0.9f);
  Sprite& today = Named("Today", AddOutline(leaf, {0, 0, leaf.size.x + 16, leaf.size.y + 16}, kLime, 28));
  Blink(today);
  item.todayMark = today.GetNode();
  return item;
}

AttendanceItem& AddLastDay(Node& body, AttendancePopup& attendance) {
  // As tall as the two rows beside it: 628 is two leaves of 300 and the gap of 28, and the centre
  // at 66 lines up both edges, 380 and -248. The number 7 is fixed, so it fits six entries in
  // kDailyBoxes.
  Sprite& leaf = AddLeaf(body, {478, 66, 540, 628}, 7, kAmber);
  AddShine(leaf, {0, 0, 540});
  // Two alternatives in the same place, a costume set or a diamond box. Both are built, and the
  // item gets handles to both groups so that it can show the one that applies.
  Node &set = AddGroup(leaf, "Set"), &box = AddGroup(leaf, "Box");
  Sprite& costume = AddImage(set, {-90, 8, 450}, "");
  Sprite &wear = AddItemCell(set, {156, 110, 168}, "", 5).icon, &bike = AddItemCell(set, {156, -80, 168}, "", 5).icon;
  AddImage(box, {0, 10, 360}, TableManager::Get_BoxSprite(TYPE_KEY::ITEM_RANDOMBOX_DIAMOND));
  attendance.attendanceDescription = AddText(leaf, {0, -260, 500, 84}, "", kHeading.Scaled(0.82f).Outlined());
  AttendanceItem& item = AddStamp(leaf);
  item.setItemObj = set;
  item.randBoxObj = box;
  item.setItemSprite = costume;
  item.wearSetSprite = wear;
  item.bikeSetSprite = bike;
  return item;
}

Image CostumePicture(int bodyId, int wearKey) {
  const auto build = [=](Node& node) {
    AddRider(node, bodyId, Mount::Foot, StateMachine::Playing("hero_pose"));
    using enum COSTUME_PARTS;
    for (const auto part : {PARTS_HELMET, PARTS_JERSEY, PARTS_PANTS, PARTS_SHOES, PARTS_GLOVE, PARTS_SAFEPAD}) {
      // The row is used without a test, so the table needs an entry for each of the six parts of a
      // costume pictured here.
      const ItemLookOutData& look = *Tables().GetItemLookOutData(TableManager::Get_CostumePartsIndex(wearKey, part));
      AssemblyCharacter::Process_CharacterAssembly(node, look.Get_LookOutModelPath(bodyId),
                                                   look.Get_LookOutMaterialPath(bodyId), 0);
    }
  };
  // Taken at 512 pixels for a sprite registered with a size of 256. The frame is 0.8 wide and 2.02
  // high, with its lower edge at the rider's feet.
  return Photograph(build, {.pixels = 512, .around = 20, .above = 4, .frame = {{-0.4f, 0, 0}, {0.4f, 2.02f, 0}}});
}

}  // namespace

void AddMonthPass(Node& screen, HomeScene& home) {
  const Popup popup = AddPopup(screen, "MonthPopup", {1520, 820}, "");
  MonthPopup& pass = popup.root.Add<MonthPopup>();
  popup.OnClose(HANDLER(pass, Button_Close));
  pass.monthTitleLabel = popup.title;
  // Reads the shop popup straight away, so it must already be stored in the scene.
  pass.purchedPopup = home.cashShopPopup->purchedPopup;

  AddShine(popup.body, {-480, 80, 620});
  Node& ticket = AddImage(popup.body, {-480, 80, 470}, "MonthPass").GetNode();
  ticket.Add<RotationTween>(-2, 3, 1.8f).Easing(Ease::InOutSine).Loop(Looping::PingPong);
  // Gems and gold have fixed pictures, so the amount is enough. The box's picture varies, so for
  // that one both parts are kept.
  pass.gemLabel = AddPassReward(popup.body, 0, "image_gem_3", kPink, 280).amount;
  pass.goldLabel = AddPassReward(popup.body, 1, "image_gold_3", kAmber, 280).amount;
  const PassReward box = AddPassReward(popup.body, 2, "", kSky, 220);
  pass.boxSprite = box.picture;
  pass.boxLabel = box.amount;

  pass.priceLabel =
      LabelOf(AddButton(popup.body, {246, -244, 560, 120}, "", HANDLER(pass, ProcessPurchase, MonthEvent::key)));
  pass.dontShowToggle = AddSwitch(popup.body, {-646, -244}, HANDLER(pass, Button_DontShowDay));
  AddText(popup.body, {-560, -244, 440, 80}, kTextNotToday, kCaption.Left());

  home.monthEventPopup = pass;
  home.Set_Popup(HomePopup::MonthEvent, popup.root, HANDLER(pass, Button_Close));
}

void AddAttendance(Node& screen, HomeScene& home) {
  const Popup popup = AddPopup(screen, "AttendancePopup", {1600, 960}, kTextAttendance);
  AttendancePopup& attendance = popup.root.Add<AttendancePopup>();
  int day = 0;
  for (const int box : Attendance::kDailyBoxes) {
    // The column is the remainder and the row the whole quotient of day / 3. For day = 4 that is
    // column 1 and row 1, so the leaf named "Day5" sits at (-284, -98).
    Sprite& leaf = AddLeaf(popup.body, {-602 + day % 3 * 318.0f, 230 - day / 3 * 328.0f, 292, 300}, day + 1, kSky);
    AddImage(leaf, {0, -10, 170}, TableManager::Get_BoxSprite(box));
    // The box's item number also serves as the key of its name.
    AddText(leaf, {0, -118, 264}, box, kCaption.In(kWhite));
    attendance.attendanceItems.push_back(AddStamp(leaf));
    ++day;
  }
  // Added last, so that the list stays in the order of the days.
  attendance.attendanceItems.push_back(AddLastDay(popup.body, attendance));
  AddMailNote(popup.body, {-744, -336, 900}, kBody.Left());
  AddButton(popup.body, {478, -336, 440}, kTextOk, HANDLER(attendance, Button_Close));

  home.attendancePopup = attendance;
  home.Set_Popup(HomePopup::Attendance, popup.root, HANDLER(attendance, Button_Close));
}

void RegisterCostumePictures() {
  using namespace TYPE_KEY;
  for (const auto& rider :
       {std::pair("RUDOZ", CHARACTER_RUDOZ), {"MARIE", CHARACTER_MARIE}, {"DEVITO", CHARACTER_DEVITO}}) {
    for (const Attendance::LastDay& reward : Attendance::kLastDays) {
      if (reward.second == 0) continue;
      // Captures by value, which copies the rider and the reward. Both are loop variables, and the
      // function may be called after the loop has ended.
      RegisterSprite(AttendanceItem::Get_SetSpriteName(rider.first, reward.first), Vec2(256),
                     [=] { return CostumePicture(rider.second, reward.first); });
    }
  }
}

}  // namespace content
