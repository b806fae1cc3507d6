#include "content/houses/house_view.h"

#include "content/houses/shell.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world.h"
#include "game/home/riders/character_base.h"

namespace content {
namespace {

constexpr float kPitch = 21, kFieldOfView = 24;
// What the picture holds at the point looked at, in the house's metres.
constexpr Vec2 kView{11.2f, 6.3f};
constexpr Vec3 kLookAt{0, 0.72f, -kHallHalf - 1.9f};
// While a task plays the camera comes this much nearer, and follows the rider's feet by this share along each axis:
// little into the depth, or the task cards would cover what goes on in front.
constexpr float kTaskZoom = 0.74f, kDollyRate = 2.4f;
constexpr Vec3 kTaskFollow{0.62f, 0.2f, 0.25f};
constexpr float kBackdropDistance = 90;

// Fits the room to any shape of screen, and leans in to watch a task.
class HouseCamera : public Component {
 public:
  HouseCamera(Camera& camera, Node& house) : camera(camera), house(&house) {}

  // From 0, with the whole room in view, to 1 at a task.
  float Lean() const { return (1 - shot.w) / (1 - kTaskZoom); }

  void OnCreate() override {
    InstanceSlot<HouseCamera>() = this;
    Aim();
  }

  void OnLateUpdate() override {
    if (!rider && house) rider = house->GetInTree<CharacterBase>();
    const bool watches = rider && rider->m_IsAnimPlay && rider->m_eRoom != HOME_ROOM::STREET_ROOM;
    // Staying a moment keeps it from pumping between queued tasks.
    linger = watches ? kLingerSeconds : linger - DeltaTime();
    if (watches) subject = rider->GetNode().Position() / kHouseScale;
    const Vec4 goal = linger > 0 ? Vec4(kLookAt + (subject - kLookAt) * kTaskFollow, kTaskZoom) : Vec4(kLookAt, 1);
    const float share = 1 - std::exp(-2 * kDollyRate * DeltaTime());
    lead = Mix(lead, goal, share);
    shot = Mix(shot, lead, share);
    Aim();
  }

 private:
  static constexpr float kLingerSeconds = 1.1f;

  void Aim() {
    const float distance = kView.y / 2 / std::tan(Radians(kFieldOfView / 2));
    const float height = std::max(kView.y, kView.x * ScreenSize().y / ScreenSize().x);
    camera.fieldOfView = 2 * Degrees(std::atan(height / 2 / distance));
    const Quat facing = FromEuler({kPitch, 0, 0});
    GetNode().SetLocalPose((Vec3(shot) - facing * kForward * (distance * shot.w)) * kHouseScale, facing);
  }

  Camera& camera;
  Handle<Node> house;
  Handle<CharacterBase> rider;
  Vec3 subject = kLookAt;
  float linger = 0;
  // The point looked at and the zoom; the shot trails `lead`, so that a move starts softly too.
  Vec4 lead{kLookAt, 1}, shot{kLookAt, 1};
};

class CloseUpHider : public Component {
 public:
  void OnLateUpdate() override {
    const Handle<HouseCamera>& camera = InstanceSlot<HouseCamera>();
    const float size = camera ? 1 - SmoothStep(0.05f, 0.4f, camera->Lean()) : 1;
    // A scale of zero has no inverse.
    if (std::exchange(lastSize, size) != size) GetNode().SetLocalScale(Vec3(std::max(size, 0.001f)));
  }

 private:
  float lastSize = 1;
};

class RoomDimmer : public Component {
 public:
  explicit RoomDimmer(Node& shell) : shell(shell) {}

  void OnStart() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const float toViewer = -GetNode().Forward().z;
    if (std::exchange(lastToViewer, toViewer) == toViewer) return;
    const Color tone = Lerp(Rgb(0x9A9CC0), kWhite, SmoothStep(0.1f, 0.9f, toViewer));
    for (MeshRenderer* mesh : GetNode().GetAllInTree<MeshRenderer>()) {
      mesh->material.litColor = mesh->material.shadowColor = tone;
      mesh->SetEnabled(toViewer > -0.8f || &mesh->GetNode() == &shell);
    }
  }

 private:
  Node& shell;
  float lastToViewer = 2;
};

// A painted flat: x and y in shares of half the picture's height, facing the camera.
MeshData PaintedLandscape(const HousePlan& plan) {
  constexpr float kReach = 4;
  MeshData mesh;
  const auto band = [&mesh](Vec3 topLeft, Vec3 topRight, float bottom, Color upper, Color lower) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{.position = {topLeft.x, bottom, topLeft.z}, .color = lower},
                                               {.position = topLeft, .color = upper},
                                               {.position = topRight, .color = upper},
                                               {.position = {topRight.x, bottom, topLeft.z}, .color = lower}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  for (int layer = 0; layer < 3; ++layer) {
    const Color crest = Lerp(plan.ridges, plan.haze, 0.25f * layer);
    const auto peak = [layer](int i) {
      const float jitter = std::sin(i * 12.9f + layer * 4.1f);
      return Vec3(i * 0.23f + jitter * 0.06f, -0.25f + 0.48f * layer + (i % 2 ? 0.09f : -0.05f) + jitter * 0.07f,
                  0.01f * layer);
    };
    for (int i = -17; i < 17; ++i) {
      band(peak(i), peak(i + 1), -1.1f + 0.55f * layer, crest, plan.haze);
    }
  }
  band({-kReach, 1.1f, 0.04f}, {kReach, 1.1f, 0.04f}, 0.4f, plan.sky, plan.haze);
  band({-kReach, -1.1f, 0}, {kReach, -1.1f, 0}, -kReach, plan.haze, plan.haze);
  return mesh;
}

}  // namespace

void AddHouseView(Node& sceneRoot, Node& house, const HousePlan& plan) {
  Node& node = sceneRoot.AddChild("HomeCamera");
  Camera& camera = node.Add<Camera>();
  camera.nearClip = 8;
  camera.farClip = 2 * kBackdropDistance;
  camera.backdrop = Backdrop::Color;
  camera.backColor = plan.sky;
  node.Add<CameraPicking>();
  node.Add<HouseCamera>(camera, house);

  Node& backdrop = node.AddChild("Backdrop", kForward * kBackdropDistance);
  backdrop.SetLocalScale(Vec3(kBackdropDistance * std::tan(Radians(kFieldOfView / 2))));
  backdrop.Add<MeshRenderer>(PaintedLandscape(plan), Material{.unlit = true, .fog = 0}).castsShadow = false;

  sceneRoot.AddChild("HomeLight")
      .Add<Atmosphere>(Lighting{.sunDirection = {-0.3f, 0.72f, -0.62f},
                                .litTone = {1.07f, 1.03f, 0.96f},
                                .shadowTone = {0.68f, 0.68f, 0.84f},
                                .fogStart = camera.farClip,
                                .fogEnd = 2 * camera.farClip,
                                .shadowRange = 22});
}

void DimWhenTurnedAway(Node& room, Node& shell) { room.Add<RoomDimmer>(shell); }

void HideInCloseUps(Node& node) { node.Add<CloseUpHider>(); }

}  // namespace content
