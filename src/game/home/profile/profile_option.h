// The profile's tab of settings. Each takes effect and is saved at once.
#pragma once

#include "game/common/text_label.h"
#include "game/home/profile/profile_popup.h"

namespace game {

class ProfileOption : public ProfileTab {
 public:
  Handle<Toggle> soundOn, soundOff;
  Handle<TextLabel> quilityLabel;
  Handle<Label> languageLabel;
  // Hidden while the settings name no address for them.
  Handle<Node> webSiteButton, privacyPolicyButton;
  // Tells where a page lies that the desktop could not show.
  Handle<Node> pageNotice;
  Handle<TextLabel> pageNoticeLabel;

  void OnCreate() override;

  void Button_SoundOn();
  void Button_SoundOff();
  void Button_PrevQuilty();
  void Button_NextQuility();
  void Button_PrevLanguage();
  void Button_NextLanguage();
  void Button_WEBSite();
  void Button_PrivacyPolicy();
  void Button_ClosePageNotice();

 private:
  void Refresh_Contents() override;
  void Progress_Changed();
  void Progress_QualityChanged();
  void Progress_LanguageChanged();
  void Progress_PageNotShown(std::string place);
};

}  // namespace game
