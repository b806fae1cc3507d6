// The three riders at home, with the little that their choreographies cannot say.
#pragma once

#include "game/home/riders/character_base.h"

namespace game {

class RudozCharacter : public CharacterBase {
 public:
  RudozCharacter();

 private:
  const CharacterDB& Get_Record() const override;
};

class MarieCharacter : public CharacterBase {
 public:
  static constexpr char kCatSleepEffect[] = "FX_ma_home_catsleep_01";

  MarieCharacter();

  void Init_Obj() override;
  void Progress_RoomShown(HOME_ROOM room) override;
  // For the pedicure. Each does nothing unless she wears what it takes off.
  void TakeOffShose();
  void TakeOnShose();

 private:
  const CharacterDB& Get_Record() const override;

  Handle<Node> catSleepEff;
};

class DevitoCharacter : public CharacterBase {
 public:
  static constexpr char kSoupPot[] = "de_kitchen_soup_001_setup";

  DevitoCharacter();

  void Init_Obj() override;
  void AnimationSettingToEnd() override;

 private:
  const CharacterDB& Get_Record() const override;
  void Progress_TaskRequested(KEY_ANIM_LIST eAnim) override;
  void To_SimmerSoup();

  Handle<Animator> soupPot;
};

// In Devito's house: lets him reach his basketball stand.
class DevitoHome : public Component {
 public:
  static constexpr char kPlayBall[] = "PlayBall";

  static DevitoHome* Instance() { return InstanceSlot<DevitoHome>().Get(); }
  void OnCreate() override { InstanceSlot<DevitoHome>() = this; }

  Handle<Animator> basketBallStand;
};

}  // namespace game
