// Sounds, sprites and shaders are loaded at their first use. Using them once behind the opening fade keeps that out of
// the ride.
#include "content/screens/race/race_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/warm_up.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/services/sound_mgr.h"
#include "game/tutorial/race_manager.h"

namespace content {
namespace {

constexpr const char* kRaceSounds[] = {
    SoundMgr::countDownConting,   SoundMgr::countDownGo,       SoundMgr::driftSound,         SoundMgr::bikeLandingSound,
    SoundMgr::bikeCrashSound,     SoundMgr::bilkeCrashRudoz,   SoundMgr::bikeCrashMarie,     SoundMgr::bikeCrashDevito,
    SoundMgr::skill1990,          SoundMgr::skillAllEars,      SoundMgr::skillRightKick,     SoundMgr::skillRoller,
    SoundMgr::skillSuperMan,      SoundMgr::skillThomas,       SoundMgr::respawnSound,       SoundMgr::stunSound,
    SoundMgr::skillSuccessRudoz,  SoundMgr::skillSuccessMarie, SoundMgr::skillSuccessDevito, SoundMgr::clickSound,
    SoundMgr::droppedWhileRacing, SoundMgr::singleWin,         SoundMgr::singleLose};

class WarmUp : public Component {
 public:
  explicit WarmUp(float seconds) : seconds(seconds) {}

  void OnStart() override {
    // This comes first so that the node goes away even when there is no HUD and the method returns
    // early. The key icon made under it goes with it.
    GetNode().DestroyAfter(seconds);
    const PlayerUI* hud = PlayUIManager::Instance()->Get_PlayerUI(0);
    if (!hud) return;
    for (const char* sound : kRaceSounds) LoadAudioClip(sound);
    BuildSkillInputIcon(GetNode().AddChild("KeyIcon"));
    WarmUpWidgets(GetNode());
    // The countdown, the HUD and the pause menu are the screen's real widgets, warmed ahead of
    // their first showing. The manager must hold the countdown and the menu by now, as both are
    // used unchecked.
    WarmUpWidgets(PlayUIManager::Instance()->trafficLightPanel->GetNode());
    WarmUpWidgets(*hud->playUPanel);
    WarmUpWidgets(*PlayUIManager::Instance()->popupMenu);
    if (const TutorialMgrPlay* tutorial = TutorialMgrPlay::Instance()) WarmUpWidgets(tutorial->GetNode());
    // The burst is placed 5 units in front of the main camera, so that it is really drawn. It
    // hangs on the camera and not on this node, so it needs a DestroyAfter of its own.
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
