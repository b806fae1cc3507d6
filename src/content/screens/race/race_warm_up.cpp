// Sounds, sprites and shaders are loaded at their first use. Using them once behind the opening fade keeps that out of
// the ride.
#include "content/screens/race/race_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/services/sound_mgr.h"

namespace content {
namespace {

constexpr const char* kRidingSounds[] = {
    SoundMgr::countDownConting,  SoundMgr::countDownGo,       SoundMgr::driftSound,        SoundMgr::bikeLandingSound,
    SoundMgr::bikeCrashSound,    SoundMgr::bilkeCrashRudoz,   SoundMgr::bikeCrashMarie,    SoundMgr::bikeCrashDevito,
    SoundMgr::skill1990,         SoundMgr::skillAllEars,      SoundMgr::skillRightKick,    SoundMgr::skillRoller,
    SoundMgr::skillSuperMan,     SoundMgr::skillThomas,       SoundMgr::respawnSound,      SoundMgr::stunSound,
    SoundMgr::skillSuccessRudoz, SoundMgr::skillSuccessMarie, SoundMgr::skillSuccessDevito};

class WarmUp : public Component {
 public:
  explicit WarmUp(float seconds) : seconds(seconds) {}

  void OnStart() override {
    GetNode().DestroyAfter(seconds);
    const PlayerUI* hud = PlayUIManager::Instance()->Get_PlayerUI(0);
    if (!hud) return;
    for (const char* sound : kRidingSounds) LoadAudioClip(sound);
    for (const Sprite* sprite : hud->playUPanel->GetAllInTree<Sprite>()) {
      GetNode().AddChild("Sprite").Add<Sprite>(sprite->SpriteName(), sprite->size).borderScale = sprite->borderScale;
    }
    BuildSkillInputIcon(GetNode().AddChild("Sprite"));
    Node& particles = Camera::Main()->GetNode().AddChild("WarmUp", kForward * 5.0f);
    particles.Add<ParticleSystem>("confetti_burst");
    particles.DestroyAfter(seconds);
  }

 private:
  float seconds;
};

}  // namespace

void AddRaceWarmUp(Node& screen, float seconds) { screen.AddChild("WarmUp").Add<WarmUp>(seconds); }

}  // namespace content
