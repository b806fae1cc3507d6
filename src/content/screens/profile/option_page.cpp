// The options, and the popups of the cloud backup.
#include "content/screens/dimmed_layer.h"
#include "content/screens/profile/profile_view.h"
#include "game/home/home_scene.h"
#include "game/home/popups/cloud_popups.h"
#include "game/home/profile/profile_option.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextCancel = 60001001, kTextNotice = 60001032, kTextSound = 60001066,
              kTextGraphics = 60001067, kTextLanguage = 60001068;
constexpr int kTextOn = 60001069, kTextOff = 60001070;
constexpr int kTextCloud = 60019001, kTextBackUp = 60019002, kTextRestore = 60019003, kTextAskBackUp = 60019004;
constexpr int kTextAskRestore = 60019005, kTextRestarting = 60019009, kTextAbout = 60019010, kTextPrivacy = 60019011;
// A row's pitch includes the gap under it, so the row itself is 150 - 16 = 134 high.
constexpr float kRowPitch = 150, kRowGap = 16, kControlWidth = 700;
// The cloud's card also holds its two buttons, at full size in every language, on a line of their own.
constexpr float kCloudHeight = 236, kCloudButtonWidth = 620;

// Counts down from the page's top edge at 415: row 0 starts there, and row 3 at 415 - 450 = -35.
float RowTop(int place) { return kProfilePage.y / 2 - place * kRowPitch; }

// Returns the room for its controls.
Node& AddSetting(Node& page, int place, const char* icon, Color color, int title) {
  // A spot names its middle, so half the row's height comes off the top: row 0 lies at 415 - 67 =
  // 348.
  const Spot spot{0, RowTop(place) - (kRowPitch - kRowGap) / 2, kProfilePage.x, kRowPitch - kRowGap};
  // The room at the row's end is 56 wider than the controls, which callers place around its node
  // at 0.
  const ListRow row = AddListRow(page, spot, icon, title, {}, kControlWidth + 56);
  row.icon.color = color;
  row.icon.size *= 0.84f;
  return row.end;
}

// Returns the middle of the line for its buttons.
Node& AddCloudSetting(Node& page, int place) {
  // The title's line sits near the top of the card: 118 - 16 - 44 = 58 leaves 16 units above the
  // icon's well.
  constexpr float kWell = 88, kTitleY = kCloudHeight / 2 - 16 - kWell / 2;
  Sprite& card = AddCard(page, {0, RowTop(place) - kCloudHeight / 2, kProfilePage.x, kCloudHeight});
  // The icon and the title line up with those of the rows above.
  constexpr float kRowHeight = kRowPitch - kRowGap, kIconX = (kRowHeight - kProfilePage.x) / 2;
  // The icon is centred in a square as wide as a row is high, at (134 - 1340) / 2 = -603. The
  // title starts 12 units after that square, at 134 + 12 - 670 = -524.
  constexpr float kTitleX = kRowHeight + 12 - kProfilePage.x / 2;
  AddWell(card, {kIconX, kTitleY, kWell, kWell});
  AddImage(card, {kIconX, kTitleY, kWell * 0.72f}, "icon:cloud", kSky);
  AddText(card, {kTitleX, kTitleY, kProfilePage.x / 2 - 40 - kTitleX}, kTextCloud, kStrong.Left());
  // The node lies at 58 - 44 - 66 = -52. Buttons 104 high then reach from 0 down to -104, which
  // leaves 14 units to the well above and 14 to the card's lower edge at -118. A higher button
  // would use up both.
  return card.GetNode().AddChild("End", {0, kTitleY - kWell / 2 - 66, 0});
}

// Returns the label between the arrows, empty at first; the caller hands it to the object whose
// handlers the arrows call.
TextLabel& AddStepper(Node& room, Handler onPrevious, Handler onNext) {
  // The arrows' touch areas end flush with the control's width. The box is narrower by one touch
  // size, so its ends lie exactly under the middles of the arrows.
  constexpr float kArrowX = (kControlWidth - kTouchSize) / 2;
  AddBox(room, {0, 0, kControlWidth - kTouchSize, 88}, kWell, 12);
  AddIconButton(room, {-kArrowX, 2}, "ArrowLeft", std::move(onPrevious));
  AddIconButton(room, {kArrowX, 2}, "ArrowRight", std::move(onNext));
  return AddText(room, {0, 0, 460}, "", kHeading);
}

// The question serves as the dialog's message and `action` as the text of its confirm button. The
// caller connects both buttons, as the backup and the restore each have their own component.
Dialog AddCloudQuestion(Node& screen, const char* name, const char* picture, int action, int question) {
  const Dialog dialog = AddDialog(screen, name, kTextCloud, question, action, kTextCancel);
  AddImage(dialog.body, {-300, 76, 290}, picture);
  // The picture takes the left side, from -445 to -155. The message is narrowed and moved to make
  // room, and now reaches from -140 to 440.
  dialog.message.size.x = 580;
  dialog.message.GetNode().SetLocalPosition({150, 72, 0});
  return dialog;
}

// Made on the screen and not in the restore dialog, so that it can stay up after the dialog has
// closed. Its order is that of the toasts.
Node& AddRestartCover(Node& screen) {
  Node& cover = AddDimmedLayer(screen, "RestartCover", kToastOrder, kInk.WithAlpha(0.95f));
  Pulse(AddImage(cover, {0, 100, 440}, "CloudDown"));
  AddText(cover, {0, -160, 1500}, kTextRestarting, kTitle);
  return cover;
}

}  // namespace

