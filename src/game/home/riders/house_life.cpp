/*
 * Animator states and components that turn an event in the house into one call elsewhere: to the
 * sound manager, the effect manager, the home scene, or a component on the animator's node.
 * Nothing is remembered between entries, so a state entered again fires again.
 */
#include "game/home/riders/house_life.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/common/effect_mgr.h"
#include "game/home/home_scene.h"
#include "game/player/global_data_manager.h"
#include "game/services/sound_mgr.h"

namespace game {

void SteerCarStartState::OnEnter(Animator& animator, const StateInfo&) {
  if (SoundMgr* sounds = SoundMgr::Instance()) sounds->PlayBusSound();
  EffectMgr::GetInstance().FireEffect(EffectMgr::HOME_SCENE_CAR_START_01, &animator.GetNode());
  EffectMgr::GetInstance().FireEffect(EffectMgr::HOME_SCENE_CAR_START_02, &animator.GetNode());
}

void StreetDoorOpen::OnEnter(Animator&, const StateInfo&) {
  if (HomeScene* home = HomeScene::Instance()) home->Progress_PlayDogNpcOpenDoor();
}

void HomeSceneDronObj::PlayPropellerEff() {
  // Both systems play or neither does: with one handle empty, the other stays still too.
  if (!propellerEff || !landingDustEff) return;
  propellerEff->Play();
  landingDustEff->Play();
}

void HomeDroneObjState::OnEnter(Animator& animator, const StateInfo&) {
  if (auto* drone = animator.GetNode().Get<HomeSceneDronObj>()) drone->PlayPropellerEff();
}

void CharBgm::OnStart() {
  for (const auto& [rider, music] : {std::pair(KEY_CHARACTER_LIST::KEY_CHARACTER_RUDOZ, audioBgmST),
                                     std::pair(KEY_CHARACTER_LIST::KEY_CHARACTER_DEVITO, audioBgmDE),
                                     std::pair(KEY_CHARACTER_LIST::KEY_CHARACTER_MARIE, audioBgmMA)}) {
    // This only switches on. A node that is already active stays so whoever the rider is, so the
    // three nodes have to start inactive.
    if (music && GlobalDataManager::Check_Character(rider)) music->GetNode().SetActive(true);
  }
}

}  // namespace game
