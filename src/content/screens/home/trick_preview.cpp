/*
 * Runs a small stage with a rider, a ramp and a camera of its own, and shows what that camera sees
 * in a Picture. The popup's onPreview signal reaches Show, which keeps the trick and its arrows;
 * OnUpdate then starts the endless routine Jump, which moves the rider through Place and lights
 * the arrows through LightArrows. A change of trick stops the routine, and the next update starts
 * it afresh. RegisterTrickSprites poses the same rider with the same state machine for still
 * pictures, which the trick tree finds by the name from TrickSprite.
 */
#include "content/screens/home/trick_preview.h"

#include <fmt/core.h>

#include "content/models/kit/solids.h"
#include "content/models/photo_booth.h"
#include "content/models/rider_model.h"
#include "content/race/rider_machines.h"
#include "content/screens/frontend/vista.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "game/common/assembly_character.h"
#include "game/home/skills/skill_popup.h"
#include "game/player/item_db.h"

namespace content {
namespace {

// Far below the scene's origin, well beyond the 130 units that the preview's camera can see.
constexpr Vec3 kStagePlace{0, -1000, 0};
// The trail repeats, so the rider never gets anywhere. The ramp's lip is at z = 0.
constexpr float kLap = 26, kRunUp = 6, kRampLength = 3, kRampHeight = 0.9f, kFlight = 12, kFlightHeight = 0.9f;
constexpr float kRunUpSeconds = 0.55f, kPressSeconds = 0.24f, kFallSeconds = 0.2f, kRollOutSeconds = 0.8f;
// In a race a trick is over too soon to be studied.
constexpr float kSlowMotion = 0.6f;
constexpr Vec3 kCameraOffset{3.4f, 0.55f, 3.1f};

const char* ClipOf(int skillID) { return TrickClip(SkillManager::Get_Trick(skillID)); }

// One lap of scenery, with z from -13 to 13. Nearly all of it lies on the side of negative x,
// since the camera stands on the other side and looks across the trail. The scatter comes from a
// sine of the index, so every lap is the same and repeats without a visible change.
Shape Scenery() {
  constexpr Color kGrass = Rgb(0x7CC04A), kLeaves = Rgb(0x2F8F57);
  Shape lap = Grid({70, kLap}, 6.5f).Move({-28, 0, 0}).Paint(kGrass).Mottle(0.07f);
  lap += Grid({3.4f, kLap}, 1.7f).Move({0, 0.02f, 0}).Paint(Rgb(0xD9A866)).Mottle(0.06f);
  lap += Loft({{{-1.1f, 0, -kRampLength}, {-1.1f, kRampHeight, 0}, {-1.1f, 0, 0}},
               {{1.1f, 0, -kRampLength}, {1.1f, kRampHeight, 0}, {1.1f, 0, 0}}})
             .Paint(theme::kOrange);
  for (int i = 0; i < 12; ++i) {
    const float z = kLap * (i / 12.0f - 0.5f), scatter = std::sin(i * 12.9f);
    lap += VistaPine(4.2f + scatter, kLeaves, i).Move({-9.0f - 6 * (i % 3) + 2 * scatter, 0, z});
    lap += (i % 3 ? VistaTuft(kGrass, i) : VistaRock(0.5f, Rgb(0x9AA3B5), i)).Move({-4 + 1.6f * scatter, 0, z});
  }
  lap += Cone(17, 17, 5).Roughen(1.2f).Paint(Rgb(0x7F93BF)).Move({-62, 0, 0});
  lap += Cone(12, 11, 5).Roughen(1, 1).Paint(Rgb(0x6F86B4)).Move({-54, 0, kLap / 2});
  return lap;
}

// Each trick returns to the flying pose at its end, as does the take-off, so the rider has a pose
// for the rest of the flight however long the clip is.
StateMachine PreviewMachine() {
  StateMachine machine;
  for (const char* clip : {"ride_pedal", "jump_fly", "jump_land_cheer"}) machine.AddClip(clip);
  machine.AddClip("jump_start").To("jump_fly").AtEnd();
  for (int skill = TYPE_KEY::SKILL_01; skill <= TYPE_KEY::SKILL_10; ++skill) {
    machine.AddClip(ClipOf(skill)).Speed(kSlowMotion).To("jump_fly").AtEnd();
  }
  return machine;
}

class TrickPreview : public Component {
 public:
  explicit TrickPreview(Node& sceneRoot) : sceneRoot(sceneRoot) {}

