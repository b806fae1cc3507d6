/*
 * Puts the gold price of a task into the popup. The overload that takes an id looks the task up
 * and hands it to the other one, and an unknown id changes nothing.
 */
#include "game/dormant/home/task_info_popup.h"

#include "game/tables/defines.h"
#include "game/tables/table_manager.h"

namespace game {

void TaskInfoPopup::OnStart() {
  for (const auto& part : {frameBackMobile, actionBtnObj, cancelBtnObj}) part->SetActive(true);
}

void TaskInfoPopup::SetTaskInfoPopup(int taskID) {
  if (const CharacterTaskData* task = Tables().GetCharTaskData(taskID)) SetTaskInfoPopup(*task);
}

void TaskInfoPopup::SetTaskInfoPopup(const CharacterTaskData& task) {
  const ItemData* cost = Tables().Get_DBItem(task.iUseResourceID);
  // Returns before either widget is touched, so icon and amount change together or stay together.
  if (!cost || !cost->Check_ItemType(ITEM_TYPE::RESOURCE_GOLD)) return;
  costTypeImg->SetSprite(Defines::StrSpriteName::Get_SpriteNamToType(task.iUseResourceID));
  costTypeImg->UseNativeSize();
  costLabel->SetText(std::to_string(task.iUseResourceVal));
}

}  // namespace game
