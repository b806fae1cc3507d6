// The interface's colours and text styles. Screens name these and have none of their own.
#pragma once

#include <array>

#include "engine/ui/label.h"

namespace content::theme {

// Slate, from the deepest to the lightest.
inline constexpr Color kInk = Rgb(0x0A101D);
inline constexpr Color kWell = Rgb(0x111A2C);
inline constexpr Color kSlate = Rgb(0x1E2A43);
inline constexpr Color kCard = Rgb(0x2E3E5F);
inline constexpr Color kSteel = Rgb(0x4A5F8A);
inline constexpr Color kMuted = Rgb(0xA3B3D1);
// Dark glass, for what lies over the 3D view.
inline constexpr Color kGlass = kInk.WithAlpha(0.72f);

// Lime is for the one thing to tap next, and for what is chosen or gained.
inline constexpr Color kLime = Rgb(0xCCFF00);
inline constexpr Color kSky = Rgb(0x38BDFF);
inline constexpr Color kAmber = Rgb(0xFFC531);
inline constexpr Color kOrange = Rgb(0xFF8A34);
inline constexpr Color kRed = Rgb(0xFF4D5E);
inline constexpr Color kPink = Rgb(0xFF7AE6);
inline constexpr Color kGreen = Rgb(0x4ADE80);
// By ITEM_GRADE, as on the grade frames and letters.
inline constexpr std::array<Color, 7> kGradeColors{Rgb(0x56668A), Rgb(0xB4C1D9), Rgb(0x5AD676), Rgb(0x3FB0FF),
                                                   Rgb(0xBB77FF), Rgb(0xFFB629), Rgb(0xFF5470)};

// How far slanted shapes lean; it matches the display type.
inline constexpr float kSlant = 0.2f;
// The least a finger can be asked to hit.
inline constexpr float kTouchSize = 96;

// Panel orders. Equal orders go by their place in the tree.
inline constexpr int kPopupOrder = 100;
inline constexpr int kDialogOrder = 200;
inline constexpr int kTutorialOrder = 300;
inline constexpr int kToastOrder = 400;
inline constexpr int kFadeOrder = 1000;

// kHeading.Left().In(kLime)
struct TextStyle {
  Font font;
  float size;
  Color color = kWhite;
  bool outlined = false;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

  constexpr TextStyle In(Color other) const { return With(&TextStyle::color, other); }
  constexpr TextStyle Scaled(float factor) const { return With(&TextStyle::size, size * factor); }
  // A dark edge, for text over the 3D view or a picture.
  constexpr TextStyle Outlined() const { return With(&TextStyle::outlined, true); }
  // The spot's x is then the text's left or right edge, and with Top its y is the top edge.
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
  constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*member, T value) const {
    TextStyle changed = *this;
    changed.*member = value;
    return changed;
  }
};

// A countdown, "Victory!".
inline constexpr TextStyle kHero{Font::Display, 140, kWhite, true};
inline constexpr TextStyle kTitle{Font::Display, 60};
inline constexpr TextStyle kHeading{Font::Display, 42};
inline constexpr TextStyle kNumber{Font::Display, 38};
// Names of things, and rows of lists.
inline constexpr TextStyle kStrong{Font::Bold, 38};
inline constexpr TextStyle kBody{Font::Body, 36, Rgb(0xE4EBF8)};
// Labels of figures, and a sentence under a title: the smallest size that still reads easily on a phone.
inline constexpr TextStyle kCaption{Font::Bold, 32, kMuted};

}  // namespace content::theme