  // Built when the tree is first opened, in the gear worn then; it cannot change during a visit.
  void OnCreate() override {
    const BuildScope wiring;
    stage = sceneRoot.AddChild("TrickStage", kStagePlace);
    const Mesh lap = ShareMesh(Scenery().ToMesh());
    // The camera looks back along the trail, towards falling z, so three laps lie behind the
    // middle one and just one ahead. Fog thickens up to 90 units and covers the far end.
    for (int i = -3; i <= 1; ++i) stage->AddChild("Lap", {0, 0, kLap * i}).Add<MeshRenderer>(lap);
    rider = stage->AddChild("Rider");
    rider->Add<BlobShadow>(Vec2(0.9f, 2)).floor = stage->AddChild("Floor", kUp * 0.04f);
    const CharacterDB& record = *ItemDB::Get_CharacterDB();
    animator = AddRider(*rider, record.bodyID, Mount::Bike, PreviewMachine());
    AssemblyCharacter::Progress_WearEquip(*rider, record);
    AssemblyCharacter::Progress_BikeEquip(*rider, record);
    sparkle = rider->AddChild("Sparkle", kUp).Add<ParticleSystem>("trick_learnt");
    sparkle->playOnShow = false;

    camera = stage->AddChild("Camera").Add<Camera>();
    camera->subject = stage;
    camera->fieldOfView = 42;
    camera->farClip = 130;
    camera->lighting = Lighting{.sunDirection = {0.6f, 0.7f, 0.35f}, .fogStart = 14, .fogEnd = 90, .shadowRange = 0};
    Picture& picture = *GetNode().Get<Picture>();
    // Measured once, in real pixels: a picture of 658 by 312 at 1.5 pixels per canvas unit gets a
    // texture of 987 by 468. The camera draws into the same texture that the picture shows.
    const Vec2 pixels = picture.size * PixelsPerCanvasUnit();
    picture.texture = camera->target =
        std::make_shared<Texture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  }

  // The stage hangs under sceneRoot and not under the picture, so it has to be switched along with
  // it. For the same reason its life is not tied to the picture's, and hiding checks the handle.
  void OnShow() override { stage->SetActive(true); }
  void OnHide() override {
    if (stage) stage->SetActive(false);
  }

  void Show(int newSkill, PreviewCommand& newArrows) {
    arrows = newArrows;
    // Choosing the same trick again lets the current jump go on, with the new arrows.
    if (std::exchange(skill, newSkill) != newSkill) Stop(jumping);
  }

  void Celebrate(SkillBtn&) { sparkle->Play(); }

  void OnUpdate() override {
    // Waits for the first Show, because Jump reads the arrows and the trick's clip without
    // checking them.
    if (!jumping && arrows) jumping = StartRoutine(Jump());
  }

 private:
  Routine Jump() {
    for (;;) {
      LightArrows(0);
      animator->CrossFade("ride_pedal");
      for (float t = 0; t < 1; t += DeltaTime() / kRunUpSeconds) {
        // The rider starts 6 units before the lip, and the ramp takes up the last 3. At t = 0.75,
        // z is -1.5 and the height 0.45. The tilt of 16 degrees is close to the ramp's slope and
        // is complete after 30% of it.
        const float z = kRunUp * (t - 1), onRamp = InverseLerp(-kRampLength, 0, z);
        Place(z, kRampHeight * onRamp, -16 * SmoothStep(0, 0.3f, onRamp));
        co_yield NextFrame();
      }

      const int presses = static_cast<int>(arrows->commands.size());
      // The trick begins one beat after the last key. With two keys that is 0.72 s; a clip of 0.9
      // s then takes 1.5 s in slow motion, and with the fall the flight lasts 2.42 s. The distance
      // stays 12, so a longer trick flies slower and not farther.
      const float trickAt = kPressSeconds * static_cast<float>(presses + 1);
      const float airSeconds = trickAt + FindClip(ClipOf(skill))->length / kSlowMotion + kFallSeconds;
      animator->CrossFade("jump_start", 0.05f);
      bool isPerforming = false;
      for (float time = 0; time < airSeconds; time += DeltaTime()) {
        const float t = time / airSeconds;
        // The first key lights up after 0.24 s. Once the count passes the number of keys, all stay
        // lit and none is enlarged.
        LightArrows(static_cast<int>(time / kPressSeconds));
        if (time >= trickAt && !std::exchange(isPerforming, true)) animator->CrossFade(ClipOf(skill), 0.06f);
        // A straight descent from the lip plus an arc of 0.9. The height is 0.9 at t = 0, where
        // the ramp ended, about 1.41 at its peak at t = 0.375, and 0 on landing. The tilt eases
        // from the ramp's 16 degrees to level.
        Place(kFlight * t, (1 - t) * (kRampHeight + 4 * kFlightHeight * t), -16 * (1 - t) * (1 - t));
        co_yield NextFrame();
      }

      animator->CrossFade("jump_land_cheer", 0.06f);
      for (float t = 0; t < 1; t += DeltaTime() / kRollOutSeconds) {
        // Ends at z = 20, exactly one lap after the start at -6, so the leap back to the run-up
        // goes unseen.
        Place(kFlight + (kLap - kFlight - kRunUp) * t, 0, 0);
        co_yield NextFrame();
      }
    }
  }

