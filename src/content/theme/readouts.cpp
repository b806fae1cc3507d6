/*
 * Builds small readouts out of the theme's basic images, texts and slanted boxes, and returns the
 * part a caller changes later, such as a label or a bar. All builders but the price tag's fall
 * back on a usual size, and inner measures derive from the size, so a piece scales as a whole. The
 * price tag also gets a layout rule, because its two parts must move when the amount's width
 * changes.
 */
#include "content/theme/readouts.h"

#include "content/theme/controls.h"

namespace content::theme {
namespace {

class IconBeforeText : public LayoutRule {
 public:
  IconBeforeText(Sprite& icon, Label& label, Align align) : icon(icon), label(label), align(align) {}

  void Arrange() override {
    const bool hasIcon = icon->GetNode().IsActiveSelf() && !icon->SpriteName().empty();
    const float textWidth = label->GetNode().IsActiveSelf() ? label->TextRect().Size().x : 0;
    // The extra 0.2 of a width is the gap before the text. An icon alone takes just its own width,
    // so that it is not aligned off centre.
    const float indent = hasIcon ? icon->size.x * (textWidth > 0 ? kIndent : 1) : 0;
    // An align value of 0 starts the pair at the node's origin, 1 centres it and 2 ends it there.
    // For 1, with an icon 50 wide and text 100 wide, indent is 60 and left is -80: the icon's
    // middle goes to -55 and the text runs from -20 to 80.
    const float left = -(indent + textWidth) * static_cast<int>(align) / 2;
    icon->GetNode().SetLocalPosition(kRight * (left + icon->size.x / 2));
    label->GetNode().SetLocalPosition(kRight * (left + indent));
  }

  // In widths of the icon.
  static constexpr float kIndent = 1.2f;

 private:
  Handle<Sprite> icon;
  Handle<Label> label;
  Align align;
};

// Weighs green most. A colour of (0.8, 1, 0) gives 0.84 and is light; (1, 0.3, 0.4) gives 0.52 and
// is not.
bool IsLight(Color color) { return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.58f; }

}  // namespace

// Relies on the node name "Icon" that the builders set, so the piece must have a descendant of
// that name with a Sprite.
Sprite& IconOf(NodeRef piece) { return *Handle<Sprite>(Handle<Node>(piece->FindDescendant("Icon"))->Get<Sprite>()); }

PriceTag AddPriceTag(NodeRef parent, Spot spot, std::string_view icon, const Words& amount, TextStyle style) {
  Node& node = AddGroup(parent, "Price", {spot.x, spot.y});
  const float iconSize = style.size * 1.3f;
  // The label is made left-aligned whatever the style says, because the rule places it by its left
  // edge. The style's own alignment goes to the rule instead.
  const PriceTag tag{
      node, Named("Icon", AddImage(node, {0, 0, iconSize}, icon)),
      AddText(node, {0, 0, spot.width - iconSize * IconBeforeText::kIndent, spot.height}, amount, style.Left())};
  node.Add<IconBeforeText>(tag.icon, tag.amount, style.align);
  return tag;
}

TextLabel& AddCounter(NodeRef parent, Spot spot, std::string_view icon, Handler onPlus) {
  const Vec2 size = spot.SizeOr({280, 64});
  const Spot whole{spot.x, spot.y, size.x, size.y};
  // Must be read before the handler is moved into the tap area.
  const bool hasPlus = static_cast<bool>(onPlus.owner);
  Node& node = hasPlus ? AddTapArea(parent, whole, std::move(onPlus)).GetNode() : AddGroup(parent, "Counter", whole);
  AddSlantedBox(node, {8, 0, size.x - 28, size.y}, kInk.WithAlpha(0.82f), 14);
  Named("Icon", AddImage(node, {size.y * 0.5f - size.x / 2, 0, size.y * 1.15f}, icon));
  // At 280 by 64 the plus is 52 wide and the text ends at 62, or at 114 without a plus. Its box
  // begins at -66.4, just past the icon.
  const float plus = size.y - 12, right = size.x / 2 - (hasPlus ? plus + 26 : 26);
  if (hasPlus) {
    Sprite& key = AddSlantedBox(node, {size.x / 2 - plus / 2 - 12, 0, plus, plus}, kSteel, 10);
    key.bottomShade = kWhite.Shaded(0.8f);
    AddImage(key, {0, 0, plus * 0.62f}, "Plus", kLime);
  }
  return AddText(node, {right, 0, right + size.x / 2 - size.y * 1.15f}, "0", kNumber.Scaled(size.y / 68).Right());
}

Bar& AddGauge(NodeRef parent, Spot spot, Color color) {
  const Vec2 size = spot.SizeOr({360, 28});
  // The usual height of 28 gives 7.84; the cap keeps the rim of tall gauges thin.
  const float inset = std::min(8.0f, size.y * 0.28f);
  Sprite& track = Named("Gauge", AddSlantedBox(parent, {spot.x, spot.y, size.x, size.y}, kInk.WithAlpha(0.85f), 8));
  Sprite& filling = Named("Filling", AddSlantedBox(track, {0, 0, size.x - inset, size.y - inset}, color, 5));
  filling.bottomShade = kWhite.Shaded(0.72f);
  return track.GetNode().Add<Bar>(filling);
}

Bar& AddRingGauge(NodeRef parent, Spot spot, Color color) {
  const float size = spot.SizeOr(Vec2(128)).x;
  Sprite& track = Named("Gauge", AddImage(parent, {spot.x, spot.y, size}, "Ring", kInk.WithAlpha(0.85f)));
  Sprite& filling = Named("Filling", AddImage(track, {0, 0, size}, "Ring", color));
  filling.fill = Fill::Clockwise;
  return track.GetNode().Add<Bar>(filling);
}

std::vector<Handle<Node>> AddStars(NodeRef parent, Spot spot, int count, int lit) {
  const float size = spot.SizeOr(Vec2(56)).x;
  Node& row = parent->AddChild("Stars", spot.Position());
  std::vector<Handle<Node>> stars;
  for (int i = 0; i < count; ++i) {
    // Centres the row: three places of 56 stand at -56, 0 and 56. The lit star is a child of its
    // empty one, so hiding it uncovers the empty place.
    Sprite& place = AddImage(row, {(i - (count - 1) / 2.0f) * size, 0, size}, "StarEmpty");
    stars.push_back(Named("Star", AddImage(place, {0, 0, size}, "Star")).GetNode());
    stars.back()->SetActive(i < lit);
  }
  return stars;
}

Sprite& AddTag(NodeRef parent, Spot spot, const Words& words, Color color) {
  const Vec2 size = spot.SizeOr({120, 44});
  Sprite& flag = Named("Tag", AddSlantedBox(parent, {spot.x, spot.y, size.x, size.y}, color));
  flag.bottomShade = kWhite.Shaded(0.86f);
  AddText(flag, {0, 0, size.x - 20, size.y - 6}, words, kNumber.Scaled(size.y / 58).In(IsLight(color) ? kInk : kWhite));
  return flag;
}

Node& AddBadge(NodeRef parent, Spot spot, const Words& words) {
  const float size = spot.SizeOr(Vec2(44)).x;
  Sprite& rim = Named("Badge", AddImage(parent, {spot.x, spot.y, size}, "Disc"));
  // Being 6 smaller, the red disc leaves a rim 3 wide of the one behind it.
  AddImage(rim, {0, 0, size - 6}, "Disc", kRed).bottomShade = kWhite.Shaded(0.82f);
  AddText(rim, {0, 0, size - 10}, words, kStrong.Scaled(size / 58));
  return rim.GetNode();
}

}  // namespace content::theme
