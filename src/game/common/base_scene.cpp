/*
 * Moves one cover widget between clear and opaque; a fade-out starts a timer of equal length, so
 * `next` runs as the cover becomes full.
 */
#include "game/common/base_scene.h"

#include "engine/ui/widget_tween.h"

namespace game {
namespace {

// Above zero, so that the cover takes touches from its first frame.
constexpr float kFadeOutStartAlpha = 0.1f;

}  // namespace

void BaseScene::FadeIn(float duration) {
  if (fadeTex) To_Fade(1, 0, duration);
}

void BaseScene::FadeOut(float duration, std::function<void()> next) {
  if (!fadeTex) return;
  To_Fade(kFadeOutStartAlpha, 1, duration);
  if (next) CallAfter(duration, std::move(next));
}

void BaseScene::Progress_FadeOutAfterShow(std::function<void()> next) {
  // With the default times, `next` runs 0.8 s after the call: 0.3 + 0.1 of waiting, then 0.4 of
  // fading.
  CallAfter(fadeInDuration + showDuration, [this, next = std::move(next)] { FadeOut(fadeOutDuration, next); });
}

void BaseScene::To_Fade(float from, float to, float duration) {
  fadeTex->GetNode().SetActive(true);
  fadeTex->alpha = from;
  FadeTo(*fadeTex, to, duration);
}

}  // namespace game
