/*
 * Builds the node tree in which a race runs and registers it as a scene, together with the
 * template for skill input icons. BuildRaceScene hangs the rider, the cameras, the music and the
 * PlayUI screen under one root. PlayUIManager is the hub: the countdown, the pause menu and the
 * fade for leaving are built here and handed to it as handles, while the HUD is given as a builder
 * function. The countdown and the menu must be set before the warm-up starts, because it reads
 * them.
 */
#include "content/screens/race/race_scene.h"

#include "content/race/race_camera.h"
#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/dormant/race/ghost_recorder.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextPause = 60001005, kTextResume = 60001006, kTextRestart = 60001007, kTextHome = 60001008;

TraffocCountMgr& AddCountdown(Node& screen) {
  Node& panel = Hidden(AddGroup(screen, "Countdown", {0, 255}));
  TraffocCountMgr& countdown = panel.Add<TraffocCountMgr>();

  Sprite& wave = AddImage(panel, {0, 0, 300}, "Ring");
  wave.GetNode().Add<ScaleTween>(Vec3(0.9f), Vec3(2.1f), 0.5f).Easing(Ease::OutCubic);
  wave.GetNode().Add<AlphaTween>(0.9f, 0, 0.5f);
  Sprite& disc = AddImage(panel, {0, 0, 290}, "Disc", kGlass);
  Sprite& ring = AddImage(disc, {0, 0, 300}, "Ring");

  TextLabel& number = AddText(panel, {-8, 0}, "", kHero.Scaled(1.6f));
  number.GetNode().Add<ScaleTween>(Vec3(2.2f), Vec3(1), 0.28f).Easing(Ease::OutBack);
  number.GetNode().Add<AlphaTween>(0, 1, 0.12f);
  countdown.countdownLabel = number;

  // The count is an index into the lights and must stay within 0 to 3: 3 is red, 2 orange, 1 amber
  // and 0 lime. The captured widgets are children of the panel that the connection is bound to.
  countdown.onCount.Connect(panel, [&wave, &disc, &ring, &number](int count) {
    constexpr Color kLights[] = {kLime, kAmber, kOrange, kRed};
    wave.color = ring.color = kLights[count];
    RestartTweens(wave.GetNode());
    if (count > 0) return;
    // At zero the disc goes and takes the ring, its child, along; the wave hangs on the panel and
    // still plays once in lime.
    disc.GetNode().SetActive(false);
    number.color = kLime;
    number.format.fontSize = kHero.size * 2.2f;
    number.size = Vec2(0);
  });
  return countdown;
}

Node& AddPauseMenu(Node& screen, PlayUIManager& manager) {
  const Popup popup = AddPopup(screen, "PauseMenu", {720, 640}, kTextPause);
  // Closes up, and the window with it, when the race may not be ridden again from here.
  Grid& buttons = AddGrid(popup.body, {0, 0, 560, 146}, 1);
  FitToColumn(popup, buttons, 56);
  AddButton(buttons, {0, 0, 560, 124}, kTextResume, HANDLER(manager, Button_Return), kPrimary, "icon:play").key =
      Key::Enter;
  manager.restartButton =
      Named("RestartTouchBtn", AddButton(buttons, {0, 0, 560, 112}, kTextRestart, HANDLER(manager, Button_ReStart),
                                         kSecondary, "icon:replay"))
          .GetNode();
  Named("GoHomeTouchBtn",
        AddButton(buttons, {0, 0, 560, 112}, kTextHome, HANDLER(manager, Button_GoHome), kSecondary, "icon:home"));
  return popup.root;
}

void AddFades(Node& screen, PlayUIManager& manager) {
  // The cameras are gone as soon as the race is left, so there is nothing to fade from.
  manager.fadeTexture = AddFadeCover(screen).GetNode().Add<AlphaTween>(1, 1, 0.1f);

  // The cover stays opaque for just as long as the warm-up lasts, then fades for 0.5 s and is
  // destroyed, 0.6 s in all. The two must share this value, or the warmed widgets could show
  // through the fading cover.
  constexpr float kWarmUpSeconds = 0.1f;
  AddRaceWarmUp(screen, kWarmUpSeconds);
  Node& opening = Named("FadeIn", AddFadeCover(screen)).GetNode();
  opening.SetActive(true);
  opening.Add<AlphaTween>(1, 0, 0.5f).After(kWarmUpSeconds).PlayOnEveryShow().onFinished.Connect(opening, [&opening] {
    opening.Destroy();
  });
}

void BuildRaceScene(Node& root) {
  Node& controller = root.AddChild("CragfallRider");
  controller.Add<CragfallRider>();
  controller.Add<GhostSaveObjMgr>();
  AddRaceCameras(root);

  AudioSource& music = root.AddChild("AudioBGM").Add<AudioSource>();
  music.clip = "musicRace";
  music.loop = music.playOnShow = true;

  Node& screen = AddScreen(root, "PlayUI");
  PlayUIManager& manager = screen.Add<PlayUIManager>();
  manager.panelTemplate = BuildRaceHud;
  manager.trafficLightPanel = AddCountdown(screen);
  manager.popupMenu = AddPauseMenu(screen, manager);
  AddFades(screen, manager);
}

}  // namespace

void RegisterRaceScene() {
  RegisterScene(kBaseRaceScene, BuildRaceScene);
  RegisterTemplate(kSkillInputIconTemplate, BuildSkillInputIcon);
}

}  // namespace content
