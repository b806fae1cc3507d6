/*
 * Builds the gauges that show a rider's stats, and the legend to their colours. AddStatGauges lays
 * out a grid and calls AddStatGauge for each stat; that puts three bars on one track and stores
 * their handles in a GageStatInfo, which is handed back to the caller. Labels start empty, so a
 * gauge shows no value until it is refreshed. Bars and legend take their colours from the same
 * constants and cannot drift apart.
 */
#include "content/screens/stat_gauges.h"

#include "game/tables/defines.h"
#include "game/tables/ids.h"

namespace content {
namespace {

using namespace theme;

constexpr Color kRiderLayer = kSky, kWearLayer = kGreen, kBikeLayer = kAmber;
constexpr int kTextRider = 60001040, kTextClothes = 60001080, kTextBike = 60001041;

// Another filling on the same track, over those before it.
Bar& AddLayer(Bar& below, Color color) {
  // Size and shade are copied from the lowest filling, so the layers differ in colour and value
  // alone.
  const Sprite& first = *below.filling;
  Sprite& filling = AddSlantedBox(below, {0, 0, first.size.x, first.size.y}, color, 5);
  filling.bottomShade = first.bottomShade;
  return filling.GetNode().Add<Bar>(filling);
}

}  // namespace

std::string StatIcon(int stat) { return Defines::StrSpriteName::Get_SpriteNamToType(stat); }

GageStatInfo& AddStatGauge(NodeRef parent, Spot spot, int stat) {
  constexpr float kIcon = 52, kIndent = kIcon + 14, kValueWidth = 80;
  // The text and the bars start right of the icon. At a width of 448 they run from -158 to 224,
  // which makes the bar 382 wide and centred on 33.
  const float left = -spot.width / 2 + kIndent, right = spot.width / 2;
  Node& node = AddGroup(parent, "StatGauge", spot);
  GageStatInfo& gauge = node.Add<GageStatInfo>(stat);
  AddImage(node, {(kIcon - spot.width) / 2, 0, kIcon}, StatIcon(stat));
  AddText(node, {left, 13, right - left - kValueWidth}, stat, kCaption.Left());
  gauge.statval_Lbel = AddText(node, {right, 14, kValueWidth}, "", kNumber.Scaled(0.85f).Right());
  gauge.bikeGage = AddGauge(node, {kIndent / 2, -16, right - left, 20}, kBikeLayer);
  gauge.wearGage = AddLayer(*gauge.bikeGage, kWearLayer);
  // Comes last and so lies on top. A lower layer shows only where it reaches further than those
  // above it.
  gauge.characterGage = AddLayer(*gauge.bikeGage, kRiderLayer);

  const Vec3 start(right - kValueWidth, 4, 0);
  gauge.modifierLabel = Hidden(AddText(node, {start.x, start.y, 120}, "", kNumber.Outlined().Right()));
  gauge.modifierLabel->GetNode().Add<PositionTween>(start, start + kUp * 14.0f, 0.4f);
  // The cubic easing keeps the label nearly opaque at first and lets most of the fading happen
  // towards the end.
  gauge.modifierLabel->GetNode().Add<AlphaTween>(1, 0, 1.8f).Easing(Ease::InCubic);
  return gauge;
}

std::vector<Handle<GageStatInfo>> AddStatGauges(NodeRef parent, Spot spot, int columns) {
  constexpr float kGap = 40;
  // The division drops any remainder, so the column count has to divide the number of stats.
  const int rows = static_cast<int>(CHAR_STAT::kAll.size()) / columns;
  // The extra gap makes the outer edges meet the spot: at a width of 448, two columns have a pitch
  // of 244 and gauges of 204, and 204 + 40 + 204 is 448.
  Grid& grid = AddGrid(parent, {spot.x, spot.y, (spot.width + kGap) / columns, spot.height / rows}, columns);
  std::vector<Handle<GageStatInfo>> gauges;
  for (const int stat : CHAR_STAT::kAll) gauges.push_back(AddStatGauge(grid, {0, 0, grid.pitch.x - kGap}, stat));
  return gauges;
}

void AddStatLegend(NodeRef parent, Spot spot) {
  Grid& row = AddGrid(parent, {spot.x, spot.y, spot.width / 3, 30});
  for (const auto& [text, color] :
       {std::pair(kTextRider, kRiderLayer), {kTextClothes, kWearLayer}, {kTextBike, kBikeLayer}}) {
    AddPriceTag(row, {0, 0, spot.width / 3}, "icon:checkbox-blank", text, kCaption.Scaled(0.85f)).icon.color = color;
  }
}

}  // namespace content
