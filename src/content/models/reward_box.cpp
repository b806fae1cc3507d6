/*
 * Builds the reward boxes out of simple solids and registers each grade as a template and as a
 * sprite. Body and lid are separate shapes that share one colour table and take their size from
 * the hinge, so they keep meeting at the rim. Registration hangs the lid on a child node at the
 * hinge, and the sprite is a photograph of that same template, so model and picture agree.
 */
#include "content/models/reward_box.h"

#include <fmt/core.h>

#include "content/models/kit/solids.h"
#include "content/models/photo_booth.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

// With the hinge at (0, 0.46, -0.34) the box is 0.68 deep around z = 0 and 0.46 high. Moving the
// hinge resizes body and lid together.
constexpr float kHalfWidth = 0.47f, kHalfDepth = -kRewardBoxHinge.z, kRim = kRewardBoxHinge.y;
constexpr int kSpritePixels = 384;

struct BoxLook {
  Color panel, metal, gem;
};

// Clamps the grade, so 0 gets the first row and 9 the fifth. The table is static, which keeps the
// returned reference valid.
const BoxLook& LookOf(int grade) {
  static constexpr BoxLook kLooks[kRewardBoxGrades] = {
      {Rgb(0x8A5632), Rgb(0xDE8F4E), Rgb(0x3A2418)}, {Rgb(0x48618F), Rgb(0xDDE5F0), Rgb(0x26324F)},
      {Rgb(0xC22C3E), Rgb(0xFFCB35), Rgb(0x38E08A)}, {Rgb(0x5A2FB0), Rgb(0xE3A8FF), Rgb(0xFF5FD2)},
      {Rgb(0x1560C4), Rgb(0xB4E4F6), Rgb(0x3FE8FF)},
  };
  return kLooks[std::clamp(grade, 1, kRewardBoxGrades) - 1];
}

// Half a barrel along x, lying on the origin.
Shape Vault(float halfWidth, float radius) {
  Outline arch;
  // Seven points in steps of 30 degrees, flattened to 0.8: a radius of 0.34 gives an arch 0.272
  // high.
  for (int i = 0; i <= 6; ++i) arch.push_back(Vec2(std::cos(kPi * i / 6), 0.8f * std::sin(kPi * i / 6)) * radius);
  return Extrude(arch, 2 * halfWidth).Turn({0, 90, 0});
}

Shape Jewel(float radius, Color color) {
  return Lathe({{radius, 0}, {radius * 0.55f, radius * 0.5f}}, 6)
      .Paint(Tint(color).Glowing(0.5f))
      .Mottle(0.2f)
      .Turn({90, 0, 0});
}

Shape Shard(float height, Color color) {
  return Lathe({{0.05f, 0}, {0.075f, height * 0.65f}, {0, height}}, 5).Paint(Tint(color).Glowing(0.5f)).Mottle(0.2f);
}

}  // namespace

Shape RewardBoxBody(int grade) {
  const BoxLook& look = LookOf(grade);
  // Three planks, 0.14 apart, fill the height from 0.02 to 0.44. They are shaded before any metal
  // is added, so the shading touches the planks alone.
  Shape body = Box({2 * kHalfWidth, 0.14f, 2 * kHalfDepth}, 0.012f)
                   .Move({0, 0.09f, 0})
                   .Row(3, {0, 0.14f, 0})
                   .Paint(look.panel)
                   .ShadeUpwards(0, kRim, 0.75f);
  body += Box({0.15f, kRim - 0.02f, 0.13f}, 0.02f)
              .Paint(look.metal)
              .Move({kHalfWidth - 0.05f, kRim / 2 - 0.01f, kHalfDepth - 0.04f})
              .MirrorX()
              .MirrorZ();
  body += Box({2 * kHalfWidth + 0.07f, 0.07f, 2 * kHalfDepth + 0.07f}, 0.015f)
              .Paint(look.metal)
              .Move({0, kRim - 0.035f, 0});
  // Lies 0.003 above the top of the metal band, so that the two surfaces do not fight over the
  // same depth.
  body += Grid({2 * kHalfWidth - 0.08f, 2 * kHalfDepth - 0.08f}, 1)
              .Paint(Tint(Rgb(0xFFF2B8)).Glowing())
              .Move({0, kRim + 0.003f, 0});

  const Vec3 lock(0, kRim - 0.07f, kHalfDepth + 0.05f);
  body += Extrude({{-0.13f, 0.12f}, {0.13f, 0.12f}, {0.13f, -0.06f}, {0, -0.17f}, {-0.13f, -0.06f}}, 0.06f)
              .Paint(look.metal)
              .Move(lock);
  Shape keyhole = Polygon(Oval(Vec2(0.04f), 8, {0, 0.025f})) + Polygon({{0, 0.04f}, {0.03f, -0.08f}, {-0.03f, -0.08f}});
  // 0.034 is just over half the lock's thickness of 0.06, which brings the keyhole or jewel clear
  // of its front.
  return body + (grade < 3 ? keyhole.Paint(look.gem) : Jewel(0.09f, look.gem)).Move(lock + kForward * 0.034f);
}

