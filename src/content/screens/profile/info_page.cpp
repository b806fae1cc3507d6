// The profile's first page: the rider's card, the grand prix's trophies, the tricks, and each room's tasks.
#include "content/screens/home/home_parts.h"
#include "content/screens/home/shop_view.h"
#include "content/screens/home/trick_preview.h"
#include "content/screens/profile/profile_view.h"
#include "content/screens/stat_gauges.h"
#include "game/home/profile/profile_info.h"
#include "game/player/global_data_manager.h"
#include "game/player/skill_manager.h"

namespace content {
namespace {

using namespace theme;

// These numbers are text keys, passed where a widget takes its title; a literal string such as
// "Experience" goes through the same parameter of AddPriceTag.
constexpr int kTextTricks = 60001035, kTextGrandPrix = 60002217;
constexpr int kLeagues = 10, kTasksPerRoom = 6;
constexpr float kRiderWidth = 380, kShelfWidth = 940, kShelfX = 200;

// Only the layout is made here. The portrait, name, level and experience start empty, and `info`
// keeps their widgets so that it can fill them in.
void AddRiderCard(Node& page, ProfileInfo& info) {
  Sprite& card = AddShowcase(page, {-480, 110, kRiderWidth, 610}, kSky, 110);
  AddShine(card, {0, 110, 370}, kSky);
  info.charPortrait = AddImage(card, {0, 110, 370}, "");
  AddBox(card, {0, -186, kRiderWidth - 12, 226}, kWell, 16);
  info.charName = AddText(card, {-164, -122, 200}, "", kTitle.Scaled(0.9f).Left());
  info.charLevel = LabelOf(AddTag(card, {106, -122, 124, 50}, ""));
  info.expSlider = AddGauge(card, {0, -196, 328, 32}, kGreen);
  // The gauge lies on the kWell box, so its own sprite takes the card's colour to stand out from
  // it.
  info.expSlider->GetNode().Get<Sprite>()->color = kCard;
  info.totalExp = AddPriceTag(card, {-164, -252, 210}, "Experience", "", kNumber.Scaled(0.85f).Left()).amount;
  info.currentExpPercent = AddText(card, {164, -252, 120}, "", kCaption.Right());
}

Sprite& AddShelf(Node& page, const char* name, float y, int title) {
  Sprite& shelf = Named(name, AddWell(page, {kShelfX, y, kShelfWidth, 166}));
  // Positions count from the shelf's middle: 22 - 470 = -448 starts the heading 22 units inside
  // the left edge.
  AddHeading(shelf, {22 - kShelfWidth / 2, 56, 800}, title, kHeading.Scaled(0.7f));
  return shelf;
}

void AddTrophies(Node& page, ProfileInfo& info) {
  Sprite& shelf = AddShelf(page, "Trophies", 70, kTextGrandPrix);
  for (int league = 0; league < kLeagues; ++league) {
    // League 0 gets a sprite too, so that the index in trophySprites is the league. It is hidden
    // below, and leagues 1 to 9 then lie evenly around the middle, from -404 to 404.
    info.trophySprites.push_back(AddImage(shelf, {(league - 5) * 101.0f, -22, 100}, ""));
  }
  // Nothing can be won there.
  Hidden(*info.trophySprites.front());
}

void AddTricks(Node& page, ProfileInfo& info) {
  Sprite& shelf = AddShelf(page, "Tricks", -112, kTextTricks);
  for (int i = 0; i < SkillManager::kSkillCount; ++i) {
    // The 4.5 centres ten places, from -409.5 to 409.5. Another kSkillCount needs another offset
    // here, and a narrower pitch if it is larger.
    Sprite& place = AddBox(shelf, {(i - 4.5f) * 91, -22, 84, 96}, kSlate, 14);
    AddImage(place, {0, 0, 36}, "icon:lock", kSteel);
    // Counting up from SKILL_01 needs the skills' keys to follow one another without a gap.
    ProfileSkill& skill = place.GetNode().Add<ProfileSkill>(TYPE_KEY::SKILL_01 + i);
    // Covers the whole place, so the lock underneath shows only while this sprite is hidden. The
    // trick's picture and badge are its children and vanish with it.
    skill.skillSprite = AddBox(place, {0, 0, 84, 96}, kSky.Shaded(0.8f), 14);
    skill.skillSprite->bottomShade = kMuted;
    // The picture is chosen once, for the character that is current while the page is built.
    AddImage(*skill.skillSprite, {0, 4, 88}, TrickSprite(GlobalDataManager::eCharacterName(), skill.skillKey));
    skill.skillBadgeSprite = AddImage(*skill.skillSprite, {26, -34, 40}, "");
    info.profileSkills.push_back(skill);
  }
}

// `place` is -1, 0 or 1 from left to right. Cards of 436 at a pitch of 452 leave gaps of 16, and
// the outer ones end at 670, the page's edge.
std::vector<Handle<Sprite>> AddTasks(Node& page, int place, HOME_ROOM room) {
  const RoomLook look = LookOf(room);
  Sprite& card = Named("Tasks", AddCard(page, {place * 452.0f, -314, 436, 202}));
  AddImage(card, {-150, 22, 68}, look.icon, look.color);
  AddText(card, {-150, -40, 120}, look.name, kCaption.In(kWhite));
  std::vector<Handle<Sprite>> icons;
  // Two rows of three, filled from the top left: icon 4 is the middle one below, at x = -34 + 96 =
  // 62 and y = 47 - 94 = -47.
  for (int i = 0; i < kTasksPerRoom; ++i)
    icons.push_back(AddImage(card, {-34 + i % 3 * 96.0f, 47 - i / 3 * 94.0f, 88}, ""));
  return icons;
}

}  // namespace

ProfileTab& BuildInfoPage(Node& page) {
  ProfileInfo& info = page.Add<ProfileInfo>();
  AddRiderCard(page, info);
  Sprite& stats = AddCard(page, {kShelfX, 292, kShelfWidth, 246});
  info.stats = AddStatGauges(stats, {0, 18, kShelfWidth - 56, 192}, 2);
  AddStatLegend(stats, {0, -98, 560});
  AddTrophies(page, info);
  AddTricks(page, info);
  info.officeTaskSprites = AddTasks(page, -1, HOME_ROOM::OFFICE_ROOM);
  info.gymTaskSprites = AddTasks(page, 0, HOME_ROOM::GYM_ROOM);
  info.homeTaskSprites = AddTasks(page, 1, HOME_ROOM::HOME_ROOM);
  return info;
}

}  // namespace content
