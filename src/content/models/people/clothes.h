// What riders wear below the neck. Each piece brings the skin that it leaves bare.
#pragma once

#include "content/models/people/body.h"

namespace content {

// The colours of a piece; by default those of its material's scheme.
struct Colors {
  Tint main = kMain, second = kSecond, accent = kAccent;
};

// tops.cpp
Shape Tee(const Physique& body, const Colors& colors);
Shape RacerJersey(const Physique& body, const Colors& colors);
Shape Hoodie(const Physique& body, const Colors& colors);
Shape ArmorJersey(const Physique& body, const Colors& colors);
Shape TankTop(const Physique& body, const Colors& colors);
// Open over a shirt in the second colour, with a tie or scarf in the accent.
Shape Blazer(const Physique& body, const Colors& colors);
Shape ChefJacket(const Physique& body, const Colors& colors);

// legwear.cpp
Shape Shorts(const Physique& body, const Colors& colors);
Shape CargoPants(const Physique& body, const Colors& colors);
Shape MotoPants(const Physique& body, const Colors& colors);
Shape Trousers(const Physique& body, const Colors& colors);
Shape Leggings(const Physique& body, const Colors& colors);
Shape SoftPads(const Physique& body, const Colors& colors);
Shape ShellPads(const Physique& body, const Colors& colors);
Shape PlatedPads(const Physique& body, const Colors& colors);

// hands_and_feet.cpp
Shape BareHands(const Physique& body, const Colors& colors);
Shape FingerlessGloves(const Physique& body, const Colors& colors);
Shape GripGloves(const Physique& body, const Colors& colors);
Shape Gauntlets(const Physique& body, const Colors& colors);
// The nails take the accent.
Shape BareFeet(const Physique& body, const Colors& colors);
Shape Slippers(const Physique& body, const Colors& colors);
Shape Sneakers(const Physique& body, const Colors& colors);
Shape HighTops(const Physique& body, const Colors& colors);
Shape Boots(const Physique& body, const Colors& colors);

}  // namespace content