// `page` carries the component and the rows, while `screen` carries the notice. A null `home`
// leaves out the cloud's row and the notice's registration; all the rest is built the same.
ProfileTab& BuildOptionPage(Node& screen, Node& page, HomeScene* home) {
  ProfileOption& option = page.Add<ProfileOption>();
  Node& soundRoom = AddSetting(page, 0, "icon:volume-high", kAmber, kTextSound);
  // Slightly larger than the tabs on it, 706 by 108 against 700 by 104, so that a thin rim shows
  // around them.
  AddSlantedBox(soundRoom, {0, 0, kControlWidth + 6, 108}, kWell, 16);
  const auto sound = AddTabs(soundRoom, {0, 0, kControlWidth, 104},
                             {{kTextOn, HANDLER(option, Button_SoundOn), "icon:volume-high"},
                              {kTextOff, HANDLER(option, Button_SoundOff), "icon:volume-off"}});
  // The tabs come back in the order of the list above, so On must stay first there.
  option.soundOn = sound[0];
  option.soundOff = sound[1];
  option.quilityLabel = AddStepper(AddSetting(page, 1, "icon:image", kGreen, kTextGraphics),
                                   HANDLER(option, Button_PrevQuilty), HANDLER(option, Button_NextQuility));
  option.languageLabel = AddStepper(AddSetting(page, 2, "icon:translate", kPink, kTextLanguage),
                                    HANDLER(option, Button_PrevLanguage), HANDLER(option, Button_NextLanguage));
  // The cloud's card takes row 3 and is higher than a row: it reaches from -35 down to -271. The
  // links at -344 start at about -294, so they keep their place with or without it.
  if (home) {
    Node& room = AddCloudSetting(page, 3);
    // 310 + 12 = 322 puts the two buttons 24 units apart, and their outer ends at 632 stay inside
    // the card's half width of 670.
    constexpr float kButtonX = kCloudButtonWidth / 2 + 12;
    AddButton(room, {-kButtonX, 0, kCloudButtonWidth, 104}, kTextBackUp, HANDLER(home, OpenCloudBKPopup), kAccent,
              "icon:cloud-upload");
    AddButton(room, {kButtonX, 0, kCloudButtonWidth, 104}, kTextRestore, HANDLER(home, OpenCloudRestorePopup),
              kSecondary, "icon:cloud-download");
  }

  Grid& links = AddGrid(page, {0, -344, 560, 100});
  // Both links go through the grid, which places them, so the spot gives only a size. The node is
  // returned because `option` keeps the links as nodes.
  const auto addLink = [&links](int text, Handler onClick, const char* icon) -> Node& {
    return AddButton(links, {0, 0, 540, 96}, text, std::move(onClick), kSecondary, icon).GetNode();
  };
  option.webSiteButton = addLink(kTextAbout, HANDLER(option, Button_WEBSite), "icon:information");
  option.privacyPolicyButton = addLink(kTextPrivacy, HANDLER(option, Button_PrivacyPolicy), "icon:shield");

  // The message starts empty; `option` keeps its label and the dialog's root, to write the text
  // and show the notice.
  const Dialog notice = AddDialog(screen, "PageNotice", kTextNotice, "", kTextOk);
  option.pageNotice = notice.root;
  option.pageNoticeLabel = notice.message;
  // The button, its Enter key and the home's popup handling all close the notice through the same
  // handler, so there is one way out to maintain.
  notice.confirm.OnClick(HANDLER(option, Button_ClosePageNotice)).key = Key::Enter;
  if (home) home->Set_Popup(HomePopup::PageNotice, notice.root, HANDLER(option, Button_ClosePageNotice));
  return option;
}

// Needs a home, unlike the options page: both dialogs are stored in it and registered with it
// under their own HomePopup value.
void AddCloudPopups(Node& screen, HomeScene& home) {
  // The notice has a node of its own outside the backup dialog, so it does not depend on that
  // dialog being shown.
  CloudNotice& notice = screen.AddChild("Cloud").Add<CloudNotice>();
  notice.toast = AddToast(screen, "CloudNotice", "");
  // In the room that the options leave free.
  notice.toast->SetLocalPosition({210, -400, 0});
  notice.label = LabelOf(*notice.toast);

  const Dialog backUpDialog = AddCloudQuestion(screen, "CloudPopup", "CloudUp", kTextBackUp, kTextAskBackUp);
  // The component sits on the dialog's root, the same node that the home stores and registers.
  CloudPopup& backUp = backUpDialog.root.Add<CloudPopup>();
  backUp.notice = notice;
  backUpDialog.confirm.OnClick(HANDLER(backUp, CloudSaveN));
  backUpDialog.cancel.OnClick(HANDLER(backUp, ClosePopup));
  home.cloudPopupN = backUpDialog.root;
  // Cancelling and closing through the home run the same ClosePopup, so the two ways cannot drift
  // apart.
  home.Set_Popup(HomePopup::CloudBackup, backUpDialog.root, HANDLER(backUp, ClosePopup));

  const Dialog restoreDialog = AddCloudQuestion(screen, "CloudResPopup", "CloudDown", kTextRestore, kTextAskRestore);
  CloudResPopup& restore = restoreDialog.root.Add<CloudResPopup>();
  // Set while the dialog is built, before its confirm button is connected to CloudRestore.
  restore.restartCover = AddRestartCover(screen);
  restoreDialog.confirm.OnClick(HANDLER(restore, CloudRestore));
  restoreDialog.cancel.OnClick(HANDLER(restore, ClosePopup));
  home.cloudResPopup = restoreDialog.root;
  home.Set_Popup(HomePopup::CloudRestore, restoreDialog.root, HANDLER(restore, ClosePopup));
}

}  // namespace content
