// The inventory's model of the current rider: as equipped, or with one item tried on.
#pragma once

#include "game/common/assembly_character.h"

namespace game {

class ShopInvenChar : public BaseCharModel {
 public:
  static constexpr char kIdleState[] = "VudiZaraveRudozSelectIdle";

  void OnStart() override;

  void Progress_CharacterEquip();
  // Shows what equipping that catalogue item would look like. The record stays as it is.
  void Progress_PreEquipItem(int itemID);

 protected:
  // Strips the model and puts on what the record has equipped.
  void To_Dress(const CharacterDB& record);
};

}  // namespace game
