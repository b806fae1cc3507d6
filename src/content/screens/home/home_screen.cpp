/*
 * Builds the whole home scene and registers it, together with the button templates, under the keys
 * by which they are later asked for. RegisterHome only hands over the build functions. When the
 * scene is built, one HomeScene component is passed through all the steps, and each step stores
 * its widgets and handlers in it. Later steps use what earlier ones stored, so the order is part
 * of the contract: the shop, for instance, wires buttons that the HUD has made.
 */
#include "content/screens/home/home_screen.h"

#include "content/houses/houses.h"
#include "content/screens/frontend/screens.h"
#include "content/screens/home/boxes_and_tricks.h"
#include "content/screens/home/home_parts.h"
#include "content/screens/home/shop_view.h"
#include "content/screens/home/trick_preview.h"
#include "content/screens/profile/profile_view.h"
#include "content/screens/race_setup/race_setup.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/tables/home_keys.h"

namespace content {
namespace {

using namespace theme;

// Popups of equal order cover those added before them.
void AddMenus(Node& sceneRoot, Node& screen, HomeScene& home) {
  // The race set-up and the boss ladder.
  AddRaceSetup(screen, home);

  // Reward boxes and tricks.
  AddBoxShelf(screen, home);
  // The scene's root is passed as well as the screen, for parts that do not belong under the
  // screen's node.
  AddBoxOpening(sceneRoot, screen, home);
  AddSkillTree(sceneRoot, screen, home);

  // The profile.
  AddHomeProfile(screen, home);

  // The shop, the monthly pass, attendance and daily quests.
  AddHomeShop(screen, home);
  AddMonthPass(screen, home);
  AddAttendance(screen, home);
  AddDailyFinishPopup(screen, home);

  // The hub's own.
  AddHelpPopup(screen, home);
  AddRefillPopup(screen, home);
  AddLevelUpPopup(screen, home);
  home.exitPopup = AddQuitDialog(screen, HANDLER(home, Button_ApplicationQuit), HANDLER(home, Button_ExitCancle));
  home.Set_Popup(HomePopup::Exit, *home.exitPopup, HANDLER(home, Button_ExitCancle));
}

void BuildHomeScene(Node& root) {
  HomeScene& home = root.AddChild("HomeScene").Add<HomeScene>();
  home.obj_Home = AddHouse(root, GlobalDataManager::eCharacterName());

  Node& screen = AddScreen(root, "HomeScreen");
  AddHomeHud(screen, home);
  // Collected at this point, the list holds just the HUD's buttons. After the next two calls it
  // would also contain those of the button groups and the popups.
  const std::vector<Button*> hudButtons = screen.GetAllInTree<Button>();
  AddButtonGroups(screen, home);
  AddMenus(root, screen, home);
  AddHomeTutorial(root, screen, home, hudButtons);

  // The clear cover gets a Panel with an order of its own, so its layer does not depend on where
  // it stands among the screen's children. It starts hidden, as it would otherwise lie over the
  // screen from the beginning.
  home.blockPanel = Hidden(Named("BlockPanel", AddCover(screen, kClear))).GetNode();
  home.blockPanel->Add<Panel>().order = kToastOrder;
  home.fadeTex = AddFadeCover(screen);
  // Long enough to see the car pull away.
  home.fadeOutDuration = 0.8f;
}

const char* WorkIcon() {
  if (GlobalDataManager::Check_Character(TYPE_KEY::CHARACTER_MARIE)) return "icon:hanger";
  return GlobalDataManager::Check_Character(TYPE_KEY::CHARACTER_DEVITO) ? "icon:silverware-variant" : "icon:briefcase";
}

}  // namespace

// The name is a text key, not a text. Any room without a case of its own gets the road's look, so
// a new room needs a case here.
RoomLook LookOf(HOME_ROOM room) {
  switch (room) {
    case HOME_ROOM::OFFICE_ROOM: return {60001037, WorkIcon(), kAmber};
    case HOME_ROOM::GYM_ROOM: return {60001038, "icon:dumbbell", kSky};
    case HOME_ROOM::HOME_ROOM: return {60001008, "icon:home", kPink};
    default: return {60001039, "icon:road", kGreen};
  }
}

void RegisterHome() {
  RegisterCostumePictures();
  RegisterTrickSprites();
  RegisterTemplate(KeyEnum::GetKeyValue(KEY_OBJECT_LIST::KEY_UI_HOMEMENU_BT), BuildStreetButton);
  RegisterTemplate(KeyEnum::GetKeyValue(KEY_OBJECT_LIST::KEY_UI_TASK_BT), BuildTaskButton);
  RegisterScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_HOME_SCENE), BuildHomeScene);
}

}  // namespace content
