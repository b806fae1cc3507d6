/*
 * Dresses a computer rider and builds its bike from the paths in its table row. Clothes fall back
 * on the basic wear of their type, while bike parts are used as the row gives them. SetAnimator
 * comes after the last part.
 */
#include "game/race/rival_outfit.h"

#include "game/common/assembly_character.h"
#include "game/tables/extension_method.h"
#include "game/tables/table_manager.h"

namespace game {

void AddItemToModel(BaseCharModel& model, const AIData& row) {
  const auto addWear = [&](int type, const std::string& path, const std::string& material) {
    // Both path and material are needed; if either is empty, neither is used.
    if (!path.empty() && !material.empty()) return model.Progress_AddEquipmentPartsByItemData(path, material);
    const ItemData* basic = Tables().Get_DBItem(ExtensionMethod::Get_BasicWearUID(type));
    // The basic item leads to a look, whose paths depend on the rival's body. With no item or no
    // look, nothing is added for this type.
    if (const ItemLookOutData* look = basic ? Tables().GetItemLookOutData(basic->lookOutInfo) : nullptr) {
      model.Progress_AddEquipmentPartsByItemData(look->Get_LookOutModelPath(row.iBodyID),
                                                 look->Get_LookOutMaterialPath(row.iBodyID));
    }
  };
  addWear(ITEM_TYPE::EQUIP_WEAR_HELMET, row.helmatPath, row.helmatTexturePath);
  addWear(ITEM_TYPE::EQUIP_WEAR_JERSEY, row.jerseyPath, row.jerseyTexturePath);
  addWear(ITEM_TYPE::EQUIP_WEAR_PANTS, row.pantsPath, row.pantsTexturePath);
  addWear(ITEM_TYPE::EQUIP_WEAR_GLOVES, row.glovesPath, row.glovesTexturePath);
  addWear(ITEM_TYPE::EQUIP_WEAR_SHOES, row.shoesPath, row.shoesTexturePath);
  addWear(ITEM_TYPE::EQUIP_WEAR_PADS, row.safePadPath, row.safePadTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bFramePath, row.bFrameTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bSusPath, row.bSusTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bGearPath, row.bGearTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bFrontWheelPath, row.bFrontWheelTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bRearWheelPath, row.bRearWheelTexturePath);
  model.Progress_AddEquipmentPartsByItemData(row.bSaddlePath, row.bSaddleTexturePath);
  model.SetAnimator();
}

}  // namespace game
