/*
 * Runs the shop's tabs, purchases and free boxes. A button's name is parsed to a row number that
 * RowAt checks, and a purchase then ends in the purchase popup or in the one about missing gems.
 * Boxes for a video take two steps: one method asks AdsHelper for the video, and a ShowResult
 * method gives the box afterwards. OnUpdate keeps the free box markers and timer current, and
 * CashShopItem rewrites a pack's labels when the language changes.
 */
#include "game/home/popups/cash_shop_popup.h"

#include <algorithm>

#include "game/common/tap_guard.h"
#include "game/home/boxes/random_box_rating_popup.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/delegate_event.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kClaimsForBonus = 5, kBonusGems = 50;
constexpr int kTextBonus = 60002313;

// Null stands for a row that is not in the table. The purchase buttons pass -1 for a name that is
// not a number, so that case ends here as well.
template <class Product>
const Product* RowAt(const Product (&table)[kShopRows], std::int64_t index) {
  return index >= 0 && index < kShopRows ? &table[index] : nullptr;
}

bool IsFreeBoxDue() { return ItemDB::Get_CharacterDB()->Check_FreeBoxTimer(); }

}  // namespace

void CashShopPopup::Init_CashShop(int tab) {
  const HomeScene* home = HomeScene::Instance();
  // Where there is no home there is no lock to respect, so the shop opens.
  if (!home || !home->bScreenLock) MustShowShop(tab);
}

void CashShopPopup::MustShowShop(int tab) {
  GetNode().SetActive(true);
  if (tab == kGoldTab) Button_Gold();
  if (tab == kGemTab) Button_Gem();
  if (tab == kBoxTab) Button_Box();
  Refresh_FreeBox();
}

void CashShopPopup::Button_ClosePopup() {
  // Popups close one at a time in this order, and the early return leaves the home's lock as it is
  // until the shop itself goes.
  if (purchedPopup->GetNode().IsActiveSelf()) return purchedPopup->Button_Close();
  if (gemRequirePopup->GetNode().IsActiveSelf()) return gemRequirePopup->Button_Close();
  if (ratingPopup->GetNode().IsActiveSelf()) return ratingPopup->Button_Close();
  if (HomeScene* home = HomeScene::Instance()) home->bScreenLock = false;
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
}

void CashShopPopup::OnUpdate() {
  Refresh_FreeBox();
  // Raised again on each frame that one of these popups is up, not just when it opens, so the
  // guard is still recent when the popup closes.
  if (purchedPopup->GetNode().IsActiveSelf() || gemRequirePopup->GetNode().IsActiveSelf()) offerGuard->Raise();
}

void CashShopPopup::Refresh_FreeBox() {
  const bool isDue = IsFreeBoxDue();
  for (const Handle<Node>& marker : {newBox, newAdBox, adSpriteObj}) marker->SetActive(isDue);
  timerLabel->GetNode().SetActive(!isDue);
  if (!isDue) timerLabel->SetText(ItemDB::Get_CharacterDB()->Get_FreeBoxTimer());
}

void CashShopPopup::To_OpenTab(Toggle& toggle, const Node& panel) {
  // Panels are compared by address: the one handed in is lit and the other two go dark.
  for (const Handle<Node>& each : {goldPanel, gemPanel, boxPanel}) each->SetActive(each.Get() == &panel);
  // Set without its notification, so that opening a tab from code does not set off the toggle's
  // own handler.
  toggle.SetOnWithoutNotify(true);
}

void CashShopPopup::Button_Gem() {
  To_OpenTab(*gemToggle, *gemPanel);
  // The slot is also the number for the price lookup, so the labels must stand in the order of the
  // packs.
  for (int slot = 0; slot < std::ssize(gemLabel); ++slot)
    gemLabel[slot]->SetText(Tables().Get_LocalizationGemPrice(slot));
}

void CashShopPopup::Button_GoldPurch(const Node& button) {
  SoundMgr::Play(SoundMgr::clickSound);
  const GoldProduct* pack = RowAt(goldProudcts, ParseInt(button.name).value_or(-1));
  if (!pack) return;
  // Process_Purchase both tries to pay and reports the outcome; a refusal leads to the gem popup.
  pack->Process_Purchase() ? purchedPopup->Init_GoldPurched(*pack) : gemRequirePopup->Init_Popup();
}

