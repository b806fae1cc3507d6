// The rider's profile, in the home and in the inventory: one window with five tabs.
#pragma once

#include "engine/ui/button.h"

namespace game {

// A tab is filled anew whenever it is opened.
class ProfileTab : public Component {
 public:
  void Refresh_Popup() {
    GetNode().SetActive(true);
    Refresh_Contents();
  }
  void Button_Close() { GetNode().SetActive(false); }

 protected:
  virtual void Refresh_Contents() = 0;
};

class ProfilePopup : public Component {
 public:
  Handle<ProfileTab> profileInfo, profileMailBox, profileAchievement, profileStatistics, profileOption;
  Handle<Toggle> infoToggle;
  // On their tabs' buttons, until the tab is opened.
  Handle<Node> newMail, newAchievement;

  void Show_ProfilePopup();
  void Button_Close() { GetNode().SetActive(false); }

  void Button_Info();
  void Button_MailBox();
  void Button_Achievement();
  void Button_Statistics() { To_OpenTab(*profileStatistics); }
  void Button_Option() { To_OpenTab(*profileOption); }

 private:
  void To_OpenTab(ProfileTab& wanted);
};

}  // namespace game
