/*
 * Lists the rider's mails in a pool of cells and hands out what they hold. Each refresh adds cells
 * until there are enough, binds the first ones to the mails in order and hides the others. Taking
 * a mail obtains the item, removes the mail, saves, refreshes the tab and only then emits
 * `onMailTaken`.
 */
#include "game/home/profile/profile_mail_box.h"

#include <algorithm>

#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextItems = 10900100, kTextShelfFull = 60002211;

}  // namespace

void MailCell::Init_MailData(std::shared_ptr<MailData> mail, ProfileMailBox& mailBox) {
  myMailData = std::move(mail);
  parent = mailBox;
  GetNode().SetActive(true);

  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const int itemID = myMailData->itemKey;
  const ItemData* item = Tables().Get_DBItem(itemID);
  const bool isBox = ExtensionMethod::Check_IsRandomBox(itemID);
  // Only a box needs room on the shelf, so other items are not blocked.
  const bool isBlocked = isBox && !rider.Check_CanObtainBox();
  mailSprite->SetSprite(isBox ? TableManager::Get_BoxSprite(itemID) : Tables().Get_ItemIcon(itemID, rider.bodyID));
  itemNameLabel->GetNode().SetActive(item != nullptr);
  itemNameLabel->Set_ItemName(itemID);
  mailTitleLabel->Set_TextKey(myMailData->mailTitleKey);
  mailContentsLabel->Set_TextKey(isBlocked ? kTextShelfFull : kTextItems);
  mailContentsLabel->color = isBlocked ? shelfFullColor : contentsColor;
  cover->SetActive(isBlocked);
}

void MailCell::Button_Get() {
  SoundMgr::Play(SoundMgr::clickSound);
  // Taking a mail empties the pointer, so a press on a cell without one does nothing more.
  if (!myMailData) return;
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const int itemID = myMailData->itemKey;
  if (!ExtensionMethod::Check_IsRandomBox(itemID)) {
    ItemDB::Set_ObtainItem(itemID, true);
  } else if (!rider.Check_CanObtainBox() || !ItemDB::Process_ObtainRandomBox(itemID)) {
    // Asked first, because a refused box would still count as obtained.
    return;
  }
  // The exchange empties the member, while its temporary result keeps the mail alive until
  // Progress_RemoveMail returns.
  rider.Progress_RemoveMail(std::exchange(myMailData, nullptr).get());
  ItemDB::Progress_Save();
  // May bind this very cell to another mail or hide it, so the code after it must not count on the
  // mail just taken.
  parent->Refresh_Popup();
  parent->onMailTaken.Emit();
}

void ProfileMailBox::Refresh_Contents() {
  const MailList& mails = ItemDB::Get_CharacterDB()->Get_MailList();
  Progress_SettingMailCells(mails);
  Progress_Reposition();
  emptyShowObj->SetActive(mails.empty());
}

void ProfileMailBox::Progress_SettingMailCells(const MailList& mails) {
  while (mailCells.size() < mails.size()) {
    Node& cell = Instantiate(mailCellTemplate, std::to_string(mailCells.size()), &spawnGrid->GetNode());
    mailCells.push_back(cell.Get<MailCell>());
  }
  for (std::size_t i = 0; i < mailCells.size(); ++i) {
    i < mails.size() ? mailCells[i]->Init_MailData(mails[i], *this) : mailCells[i]->GetNode().SetActive(false);
  }
}

void ProfileMailBox::Progress_Reposition() {
  spawnGrid->Reposition();
  // Fewer mails make a shorter list: an offset of 500 becomes 300 if that is the new maximum. The
  // grid has to be laid out first.
  scrollView->SetOffset(std::clamp(scrollView->Offset(), 0.0f, scrollView->MaxOffset()));
}

}  // namespace game