void CashShopPopup::Button_RequestBoxPurch(const Node& button) {
  SoundMgr::Play(SoundMgr::clickSound);
  const BoxProduct* box = RowAt(boxProducts, ParseInt(button.name).value_or(-1));
  // A box that costs a video is not sold here; Button_AdBoxPurch asks for the video instead.
  if (!box || box->Check_CostsVideo()) return;
  box->Process_Purchase() ? purchedPopup->Init_BoxPurched(*box) : gemRequirePopup->Init_Popup();
}

void CashShopPopup::ProcessPurchase(std::string_view packID) {
  // An unknown id gives no gems and shows no popup, but the save below still runs.
  const GemPack* pack = std::ranges::find(gemPacks, packID, &GemPack::id);
  if (pack != std::end(gemPacks)) {
    ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, pack->gems, false);
    purchedPopup->Init_GemPurched(pack->spriteName, pack->gems);
  }
  ItemDB::Progress_Save();
}

void CashShopPopup::Button_AdBoxPurch() {
  SoundMgr::Play(SoundMgr::clickSound);
  AdsHelper* ads = AdsHelper::Instance();
  if (ads && IsFreeBoxDue()) ads->ShowRewardADBox();
}

void CashShopPopup::ShowResultRewardedBox() {
  // A second video can be started in the moment before the first one pays.
  if (!IsFreeBoxDue()) return;
  ItemDB::Get_CharacterDB()->Progress_ObtainFreeBox();
  ItemDB::Progress_Save();
  // Row 0 only tells the popup what to show; the box was given above, before the save.
  purchedPopup->Init_BoxPurched(boxProducts[0]);
}

void CashShopPopup::Button_FlyBoxPurch(int index) {
  HomeScene* home = HomeScene::Instance();
  if (!home) return;
  // Kept for ShowResultRewardedFlyBox, which learns from it which row to deliver.
  home->FocusBox = index;
  UserData& account = ItemDB::userData();
  // Stops at 5, the count that opens the gem bonus: 4 becomes 5, and 5 stays 5.
  if (account.Randombox_Cnt < kClaimsForBonus) ++account.Randombox_Cnt;
  home->InitRandomBoxSlot();
  account.LastRandomboxTime = Now();
  // Saved before the video is asked for, so the claim holds even if the game is closed during it.
  ItemDB::Progress_Save();
  if (AdsHelper* ads = AdsHelper::Instance()) ads->ShowRewardADFlyBox();
}

void CashShopPopup::ShowResultRewardedFlyBox() {
  const HomeScene* home = HomeScene::Instance();
  // The index is first checked here, and one outside the table delivers nothing.
  const BoxProduct* box = home ? RowAt(boxProducts, home->FocusBox) : nullptr;
  if (!box) return;
  box->Progress_Deliver();
  purchedPopup->Init_BoxPurched(*box);
}

void CashShopPopup::RandomboxOpenGem() {
  HomeScene* home = HomeScene::Instance();
  if (!home || ItemDB::userData().Randombox_Cnt < kClaimsForBonus) return;
  home->SetRandomboxGemOff();
  SoundMgr::Play(SoundMgr::buySound);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, kBonusGems, false);
}

void CashShopItem::OnStart() {
  // Connects for later changes; the call below fills the labels once with the language in use now.
  DelegateEvent::e_NotifyInfoLocalization().Connect(*this, &CashShopItem::Refresh_LocalText);
  Refresh_LocalText(Tables().currentLanguage());
}

void CashShopItem::Refresh_LocalText(ELANGUAGE language) {
  // Looks words up in the language that was handed in, not in the table's current one.
  const auto text = [language](int key) { return Tables().Get_LocalizationText(key, language); };
  purchItemLabel->SetText(FormatText(purchFormat, purchAmount, text(purchSuffixKey)));
  if (bonusLabel) bonusLabel->SetText(FormatText(bonnusFormat, text(kTextBonus), bonnusAmount, text(bonnusSuffixKey)));
}

}  // namespace game
