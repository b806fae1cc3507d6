/*
 * Builds the shop with its three tabs for gold, gems and boxes, and ties it to the home scene.
 * Each tab's cards come from a product table, one card per row, and share the same base: a
 * tappable card with a picture, on which a price plate is laid that takes no taps itself. AddShop
 * creates the tabs and panels first, then the offers, then the popups that the shop opens.
 * AddHomeShop registers the popups with the home and gives the HUD's free box buttons their
 * handlers, so the HUD must exist by then.
 */
#include "content/screens/home/shop_view.h"

#include "content/screens/home/boxes_and_tricks.h"
#include "game/common/tap_guard.h"
#include "game/home/boxes/random_box_rating_popup.h"
#include "game/home/home_scene.h"
#include "game/home/popups/cash_shop_popup.h"
#include "game/player/item_db.h"

namespace content {
namespace {

using namespace theme;
using TYPE_KEY::RESOURCE_CASH;
using TYPE_KEY::RESOURCE_GOLD;

constexpr int kTextCancel = 60001001, kTextFree = 60001026, kTextShop = 60001033;
constexpr int kTextNotEnoughGems = 60001052, kTextWatchVideo = 60001054, kTextBoxes = 60002372;
constexpr int kTextInMail = 60018001, kTextGetGems = 60018002, kTextOdds = 60018004;

constexpr Vec2 kOfferSize{328, 620};
// The pitch leaves 18 between cards that are 328 wide. The other heights are measured from a
// card's centre, except kOffersY, which places the panels in the popup's body.
constexpr float kOfferPitch = 346, kOffersY = -42, kPictureY = 76, kAmountY = -108;
constexpr Spot kPrice{0, -240, 296, 100};

// Follows one of the rider's balances.
class Balance : public Component {
 public:
  Balance(Label& label, int (CharacterDB::*amount)() const) : label(label), amount(amount) {}
  // The database is asked anew on every late update instead of being remembered, so the counter
  // follows any change of the balance without being told about it.
  void OnLateUpdate() override { label->SetText(std::to_string((ItemDB::Get_CharacterDB()->*amount)())); }

