/*
 * Turns an effect type into a live node under a parent. The type is looked up in a fixed table,
 * its row gives a template path, and one helper instantiates that, resets the node's pose and
 * scale and adds an EffectObj. The caller gets that component back and can use it to end the node
 * at once or after some seconds. An unlisted type or a failed instantiation gives null, so callers
 * must test the result. The manager itself is found or created on first use and kept in a shared
 * slot.
 */
#include "game/common/effect_mgr.h"

#include "engine/scene/scenes.h"

namespace game {
namespace {

// One row ties a type to the name of its template. The name is written out because it can't be
// derived from the enumerator: PLAYSCENE_RIDE_SKILL_01 uses FX_jump_air_skill_03, and
// PLAYSCENE_RIDE_SKILL_03 uses FX_jump_air_skill_05. A new type needs a row here before it can
// show anything.
struct EffectTemplate {
  EffectMgr::EFFECT_TYPE type;
  const char* name;
};

using enum EffectMgr::EFFECT_TYPE;

// Riding at normal speed has no effect.
constexpr EffectTemplate kTemplates[] = {
    {HOME_SCENE_COMPLETE_GYM, "FX_rest_at_home02"},
    {HOME_SCENE_COMPLETE_HOME, "FX_action_card01"},
    {HOME_SCENE_COMPLETE_HOME_DEVITO, "FX_action_card01_De"},
    {HOME_SCENE_COMPLETE_OFFICE, "FX_gold_at_home01"},
    {HOME_SCENE_DE_BENCHPRESS_01, "FX_de_gym_benchpress_01"},
    {HOME_SCENE_DE_BENCHPRESS_02, "FX_de_gym_benchpress_02"},
    {HOME_SCENE_MA_BENCHPRESS_01, "FX_ma_gym_benchpress_01"},
    {HOME_SCENE_MA_BENCHPRESS_02, "FX_ma_gym_benchpress_02"},
    {HOME_SCENE_ST_TRAMPOLINE, "FX_st_gym_trampolin_01"},
    {HOME_SCENE_DE_TRAMPOLINE, "FX_de_gym_trampolin_01"},
    {HOME_SCENE_MA_TRAMPOLINE, "FX_ma_gym_trampolin_01"},
    {HOME_SCENE_MA_TRAMPOLINE_L, "FX_ma_gym_trampolin_L_02"},
    {HOME_SCENE_MA_TRAMPOLINE_R, "FX_ma_gym_trampolin_R_02"},
    {HOME_SCENE_ST_GYM_RUNNING_01, "FX_st_gym_running_01"},
    {HOME_SCENE_ST_GYM_RUNNING_02, "FX_st_gym_running_02"},
    {HOME_SCENE_DE_GYM_RUNNING_01, "FX_de_gym_running_01"},
    {HOME_SCENE_DE_GYM_RUNNING_02, "FX_de_gym_running_02"},
    {HOME_SCENE_MA_GYM_RUNNING_01, "FX_ma_gym_running_01"},
    {HOME_SCENE_MA_GYM_RUNNING_02, "FX_ma_gym_running_02"},
    {HOME_SCENE_ST_GYM_LEGPRESS_01, "FX_st_gym_legpress_01"},
    {HOME_SCENE_ST_GYM_LEGPRESS_02, "FX_st_gym_legpress_02"},
    {HOME_SCENE_DE_GYM_LEGPRESS_01, "FX_de_gym_legpress_01"},
    {HOME_SCENE_DE_GYM_LEGPRESS_02, "FX_de_gym_legpress_02"},
    {HOME_SCENE_MA_GYM_LEGPRESS_01, "FX_ma_gym_legpress_01"},
    {HOME_SCENE_MA_GYM_LEGPRESS_02, "FX_ma_gym_legpress_02"},
    {HOME_SCENE_ST_GYM_CYCLE, "FX_st_gym_cycle_01"},
    {HOME_SCENE_DE_GYM_CYCLE, "FX_de_gym_cycle_01"},
    {HOME_SCENE_MA_GYM_CYCLE, "FX_ma_gym_cycle_01"},
    {HOME_SCENE_ST_HOME_TV_01, "FX_st_home_tv_01"},
    {HOME_SCENE_ST_HOME_TV_02, "FX_st_home_tv_02"},
    {HOME_SCENE_RUDOZ_DRONE, "FX_drone_at_home_01"},
    {HOME_SCENE_ST_RC_CAR, "FX_st_home_rc_01"},
    {HOME_SCENE_ST_MUSIC, "FX_st_home_music_01"},
    {HOME_SCENE_ST_SLEEP, "FX_st_home_sleep_01"},
    {HOME_SCENE_DE_KITCHEN_REPAIR, "FX_de_kitchen_repair_01"},
    {HOME_SCENE_DE_KITCHEN_CUT_01, "FX_de_kitchen_cut_01"},
    {HOME_SCENE_DE_KITCHEN_CUT_02, "FX_de_kitchen_cut_02"},
    {HOME_SCENE_DE_KITCHEN_SOUP_01, "FX_de_kitchen_soup_01"},
    {HOME_SCENE_DE_KITCHEN_SOUP_02, "FX_de_kitchen_soup_02"},
    {HOME_SCENE_DE_KITCHEN_COOK, "FX_de_kitchen_cook_01"},
    {HOME_SCENE_DE_KITCHEN_PLATING_01, "FX_de_kitchen_plating_01"},
    {HOME_SCENE_DE_KITCHEN_PLATING_02, "FX_de_kitchen_plating_02"},
    {HOME_SCENE_DE_HOME_TV_01, "FX_de_home_tv_01"},
    {HOME_SCENE_DE_HOME_TV_02, "FX_de_home_tv_02"},
    {HOME_SCENE_DE_HOME_TV_03, "FX_de_home_tv_03"},
    {HOME_SCENE_DE_HOME_SLEEP, "FX_de_home_sleep_01"},
    {HOME_SCENE_DE_HOME_FOOD_01, "FX_de_home_food_01"},
    {HOME_SCENE_DE_HOME_FOOD_02, "FX_de_home_food_02"},
    {HOME_SCENE_DE_HOME_UKULELE, "FX_de_home_ukulele_01"},
    {HOME_SCENE_DE_HOME_SPRAY, "FX_de_home_spray_01"},
    {HOME_SCENE_MA_OFFICE_PHOTOGRAPHIC, "FX_ma_office_photographic_01"},
    {HOME_SCENE_MA_OFFICE_SCISSORING_01, "FX_ma_office_scissoring_01"},
    {HOME_SCENE_MA_OFFICE_SCISSORING_02, "FX_ma_office_scissoring_02"},
    {HOME_SCENE_MA_OFFICE_IRON, "FX_ma_office_iron_01"},
    {HOME_SCENE_MA_CAT_SLEEP, "FX_ma_home_catsleep_01"},
    {HOME_SCENE_MA_SLEEP, "FX_ma_home_sleep_01"},
    {HOME_SCENE_CAR_START_01, "FX_st_street_car_starting_01"},
    {HOME_SCENE_CAR_START_02, "FX_st_street_car_starting_02"},
    {PLAYSCENE_RIDE_HIGH_SPEED, "FX_highspeed_ride_01"},
    {PLAYSCENE_RIDE_HIGH_SPEED_S, "FX_highspeed_ride_02"},
    {PLAYSCENE_RIDE_JUMP_START_FLATLAND_01, "FX_jump_flatland01"},
    {PLAYSCENE_RIDE_JUMP_START_FLATLAND_02, "FX_jump_flatland02"},
    {PLAYSCENE_RIDE_JUMP_END, "FX_jump_end01"},
    {PLAYSCENE_RIDE_JUMP_START_NORMAL_01, "FX_jump_normal01"},
    {PLAYSCENE_RIDE_JUMP_START_NORMAL_02, "FX_jump_normal02"},
    {PLAYSCENE_RIDE_JUMP_START_HIGH_01, "FX_jump_high01"},
    {PLAYSCENE_RIDE_JUMP_START_HIGH_02, "FX_jump_high02"},
    {PLAYSCENE_RIDE_STUN, "FX_stun_star01"},
    {PLAYSCENE_RIDE_BRAKE_HIGH, "FX_brake_highspeed02"},
    {PLAYSCENE_BOOSTER, "FX_booster01"},
    {PLAYSCENE_BOOSTER_TAIL, "FX_booster02"},
    {PLAYSCENE_DRIFT_LEFT_LOWSPEED_01, "FX_drift_L_lowspeed01"},
    {PLAYSCENE_DRIFT_LEFT_LOWSPEED_02, "FX_drift_L_lowspeed02"},
    {PLAYSCENE_DRIFT_RIGHT_LOWSPEED_01, "FX_drift_R_lowspeed01"},
    {PLAYSCENE_DRIFT_RIGHT_LOWSPEED_02, "FX_drift_R_lowspeed02"},
    {PLAYSCENE_DRIFT_LEFT_HIGHSPEED_01, "FX_drift_L_highspeed01"},
    {PLAYSCENE_DRIFT_LEFT_HIGHSPEED_02, "FX_drift_L_highspeed02"},
    {PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_01, "FX_drift_R_highspeed01"},
    {PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_02, "FX_drift_R_highspeed02"},
    {PLAYSCENE_RIDE_SKILL_02, "FX_jump_air_skill_01"},
    {PLAYSCENE_RIDE_SKILL_05, "FX_jump_air_skill_02"},
    {PLAYSCENE_RIDE_SKILL_05_01, "FX_jump_air_skill_02_01"},
    {PLAYSCENE_RIDE_SKILL_01, "FX_jump_air_skill_03"},
    {PLAYSCENE_RIDE_SKILL_01_01, "FX_jump_air_skill_03_01"},
    {PLAYSCENE_RIDE_SKILL_04, "FX_jump_air_skill_04"},
    {PLAYSCENE_RIDE_SKILL_04_L, "FX_jump_air_skill_04_L"},
    {PLAYSCENE_RIDE_SKILL_04_R, "FX_jump_air_skill_04_R"},
    {PLAYSCENE_RIDE_SKILL_03, "FX_jump_air_skill_05"},
    {PLAYSCENE_RIDE_SKILL_03_L, "FX_jump_air_skill_05_L"},
    {PLAYSCENE_RIDE_SKILL_03_R, "FX_jump_air_skill_05_R"},
    {PLAYSCENE_RIDE_SKILL_06, "FX_jump_air_skill_06"},
    {PLAYSCENE_RIDE_SKILL_06_L, "FX_jump_air_skill_06_L"},
    {PLAYSCENE_RIDE_SKILL_06_R, "FX_jump_air_skill_06_R"},
    {PLAYSCENE_RIDE_SKILL_07_C01, "FX_jump_air_skill_07_C01"},
    {PLAYSCENE_RIDE_SKILL_07_C02, "FX_jump_air_skill_07_C02"},
    {PLAYSCENE_RIDE_SKILL_07_L, "FX_jump_air_skill_07_L"},
    {PLAYSCENE_RIDE_SKILL_07_R, "FX_jump_air_skill_07_R"},
    {PLAYSCENE_RIDE_SKILL_08_C01, "FX_jump_air_skill_08_C01"},
    {PLAYSCENE_RIDE_SKILL_08_C02, "FX_jump_air_skill_08_C02"},
    {PLAYSCENE_RIDE_SKILL_08_L, "FX_jump_air_skill_08_L"},
    {PLAYSCENE_RIDE_SKILL_08_R, "FX_jump_air_skill_08_R"},
    {PLAYSCENE_RIDE_SKILL_09_C01, "FX_jump_air_skill_09_C01"},
    {PLAYSCENE_RIDE_SKILL_09_C02, "FX_jump_air_skill_09_C02"},
    {PLAYSCENE_RIDE_SKILL_09_L, "FX_jump_air_skill_09_L"},
    {PLAYSCENE_RIDE_SKILL_09_R, "FX_jump_air_skill_09_R"},
    {PLAYSCENE_RIDE_SKILL_10_C01, "FX_jump_air_skill_10_C01"},
    {PLAYSCENE_RIDE_SKILL_10_C02, "FX_jump_air_skill_10_C02"},
    {PLAYSCENE_RIDE_SKILL_10_C03, "FX_jump_air_skill_10_C03"},
    {PLAYSCENE_RIDE_SKILL_10_L, "FX_jump_air_skill_10_L"},
    {PLAYSCENE_RIDE_SKILL_10_R, "FX_jump_air_skill_10_R"},
    {PLAYSCENE_RIDE_CRASH_R_01, "FX_cha_R_hit01"},
    {PLAYSCENE_RIDE_CRASH_R_02, "FX_cha_R_hit02"},
    {PLAYSCENE_RIDE_CRASH_L_01, "FX_cha_L_hit01"},
    {PLAYSCENE_RIDE_CRASH_L_02, "FX_cha_L_hit02"},
    {PLAYSCENE_RIDE_HIT_WALL_01, "FX_wall_hit01"},
    {PLAYSCENE_RIDE_HIT_WALL_02, "FX_wall_hit02"},
    {PLAYSCENE_RIDE_RESPAWN, "FX_cha_respawn01"},
    {PLAYSCENE_RIDE_CRITICAL_BIKE_SMOKE, "FX_critical_001_bike_smoke"},
    {PLAYSCENE_TRAFFIC_COUNT_01, "FX_TrafficCount_01"},
    {PLAYSCENE_TRAFFIC_COUNT_02, "FX_TrafficCount_02"},
    {PLAYSCENE_TRAFFIC_COUNT_03, "FX_TrafficCount_03"},
    {PLAYSCENE_TRAFFIC_COUNT_GO, "FX_TrafficCount_GO"},
    {PLAYSCENE_START_SPARK, "FX_start_spark01"},
    {SCREEN_TOUCH, "FX_screen_touch01"},
    {PLAYSCENE_RUN, "FX_move_at_home02"},
};

// Shared by both ways of firing. It gives null when the type has no row or the template can't be
// instantiated, and otherwise the EffectObj that it has just added to the new node.
EffectObj* Spawn(EffectMgr::EFFECT_TYPE type, Node* parent, Vec3 localPosition) {
  const std::string path = EffectMgr::GetEffectPath(type);
  Node* node = path.empty() ? nullptr : Instantiate(path, parent);
  if (!node) return nullptr;
  // The position is relative to the parent. Rotation and scale are overwritten too, so values
  // saved in the template's root don't carry over.
  node->SetLocalPose(localPosition, kNoRotation);
  node->SetLocalScale(Vec3(1));
  return &node->Add<EffectObj>();
}

}  // namespace

// Notes the time and starts the countdown at once; the countdown itself is the call to
// DestroyAfter, not the stored number.
void EffectObj::SetDeadTime(int seconds) {
  deadTime = seconds;
  GetNode().DestroyAfter(seconds);
}

// Destroys the node that carries the effect, and this component with it, so a pointer from
// FireEffect must not be used afterwards.
void EffectObj::DeadSelf() { GetNode().Destroy(); }

// Returns a reference, so it has to end with an instance. It tries the shared slot, then a manager
// that already exists in a scene, and creates one as the last resort.
EffectMgr& EffectMgr::GetInstance() {
  // A reference to the slot itself, not a copy: what the assignments below store is what the next
  // call finds.
  Handle<EffectMgr>& instance = InstanceSlot<EffectMgr>();
  if (!instance) instance = FindComponent<EffectMgr>();
  // Reached only when the search found nothing, which keeps a second manager from appearing beside
  // an existing one.
  if (!instance) instance = CreateNode("EffectMgr").Add<EffectMgr>();
  return *instance;
}

// Scans the table from the top and takes the first match, so a second row for the same type would
// never be reached. SCREEN_TOUCH, for example, gives kTemplateFolder followed by
// FX_screen_touch01.
std::string EffectMgr::GetEffectPath(EFFECT_TYPE type) {
  for (const EffectTemplate& row : kTemplates) {
    if (row.type == type) return std::string(kTemplateFolder) + row.name;
  }
  // Empty means that the type has no effect; Spawn takes it as a reason to do nothing, not as an
  // error.
  return {};
}

// No lifetime is set here. The caller can give one through the returned EffectObj, with
// SetDeadTime, or end it with DeadSelf.
EffectObj* EffectMgr::FireEffect(EFFECT_TYPE type, Node* parent, Vec3 localPosition) {
  return parent ? Spawn(type, parent, localPosition) : nullptr;
}

// Like FireEffect, but with an end in whole seconds. A null `parent` isn't turned away here: it
// goes on to Instantiate.
EffectObj* EffectMgr::FireEffectByDeadTime(EFFECT_TYPE type, Node* parent, int seconds, Vec3 localPosition) {
  EffectObj* effect = Spawn(type, parent, localPosition);
  // Spawn may have given null, and then there is nothing to time. With `seconds` 2, the node is
  // destroyed 2 s after this call.
  if (effect) effect->SetDeadTime(seconds);
  return effect;
}

}  // namespace game
