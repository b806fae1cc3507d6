// The three riders' tables. A task's row: animation, room, walk target, spot; furniture hidden; props; effects; sound.
#include "game/home/riders/choreography.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

using enum KEY_ANIM_LIST;
using enum KEY_POSITION_LIST;
using enum EffectAnchor;
using enum EffectMgr::EFFECT_TYPE;
using Prop = KEY_OBJECT_LIST;
using Name = KEY_LIST;

// The room in a row does more than sort it: kGym also makes Get_StateName lower the key value and
// put the rider's code before it, so a gym row needs states named that way in each figure's state
// machine.
constexpr HOME_ROOM kHome = HOME_ROOM::HOME_ROOM, kOffice = HOME_ROOM::OFFICE_ROOM, kGym = HOME_ROOM::GYM_ROOM;

// All gyms are laid out alike; this is what differs from rider to rider.
struct Gym {
  // Each table fills this struct by position, and these four share one type, so two swapped props
  // would still compile and the rider would, say, cycle with the leg press attached. Running and
  // stretching have no entry because their rows attach no prop.
  Prop cycle, legPress, trampoline, benchPress;
  // Also filled by position, but starting with running, so this order is not that of the props
  // above: the second list here belongs to the first prop, the cycle. An effect written without an
  // anchor plays at the rider, the default of TaskEffect.
  std::vector<TaskEffect> runningEffects, cycleEffects, legPressEffects, trampolineEffects, benchPressEffects;
  // The sounds for running and cycling are the same for all riders and stand in WithGym;
  // stretching, leg press and bench press have none. A view does not own its text, so the text
  // must live as long as the table.
  std::string_view trampolineSound;
};

// clang-format off
Choreography WithGym(Choreography rider, const Gym& gym) {
  // Adds the six gym rows behind the rider's own, so twelve home and office rows become eighteen.
  // Members left off the end of a row are empty, which is why stretching has no furniture, props,
  // effects or sound. The hidden names start with "st_gym_" for all three riders, because the gyms
  // share one layout; a house must use these names for its gym furniture whoever lives there.
  rider.tasks.insert(rider.tasks.end(), {
      {KEY_GYM_RUNNING, kGym, KEY_POS_GYM_MOVE_RUNNING, KEY_POS_GYM_RUNNING,
       {}, {}, gym.runningEffects, SoundMgr::steminaSound},
      {KEY_GYM_STRETCH, kGym, KEY_POS_GYM_MOVE_STRETCH, KEY_POS_GYM_STRETCH},
      {KEY_GYM_CYCLE, kGym, KEY_POS_GYM_MOVE_CYCLE, KEY_POS_GYM_CYCLE,
       {"st_gym_cycle"}, {{gym.cycle, Name::KEY_NAME_CYCLE}}, gym.cycleEffects, SoundMgr::cyclesSound},
      {KEY_GYM_LEGPRESS, kGym, KEY_POS_GYM_MOVE_LEGPRESS, KEY_POS_GYM_LEGPRESS,
       {"st_gym_legpress"}, {{gym.legPress, Name::KEY_NAME_LEGPRESS}}, gym.legPressEffects},
      {KEY_GYM_TRAMPOLIN, kGym, KEY_POS_GYM_MOVE_TRAMPOLINE, KEY_POS_GYM_TRAMPOLINE,
       {"st_gym_trampolin"}, {{gym.trampoline, Name::KEY_NAME_TRAMPOLINE}}, gym.trampolineEffects, gym.trampolineSound},
      {KEY_GYM_BENCHPRESS, kGym, KEY_POS_GYM_MOVE_BENCHPRESS, KEY_POS_GYM_BENCHPRESS,
       {"st_gym_benchpress"}, {{gym.benchPress, Name::KEY_NAME_BENCHPRESS}}, gym.benchPressEffects}});
  // These also go last, and Find_Detour takes the first fit, so a rider's own row for the same two
  // tasks would win. The trampoline is reached from the bench press or leg press, and left for
  // them, by way of KEY_POS_GYM_MOVE_SUB, which takes two rows as each works one way. From the
  // start point only the cycle needs the detour; a pair not listed, such as running to stretching,
  // is walked directly.
  rider.detours.insert(rider.detours.end(), {
      {{KEY_GYM_BENCHPRESS, KEY_GYM_LEGPRESS}, {KEY_GYM_TRAMPOLIN}, KEY_POS_GYM_MOVE_SUB},
      {{KEY_GYM_TRAMPOLIN}, {KEY_GYM_LEGPRESS, KEY_GYM_BENCHPRESS}, KEY_POS_GYM_MOVE_SUB},
      {{KEY_HOME_IDLE}, {KEY_GYM_CYCLE}, KEY_POS_GYM_MOVE_SUB}});
  // The parameter is the function's own copy, so it can be extended freely, and returning it moves
  // the vectors out instead of copying them.
  return rider;
}

}  // namespace

