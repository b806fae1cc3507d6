// The scene before a boss race: the player's rider and the boss face each other over a split wall of rays.
#include "content/models/rider_model.h"
#include "content/screens/boss_figure.h"
#include "content/screens/frontend/screens.h"
#include "content/screens/frontend/vista.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/frontend/versus_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextYou = 60001079;
constexpr float kFigureX = 1.02f, kWallZ = 2;

// Half of the wall behind the figures: rays that fade outwards from one of them, up to the slanted middle line.
void AddCorner(Node& parent, float side, Color glow, Color depth) {
  constexpr int kRays = 36;
  // The rays' centre, 1.45 m to one side of the middle and on the wall's plane, behind the figures
  // at z = 0.
  const Vec3 heart(side * 1.45f, 1.3f, kWallZ);
  MeshData wall;
  // Where a ray ends. The middle line runs through x = 0 at the heart's height, and closing is how
  // fast the ray nears it. For the left half, the ray straight to the right has closing 1 and
  // stops after 1.45 m, at x = 0; the one straight to the left has -1 and gets the full 9 m. The
  // limit of 0.2 also keeps the division away from zero.
  const auto rim = [&](int ray) {
    const float angle = 2 * kPi * ray / kRays;
    const Vec3 way(std::cos(angle), std::sin(angle), 0);
    const float closing = -side * (way.x - kSlant * way.y);
    return heart + way * (closing > 0.2f ? std::abs(heart.x) / closing : 9);
  };
  for (int ray = 0; ray < kRays; ++ray) {
    wall.AddTriangle(heart, rim(ray), rim(ray + 1), kWhite);
    // Colours the three vertices that AddTriangle has just appended. Every triangle has its own,
    // so the lighter and darker rays keep sharp edges; with shared corners their shades would run
    // together.
    for (Vertex& corner : std::span(wall.vertices).last(3)) {
      corner.color = Lerp(glow, depth, Distance(corner.position, heart) / 3.2f).Shaded(ray % 2 ? 1 : 0.88f);
    }
  }
  parent.AddChild("Corner").Add<MeshRenderer>(std::move(wall), Material{.unlit = true, .twoSided = true}).castsShadow =
      false;
}

// Starts the figure 3.5 m out on its side and lets it rush in to 1.02 m. With side -1 the angle is
// 142 degrees and with 1 it is 218, so both look inwards and partly at the camera. The
// LoadingAssembly comes back without a figure builder, which the caller has to set.
LoadingAssembly& AddContender(Node& parent, const char* name, float side) {
  Node& figure = parent.AddChild(name, {side * 3.5f, 0, 0});
  figure.SetLocalEuler({0, 180 + side * 38, 0});
  TweenLocalPosition(figure, {side * kFigureX, 0, 0}, 0.4f).Easing(Ease::OutBack);
  return figure.Add<LoadingAssembly>();
}

// Stored in addFigure, like AddBossFigure for the other side, so the two have to take the same
// arguments.
Animator& AddChallenger(Node& node, int bodyId) {
  return AddRider(node, bodyId, Mount::Foot, StateMachine::Playing("versus_ready"));
}

// Returns the name's label and the caption's.
std::pair<TextLabel&, TextLabel&> AddNamePlate(Node& screen, float side, Color color, const Words& caption) {
  Node& plate = AddGroup(AddEdge(screen, edge::kBottom), "NamePlate", {side * 520, 110});
  AddSlantedBox(plate, {0, 0, 760, 136}, color, 14);
  // Being 32 units narrower than the coloured box, it leaves a strip of colour at each end. It is
  // 2 units taller, so that no thin coloured line shows along the top and bottom.
  AddSlantedBox(plate, {0, 0, 728, 138}, kInk, 2);
  SlideIn(plate, {side * 700, 0}, 0.2f);
  return {AddText(plate, {0, 0, 660}, "", kTitle.Scaled(1.45f)),
          LabelOf(AddTag(plate, {0, 88, 380, 58}, caption, color))};
}

}  // namespace

void BuildVersusScene(Node& root) {
  WorldGrandPrixVSScene& versus = root.AddChild("VersusScene").Add<WorldGrandPrixVSScene>();
  versus.fadeInDuration = 0.15f;
  Node& stage = root.AddChild("Stage");
  AddCanvasCamera(stage, {0, 1.2f, -4.2f}, {0, 1.28f, 0}, 27);
  AddCorner(stage, -1, Rgb(0x6FE0FF), Rgb(0x14389C));
  AddCorner(stage, 1, Rgb(0xFFC25A), Rgb(0x9C1438));
  versus.playerModel = AddContender(stage, "Player", -1);
  // Only the function is handed over. The body's id is an argument, so the figure can be built
  // once the id is known.
  versus.playerModel->addFigure = AddChallenger;
  versus.aiModel = AddContender(stage, "Boss", 1);
  versus.aiModel->addFigure = AddBossFigure;
  AudioSource& sting = stage.Add<AudioSource>();
  sting.clip = "versusSting";
  sting.playOnShow = true;

  Node& screen = AddScreen(root, "Screen");
  // The dark bar and the thinner white one on it hide the seam between the two halves of the wall.
  // With a length of 4000 their ends lie far outside the canvas.
  AddSlantedBox(screen, {0, 0, 64, 4000}, kInk);
  AddSlantedBox(screen, {0, 0, 14, 4000}, kWhite);
  AddEdgeShade(screen, edge::kBottom, 420, 0.8f);
  AddShine(screen, {0, 30, 760}, kWhite.Shaded(0.6f));
  Node& emblem = AddImage(screen, {0, 30, 420}, "VersusEmblem").GetNode();
  // The emblem shrinks from 3.5 times its size while it fades in. Both tweens wait 0.15 s, but the
  // fade takes only 0.2 s, so the emblem is fully visible before it lands at 0.3 s.
  emblem.Add<ScaleTween>(Vec3(3.5f), Vec3(1), 0.3f).Easing(Ease::InCubic).After(0.15f).PlayOnEveryShow();
  emblem.Add<AlphaTween>(0, 1, 0.2f).After(0.15f).PlayOnEveryShow();
  // Only the name is kept, since this caption is a fixed text. The boss's caption starts empty and
  // is stored as leagueLabel.
  versus.playerLabel = AddNamePlate(screen, -1, kSky, kTextYou).first;
  const auto [name, league] = AddNamePlate(screen, 1, kRed, "");
  versus.bossLabel = name;
  versus.leagueLabel = league;
  versus.fadeTex = AddFadeCover(screen);
}

}  // namespace content