Shape RewardBoxLid(int grade) {
  const BoxLook& look = LookOf(grade);
  Shape lid = Vault(kHalfWidth, kHalfDepth).Paint(look.panel).Mottle(0.08f);
  lid += Vault(0.075f, kHalfDepth + 0.035f).Paint(look.metal).Move({kHalfWidth - 0.05f, 0.005f, 0}).MirrorX();
  // The lining, which shows when it is open.
  Shape lining = Box({2 * kHalfWidth - 0.12f, 2 * kHalfDepth - 0.12f, 0.004f}).Paint(look.panel.Shaded(0.55f));
  lining += Extrude(Star(0.17f, 0.075f), 0.012f).Paint(Tint(look.metal).Glowing(0.5f));
  lid += lining.Turn({90, 0, 0});
  if (grade >= 2) lid += Vault(0.06f, kHalfDepth + 0.025f).Paint(look.metal).Move({0, 0.005f, 0});
  if (grade >= 3) lid += Jewel(0.048f, look.gem).Turn({-40, 0, 0}).Move({kHalfWidth - 0.05f, 0.2f, 0.262f}).MirrorX();
  // MirrorX belongs to the second shard only, which makes three in all. Their feet start below the
  // top of the vault, so no gap shows.
  if (grade == 4)
    lid += Shard(0.3f, look.gem).Move({0, 0.25f, 0}) +
           Shard(0.21f, look.gem).Turn({0, 0, -32}).Move({0.07f, 0.24f, 0}).MirrorX();
  if (grade == 5) {
    lid += Lathe({{0, 0.24f}, {0.21f, 0.46f}, {0.12f, 0.56f}}, 8).Paint(Tint(look.gem).Glowing(0.6f)).Mottle(0.25f);
    lid += Extrude({{0, 0}, {0.2f, 0.08f}, {0.14f, 0.11f}, {0.25f, 0.22f}, {0.17f, 0.23f}, {0.26f, 0.4f}, {0, 0.22f}},
                   0.04f)
               .Paint(look.metal)
               .Move({kHalfWidth, 0.02f, 0})
               .MirrorX();
  }
  // Everything above is centred on z = 0. This shift puts the back edge on the hinge; a part added
  // after it would sit 0.34 too far back.
  return lid.Move({0, 0, kHalfDepth});
}

void RegisterRewardBoxes() {
  for (int grade = 1; grade <= kRewardBoxGrades; ++grade) {
    // Holds its own copy of the grade, since it can run after the loop has moved on. The sprite
    // below copies the builder for the same reason.
    const Template build = [grade](Node& box) {
      box.Add<MeshRenderer>(RewardBoxBody(grade).ToMesh());
      box.AddChild("Lid", kRewardBoxHinge).Add<MeshRenderer>(RewardBoxLid(grade).ToMesh());
    };
    RegisterTemplate(fmt::format("Props/RewardBox_{}", grade), build);
    RegisterSprite(fmt::format("Image_Box_{}", grade), Vec2(256),
                   [build] { return Photograph(build, {.pixels = kSpritePixels, .around = -26, .above = 17}); });
  }
}

}  // namespace content