 private:
  Handle<Label> label;
  int (CharacterDB::*amount)() const;
};

// The whole card takes the tap, and is named after its row. Further right it shines brighter.
Button& AddOffer(Node& panel, int row, const char* picture, Color color, float pictureWidth = 316) {
  // Row 2 is the middle of the panel: row 0 lands at -692 and row 4 at 692. The offset is fixed,
  // so another number of rows would no longer be centred.
  const Spot spot{(row - 2) * kOfferPitch, 0, kOfferSize.x, kOfferSize.y};
  Button& offer = Named(std::to_string(row), AddTapArea(panel, spot, {}));
  offer.pressedScale = 0.97f;
  SlideIn(offer, {0, -50}, 0.03f * row);
  AddShowcase(offer, {0, 0, spot.width, spot.height}, color, kPictureY);
  // The shine grows from 0.2 in row 0 to 0.88 in row 4; a sixth row would pass 1.
  AddShine(offer, {0, kPictureY, 360}, color.Shaded(0.2f + 0.17f * row));
  AddImage(offer, {0, kPictureY, pictureWidth}, picture);
  return offer;
}

// Looks like a button, and leaves the tap to its card.
Button& AddPrice(NodeRef offer, const Words& price, ButtonLook look, std::string_view icon = "") {
  Button& plate = Named("Price", AddButton(offer, kPrice, price, {}, look, icon));
  plate.SetEnabled(false);
  return plate;
}

// The component sits on the card's own node, so a handler that is given that node can find the
// item on it. The currency's key serves as the text key of both suffixes.
CashShopItem& AddAmount(Button& offer, int amount, int currency) {
  CashShopItem& item = offer.GetNode().Add<CashShopItem>();
  item.purchItemLabel = AddText(offer, {0, kAmountY, 296, 130}, "", kTitle.Scaled(0.84f).Outlined());
  item.purchFormat = "{0}\n{1}";
  item.purchAmount = amount;
  item.purchSuffixKey = item.bonnusSuffixKey = currency;
  return item;
}

void AddGoldOffers(Node& panel, CashShopPopup& shop) {
  // The first pack sets the rate without a bonus, in whole gold per gem. If it gave 1000 gold for
  // 10 gems, the rate would be 100, and a pack with 6000 gold for 50 gems would show a bonus of
  // 6000 - 5000 = 1000.
  constexpr int kPlainRate = goldProudcts[0].goldObtain / goldProudcts[0].gemCost;
  for (int row = 0; row < kShopRows; ++row) {
    const GoldProduct& pack = goldProudcts[row];
    Button& offer = AddOffer(panel, row, pack.spriteName, kOrange);
    offer.OnClick(HANDLER(shop, Button_GoldPurch, offer.GetNode()));
    AddPrice(offer, std::to_string(pack.gemCost), kAccent, "Icon_Gem");
    CashShopItem& item = AddAmount(offer, pack.goldObtain, RESOURCE_GOLD);
    item.bonnusAmount = pack.goldObtain - pack.gemCost * kPlainRate;
    item.bonnusFormat = "{0} {1} {2}";
    // Packs without extra gold get no tag, and their bonusLabel stays unset.
    if (item.bonnusAmount > 0) item.bonusLabel = LabelOf(AddTag(offer, {0, 266, 296, 46}, "", kRed));
  }
}

void AddGemOffers(Node& panel, CashShopPopup& shop) {
  for (int row = 0; row < kShopRows; ++row) {
    const GemPack& pack = gemPacks[row];
    Button& offer = AddOffer(panel, row, pack.spriteName, kSky);
    offer.OnClick(HANDLER(shop, ProcessPurchase, pack.id));
    // The price is left blank for the shop to fill in. Labels are added in row order, so gemLabel
    // and gemPacks share their index.
    shop.gemLabel.push_back(LabelOf(AddPrice(offer, "", kPrimary)));
    AddAmount(offer, pack.gems, RESOURCE_CASH);
  }
}

void AddVideoPrice(Button& offer, const BoxProduct& box, CashShopPopup& shop) {
  // The waiting plate is added before the price and is a little smaller, so the price hides it
  // completely. Once adSpriteObj is hidden, the timer shows in its place.
  Sprite& waiting = AddSlantedBox(offer, {0, kPrice.y, kPrice.width - 24, kPrice.height - 8}, kGlass, 16);
  shop.timerLabel = Named("FreeBoxTimer", AddText(waiting, {0, 0}, "", kHeading.In(kMuted)));
  shop.adSpriteObj = AddPrice(offer, kTextWatchVideo, kPrimary, box.costSprite).GetNode();
  shop.newAdBox = AddTag(offer, {0, 266, 220, 46}, kTextFree, kRed).GetNode();
  // The badge hangs on the tab, not on the card, so it can be seen from the other tabs. This needs
  // shop.boxToggle to be set before the offers are built.
  shop.newBox = AddBadge(*shop.boxToggle, {176, 36}, "!");
}

void AddBoxOffers(Node& panel, CashShopPopup& shop) {
  for (int row = 0; row < kShopRows; ++row) {
    const BoxProduct& box = boxProducts[row];
    Button& offer = AddOffer(panel, row, box.boxSprite, BoxGlow(row + 1), 220 + row * 14);
    AddText(offer, {0, kAmountY - 8, 296, 110}, box.boxID, kHeading.Outlined());
    // A box paid for with a video gets its own handler and the timer. The shop has a single field
    // for each of these widgets, so a second such box would overwrite the first one's.
    if (box.Check_CostsVideo()) {
      offer.OnClick(HANDLER(shop, Button_AdBoxPurch));
      AddVideoPrice(offer, box, shop);
    } else {
      offer.OnClick(HANDLER(shop, Button_RequestBoxPurch, offer.GetNode()));
      AddPrice(offer, std::to_string(box.cost), kAccent, box.costSprite);
    }
  }
}

GemRequirePopup& AddGemRequirePopup(Node& screen) {
  const Dialog dialog = AddDialog(screen, "GemRequirePopup", kTextNotEnoughGems, kTextGetGems, kTextShop, kTextCancel);
  GemRequirePopup& popup = dialog.root.Add<GemRequirePopup>();
  AddShine(dialog.body, {-280, 76, 340}, kPink);
  AddImage(dialog.body, {-280, 76, 300}, "image_gem_2");
  dialog.message.size.x = 540;
  // Narrowed to 540 and moved to 160, the message starts at -110, just right of the picture, which
  // ends at -130.
  dialog.message.GetNode().SetLocalPosition({160, 72, 0});
  dialog.confirm.OnClick(HANDLER(popup, Button_GoShop));
  dialog.cancel.OnClick(HANDLER(popup, Button_Close));
  return popup;
}

}  // namespace

// The layers go from back to front, so their order matters: shadow, card, colour, glow and
// outline. The shadow is added to the parent, not to the card, and so stays behind it. The
// returned card is the sprite to attach further content to.
Sprite& AddShowcase(NodeRef parent, Spot spot, Color color, float glowY) {
  AddShadow(parent, {spot.x, spot.y, spot.width - 8, spot.height - 8}, 18);
  Sprite& card = AddCard(parent, spot);
  AddBox(card, {0, 0, spot.width, spot.height}, color.WithAlpha(0.42f)).bottomShade = kWhite.WithAlpha(0);
  AddImage(card, {0, glowY, std::min(spot.width, spot.height)}, "Glow", color.WithAlpha(0.3f)).additive = true;
  AddOutline(card, {0, 0, spot.width, spot.height}, color.WithAlpha(0.75f), 20).bottomShade = kWhite.WithAlpha(0.1f);
  return card;
}

void AddMailNote(NodeRef parent, Spot spot, TextStyle style) {
  AddPriceTag(parent, spot, "icon:email", kTextInMail, style).icon.color = kAmber;
}

CashShopPopup& AddShop(Node& screen) {
  const Popup popup = AddPopup(screen, "CashShopPopup", {1800, 990}, kTextShop);
  CashShopPopup& shop = popup.root.Add<CashShopPopup>();
  popup.OnClose(HANDLER(shop, Button_ClosePopup));
  popup.root.Add<Balance>(AddCounter(popup.headerRight, {-150, 0}, "Gem"), &CharacterDB::Get_FinalCash);
  popup.root.Add<Balance>(AddCounter(popup.headerRight, {-470, 0, 320}, "Gold"), &CharacterDB::Get_FinalGold);

  const auto tabs = AddTabs(popup.body, {0, 358, 1200, 104},
                            {{RESOURCE_GOLD, HANDLER(shop, Button_Gold), "Gold"},
                             {RESOURCE_CASH, HANDLER(shop, Button_Gem), "Gem"},
                             {kTextBoxes, HANDLER(shop, Button_Box), "Image_Box_3"}});
  // The indices follow the order of the list passed to AddTabs, so the two have to change
  // together.
  shop.goldToggle = tabs[0];
  shop.gemToggle = tabs[1];
  shop.boxToggle = tabs[2];
  shop.goldPanel = AddGroup(popup.body, "GoldPanel", {0, kOffersY});
  // Gold is the panel seen first; the other two start hidden at the same spot.
  shop.gemPanel = Hidden(AddGroup(popup.body, "GemPanel", {0, kOffersY}));
  shop.boxPanel = Hidden(AddGroup(popup.body, "BoxPanel", {0, kOffersY}));
  AddGoldOffers(*shop.goldPanel, shop);
  AddGemOffers(*shop.gemPanel, shop);
  AddBoxOffers(*shop.boxPanel, shop);
  AddMailNote(*shop.boxPanel, {0, -350, 900}, kCaption);
  // The guard spans the whole row of cards and is added after the panels, but leaves out the tabs
  // above them.
  shop.offerGuard = AddTapGuard(popup.body, {0, kOffersY, kShopRows * kOfferPitch, kOfferSize.y});

  shop.ratingPopup = AddOddsPopup(screen);
  // As a child of the box panel, the button shows only with that tab. Subtracting kOffersY cancels
  // the panel's own offset: 358 + 42 = 400 inside the panel is 358 in the body, level with the
  // tabs.
  Named("Button_Odds", AddButton(*shop.boxPanel, {734, 358 - kOffersY, 244, 84}, kTextOdds,
                                 HANDLER(shop.ratingPopup, Init_Popup), kSecondary, "icon:dice-5"));
  shop.purchedPopup = AddPurchaseResult(screen);
  shop.gemRequirePopup = AddGemRequirePopup(screen);
  return shop;
}

void AddHomeShop(Node& screen, HomeScene& home) {
  CashShopPopup& shop = AddShop(screen);
  home.cashShopPopup = shop;
  home.gemRequirePopup = shop.gemRequirePopup;
  // The popup for missing gems does not open the shop itself. It only signals the wish, and the
  // home decides how to go there.
  shop.gemRequirePopup->onShopWanted.Connect(home, &HomeScene::Button_MustShortGem);
  home.Set_Popup(HomePopup::CashShop, shop.GetNode(), HANDLER(shop, Button_ClosePopup));
  home.Set_Popup(HomePopup::PurchaseResult, shop.purchedPopup->GetNode(), HANDLER(shop.purchedPopup, Button_Close));
  home.Set_Popup(HomePopup::GemRequire, shop.gemRequirePopup->GetNode(), HANDLER(shop.gemRequirePopup, Button_Close));

  // The index is bound into each handler, so the shop learns which kind of box was claimed. It
  // must match the order in which the HUD filled RandomBoxSlotImg, which needs at least
  // kFreeBoxKinds entries.
  for (int i = 0; i < HomeScene::kFreeBoxKinds; ++i) {
    home.RandomBoxSlotImg[i]->Get<Button>()->OnClick(HANDLER(shop, Button_FlyBoxPurch, i));
  }
  home.RandomBoxGemOpen->Get<Button>()->OnClick(HANDLER(shop, RandomboxOpenGem));
}

}  // namespace content
