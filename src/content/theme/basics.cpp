/*
 * Makes the nodes, texts and surfaces that the screens are put together from. Each helper adds a
 * child to the given parent at a spot and returns the new piece, so that callers can nest further
 * pieces in it or adjust it. Boxes, outlines and shadows come down to one sliced sprite whose
 * border is scaled to the wanted radius. The motions at the end are added to a finished piece, and
 * those for its appearance replay whenever it is shown.
 */
#include "content/theme/basics.h"

namespace content::theme {
namespace {

// As drawn in Round.svg, Frame.svg and Shadow.svg.
constexpr float kSpriteRadius = 32;
constexpr float kSpriteSoftness = 40;
constexpr float kAppearSeconds = 0.24f;

// The border is scaled from the radius in the drawing, so a radius of 20 gives 20 / 32 = 0.625.
// Sprites other than "Round" are marked hollow, since they are an edge around an open middle.
Sprite& AddSliced(NodeRef parent, Spot spot, std::string_view sprite, Color color, float radius) {
  Sprite& box = parent->AddChild("Box", spot.Position()).Add<Sprite>(sprite, Vec2(spot.width, spot.height));
  box.color = color;
  box.borderScale = radius / kSpriteRadius;
  box.hollow = sprite != "Round";
  return box;
}

// The thin light edge that lifts a surface off what is behind it.
Sprite& AddRim(NodeRef surface, Vec2 size, float radius) {
  Sprite& rim = AddSliced(surface, {0, 0, size.x, size.y}, "Frame", Rgb(0xB8CCFF, 0.2f), radius);
  rim.bottomShade = kWhite.WithAlpha(0.2f);
  return rim;
}

// A bare node gets a widget first, as there is otherwise nothing to fade. The fade takes half the
// time of the movement, so the piece is opaque before it comes to rest.
void FadeInOnShow(NodeRef piece, float delay) {
  if (!piece->Get<Widget>()) piece->Add<Widget>();
  piece->Add<AlphaTween>(0, 1, kAppearSeconds / 2).After(delay).PlayOnEveryShow();
}

}  // namespace

TextLabel& LabelOf(NodeRef piece) { return *Handle<TextLabel>(piece->GetInTree<TextLabel>()); }

Node& AddScreen(NodeRef parent, std::string name, int order) {
  return parent->AddChild(std::move(name)).Add<Canvas>(order).GetNode();
}

Node& AddEdge(NodeRef parent, Vec2 point) { return parent->AddChild("Edge").Add<Anchor>(point).GetNode(); }

Node& AddGroup(NodeRef parent, std::string name, Spot spot) {
  Node& group = parent->AddChild(std::move(name), spot.Position());
  group.Add<Widget>(Vec2(spot.width, spot.height));
  return group;
}

Grid& AddGrid(NodeRef parent, Spot spot, int columns) {
  return parent->AddChild("Grid", spot.Position()).Add<Grid>(Vec2(spot.width, spot.height), columns);
}

// A spot without a height gets one and a quarter times the font size. A missing width stays 0.
TextLabel& AddText(NodeRef parent, Spot spot, const Words& words, TextStyle style) {
  TextLabel& label =
      parent->AddChild("Text", spot.Position()).Add<TextLabel>(words.plain, spot.SizeOr({0, style.size * 1.25f}));
  label.format.font = style.font;
  label.format.fontSize = style.size;
  label.format.align = style.align;
  label.format.verticalAlign = style.verticalAlign;
  // The pivot follows the alignment, so spot.x is the left end of left-aligned text, the middle of
  // centred text and the right end of right-aligned text. Callers place their labels by this rule.
  label.pivot = {static_cast<int>(style.align) * 0.5f, style.verticalAlign == VerticalAlign::Top ? 1 : 0.5f};
  label.color = style.color;
  // Outline and shadow grow with the font: size 50 gives an outline of 1.5 + 2 = 3.5 and a shadow
  // 2.5 further down.
  if (style.outlined) {
    label.outlineWidth = 1.5f + style.size * 0.04f;
    label.outlineColor = label.shadowColor = kInk;
    label.shadowOffset = {0, -style.size * 0.05f};
  }
  // Words with values go in as a format together with them, others as a plain key.
  words.values.empty() ? label.Set_TextKey(words.textId) : label.Set_TextFormat(words.textId, words.values);
  return label;
}

// With only a width given, the area is a square of that width. The sprite keeps its proportions
// within it.
Sprite& AddImage(NodeRef parent, Spot spot, std::string_view sprite, Color tint) {
  Sprite& image = parent->AddChild("Image", spot.Position()).Add<Sprite>(sprite, spot.SizeOr(Vec2(spot.width)));
  image.color = tint;
  image.keepAspect = true;
  return image;
}

Picture& AddPicture(NodeRef parent, Spot spot, std::shared_ptr<const Texture> texture) {
  Picture& picture = parent->AddChild("Picture", spot.Position()).Add<Picture>(spot.SizeOr(Vec2(spot.width)));
  picture.texture = std::move(texture);
  return picture;
}

// A radius below 4 is raised to 4, so even AddDivider's 0 leaves slightly rounded corners.
Sprite& AddBox(NodeRef parent, Spot spot, Color color, float radius) {
  return AddSliced(parent, spot, "Round", color, std::max(radius, 4.0f));
}

Sprite& AddSlantedBox(NodeRef parent, Spot spot, Color color, float radius) {
  Sprite& box = AddBox(parent, spot, color, radius);
  box.slant = kSlant;
  return box;
}

Sprite& AddOutline(NodeRef parent, Spot spot, Color color, float radius) {
  return AddSliced(parent, spot, "FrameBold", color, radius);
}

// The sprite reaches beyond the box by the softness on each side and lies a little lower. A box of
// 760 by 112 with softness 20 gives 800 by 152, moved down by 7.
Sprite& AddShadow(NodeRef parent, Spot spot, float softness) {
  const Spot spread{spot.x, spot.y - softness * 0.35f, spot.width + 2 * softness, spot.height + 2 * softness};
  Sprite& shadow = AddSliced(parent, spread, "Shadow", kBlack.WithAlpha(0.55f), 0);
  // Replaces the scale that AddSliced worked out from a radius of 0. What counts here is the width
  // of the drawn blur, so softness 20 gives 0.5.
  shadow.borderScale = softness / kSpriteSoftness;
  return shadow;
}

// The face is named "Card", and the home tutorial finds a button's face by that name.
Sprite& AddCard(NodeRef parent, Spot spot, Color color) {
  Sprite& face = Named("Card", AddBox(parent, spot, color));
  face.bottomShade = kWhite.Shaded(0.8f);
  AddRim(face, face.size, 20);
  return face;
}

// The touch area keeps touches from what lies behind the panel. The shadow's stretch has a
// negative margin, so it stays 44 larger on each side when the panel changes size.
Node& AddPanel(NodeRef parent, Spot spot) {
  constexpr float kRadius = 28, kSoftness = 44;
  Node& panel = AddGroup(parent, "Panel", spot);
  panel.Add<TouchArea>();
  const Spot whole{0, 0, spot.width, spot.height};
  // The surfaces follow the panel's size, so that a panel may grow or shrink with what it holds.
  AddShadow(panel, whole, kSoftness).GetNode().Add<Stretch>(Stretch::kBoth, Vec2(-kSoftness));
  Sprite& face = AddBox(panel, whole, kSlate.Shaded(1.12f), kRadius);
  face.bottomShade = kWhite.Shaded(0.68f);
  face.GetNode().Add<Stretch>();
  AddRim(panel, {spot.width, spot.height}, kRadius).GetNode().Add<Stretch>();
  return panel;
}

Sprite& AddWell(NodeRef parent, Spot spot) { return AddBox(parent, spot, kInk.WithAlpha(0.55f)); }

Sprite& AddDivider(NodeRef parent, Spot spot) {
  // The side that is not given becomes 3, so a spot with only a width makes a horizontal line.
  const Vec2 size = spot.SizeOr(Vec2(3));
  return AddBox(parent, {spot.x, spot.y, size.x, size.y}, kMuted.WithAlpha(0.18f), 0);
}

// Two slanted bars stand in the indent before the text. At size 40 the indent is 36, and the bars
// are centred 7.2 and 18.4 from spot.x. They are children of the label, so their x counts back
// from its left end. That is why the style is forced to the left.
TextLabel& AddHeading(NodeRef parent, Spot spot, const Words& words, TextStyle style) {
  const float unit = style.size, indent = unit * 0.9f;
  TextLabel& label = AddText(parent, {spot.x + indent, spot.y, spot.width - indent, spot.height}, words, style.Left());
  AddSlantedBox(label, {unit * 0.18f - indent, 0, unit * 0.22f, unit * 0.8f}, kLime, 2);
  AddSlantedBox(label, {unit * 0.46f - indent, 0, unit * 0.12f, unit * 0.8f}, kLime.WithAlpha(0.55f), 2);
  return label;
}

// Uses the width alone, 480 if there is none, with the glow at four fifths of the rays. A full
// turn at even speed ends as it began, so the restart does not show.
Node& AddShine(NodeRef parent, Spot spot, Color color) {
  Node& shine = parent->AddChild("Shine", spot.Position());
  const float size = spot.SizeOr(Vec2(480)).x;
  AddImage(shine, {0, 0, size * 0.8f}, "Glow", color.WithAlpha(0.55f)).additive = true;
  Sprite& rays = AddImage(shine, {0, 0, size}, "Rays", color.WithAlpha(0.7f));
  rays.additive = true;
  rays.GetNode().Add<RotationTween>(0, -360, 24).Easing(Ease::Linear).Loop(Looping::Restart);
  return shine;
}

// Starts at 0.85 of the size, and OutBack carries it slightly past 1 before it settles.
void PopIn(NodeRef piece, float delay) {
  piece->Add<ScaleTween>(Vec3(0.85f), Vec3(1), kAppearSeconds).Easing(Ease::OutBack).After(delay).PlayOnEveryShow();
  FadeInOnShow(piece, delay);
}

// The resting place is read now, so the piece must already be where it belongs. Each showing ends
// at that place, even if the piece was moved since.
void SlideIn(NodeRef piece, Vec2 fromOffset, float delay) {
  const Vec3 rest = piece->LocalPosition();
  auto& slide = piece->Add<PositionTween>(rest + Vec3(fromOffset, 0), rest, kAppearSeconds);
  slide.Easing(Ease::OutCubic).After(delay).PlayOnEveryShow();
  FadeInOnShow(piece, delay);
}

// Adds a ScaleTween, and the race tutorial casts the result back to that type. One swing out and
// back takes 1.1 seconds.
WidgetTween& Pulse(NodeRef piece) {
  return piece->Add<ScaleTween>(Vec3(1), Vec3(1.07f), 0.55f).Easing(Ease::InOutSine).Loop(Looping::PingPong);
}

// Fades down to 0.35 and back, so the piece stays visible throughout.
WidgetTween& Blink(NodeRef piece) {
  return piece->Add<AlphaTween>(1, 0.35f, 0.7f).Easing(Ease::InOutSine).Loop(Looping::PingPong);
}

}  // namespace content::theme
