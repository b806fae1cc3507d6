// What the home shows and plays for each task type.
#include "game/tables/table_manager.h"

namespace game {
namespace {

using enum KEY_ANIM_LIST;

// A table row that is also a lookup's answer. The defaults are the blank answer, with empty
// strings instead of null because the getters build a std::string from icon and name, which must
// not receive a null pointer.
struct TaskLook {
  int type = 0;
  const char* icon = "";
  const char* name = "";
  KEY_ANIM_LIST animation = NONE;
};

// The second digit of a type is its room, as Get_Room reads it: 1 in the office rows, 2 in the gym
// rows, 3 in the home rows. A new row must follow this or FindTask never reaches it. Gym types
// with the same last two digits, such as 123, 223 and 323, share name and animation but may differ
// in the icon.
constexpr TaskLook kTaskLooks[] = {
    {131, "st_Home_Movei", "movie", KEY_ST_HOME_MOVIE},
    {132, "st_Home_ConsoleGame", "console", KEY_ST_HOME_GAME},
    {133, "st_Home_RCCar", "rc", KEY_ST_HOME_RC},
    {134, "st_Home_DroneVR", "dronevr", KEY_ST_HOME_DRONE},
    {135, "st_Home_Music", "music", KEY_ST_HOME_MUSIC},
    {136, "st_Home_Sleep", "sleep", KEY_ST_HOME_SLEEP},
    {231, "st_Home_Movei", "tv", KEY_DE_HOME_WATCHING_TV},
    {232, "de_Home_Sleep", "sleep", KEY_DE_HOME_SLEEP},
    {233, "de_Home_DeliveryMeal", "togo", KEY_DE_HOME_EAT_FOOD},
    {234, "de_Home_BasketBall", "basket", KEY_DE_HOME_BASKET_BALL},
    {235, "de_Home_Ukulele", "ukulele", KEY_DE_HOME_UKULELE},
    {236, "de_Home_FlowerPot", "flower", KEY_DE_HOME_SPRAY_PLANT},
    {331, "ma_HomeMakeup", "makeUp", KEY_MA_HOME_MAKEUP},
    {332, "ma_HomePedicure", "pedicure", KEY_MA_HOME_PEDICURE},
    {333, "ma_Home_Cat", "cat", KEY_MA_HOME_CAT_PLAY},
    {334, "ma_HomeYoga", "yoga", KEY_MA_HOME_YOGA},
    {335, "ma_Home_Reading", "ReadingBook", KEY_MA_HOME_BOOK},
    {336, "ma_Home_Sleep", "Sleep", KEY_MA_HOME_SLEEP},
    {111, "st_Office_NoteBook", "dailytask", KEY_ST_OFFICE_NOTEBOOK},
    {112, "st_Office_PhoneWork", "phonetask", KEY_ST_OFFICE_PHONE},
    {113, "st_Office_IdeaGolf", "idea", KEY_ST_OFFICE_GOLF},
    {114, "st_Office_Approve", "approve", KEY_ST_OFFICE_APPROVE},
    {115, "st_Office_Teletask", "teletask", KEY_ST_OFFICE_MEETING},
    {116, "st_Office_Review", "papertask", KEY_ST_OFFICE_REVIEW},
    {211, "de_Office_CareSword", "sharpen", KEY_DE_OFFICE_REPAIR},
    {212, "de_Office_CutVegetable", "chop", KEY_DE_OFFICE_CUT},
    {213, "de_Office_CookJucie", "juic", KEY_DE_OFFICE_BLENDER},
    {214, "de_Office_CookSuop", "soup", KEY_DE_OFFICE_SOUP},
    {215, "de_Office_CookPasta", "pasta", KEY_DE_OFFICE_COOK},
    {216, "de_Office_Plating", "soigne", KEY_DE_OFFICE_PLATING},
    {311, "ma_OfficeDesignShooting", "designShooting", KEY_MA_OFFICE_PHOTOGRAPHIC},
    {312, "ma_OfficeDesign", "design", KEY_MA_OFFICE_SKETCH},
    {313, "ma_OfficeClothCut", "ClothCut", KEY_MA_OFFICE_SCISSORING},
    {314, "ma_OfficeBasting", "basting", KEY_MA_OFFICE_BASTING},
    {315, "ma_OfficeIroning", "ironing", KEY_MA_OFFICE_IRON},
    {316, "ma_OfficeSewing", "sewing", KEY_MA_OFFICE_MEND},
    {121, "co_Gym_BenchPress", "upbx", KEY_GYM_BENCHPRESS},
    {221, "co_Gym_BenchPress", "upbx", KEY_GYM_BENCHPRESS},
    {321, "co_Gym_BenchPress", "upbx", KEY_GYM_BENCHPRESS},
    {122, "co_Gym_Trampoline", "balx", KEY_GYM_TRAMPOLIN},
    {222, "co_Gym_Trampoline", "balx", KEY_GYM_TRAMPOLIN},
    {322, "co_Gym_Trampoline", "balx", KEY_GYM_TRAMPOLIN},
    {123, "co_Gym_Streching", "stre", KEY_GYM_STRETCH},
    {223, "de_Gym_Streching", "stre", KEY_GYM_STRETCH},
    {323, "ma_Gym_Streching", "stre", KEY_GYM_STRETCH},
    {124, "co_Gym_Running", "stam", KEY_GYM_RUNNING},
    {224, "co_Gym_Running", "stam", KEY_GYM_RUNNING},
    {324, "co_Gym_Running", "stam", KEY_GYM_RUNNING},
    {125, "co_Gym_Cycle", "lbex", KEY_GYM_CYCLE},
    {225, "co_Gym_Cycle", "lbex", KEY_GYM_CYCLE},
    {325, "co_Gym_Cycle", "lbex", KEY_GYM_CYCLE},
    {126, "co_Gym_LegPress", "thex", KEY_GYM_LEGPRESS},
    {226, "co_Gym_LegPress", "thex", KEY_GYM_LEGPRESS},
    {326, "co_Gym_LegPress", "thex", KEY_GYM_LEGPRESS},
};

// Blank for a type that is unknown or belongs to another room.
TaskLook FindTask(HOME_ROOM room, int type) {
  // A valid type asked for through the wrong room stays blank: OfficeTask(131) ends here, although
  // the table has a row for 131.
  if (TableManager::Get_Room(type) != room) return {};
  for (const TaskLook& task : kTaskLooks) {
    if (task.type == type) return task;
  }
  // Reached by a number such as 137, which has a home digit but no row.
  return {};
}

TaskLook HomeTask(int type) { return FindTask(HOME_ROOM::HOME_ROOM, type); }
TaskLook OfficeTask(int type) { return FindTask(HOME_ROOM::OFFICE_ROOM, type); }
TaskLook GymTask(int type) { return FindTask(HOME_ROOM::GYM_ROOM, type); }

}  // namespace

std::string TableManager::Get_HomeTaskIcon(int taskType) { return HomeTask(taskType).icon; }
std::string TableManager::Get_OfficeTaskIcon(int taskType) { return OfficeTask(taskType).icon; }
std::string TableManager::Get_GymTaskIcon(int taskType) { return GymTask(taskType).icon; }

std::string TableManager::Get_HomeTaskName(int taskType) { return HomeTask(taskType).name; }
std::string TableManager::Get_OfficeTaskName(int taskType) { return OfficeTask(taskType).name; }
std::string TableManager::Get_GymTaskName(int taskType) { return GymTask(taskType).name; }

KEY_ANIM_LIST TableManager::Get_HomeTaskAnim(int taskType) { return HomeTask(taskType).animation; }
KEY_ANIM_LIST TableManager::Get_OfficeTaskAnim(int taskType) { return OfficeTask(taskType).animation; }
KEY_ANIM_LIST TableManager::Get_GymTaskAnim(int taskType) { return GymTask(taskType).animation; }

// Gives the type back unchanged if it is a task of this room and 0 otherwise, so the result
// doubles as a membership test.
int TableManager::Get_HomeTaskBtnType(int taskType) { return HomeTask(taskType).type; }
int TableManager::Get_OfficeTaskBtnType(int taskType) { return OfficeTask(taskType).type; }

int TableManager::Get_GymTaskBtnType(int taskType) {
  // The last digit picks the button and the first is ignored: 124, 224 and 324 all give GYM_UPBX +
  // 3. The gym rows end in 1 to 6, so the button types from GYM_UPBX on must keep that order.
  // Without the zero test an unknown type would get a button too.
  return GymTask(taskType).type == 0 ? 0 : HOME_BT_TYPE::GYM_UPBX + taskType % 10 - 1;
}

// Reads the number alone and not the table, so 139 gets the same room as 131. The digit is cast
// straight to HOME_ROOM, which ties the enum's values to the numbering of the types.
HOME_ROOM TableManager::Get_Room(int taskType) {
  const std::string digits = std::to_string(taskType);
  // Below 10 there is no second digit, and in a negative number digits[1] would be the first one,
  // so both are stopped before it is read. A digit above 3, as in 140, has no room.
  if (taskType < 10 || digits[1] > '3') return HOME_ROOM::NONE;
  return static_cast<HOME_ROOM>(digits[1] - '0');
}

std::vector<RewardInfo> TableManager::Get_TaskReward(const CharacterTaskData& task) {
  std::vector<RewardInfo> rewards{{task.iRewardItemIdx1, task.iRewardItemCount1},
                                  {task.iRewardItemIdx2, task.iRewardItemCount2},
                                  {task.iRewardItemIdx3, task.iRewardItemCount3},
                                  {task.iRewardItemIdx4, task.iRewardItemCount4}};
  // The count is not clamped: 0, a negative number or 5 gives no rewards at all. Thus resize can
  // only shorten the list, and a count of 2 keeps the first two pairs.
  if (task.iRewardCount < 1 || task.iRewardCount > std::ssize(rewards)) return {};
  rewards.resize(task.iRewardCount);
  return rewards;
}

}  // namespace game
