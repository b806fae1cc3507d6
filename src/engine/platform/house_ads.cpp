/*
 * Plays the part of an advertising service with a frame counter instead of a network. Start and
 * Load queue their answers for Step, which runs at the end of a frame. Show stops the game's time,
 * Step counts the frames, and Close puts the time scale back.
 */
#include "engine/platform/house_ads.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/scene/run.h"

namespace engine {

AdService& AdService::Current() {
  AdService* provided = Run::Current().Find<AdService>();
  return provided ? *provided : RunWide<HouseAds>();
}

HouseAds::HouseAds() { Run::Current().On(Phase::End).Connect(*this, &HouseAds::Step); }

void HouseAds::Start(const std::string&) {
  answers.push_back([this] { onStarted.Emit(); });
}

void HouseAds::Load(AdKind kind, const std::string& unit) {
  answers.push_back([this, kind, unit] {
    if (!failLoads) loaded[unit] = kind;
    onEvent.Emit(failLoads ? AdEvent::LoadFailed : AdEvent::Loaded, unit);
  });
}

void HouseAds::Show(const std::string& unit) {
  // Taken out whatever follows, so a unit must be loaded again for its next show.
  const auto video = loaded.extract(unit);
  if (!video || playing || failShows) {
    answers.push_back([this, unit] { onEvent.Emit(AdEvent::DisplayFailed, unit); });
    return;
  }
  playing = Video{unit, video.mapped(), std::exchange(Run::Current().timeScale, 0.0f)};
  onPlay.Emit(video.mapped());
  onEvent.Emit(AdEvent::Displayed, unit);
}

float HouseAds::Elapsed() const { return playing ? playing->frames * kFrameSeconds : 0; }

void HouseAds::Close() {
  if (!playing) return;
  const Video video = *std::exchange(playing, std::nullopt);
  // A time scale that someone changed during the video stays as it is.
  if (Run::Current().timeScale == 0) SetTimeScale(video.timeScaleBefore);
  onEvent.Emit(AdEvent::Hidden, video.unit);
}

void HouseAds::Step() {
  // Swapped out first, so what a listener requests here waits for the next frame.
  for (const auto& answer : std::exchange(answers, {})) answer();
  if (!playing) return;
  if (++playing->frames >= kSeconds * kFramesPerSecond) {
    // A copy, because a listener may call Close, which would destroy the unit's name during the
    // event.
    if (playing->kind == AdKind::Rewarded) onEvent.Emit(AdEvent::RewardEarned, std::string(playing->unit));
    Close();
  } else if (RunWide<Input>().WasPressed(Key::Back)) {
    Close();
  }
}

}  // namespace engine
