// Tees, jerseys, hoodies, jackets and the like: what a rider wears on the trunk and arms.
#include "content/models/people/clothes.h"

namespace content {
namespace {

// A top ends here, far enough off the skin to hang over any trousers.
constexpr float kHem = 0.865f, kHemOffSkin = 0.026f;

// The bands up to the chest, then the shoulders and a collar.
Shape Bodice(const Physique& body, Bands bands, Tint shoulders, Tint collar, float offSkin = 0.008f) {
  // Callers' bands must rise and end below 1.26, where these take over; the tint of a caller's
  // last band runs up to there. The final band lies 0.006 under the skin, so that the collar
  // closes against the neck without a gap.
  bands.insert(
      bands.end(),
      {{1.26f, offSkin, shoulders}, {1.315f, offSkin, shoulders}, {kCollarHeight, 0.016f, collar}, {1.362f, -0.006f}});
  return Trunk(body, bands).ShadeUpwards(kHem, 1.15f, 0.86f);
}

// The round of the shoulder, then the bands.
Shape Sleeves(const Physique& body, Tint shoulder, float offSkin, Bands bands) {
  // Four bands go in front, so a caller's first band is ring 4 and has to start beyond 0.18.
  bands.insert(bands.begin(), {{kShoulderTop, 0, shoulder},
                               {-0.15f, offSkin, shoulder},
                               {-0.03f, offSkin, shoulder},
                               {0.18f, offSkin, shoulder}});
  // Both arms are made here, so callers must not mirror the result again.
  return Arm(body, bands).MirrorX();
}

Shape LongSleeves(const Physique& body, Tint upper, Tint stripe, Tint lower, Tint cuff) {
  return Sleeves(body, upper, 0.01f,
                 {{0.62f, 0.012f, stripe},
                  {0.8f, 0.012f, lower},
                  {1, 0.012f, lower},
                  {1.25f, 0.011f, lower},
                  {1.8f, 0.014f, cuff},
                  {2.02f, 0.001f}});
}

// The game's twin peaks.
Outline Peaks(float width, float base) {
  // Drawn one unit wide around x = 0, then scaled and lifted to `base`. With a width of 0.17 and a
  // base of 1.11 the taller peak reaches 1.11 + 0.62 * 0.17 = 1.215.
  Outline outline{{-0.5f, 0}, {-0.14f, 0.62f}, {0.08f, 0.26f}, {0.22f, 0.44f}, {0.5f, 0}};
  for (Vec2& point : outline) point = point * width + Vec2(0, base);
  return outline;
}

Outline Chevron(float halfWidth, float tip, float rise, float thickness) {
  // Half of a V that points down, completed by Symmetric. Chevron(0.09, 1.015, 0.035, 0.03) has
  // its tip at 1.015 and its notch at 1.045, and its arms end between 1.05 and 1.08.
  return Symmetric({{0, tip}, {halfWidth, tip + rise}, {halfWidth, tip + rise + thickness}, {0, tip + thickness}});
}

// A raised plate with sloping edges, laid onto the front or back.
Shape Plate(const Shape& trunk, const Outline& outline, Tint tint, float facing) {
  // The average of the corners serves as the peak of the plate. The outline must have points, and
  // `facing` is 1 for the front and -1 for the back.
  Vec2 middle(0);
  for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
  // Three rings with the same number of points, as the loft joins them one to one: the outline on
  // the cloth, a copy drawn in by a fifth and raised 0.022, and the middle at 0.028. All points of
  // the last ring coincide, which closes the plate although its ends are open.
  std::vector<Path> rings(3);
  for (const Vec2& point : outline) {
    rings[0].emplace_back(point, 0);
    rings[1].emplace_back(Mix(point, middle, 0.2f), 0.022f * facing);
    rings[2].emplace_back(middle, 0.028f * facing);
  }
  return Loft(rings, Ends::Open).Paint(tint).ProjectOnto(trunk, kForward * -facing, 0);
}

}  // namespace

Shape Tee(const Physique& body, const Colors& c) {
  const Shape trunk = Bodice(
      body, {{kHem, kHemOffSkin, c.accent}, {0.89f, 0.024f, c.main}, {1, 0.014f, c.main}, {1.16f, 0.008f, c.main}},
      c.main, c.second);
  const Tint skin = body.skin;
  // The prints take their curve from the finished trunk, hence the named shape above. The sleeves
  // end at 0.62 and turn back to 0.6 at the skin, so that one sees a shaded opening and not a
  // hollow edge.
  return trunk + PrintOnFront(trunk, Peaks(0.17f, 1.11f), c.accent) +
         PrintOnBack(trunk, Peaks(0.22f, 1.07f), c.accent) +
         Sleeves(body, c.second, 0.011f,
                 {{0.5f, 0.016f, c.accent},
                  {0.62f, 0.018f, skin.Shaded(0.7f)},
                  {0.6f, 0, skin},
                  {1, 0, skin},
                  {1.3f, 0, skin},
                  {2.04f, 0}});
}

Shape RacerJersey(const Physique& body, const Colors& c) {
  Shape trunk = Bodice(body,
                       {{kHem, kHemOffSkin, c.second},
                        {1, 0.01f, c.main},
                        {1.1f, 0.008f, c.accent},
                        {1.16f, 0.008f, c.second},
                        {1.19f, 0.008f, c.main}},
                       c.main, c.accent);
  return trunk + PrintOnBack(trunk, Chevron(0.09f, 1.015f, 0.035f, 0.03f), c.second) +
         PrintOnFront(trunk, Peaks(0.09f, 1.205f), c.accent) +
         Sleeves(body, c.main, 0.008f,
                 {{0.45f, 0.008f, c.accent},
                  {0.65f, 0.009f, c.second},
                  {1, 0.01f, c.second},
                  {1.3f, 0.009f, c.second},
                  {1.8f, 0.01f, c.main},
                  {2.02f, 0.002f}});
}

Shape Hoodie(const Physique& body, const Colors& c) {
  const Shape trunk = Bodice(
      body,
      {{kHem - 0.01f, kHemOffSkin, c.second}, {0.905f, 0.034f, c.main}, {1, 0.028f, c.main}, {1.16f, 0.016f, c.main}},
      c.main, c.second, 0.014f);
  // The hood has to clear the neck and shoulders of each build: 0.075 + 0.03 * 1.32 = 0.115 for
  // Devito, against 0.1 for Marie. The depth of the chest sets how far back it hangs.
  const float neck = 0.075f + 0.03f * body.arms, back = body.chest.y;
  // The right half of the hood. Its path runs from the throat round the neck and ends at x =
  // -0.01, just past the middle, so that the mirrored halves overlap at the back.
  Shape hood = Tube({{0.012f, 1.285f, back * 0.86f},
                     {neck, 1.35f, 0.02f},
                     {neck * 0.8f, 1.335f, -back * 0.85f},
                     {0.025f, 1.3f, -back - 0.025f},
                     {-0.01f, 1.3f, -back - 0.025f}},
                    {0.018f, 0.04f, 0.052f, 0.064f, 0.064f}, 5, Ends::Open);
  Shape strings = PrintOnFront(trunk, {{0.028f, 1.28f}, {0.042f, 1.28f}, {0.046f, 1.16f}, {0.032f, 1.16f}}, c.accent);
  return trunk + hood.Paint(c.second).Smooth().Bone("Chest").MirrorX() + strings.MirrorX() +
         PrintOnFront(trunk, Symmetric({{0.105f, 0.925f}, {0.105f, 0.975f}, {0.065f, 1.05f}}), c.second) +
         PrintOnBack(trunk, Peaks(0.2f, 1.02f), c.accent) + LongSleeves(body, c.main, c.accent, c.second, c.main);
}

Shape ArmorJersey(const Physique& body, const Colors& c) {
  const Tint neon = c.accent.Glowing(0.9f);
  Shape top = Bodice(
      body, {{kHem, kHemOffSkin, c.main}, {0.91f, 0.02f, c.second}, {1, 0.008f, c.second}, {1.16f, 0.008f, c.second}},
      c.main, neon);
  // A copy from before anything is added, so that plates and stripes are laid onto the cloth and
  // not onto one another.
  const Shape trunk = top;
  const float w = body.chest.x;
  const Shape breastplate =
      Plate(trunk, Symmetric({{0, 1.085f}, {w * 0.8f, 1.16f}, {w * 0.9f, 1.27f}, {w * 0.3f, 1.29f}}), c.main, 1);
  // Projected onto the breastplate instead of the trunk, as the raised plate would otherwise hide
  // the print.
  top += breastplate + PrintOnFront(breastplate, Peaks(0.11f, 1.185f), neon);
  top += Plate(trunk, Symmetric({{0, 1.1f}, {w * 0.7f, 1.17f}, {w * 0.8f, 1.28f}}), c.main, -1);
  for (const float tip : {0.95f, 1.02f}) {
    top += PrintOnFront(trunk, Chevron(w * 0.56f, tip, 0.04f, 0.026f), neon);
    top += PrintOnBack(trunk, Chevron(w * 0.6f, tip, 0.055f, 0.03f), neon);
  }
  // The profile runs from the rim in to the axis, so the lathe closes it into a dome at the top.
  // Taking the root of the arm factor softens its effect: 1.32 for Devito widens the rim from 0.1
  // to 0.115.
  Shape pauldron = Lathe({{0.1f, -0.035f}, {0.094f, -0.012f}, {0.064f, 0.03f}, {0, 0.048f}}, 7, Ends::Open)
                       .Paint(c.main)
                       .PaintRings(0, 0, neon)
                       .Scale(std::sqrt(body.arms))
                       .Turn({46, 0, 0});
  // MirrorX applies to the pauldron alone, since Sleeves has already mirrored the arms.
  return top + OnArm(body, -0.12f, 90, pauldron.Move({0, 0, -0.012f})).MirrorX() +
         Sleeves(body, c.second, 0.006f,
                 {{0.8f, 0.008f, c.second}, {1, 0.01f, c.main}, {1.3f, 0.009f, c.main}, {2.02f, 0.004f}});
}

Shape TankTop(const Physique& body, const Colors& c) {
  const Tint skin = body.skin;
  Shape trunk = Bodice(
      body, {{kHem, kHemOffSkin, c.main}, {1, 0.008f, c.main}, {1.1f, 0.006f, c.accent}, {1.16f, 0.006f, c.main}}, skin,
      skin, 0.002f);
  // Pinstripes on two of every five sides, numbers 1 and 2, 6 and 7 and so on. They cover rings 0
  // and 1 and stop at 1.1, where the accent band begins.
  trunk.Paint(c.second, [](const Facet& f) { return f.ring < 2 && f.side % 5 <= 2 && f.side % 5 > 0; });
  // Ring 3 spans from the last band given here to the shoulders that Bodice adds. Turned to skin,
  // it leaves the cloth above 1.16 to the straps.
  trunk.PaintRings(3, 3, skin);
  const float w = body.chest.x;
  const Outline strap{{0, 1.16f},          {w, 1.16f},        {w * 0.82f, 1.22f}, {w * 0.8f, 1.345f},
                      {w * 0.42f, 1.345f}, {w * 0.3f, 1.28f}, {0, 1.262f}};
  // The outline is half a shirt, from the middle line out to the width of the chest. The back one
  // is flipped in x first, and MirrorX then completes both. At 0.002 they lie close, like the rest
  // of the top.
  trunk += (PrintOnFront(trunk, strap, c.main, 0.002f) + PrintOnBack(trunk, strap, c.main, 0.002f).Scale({-1, 1, 1}))
               .MirrorX();
  return trunk + Sleeves(body, skin, 0,
                         {{0.5f, 0.003f, skin},
                          {0.82f, 0, skin},
                          {1, 0, skin},
                          {1.3f, 0, skin},
                          {1.74f, 0, c.accent},
                          {1.76f, 0.012f, c.accent},
                          {1.92f, 0.012f, skin},
                          {2.04f, 0}});
}

Shape Blazer(const Physique& body, const Colors& c) {
  // Starts at 0.82 instead of kHem and stands 0.04 off, so the skirt of the jacket falls over the
  // hips.
  const Shape trunk =
      Bodice(body, {{0.82f, 0.04f, c.main}, {0.9f, 0.026f, c.main}, {1, 0.014f, c.main}, {1.16f, 0.012f, c.main}},
             c.main, c.second, 0.014f);
  // One lapel, mirrored below. Both start from the middle at 1.02, just above the button at 0.98.
  Shape lapel = PrintOnFront(
      trunk, {{0, 1.02f}, {0.07f, 1.16f}, {0.105f, 1.26f}, {0.075f, 1.315f}, {0.058f, 1.26f}, {0.034f, 1.16f}},
      c.main.Shaded(0.72f), 0.007f);
  return trunk + lapel.MirrorX() +
         PrintOnFront(trunk, Symmetric({{0, 1.02f}, {0.04f, 1.16f}, {0.064f, 1.26f}, {0.07f, 1.315f}, {0.04f, 1.345f}}),
                      c.second) +
         PrintOnFront(trunk, Symmetric({{0, 1.07f}, {0.024f, 1.16f}, {0.011f, 1.26f}, {0.022f, 1.315f}}), c.accent,
                      0.008f) +
         PrintOnFront(trunk, Oval(Vec2(0.012f), 6, {0, 0.98f}), c.second) +
         LongSleeves(body, c.main, c.main, c.main, c.second);
}

Shape ChefJacket(const Physique& body, const Colors& c) {
  Shape top = Bodice(body,
                     {{0.8f, 0.055f, c.second},
                      {0.9f, 0.026f, c.second},
                      {0.96f, 0.02f, c.main},
                      {1, 0.014f, c.main},
                      {1.16f, 0.01f, c.main}},
                     c.main, c.accent);
  // The buttons and the neckerchief are projected onto this copy, so that `top` can grow in the
  // loop without changing what they land on.
  const Shape trunk = top;
  // Three heights, mirrored, make two rows of three buttons.
  for (const float height : {1.03f, 1.11f, 1.19f})
    top += PrintOnFront(trunk, Oval(Vec2(0.014f), 6, {0.06f, height}), c.second).MirrorX();
  const Tint skin = body.skin;
  // The sleeves are rolled up: the cuff stands 0.022 off at 1.15, ends at 1.38 and turns back to
  // the skin at 1.36, with the forearm bare below.
  return top +
         PrintOnFront(trunk, Symmetric({{0, 1.24f}, {0.04f, 1.27f}, {0.075f, 1.32f}, {0.04f, 1.345f}}), c.accent,
                      0.008f) +
         Sleeves(body, c.main, 0.01f,
                 {{0.8f, 0.012f, c.main},
                  {1, 0.012f, c.main},
                  {1.15f, 0.022f, c.main.Shaded(0.9f)},
                  {1.38f, 0.02f, skin},
                  {1.36f, 0, skin},
                  {2.04f, 0}});
}

}  // namespace content
