// The six kinds of spectator: a two-bone figure, what each kind holds or wears, and the clips it idles and cheers with.
#include "content/courses/crowds.h"
#include "content/courses/props/props.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/race/course/spectators.h"

namespace content {
namespace {

// The number is a slot in the palette that AddSpectator fills, in this same order after a leading
// white. Change both together, or shirts take the colour of skin. Colours stay out of the mesh, so
// one mesh serves every spectator of a kind.
constexpr Tint kSkin{kWhite, 1}, kShirt{kWhite, 2}, kTrousers{kWhite, 3}, kHair{kWhite, 4}, kGear{kWhite, 5};
constexpr Color kSkins[] = {Rgb(0xFFD2B0), Rgb(0xF0B48A), Rgb(0xC98A5E), Rgb(0x8F5C3C)};
constexpr Color kBrights[] = {Rgb(0xF0453A), Rgb(0xFFC933), Rgb(0x2FA8F0), Rgb(0xF6F3EA),
                              Rgb(0xFF7A1A), Rgb(0xB56BE8), Rgb(0x2FD0B0), Rgb(0xFF7BAC)};
constexpr Color kDarks[] = {Rgb(0x35507F), Rgb(0x39404F), Rgb(0x8C7A55), Rgb(0x4F7BB5)};
constexpr Color kHairs[] = {Rgb(0x2E2420), Rgb(0x6B4226), Rgb(0xE3B65A), Rgb(0xB5502A), Rgb(0xC9CCD4)};
// The right hand, hanging.
constexpr Vec3 kHand{0.33f, 0.8f, 0};

// The arms pivot at shoulder height, 1.34 m. Figure and Held bind their parts to these bones by
// name, so a renamed bone must be renamed there too.
Skeleton Bones() {
  Skeleton skeleton;
  skeleton.Add("Body", "", Vec3(0));
  skeleton.AddPair("ArmR", "Body", {0.26f, 1.34f, 0});
  return skeleton;
}

Shape Figure(float girth) {
  Shape body = Tube({{0.11f, -0.3f, 0}, {0.11f, 0.86f, 0}}, {0.08f, 0.135f}, 4, Ends::Open).MirrorX().Paint(kTrousers);
  body += Lathe({{0.25f * girth, 0.8f}, {0.28f, 1.34f}, {0, 1.48f}}, 6, Ends::Open)
              .Scale({1, 1, 0.7f * girth})
              .Paint(kShirt);
  // The whole head is painted as skin first, then hair goes over the crown and the back half of
  // the ring below it. The face looks towards positive z, where the eyes and mouth are set.
  body +=
      Lathe({{0, 1.38f}, {0.19f, 1.5f}, {0.2f, 1.7f}, {0, 1.83f}}, 6).Paint(kSkin).Paint(kHair, [](const Facet& facet) {
        return facet.ring == 2 || (facet.ring == 1 && facet.normal.z < 0);
      });
  body += (Pane({0.04f, 0.06f}, {0.055f, 1.63f, 0.18f}).MirrorX() +
           Polygon({{-0.05f, 1.55f}, {0.05f, 1.55f}, {0, 1.5f}}).Move({0, 0, 0.175f}))
              .Paint(kRaceSlate);
  // The arm ends just below kHand, so that a held thing starts inside the fist. Repainting its
  // first ring turns the upper arm into a short sleeve.
  Shape arm = Tube({{0.25f, 1.37f, 0}, {0.31f, 1.08f, 0}, kHand - kUp * 0.06f}, {0.1f, 0.06f}, 3, Ends::Open)
                  .Paint(kSkin)
                  .PaintRings(0, 0, kShirt);
  return body.Bone("Body") + arm.Bone("ArmR").MirrorX();
}

// Modelled upright from the hand, as it is seen once the arm is raised.
Shape Held(Shape thing) { return thing.Turn({180, 0, 0}).Move(kHand).Bone("ArmR"); }
Shape Stick(float length) { return Rod(Vec3(0), kUp * length, 0.02f, 3, Ends::Open).Paint(kChalk); }

// Waves a flag.
Shape FlagWaver() {
  return Figure(1) + Held(Stick(1.1f) + Pane({0.75f, 0.5f}, {0.38f, 0.85f, 0}).TwoSided().Paint(kGear.Glowing(0.4f)));
}
// In a skirt, with a ponytail.
Shape Dancer() {
  return Figure(0.8f) + (Lathe({{0.34f, 0.5f}, {0.2f, 0.95f}}, 6, Ends::Open).Paint(kGear) +
                         Spike(0.12f, 0.45f, 4).Turn({200, 0, 0}).Move({0, 1.74f, -0.19f}).Paint(kHair))
                            .Bone("Body");
}
// Stout, in a sun hat.
Shape Farmer() {
  return Figure(1.4f) + Lathe({{0, 1.7f}, {0.38f, 1.7f}, {0.18f, 1.76f}, {0, 1.95f}}, 5).Paint(kTimber).Bone("Body");
}
// A child with a balloon.
Shape Child() {
  // Heights inside Held count from the hand. The balloon's centre is at 1.05 and its radius 0.3,
  // so its underside at 0.75 hides the end of the 0.8 stick.
  return Figure(1) + Held(Stick(0.8f) + Ball(0.3f, 5, 3).Move({0, 1.05f, 0}).Paint(kGear.Glowing(0.4f)));
}
// A photographer in a cap.
Shape Photographer() {
  return Figure(1.1f) + Held(Block({0.26f, 0.17f, 0.16f}, {-0.08f, 0, 0}).Paint(kRaceSlate)) +
         Block({0.26f, 0.04f, 0.3f}, {0, 1.7f, 0.16f}).Paint(kGear).Bone("Body");
}
// Holds up a placard, in a woolly hat.
Shape Supporter() {
  // The star stands 3 cm off the placard; in the same plane the two would flicker through each
  // other.
  return Figure(1) + Spike(0.22f, 0.32f, 6).Move({0, 1.69f, 0}).Paint(kGear).Bone("Body") +
         Held(Stick(0.4f) + Pane({0.8f, 0.55f}, {0, 0.65f, 0}).TwoSided().Paint(Tint(kChalk, 0, 0.5f)) +
              Polygon(Star(0.24f, 0.1f)).Flip().Move({0, 0.65f, -0.03f}).Paint(kSignal));
}

// The slots start empty. AddSpectator fills each one when the first spectator of that kind
// appears.
struct SpectatorMeshes {
  std::array<Mesh, kSpectatorKinds> ofKind;
};

// The model's states carry the names that its component asks for.
template <class Npc, auto kIdle, auto kCheer>
NPC& Animate(Node& node, const std::string& idleClip, const std::string& cheerClip, float pace) {
  // Both clips run at the same pace, so someone who idles slowly also cheers slowly. The state
  // names come from the same enum values that the component is given below; if the two differed,
  // it would ask for states that are not there.
  StateMachine machine;
  machine.Add(KeyEnum::GetKeyValue(kIdle), idleClip).Speed(pace);
  machine.Add(KeyEnum::GetKeyValue(kCheer), cheerClip).Speed(pace);
  node.Add<Animator>(std::move(machine), Posing::WhenRead);
  Npc& npc = node.Add<Npc>();
  npc.idleAni = kIdle;
  npc.cheerAni = kCheer;
  return npc;
}

struct SpectatorKind {
  // Plain function pointers, so the table below can be constant. Each instance of Animate returns
  // the base NPC, which gives all six the same type whatever component and enums they use.
  Shape (*shape)();
  const char *idleClip, *cheerClip;
  NPC& (*animate)(Node& node, const std::string& idleClip, const std::string& cheerClip, float pace);
  // Smaller than the rest, which vary a little.
  bool isChild = false;
};

// Ordered by kind, starting from 1: kind 4 is the entry at index 3, the child. The same index
// picks the mesh, so a new entry belongs at the end. Those with something on a stick idle with
// `spectator_hold`, the others with `spectator_idle`.
constexpr SpectatorKind kKinds[kSpectatorKinds] = {
    {FlagWaver, "spectator_hold", "spectator_wave",
     Animate<NPC01, Npc01_01_AnimList::IDLE_R_001, Npc01_01_AnimList::CHEER_R_001>},
    {Dancer, "spectator_idle", "spectator_jump",
     Animate<NPC02, Npc02_01_AnimList::IDLE_R_001, Npc02_01_AnimList::CHEER_R_001>},
    {Farmer, "spectator_idle", "spectator_clap",
     Animate<NPC03, Npc03_01_AnimList::IDLE_R_001, Npc03_01_AnimList::CHEER_R_001>},
    {Child, "spectator_hold", "spectator_jump",
     Animate<NPC04, Npc04_01_AnimList::IDLE_001, Npc04_01_AnimList::CHEER_001>, true},
    {Photographer, "spectator_idle", "spectator_snap",
     Animate<NPC05, Npc05_01_AnimList::IDLE_R_001, Npc05_01_AnimList::CHEER_R_001>},
    {Supporter, "spectator_hold", "spectator_wave",
     Animate<NPC06, Npc06_01_AnimList::IDLE_R_001, Npc06_01_AnimList::CHEER_R_001>},
};

}  // namespace

NPC& AddSpectator(Node& node, int kind, Random& random) {
  // `kind` must lie between 1 and kSpectatorKinds; nothing here checks it.
  const SpectatorKind& spectator = kKinds[kind - 1];
  const Skeleton skeleton = Bones();
  // The bones have to hang under the node before the renderer further down is bound to it.
  skeleton.Build(node);
  // A child draws no random number here, so changing who counts as a child shifts the colours and
  // pace drawn next, and those of everyone placed later with the same `random`.
  node.SetLocalScale(Vec3(spectator.isChild ? 0.72f : random.Range(0.94f, 1.06f)));
  Mesh& mesh = RunWide<SpectatorMeshes>().ofKind[kind - 1];
  if (!mesh) mesh = ShareMesh(spectator.shape().ToMesh(skeleton));
  // White, skin, shirt, trousers, hair, gear: the slots of the tints at the top. Braces evaluate
  // from left to right, so the draws come in a fixed order and the same seed dresses the same
  // crowd. Shirt and gear are drawn separately and may match.
  const Palette palette{kWhite,
                        random.Pick(kSkins),
                        random.Pick(kBrights),
                        random.Pick(kDarks),
                        random.Pick(kHairs),
                        random.Pick(kBrights)};
  node.Add<SkinnedMeshRenderer>(mesh, Material{.palette = palette}).BindTo(node);
  return spectator.animate(node, spectator.idleClip, spectator.cheerClip, random.Range(0.85f, 1.2f));
}

}  // namespace content
