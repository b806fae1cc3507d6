// The one audio source for interface, home and race sounds. It sits on a node that is kept across scenes.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace game {

class SoundMgr : public Component {
 public:
  // Null until a scene has placed one.
  static SoundMgr* Instance() { return InstanceSlot<SoundMgr>().Get(); }
  // PlayOneShot for callers that may run without one: SoundMgr::Play(SoundMgr::clickSound).
  static void Play(std::string_view clip, float volume = 1);

  void OnCreate() override;
  void OnUpdate() override;

  // Overlaps whatever is playing. The volume is the source's, so it also applies to that.
  void PlayOneShot(std::string_view clip, float volume = 1);
  void PlayClickSound() { PlayOneShot(clickSound); }
  void PlayBusSound() { PlayOneShot(racingStartbus); }
  // Repeats until StopSound, or until `owner` is gone, so that a task's sound cannot outlive the task.
  void PlayLoop(std::string_view clip, const Node& owner);
  void PlayStaminaSound(const Node& owner) { PlayLoop(steminaSound, owner); }
  void PlayCycleSound(const Node& owner) { PlayLoop(cyclesSound, owner); }
  void PlayCompleteExcerciseSound() { PlayOneShot(completeExcercise); }
  void StopSound();

  Handle<AudioSource> myAudio;
  // A source of its own, so that starting or ending the loop cuts no other sound short.
  Handle<AudioSource> loopAudio;

  // The clips, each the name of a sound in assets/sounds. ST, DE and MA mark the tasks of Rudoz, Devito and Marie.
  static constexpr char charSelectSound[] = "charSelectSound";
  static constexpr char steminaSound[] = "steminaSound";
  static constexpr char cyclesSound[] = "cyclesSound";
  static constexpr char trampolineSoundST[] = "trampolineSoundST";
  static constexpr char trampolineSoundDE[] = "trampolineSoundDE";
  static constexpr char trampolineSoundMA[] = "trampolineSoundMA";
  static constexpr char office_Task_Finish[] = "office_Task_Finish";
  static constexpr char completeExcercise[] = "completeExcercise";
  static constexpr char restComplete[] = "restComplete";
  static constexpr char street_Dog[] = "street_Dog";
  static constexpr char popup_LevelUp[] = "popup_LevelUp";
  static constexpr char videoMeetingST[] = "videoMeetingST";
  static constexpr char dailyWorkST[] = "dailyWorkST";
  static constexpr char ideaWorkST[] = "ideaWorkST";
  static constexpr char rudoz_Office_Phone[] = "rudoz_Office_Phone";
  static constexpr char rcCarST[] = "rcCarST";
  static constexpr char dronST[] = "dronST";
  static constexpr char photographicMA[] = "photographicMA";
  static constexpr char clothCutMA[] = "clothCutMA";
  static constexpr char ironingMA[] = "ironingMA";
  static constexpr char sewingMA[] = "sewingMA";
  static constexpr char sleepMA[] = "sleepMA";
  static constexpr char catPlayMA[] = "catPlayMA";
  static constexpr char knifeRepairDE[] = "knifeRepairDE";
  static constexpr char slicingVegetablesDE[] = "slicingVegetablesDE";
  static constexpr char cookingSoupDE[] = "cookingSoupDE";
  static constexpr char cookingPastaDE[] = "cookingPastaDE";
  static constexpr char juicingDE[] = "juicingDE";
  static constexpr char sleepDE[] = "sleepDE";
  static constexpr char eatDeliveryCoolDE[] = "eatDeliveryCoolDE";
  static constexpr char ukuleleDE[] = "ukuleleDE";
  static constexpr char flowerManageDE[] = "flowerManageDE";
  static constexpr char basketBallDE[] = "basketBallDE";
  static constexpr char enchantSound[] = "enchantSound";
  static constexpr char itemRepairSound[] = "itemRepairSound";
  static constexpr char buySound[] = "buySound";
  static constexpr char racingStartbus[] = "racingStartbus";
  static constexpr char homeSwipe[] = "homeSwipe";
  static constexpr char countDownGo[] = "countDownGo";
  static constexpr char countDownConting[] = "countDownConting";
  static constexpr char bikeCrashDevito[] = "bikeCrashDevito";
  static constexpr char bikeCrashMarie[] = "bikeCrashMarie";
  static constexpr char bilkeCrashRudoz[] = "bilkeCrashRudoz";
  static constexpr char bikeCrashSound[] = "bikeCrashSound";
  static constexpr char bikeLandingSound[] = "bikeLandingSound";
  static constexpr char driftSound[] = "driftSound";
  static constexpr char skill1990[] = "skill1990";
  static constexpr char skillAllEars[] = "skillAllEars";
  static constexpr char skillRightKick[] = "skillRightKick";
  static constexpr char skillRoller[] = "skillRoller";
  static constexpr char skillSuperMan[] = "skillSuperMan";
  static constexpr char skillThomas[] = "skillThomas";
  static constexpr char skillSuccessDevito[] = "skillSuccessDevito";
  static constexpr char skillSuccessMarie[] = "skillSuccessMarie";
  static constexpr char skillSuccessRudoz[] = "skillSuccessRudoz";
  static constexpr char singleWin[] = "singleWin";
  static constexpr char singleLose[] = "singleLose";
  static constexpr char droppedWhileRacing[] = "droppedWhileRacing";
  static constexpr char respawnSound[] = "respawnSound";
  static constexpr char stunSound[] = "stunSound";
  static constexpr char touchSound[] = "touchSound";
  static constexpr char menuButton[] = "menuButton";
  static constexpr char popupSound[] = "popupSound";
  static constexpr char clickSound[] = "clickSound";
  static constexpr char rewardPopupSound[] = "rewardPopupSound";

 private:
  Handle<const Node> loopOwner;
};

}  // namespace game