// The table is built on the first call, and later calls return the same object. Members named in
// the initializer must keep the order in which Choreography declares them.
const Choreography& RudozChoreography() {
  // Anchors are looked up by name in the rider's own house, so a key shared with another rider,
  // such as KEY_POS_HOME_MOVE_SOFA, can lie elsewhere there. Game and movie share a walk target
  // and are listed in inPlace, so he changes between them without walking. Drone shares the bed's
  // target with sleep and music but is not listed, so it does not count as in place. From review,
  // approve goes by way of KEY_POS_OFFICE_MOVE_SUB, but notebook by way of KEY_POS_OFFICE_START.
  static const Choreography table = WithGym({
      .code = "st",
      .tasks = {
          {KEY_ST_HOME_GAME, kHome, KEY_POS_HOME_MOVE_SOFA, KEY_POS_HOME_GAME,
           {"st_home_pscontroler"}, {{Prop::KEY_HOME_ST_PSCONTROLER, Name::KEY_NAME_PSCONTROLER}}},
          {KEY_ST_HOME_MOVIE, kHome, KEY_POS_HOME_MOVE_SOFA, KEY_POS_HOME_MOVIE,
           {"st_home_remocon", "st_home_snackpack"},
           {{Prop::KEY_HOME_ST_REMOCON, Name::KEY_NAME_REMOCON}, {Prop::KEY_HOME_ST_SNACKPACK, Name::KEY_NAME_SNACK}},
           {{HOME_SCENE_ST_HOME_TV_02}}},
          {KEY_ST_HOME_SLEEP, kHome, KEY_POS_HOME_MOVE_BED, KEY_POS_HOME_SLEEP, {}, {}, {{HOME_SCENE_ST_SLEEP, Head}}},
          {KEY_ST_HOME_RC, kHome, KEY_POS_HOME_MOVE_CHAIRE, KEY_POS_HOME_RC,
           {"st_home_car", "st_home_chair_001_setup"},
           {{Prop::KEY_HOME_ST_CHAIR, Name::KEY_NAME_CHAIR}, {Prop::KEY_HOME_ST_RC, Name::KEY_NAME_RC},
            {Prop::KEY_HOME_ST_VRCONTROLER, Name::KEY_NAME_VRCONTROLER}},
           {}, SoundMgr::rcCarST},
          {KEY_ST_HOME_MUSIC, kHome, KEY_POS_HOME_MOVE_BED, KEY_POS_HOME_MUSIC,
           {"st_home_headphone"}, {{Prop::KEY_HOME_ST_HEADPHONE, Name::KEY_NAME_HEADPHONE}},
           {{HOME_SCENE_ST_MUSIC, Dummy}}},
          {KEY_ST_HOME_DRONE, kHome, KEY_POS_HOME_MOVE_BED, KEY_POS_HOME_DRONE,
           {"st_home_drone", "st_home_vr"},
           {{Prop::KEY_HOME_ST_DRONE, Name::KEY_NAME_DRONE},
            {Prop::KEY_HOME_ST_VRCONTROLER, Name::KEY_NAME_VRCONTROLER}},
           {}, SoundMgr::dronST},
          {KEY_ST_OFFICE_NOTEBOOK, kOffice, KEY_POS_OFFICE_MOVE_DESK, KEY_POS_OFFICE_NOTEBOOK,
           {}, {}, {}, SoundMgr::dailyWorkST},
          {KEY_ST_OFFICE_MEETING, kOffice, KEY_POS_OFFICE_MOVE_TABLE, KEY_POS_OFFICE_MEETING,
           {}, {}, {}, SoundMgr::videoMeetingST},
          {KEY_ST_OFFICE_APPROVE, kOffice, KEY_POS_OFFICE_MOVE_DESK, KEY_POS_OFFICE_NOTEBOOK,
           {"st_office_chair"},
           {{Prop::KEY_OFFICE_ST_CHAIR, Name::KEY_NAME_OFFICECHAIR},
            {Prop::KEY_OFFICE_ST_PEN, Name::KEY_NAME_OFFICEPEN},
            {Prop::KEY_OFFICE_ST_GRAYFILE, Name::KEY_NAME_OFFICEGRAYFILE}}},
          {KEY_ST_OFFICE_REVIEW, kOffice, KEY_POS_OFFICE_MOVE_REVIEW, KEY_POS_OFFICE_REVIEW,
           {}, {{Prop::KEY_OFFICE_ST_YELLOWFILE, Name::KEY_NAME_OFFICEYELLOWFILE}}},
          {KEY_ST_OFFICE_PHONE, kOffice, KEY_POS_OFFICE_MOVE_CELLPHONE, KEY_POS_OFFICE_CELLPHONE,
           {}, {{Prop::KEY_OFFICE_ST_CELLPHONE, Name::KEY_NAME_CELLPHONE}}, {}, SoundMgr::rudoz_Office_Phone},
          {KEY_ST_OFFICE_GOLF, kOffice, KEY_POS_OFFICE_MOVE_GOLF, KEY_POS_OFFICE_GOLF,
           {},
           {{Prop::KEY_OFFICE_ST_GOLFCLUB, Name::KEY_NAME_OFFICEGOLFCLUB},
            {Prop::KEY_OFFICE_ST_GOLFBALL, Name::KEY_NAME_OFFICEGOLFBALL}},
           {}, SoundMgr::ideaWorkST}},
      .inPlace = {{KEY_ST_HOME_MOVIE, KEY_ST_HOME_GAME}, {KEY_ST_HOME_SLEEP, KEY_ST_HOME_MUSIC}},
      .detours = {
          {{KEY_HOME_IDLE, KEY_ST_HOME_RC}, {KEY_ST_HOME_MUSIC, KEY_ST_HOME_SLEEP, KEY_ST_HOME_DRONE},
           KEY_POS_HOME_MOVE_SUB},
          {{KEY_ST_HOME_SLEEP, KEY_ST_HOME_MUSIC, KEY_ST_HOME_DRONE}, {KEY_ST_HOME_RC}, KEY_POS_HOME_MOVE_SUB},
          {{KEY_HOME_IDLE}, {KEY_ST_OFFICE_MEETING, KEY_ST_OFFICE_PHONE, KEY_ST_OFFICE_GOLF}, KEY_POS_OFFICE_MOVE_SUB},
          {{KEY_ST_OFFICE_MEETING, KEY_ST_OFFICE_GOLF, KEY_ST_OFFICE_PHONE},
           {KEY_ST_OFFICE_APPROVE, KEY_ST_OFFICE_NOTEBOOK}, KEY_POS_OFFICE_MOVE_SUB},
          {{KEY_ST_OFFICE_NOTEBOOK, KEY_ST_OFFICE_APPROVE},
           {KEY_ST_OFFICE_MEETING, KEY_ST_OFFICE_REVIEW, KEY_ST_OFFICE_PHONE, KEY_ST_OFFICE_GOLF},
           KEY_POS_OFFICE_MOVE_SUB},
          {{KEY_ST_OFFICE_REVIEW}, {KEY_ST_OFFICE_APPROVE}, KEY_POS_OFFICE_MOVE_SUB},
          {{KEY_ST_OFFICE_REVIEW}, {KEY_ST_OFFICE_NOTEBOOK}, KEY_POS_OFFICE_START}},
      .stepsBackBeforeWalking = true},
     {Prop::KEY_HOME_ST_CYCLE, Prop::KEY_HOME_ST_LEGPRESS, Prop::KEY_HOME_ST_TRAMPOLINE, Prop::KEY_HOME_ST_BENCHPRESS,
      {{HOME_SCENE_ST_GYM_RUNNING_01, Head}, {HOME_SCENE_ST_GYM_RUNNING_02}},
      {{HOME_SCENE_ST_GYM_CYCLE}},
      {{HOME_SCENE_ST_GYM_LEGPRESS_01}, {HOME_SCENE_ST_GYM_LEGPRESS_02}},
      {{HOME_SCENE_ST_TRAMPOLINE}},
      {{HOME_SCENE_MA_BENCHPRESS_01}, {HOME_SCENE_MA_BENCHPRESS_02}},
      SoundMgr::trampolineSoundST});
  // CharacterBase keeps a reference and no copy, so the table has to be static: it must outlive
  // each rider made from it.
  return table;
}

