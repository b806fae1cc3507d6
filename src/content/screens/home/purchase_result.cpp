// What a purchase brings, shown over the dimmed screen: a pack of gold or gems, a box, or the month's pass with its
// three prizes.
#include "content/screens/dimmed_layer.h"
#include "content/screens/home/shop_view.h"
#include "game/home/popups/purched_popup.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextReceived = 60018000;

// The references point to widgets in the node tree, so a Prize can be dropped as soon as its
// members are stored in the popup's fields.
struct Prize {
  Sprite& picture;
  TextLabel& name;
};
// The name's size follows the picture's width but stops at 1.2: a width of 540 would give 1.29 and
// is cut to 1.2, while 380 gives about 0.9. Pictures up to 400 wide get a name only 460 wide,
// which keeps the pass's three names, 490 apart, from touching.
Prize AddPrize(Node& group, Spot spot, std::string_view sprite, Color color) {
  AddShine(group, {spot.x, spot.y, spot.width * 1.7f}, color);
  Sprite& picture = AddImage(group, spot, sprite);
  PopIn(picture, 0.08f);
  const TextStyle style = kTitle.Scaled(std::min(1.2f, spot.width / 420));
  return {picture, AddText(group, {spot.x, -160, spot.width > 400 ? 1200.0f : 460}, "", style.Outlined())};
}

}  // namespace

// Pack, box and month are separate groups over the same area, so the popup has to pick which one
// is seen. For the month, the gem and gold pictures are fixed here; only the box's picture is left
// blank to be set with the purchase.
PurchedPopup& AddPurchaseResult(Node& screen) {
  Node& root = AddDimmedLayer(screen, "PurchedPopup", kDialogOrder, kInk.WithAlpha(0.95f));
  PurchedPopup& result = root.Add<PurchedPopup>();

  result.packObj = AddGroup(root, "Pack");
  const Prize pack = AddPrize(*result.packObj, {0, 90, 540}, "", kAmber);
  result.purchItem = pack.picture;
  result.purchAmountLabel = pack.name;

  result.boxObj = AddGroup(root, "Box");
  const Prize box = AddPrize(*result.boxObj, {0, 90, 410}, "", kSky);
  result.boxPurchItem = box.picture;
  result.boxPurchLabel = box.name;
  AddMailNote(*result.boxObj, {0, -240, 1000});

  result.monthObj = AddGroup(root, "Month");
  result.monthGemLabel = AddPrize(*result.monthObj, {-490, 60, 380}, "image_gem_3", kPink).name;
  result.monthGoldLabel = AddPrize(*result.monthObj, {0, 60, 380}, "image_gold_3", kAmber).name;
  const Prize passBox = AddPrize(*result.monthObj, {490, 60, 380, 290}, "", kSky);
  result.monthBoxSprite = passBox.picture;
  result.monthBoxLabel = passBox.name;
  AddMailNote(*result.monthObj, {490, -226, 460}, kCaption);

  SlideIn(AddText(root, {0, 390, 1500}, kTextReceived, kHero.Scaled(0.8f).In(kLime)), {0, 120});
  AddButton(root, {0, -370}, kTextOk, HANDLER(result, Button_Close));
  return result;
}

}  // namespace content