  void Place(float z, float height, float pitch) {
    rider->SetLocalPose({0, height, z}, FromEuler({pitch, 0, 0}));
    // Half a turn per unit. The leap back over 26 units makes 13 whole turns, so the wheels do not
    // jump either; an odd lap length would break this.
    for (const char* wheel : {"FrontWheel", "RearWheel"}) animator->SetExtraRotation(wheel, {z * 180, 0, 0});
    // The camera follows 92% of the height, so a jump still rises a little within the picture.
    const Vec3 lookAt{0, 1.15f + height * 0.92f, z};
    camera->GetNode().SetLocalPose(lookAt + kCameraOffset, LookRotation(-kCameraOffset, kUp));
  }

  // The last of the first `count` is the one being pressed.
  void LightArrows(int count) {
    for (int i = 0; const auto& arrow : arrows->commands) {
      ++i;
      arrow->alpha = i <= count ? 1 : 0.55f;
      arrow->GetNode().SetLocalScale(Vec3(i == count ? 1.2f : 1));
    }
  }

  Node& sceneRoot;
  Handle<Node> stage, rider;
  Handle<Animator> animator;
  Handle<Camera> camera;
  Handle<ParticleSystem> sparkle;
  Handle<PreviewCommand> arrows;
  Handle<Task> jumping;
  int skill = 0;
};

}  // namespace

Picture& AddTrickPreview(theme::NodeRef parent, theme::Spot spot, Node& sceneRoot, SkillPopup& popup) {
  Picture& picture = theme::Named("Preview", theme::AddPicture(parent, spot));
  TrickPreview& preview = picture.GetNode().Add<TrickPreview>(sceneRoot);
  popup.onPreview.Connect(preview, &TrickPreview::Show);
  popup.onBought.Connect(preview, &TrickPreview::Celebrate);
  return picture;
}

std::string TrickSprite(int bodyId, int skillID) { return fmt::format("Trick_{}_{}", bodyId, skillID); }

void RegisterTrickSprites() {
  // How far into each clip, and from which side, the trick reads best.
  struct Moment {
    float time, around;
  };
  // One entry for each trick, in the order of their ids from SKILL_01; the loop below counts the
  // id along with the entries.
  static constexpr Moment kMoments[SkillManager::kSkillCount] = {{0.6f, 40},  {0.6f, 20},  {0.55f, -30}, {0.35f, 75},
                                                                 {0.4f, 70},  {0.55f, 60}, {0.55f, 80},  {0.3f, 60},
                                                                 {0.36f, 80}, {0.32f, 80}};
  for (int bodyId : {TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_DEVITO, TYPE_KEY::CHARACTER_MARIE}) {
    for (int skill = TYPE_KEY::SKILL_01; const Moment& moment : kMoments) {
      // Everything is captured by value, so the template does not depend on the loop's variables.
      // The id is raised only after the copy was made. Gear is looked up when the template runs,
      // not at registration.
      const Template posed = [bodyId, skill, moment](Node& model) {
        AddRider(model, bodyId, Mount::Bike, PreviewMachine()).Play(ClipOf(skill), moment.time);
        AssemblyCharacter::Progress_WearEquip(model, *ItemDB::Get_CharacterDB(bodyId));
        AssemblyCharacter::Progress_BikeEquip(model, *ItemDB::Get_CharacterDB(bodyId));
      };
      RegisterSprite(TrickSprite(bodyId, skill++), Vec2(160), [posed, moment] {
        return Photograph(posed, {.pixels = 224, .around = moment.around, .above = 8, .outline = 2});
      });
    }
  }
}

}  // namespace content