// She does not step back before walking, so detours that leave the bed or the makeup place name a
// position to be placed at first. From sleep to yoga she is placed at KEY_POS_MA_HOME_SLEEP_END,
// goes by way of KEY_POS_MA_HOME_SUB_SLEEP_LEFT and then on to KEY_POS_HOME_MOVE_YOGA. Detours
// from the cat, yoga or the book leave that position out.
const Choreography& MarieChoreography() {
  // Makeup and pedicure share walk target and spot and are listed as in place. Mending and
  // scissoring share theirs too, with the same chair hidden and replaced by a prop, but are not
  // listed, so sharing a spot is not enough to skip the walk. "CatMapObj" is hidden while the cat
  // prop plays, or two cats would be seen.
  static const Choreography table = WithGym({
      .code = "ma",
      .tasks = {
          {KEY_MA_HOME_MAKEUP, kHome, KEY_POS_HOME_MOVE_MAKEUP, KEY_POS_HOME_MAKEUP,
           {}, {{Prop::KEY_HOME_MA_LIBSTICK, Name::KEY_NAME_LIBSTICK}}},
          {KEY_MA_HOME_PEDICURE, kHome, KEY_POS_HOME_MOVE_MAKEUP, KEY_POS_HOME_MAKEUP,
           {}, {{Prop::KEY_HOME_MA_PEDICURE, Name::KEY_NAME_PEDICURE}}},
          {KEY_MA_HOME_CAT_PLAY, kHome, KEY_POS_HOME_MOVE_CATPLAY, KEY_POS_HOME_CATPLAY,
           {"CatMapObj"},
           {{Prop::KEY_HOME_MA_CAT, Name::KEY_NAME_CAT}, {Prop::KEY_HOME_MA_CATTOY, Name::KEY_NAME_CATTOY}},
           {}, SoundMgr::catPlayMA},
          {KEY_MA_HOME_YOGA, kHome, KEY_POS_HOME_MOVE_YOGA, KEY_POS_HOME_YOGA},
          {KEY_MA_HOME_BOOK, kHome, KEY_POS_HOME_MOVE_BOOK, KEY_POS_HOME_BOOK,
           {"ma_home_chair_001_setup"},
           {{Prop::KEY_HOME_MA_CHAIR, Name::KEY_NAME_CHAIR}, {Prop::KEY_HOME_MA_BOOK, Name::KEY_NAME_BOOK}}},
          {KEY_MA_HOME_SLEEP, kHome, KEY_POS_HOME_MOVE_SLEEP, KEY_POS_MA_HOME_SLEEP,
           {}, {}, {{HOME_SCENE_MA_SLEEP, HandL}}, SoundMgr::sleepMA},
          {KEY_MA_OFFICE_IRON, kOffice, KEY_POS_OFFICE_MOVE_IRON, KEY_POS_OFFICE_IRON,
           {}, {{Prop::KEY_OFFICE_MA_IRON, Name::KEY_NAME_IRON}},
           {{HOME_SCENE_MA_OFFICE_IRON, HandL}}, SoundMgr::ironingMA},
          {KEY_MA_OFFICE_BASTING, kOffice, KEY_POS_OFFICE_MOVE_BASTING, KEY_POS_OFFICE_BASTING,
           {}, {{Prop::KEY_HOME_MA_OFFICE_PINCUSHION, Name::KEY_NAME_MA_PINCUSHION}}},
          {KEY_MA_OFFICE_MEND, kOffice, KEY_POS_OFFICE_MOVR_MEND, KEY_POS_OFFICE_MEND,
           {"ma_office_chair_001_setup"},
           {{Prop::KEY_HOME_MA_OFFICE_SEWINGMACHINE, Name::KEY_NAME_MA_SEWINGMACHINE},
            {Prop::KEY_HOME_MA_OFFICE_CHAIR, Name::KEY_NAME_MA_OFFICE_CHAIR}},
           {}, SoundMgr::sewingMA},
          {KEY_MA_OFFICE_PHOTOGRAPHIC, kOffice, KEY_POS_OFFICE_MOVE_PHOTO, KEY_POS_OFFICE_PHOTO,
           {"ma_office_camera_001_setup", "ma_office_mannequin_001_setup"},
           {{Prop::KEY_HOME_MA_CAMERA, Name::KEY_NAME_CAMERA},
            {Prop::KEY_HOME_MA_OFFICE_MANNEQUIN, Name::KEY_NAME_MA_MANNEQUIN}},
           {{HOME_SCENE_MA_OFFICE_PHOTOGRAPHIC}}, SoundMgr::photographicMA},
          {KEY_MA_OFFICE_SCISSORING, kOffice, KEY_POS_OFFICE_MOVR_MEND, KEY_POS_OFFICE_MEND,
           {"ma_office_chair_001_setup"},
           {{Prop::KEY_HOME_MA_OFFICE_FABRIC, Name::KEY_NAME_MA_FABRIC},
            {Prop::KEY_HOME_MA_OFFICE_CHAIR, Name::KEY_NAME_MA_OFFICE_CHAIR}},
           {{HOME_SCENE_MA_OFFICE_SCISSORING_01}, {HOME_SCENE_MA_OFFICE_SCISSORING_02}}, SoundMgr::clothCutMA},
          {KEY_MA_OFFICE_SKETCH, kOffice, KEY_POS_OFFICE_MOVE_SKETCH, KEY_POS_OFFICE_SKETCH,
           {}, {{Prop::KEY_HOME_MA_OFFICE_SKETCHBOOK, Name::KEY_NAME_MA_SKETCHBOOK}}}},
      .inPlace = {{KEY_MA_HOME_MAKEUP, KEY_MA_HOME_PEDICURE}},
      .detours = {
          {{KEY_MA_HOME_SLEEP},
           {KEY_MA_HOME_MAKEUP, KEY_MA_HOME_PEDICURE, KEY_MA_HOME_CAT_PLAY, KEY_MA_HOME_YOGA, KEY_MA_HOME_BOOK},
           KEY_POS_MA_HOME_SUB_SLEEP_LEFT, KEY_POS_MA_HOME_SLEEP_END},
          {{KEY_MA_HOME_MAKEUP, KEY_MA_HOME_PEDICURE}, {KEY_MA_HOME_CAT_PLAY, KEY_MA_HOME_YOGA, KEY_MA_HOME_BOOK},
           KEY_POS_HOME_MOVE_SUB, KEY_POS_HOME_MOVE_MAKEUP},
          {{KEY_MA_HOME_MAKEUP, KEY_MA_HOME_PEDICURE}, {KEY_MA_HOME_SLEEP},
           KEY_POS_MA_HOME_SUB_SLEEP_RIGHT, KEY_POS_HOME_MOVE_MAKEUP},
          {{KEY_MA_HOME_CAT_PLAY, KEY_MA_HOME_YOGA, KEY_MA_HOME_BOOK}, {KEY_MA_HOME_SLEEP},
           KEY_POS_MA_HOME_SUB_SLEEP_RIGHT},
          {{KEY_HOME_IDLE}, {KEY_MA_HOME_CAT_PLAY, KEY_MA_HOME_YOGA, KEY_MA_HOME_BOOK},
           KEY_POS_MA_HOME_SUB_SLEEP_RIGHT},
          {{KEY_MA_OFFICE_MEND, KEY_MA_OFFICE_SCISSORING, KEY_MA_OFFICE_IRON},
           {KEY_MA_OFFICE_SKETCH, KEY_MA_OFFICE_PHOTOGRAPHIC}, KEY_POS_OFFICE_MA_SUB_MOVE},
          {{KEY_MA_OFFICE_SKETCH}, {KEY_MA_OFFICE_IRON, KEY_MA_OFFICE_MEND, KEY_MA_OFFICE_SCISSORING},
           KEY_POS_OFFICE_MA_SUB_MOVE},
          {{KEY_MA_OFFICE_PHOTOGRAPHIC}, {KEY_MA_OFFICE_IRON}, KEY_POS_OFFICE_MA_SUB_MOVE}}},
     {Prop::KEY_HOME_MA_CYCLE, Prop::KEY_HOME_MA_LEGPRESS, Prop::KEY_HOME_MA_TRAMPOLINE, Prop::KEY_HOME_MA_BENCHPRESS,
      {{HOME_SCENE_MA_GYM_RUNNING_01, Head}, {HOME_SCENE_MA_GYM_RUNNING_02}},
      {{HOME_SCENE_MA_GYM_CYCLE}},
      {{HOME_SCENE_MA_GYM_LEGPRESS_01}, {HOME_SCENE_MA_GYM_LEGPRESS_02}},
      {{HOME_SCENE_MA_TRAMPOLINE}, {HOME_SCENE_MA_TRAMPOLINE_L, HandL}, {HOME_SCENE_MA_TRAMPOLINE_R, HandR}},
      {{HOME_SCENE_MA_BENCHPRESS_01}, {HOME_SCENE_MA_BENCHPRESS_02}},
      SoundMgr::trampolineSoundMA});
  // Her trampoline row has three effects: one at the rider and one at each hand. The hand effects
  // need their anchor spelled out, or they would play at the rider like the first.
  return table;
}

