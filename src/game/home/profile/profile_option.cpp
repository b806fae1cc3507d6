/*
 * Lets the player change sound, quality and language, and open two web pages. A change goes into
 * the user data first, is passed on to the renderer or the texts where they need it, and ends in
 * Progress_Changed, which plays the click, redraws the tab and saves. Failures to show a page
 * arrive through a signal and open the notice.
 */
#include "game/home/profile/profile_option.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/services/delegate_event.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr char kSocialPage[] = "web.social_page", kPrivacyPolicy[] = "web.privacy_policy";
// Indexed by the quality, from 0 to the renderer's best. If that maximum grows without a new text
// here, the added entry is 0.
constexpr int kQualityTexts[Renderer::kBestQuality + 1] = {60002287, 60002286, 60002285};
constexpr int kTextOwnLanguage = 60002292, kTextPageNotShown = 60019017;

// Clamped so that the result can index kQualityTexts whatever number the user data holds.
int Quality() { return std::clamp(ItemDB::userData().graphicQuality, 0, Renderer::kBestQuality); }

}  // namespace

// Connected at creation and not in Refresh_Contents, which runs after each change and would
// connect again every time.
void ProfileOption::OnCreate() { WebPageFailures().Connect(*this, &ProfileOption::Progress_PageNotShown); }

void ProfileOption::Refresh_Contents() {
  // The toggle follows the volume itself and is set without notice, so a redraw does not pass for
  // a press.
  const bool isAudible = ListenerVolume() > 0;
  (isAudible ? soundOn : soundOff)->SetOnWithoutNotify(true);
  quilityLabel->Set_TextKey(kQualityTexts[Quality()]);
  languageLabel->SetText(Tables().Get_LocalizationText(kTextOwnLanguage));
  webSiteButton->SetActive(!Setting(kSocialPage).empty());
  privacyPolicyButton->SetActive(!Setting(kPrivacyPolicy).empty());
  // Opening the tab saves too, since it runs this same method.
  ItemDB::Progress_Save();
}

void ProfileOption::Progress_Changed() {
  SoundMgr::Play(SoundMgr::clickSound);
  Refresh_Contents();
}

void ProfileOption::Button_SoundOn() {
  ItemDB::userData().Progress_UnMute();
  Progress_Changed();
}

void ProfileOption::Button_SoundOff() {
  ItemDB::userData().Progress_Mute();
  Progress_Changed();
}

void ProfileOption::Button_PrevQuilty() {
  ItemDB::userData().Progress_QualityDown();
  Progress_QualityChanged();
}

void ProfileOption::Button_NextQuility() {
  ItemDB::userData().Progress_QualityUp();
  Progress_QualityChanged();
}

void ProfileOption::Progress_QualityChanged() {
  RunWide<Renderer>().quality = Quality();
  Progress_Changed();
}

void ProfileOption::Button_PrevLanguage() {
  ItemDB::userData().Progress_PrevLanguage();
  Progress_LanguageChanged();
}

void ProfileOption::Button_NextLanguage() {
  ItemDB::userData().Progress_NextLanguage();
  Progress_LanguageChanged();
}

void ProfileOption::Progress_LanguageChanged() {
  const ELANGUAGE language = ItemDB::userData().language;
  DelegateEvent::Refresh_LocalText(language);
  // These components are searched for and told one by one, besides whoever the event above
  // reaches. This tab is redrawn last, because its own labels are set in Refresh_Contents.
  for (LocalizeText* text : FindComponents<LocalizeText>()) text->Progress_ChangeText(language);
  Progress_Changed();
}

void ProfileOption::Button_WEBSite() { OpenWebPage(Setting(kSocialPage)); }

void ProfileOption::Button_PrivacyPolicy() { OpenWebPage(Setting(kPrivacyPolicy)); }

void ProfileOption::Progress_PageNotShown(std::string place) {
  pageNoticeLabel->Set_TextFormat(kTextPageNotShown, std::move(place));
  pageNotice->SetActive(true);
}

void ProfileOption::Button_ClosePageNotice() {
  SoundMgr::Play(SoundMgr::clickSound);
  pageNotice->SetActive(false);
}

}  // namespace game
