// Rewards that wait for the player to take them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"

namespace game {

struct MailData {
  int mailTitleKey = 0;
  DateTime obtainTime{};
  int itemKey = 0;
  int itemAmount = 1;
};

using MailList = std::vector<std::shared_ptr<MailData>>;

struct MailBoxContainer {
  // Oldest first.
  MailList mail;
  // Mail has come since the list was last read.
  bool isDirty = false;

  void Add(const MailData& newMail) {
    mail.push_back(std::make_shared<MailData>(newMail));
    isDirty = true;
  }
  const MailList& Get_MailList() {
    isDirty = false;
    return mail;
  }
  // Removes this very mail, not one that looks like it.
  void RemoveMail(const MailData* taken) {
    std::erase_if(mail, [taken](const auto& held) { return held.get() == taken; });
  }
  bool Check_IsDirty() const { return isDirty; }
};

}  // namespace game
