// The options, and the popups of the cloud backup.
#include "content/screens/profile/profile_view.h"
#include "game/home/home_scene.h"
#include "game/home/popups/cloud_popups.h"
#include "game/home/profile/profile_option.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextCancel = 60001001, kTextSound = 60001066, kTextGraphics = 60001067, kTextLanguage = 60001068;
constexpr int kTextOn = 60001069, kTextOff = 60001070;
constexpr int kTextCloud = 60019001, kTextBackUp = 60019002, kTextRestore = 60019003, kTextAskBackUp = 60019004;
constexpr int kTextAskRestore = 60019005, kTextRestarting = 60019009, kTextCommunity = 60019010,
              kTextPrivacy = 60019011;
constexpr float kRowPitch = 170, kControlWidth = 700;

// Returns the room for its controls.
Node& AddSetting(Node& page, int place, const char* icon, Color color, int title) {
  const Spot spot{0, (kProfilePage.y - kRowPitch + 16) / 2 - place * kRowPitch, kProfilePage.x, kRowPitch - 16};
  const ListRow row = AddListRow(page, spot, icon, title, {}, kControlWidth + 56);
  row.icon.color = color;
  row.icon.size *= 0.84f;
  return row.end;
}

TextLabel& AddStepper(Node& room, Handler onPrevious, Handler onNext) {
  constexpr float kArrowX = (kControlWidth - kTouchSize) / 2;
  AddBox(room, {0, 0, kControlWidth - kTouchSize, 88}, kWell, 12);
  AddIconButton(room, {-kArrowX, 2}, "ArrowLeft", std::move(onPrevious));
  AddIconButton(room, {kArrowX, 2}, "ArrowRight", std::move(onNext));
  return AddText(room, {0, 0, 460}, "", kHeading);
}

Dialog AddCloudQuestion(Node& screen, const char* name, const char* picture, int action, int question) {
  const Dialog dialog = AddDialog(screen, name, kTextCloud, question, action, kTextCancel);
  AddImage(dialog.body, {-300, 76, 290}, picture);
  dialog.message.size.x = 580;
  dialog.message.GetNode().SetLocalPosition({150, 72, 0});
  return dialog;
}

Node& AddRestartCover(Node& screen) {
  Node& cover = Hidden(AddGroup(screen, "RestartCover"));
  cover.Add<Panel>().order = kToastOrder;
  AddCover(cover, kInk.WithAlpha(0.95f));
  Pulse(AddImage(cover, {0, 100, 440}, "CloudDown"));
  AddText(cover, {0, -160, 1500}, kTextRestarting, kTitle);
  return cover;
}

}  // namespace

ProfileTab& BuildOptionPage(Node& page, HomeScene* home) {
  ProfileOption& option = page.Add<ProfileOption>();
  Node& soundRoom = AddSetting(page, 0, "icon:volume-high", kAmber, kTextSound);
  AddSlantedBox(soundRoom, {0, 0, kControlWidth + 6, 108}, kWell, 16);
  const auto sound = AddTabs(soundRoom, {0, 0, kControlWidth, 104},
                             {{kTextOn, HANDLER(option, Button_SoundOn), "icon:volume-high"},
                              {kTextOff, HANDLER(option, Button_SoundOff), "icon:volume-off"}});
  option.soundOn = sound[0];
  option.soundOff = sound[1];
  option.quilityLabel = AddStepper(AddSetting(page, 1, "icon:image", kGreen, kTextGraphics),
                                   HANDLER(option, Button_PrevQuilty), HANDLER(option, Button_NextQuility));
  option.languageLabel = AddStepper(AddSetting(page, 2, "icon:translate", kPink, kTextLanguage),
                                    HANDLER(option, Button_PrevLanguage), HANDLER(option, Button_NextLanguage));
  if (home) {
    Node& room = AddSetting(page, 3, "icon:cloud", kSky, kTextCloud);
    AddButton(room, {-178, 0, 350, 96}, kTextBackUp, HANDLER(home, OpenCloudBKPopup), kAccent, "icon:cloud-upload");
    AddButton(room, {178, 0, 350, 96}, kTextRestore, HANDLER(home, OpenCloudRestorePopup), kSecondary,
              "icon:cloud-download");
  }

  Grid& links = AddGrid(page, {0, -344, 560, 100});
  const auto addLink = [&links](int text, Handler onClick, const char* icon) -> Node& {
    return AddButton(links, {0, 0, 540, 96}, text, std::move(onClick), kSecondary, icon).GetNode();
  };
  option.webSiteButton = addLink(kTextCommunity, HANDLER(option, Button_WEBSite), "icon:forum");
  option.privacyPolicyButton = addLink(kTextPrivacy, HANDLER(option, Button_PrivacyPolicy), "icon:shield");
  return option;
}

void AddCloudPopups(Node& screen, HomeScene& home) {
  CloudNotice& notice = screen.AddChild("Cloud").Add<CloudNotice>();
  notice.toast = AddToast(screen, "CloudNotice", "");
  // In the room that the options leave free.
  notice.toast->SetLocalPosition({210, -400, 0});
  notice.label = LabelOf(*notice.toast);

  const Dialog backUpDialog = AddCloudQuestion(screen, "CloudPopup", "CloudUp", kTextBackUp, kTextAskBackUp);
  CloudPopup& backUp = backUpDialog.root.Add<CloudPopup>();
  backUp.notice = notice;
  backUpDialog.confirm.OnClick(HANDLER(backUp, CloudSaveN));
  backUpDialog.cancel.OnClick(HANDLER(backUp, ClosePopup));
  home.cloudPopupN = backUpDialog.root;
  home.Set_Popup(HomePopup::CloudBackup, backUpDialog.root, HANDLER(backUp, ClosePopup));

  const Dialog restoreDialog = AddCloudQuestion(screen, "CloudResPopup", "CloudDown", kTextRestore, kTextAskRestore);
  CloudResPopup& restore = restoreDialog.root.Add<CloudResPopup>();
  restore.restartCover = AddRestartCover(screen);
  restoreDialog.confirm.OnClick(HANDLER(restore, CloudRestore));
  restoreDialog.cancel.OnClick(HANDLER(restore, ClosePopup));
  home.cloudResPopup = restoreDialog.root;
  home.Set_Popup(HomePopup::CloudRestore, restoreDialog.root, HANDLER(restore, ClosePopup));
}

}  // namespace content
