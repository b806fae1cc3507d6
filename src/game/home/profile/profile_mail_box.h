// The profile's tab in which mailed rewards wait to be taken.
#pragma once

#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/common/text_label.h"
#include "game/home/profile/profile_popup.h"
#include "game/player/mail_box.h"

namespace game {

class ProfileMailBox;

class MailCell : public Component {
 public:
  Handle<TextLabel> mailTitleLabel, mailContentsLabel, itemNameLabel;
  Handle<Sprite> mailSprite;
  // Over the take button while the shelf has no room for the box.
  Handle<Node> cover;
  Color contentsColor, shelfFullColor;

  void Init_MailData(std::shared_ptr<MailData> mail, ProfileMailBox& mailBox);
  void Button_Get();

 private:
  Handle<ProfileMailBox> parent;
  // Empty once it is taken.
  std::shared_ptr<MailData> myMailData;
};

class ProfileMailBox : public ProfileTab {
 public:
  Handle<Grid> spawnGrid;
  Handle<ScrollView> scrollView;
  Handle<Node> emptyShowObj;
  // Gives its node a MailCell.
  Template mailCellTemplate;
  Signal<> onMailTaken;

 private:
  void Refresh_Contents() override;
  void Progress_SettingMailCells(const MailList& mails);
  void Progress_Reposition();

  // Only grows; cells without a mail are hidden.
  std::vector<Handle<MailCell>> mailCells;
};

}  // namespace game
