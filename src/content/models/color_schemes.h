// Gear is modelled once and takes its colours from a scheme, which is a material. These are the tints to model with.
#pragma once

#include <string>
#include <string_view>

#include "content/models/kit/shape.h"

namespace content {

inline constexpr Tint kMain{kWhite, 1};
inline constexpr Tint kSecond{kWhite, 2};
inline constexpr Tint kAccent{kWhite, 3};
// The accent of the best gear shines.
inline constexpr Tint kNeon = kAccent.Glowing(0.9f);

inline constexpr Color kRubber = Rgb(0x2A2B33);
inline constexpr Color kGunmetal = Rgb(0x4B505E);
inline constexpr Color kChrome = Rgb(0xCDD5E0);
inline constexpr Color kCotton = Rgb(0xF7F5EF);
inline constexpr Color kInk = Rgb(0x20161C);

// The material of the scheme "Ember".
std::string SchemePath(std::string_view scheme);
void RegisterColorSchemes();

}  // namespace content