// His office is a kitchen.
const Choreography& DevitoChoreography() {
  // He has no inPlace list, so even sleep and television, with the same target and spot, do not
  // count as in place. Basketball and blender use one anchor for both walk target and spot, so he
  // is placed where his walk was heading. The soup row hides the node that
  // DevitoCharacter::kSoupPot names; rename both together. The hat flag makes Get_Costume take the
  // head piece from set 03 at the office, while at home it stays 04.
  static const Choreography table = WithGym({
      .code = "de",
      .tasks = {
          {KEY_DE_HOME_SLEEP, kHome, KEY_POS_HOME_MOVE_SOFA, KEY_POS_HOME_SLEEP,
           {}, {}, {{HOME_SCENE_DE_HOME_SLEEP}}, SoundMgr::sleepDE},
          {KEY_DE_HOME_UKULELE, kHome, KEY_POS_HOME_MOVE_UKULELE, KEY_POS_HOME_UKULELE,
           {"de_home_ukulele"}, {{Prop::KEY_HOME_DE_UKULELE, Name::KEY_NAME_UKULELE}},
           {{HOME_SCENE_DE_HOME_UKULELE}}, SoundMgr::ukuleleDE},
          {KEY_DE_HOME_SPRAY_PLANT, kHome, KEY_POS_HOME_DE_MOVE_FLOWER, KEY_POS_HOME_DE_FLOWER,
           {}, {{Prop::KEY_HOME_DE_SPRAY, Name::KEY_NAME_SPRAY}},
           {{HOME_SCENE_DE_HOME_SPRAY, HandR}}, SoundMgr::flowerManageDE},
          {KEY_DE_HOME_WATCHING_TV, kHome, KEY_POS_HOME_MOVE_SOFA, KEY_POS_HOME_SLEEP,
           {}, {{Prop::KEY_HOME_DE_REMOCON, Name::KEY_NAME_REMOCON}},
           {{HOME_SCENE_DE_HOME_TV_01}, {HOME_SCENE_DE_HOME_TV_02}, {HOME_SCENE_DE_HOME_TV_03}}},
          {KEY_DE_HOME_EAT_FOOD, kHome, KEY_POS_HOME_DE_MOVE_EAT_FOOD, KEY_POS_HOME_DE_EAT_FOOD,
           {}, {{Prop::KEY_HOME_DE_TOGOBOX, Name::KEY_NAME_TOGOBOX}},
           {{HOME_SCENE_DE_HOME_FOOD_01, HandL}, {HOME_SCENE_DE_HOME_FOOD_02}}, SoundMgr::eatDeliveryCoolDE},
          {KEY_DE_HOME_BASKET_BALL, kHome, KEY_POS_HOME_DE_BASKETBALL, KEY_POS_HOME_DE_BASKETBALL,
           {"de_home_basketball"}, {{Prop::KEY_HOME_DE_BASKET_BALL, Name::KEY_NAME_BASKET_BALL}},
           {}, SoundMgr::basketBallDE},
          {KEY_DE_OFFICE_SOUP, kOffice, KEY_POS_OFFICE_MOVE_SOUP, KEY_POS_OFFICE_SOUP,
           {"de_kitchen_soup_001_setup"},
           {{Prop::KEY_KITCHEN_DE_LADLE, Name::KEY_NAME_LADLE}, {Prop::KEY_KITCHEN_DE_SOUP, Name::KEY_NAME_SOUP}},
           {{HOME_SCENE_DE_KITCHEN_SOUP_01}, {HOME_SCENE_DE_KITCHEN_SOUP_02}}, SoundMgr::cookingSoupDE},
          {KEY_DE_OFFICE_BLENDER, kOffice, KEY_POS_OFFICE_BLENDER, KEY_POS_OFFICE_BLENDER,
           {"de_kitchen_blender_001_setup"}, {{Prop::KEY_KITCHEN_DE_BLENDER, Name::KEY_NAME_BLENDER}},
           {}, SoundMgr::juicingDE},
          {KEY_DE_OFFICE_COOK, kOffice, KEY_POS_OFFICE_MOVE_COOK, KEY_POS_OFFICE_COOK,
           {}, {{Prop::KEY_KITCHEN_DE_FRAYPAN, Name::KEY_NAME_FRYPAN}},
           {{HOME_SCENE_DE_KITCHEN_COOK, HandL}}, SoundMgr::cookingPastaDE},
          {KEY_DE_OFFICE_CUT, kOffice, KEY_POS_OFFICE_MOVE_CUT, KEY_POS_OFFICE_CUT,
           {},
           {{Prop::KEY_KITCHEN_DE_CARROT, Name::KEY_NAME_CARROT}, {Prop::KEY_KITCHEN_DE_KNIFE, Name::KEY_NAME_KNIFE}},
           {{HOME_SCENE_DE_KITCHEN_CUT_01}, {HOME_SCENE_DE_KITCHEN_CUT_02}}, SoundMgr::slicingVegetablesDE},
          {KEY_DE_OFFICE_PLATING, kOffice, KEY_POS_OFFICE_MOVE_PLATING, KEY_POS_OFFICE_PLATING,
           {}, {{Prop::KEY_KITCHEN_DE_SOURCE, Name::KEY_NAME_SOURCE}},
           {{HOME_SCENE_DE_KITCHEN_PLATING_01}, {HOME_SCENE_DE_KITCHEN_PLATING_02}}},
          {KEY_DE_OFFICE_REPAIR, kOffice, KEY_POS_OFFICE_MOVE_CUT, KEY_POS_OFFICE_CUT,
           {},
           {{Prop::KEY_KITCHEN_DE_WHETSTONE, Name::KEY_NAME_WHETSTONE},
            {Prop::KEY_KITCHEN_DE_KNIFE, Name::KEY_NAME_KNIFE}},
           {{HOME_SCENE_DE_KITCHEN_REPAIR, HandR}}, SoundMgr::knifeRepairDE}},
      .detours = {{{KEY_HOME_IDLE}, {KEY_DE_HOME_SPRAY_PLANT, KEY_DE_HOME_EAT_FOOD}, KEY_POS_HOME_DE_SUB_MOVE}},
      .wearsHatAtWork = true,
      .restCompleteEffect = HOME_SCENE_COMPLETE_HOME_DEVITO},
     {Prop::KEY_HOME_DE_CYCLE, Prop::KEY_HOME_DE_LEGPRESS, Prop::KEY_HOME_DE_TRAMPOLINE, Prop::KEY_HOME_DE_BENCHPRESS,
      {{HOME_SCENE_DE_GYM_RUNNING_01, Head}, {HOME_SCENE_DE_GYM_RUNNING_02}},
      {{HOME_SCENE_DE_GYM_CYCLE}},
      {{HOME_SCENE_DE_GYM_LEGPRESS_01}, {HOME_SCENE_DE_GYM_LEGPRESS_02}},
      {{HOME_SCENE_DE_TRAMPOLINE}},
      {{HOME_SCENE_DE_BENCHPRESS_01}, {HOME_SCENE_DE_BENCHPRESS_02}},
      SoundMgr::trampolineSoundDE});
  // His one detour of his own leads from the start point to the plant or the food; with the gym's
  // three he has four. Any other change between home or kitchen tasks finds no detour.
  return table;
}
// clang-format on

}  // namespace game
