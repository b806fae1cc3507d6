/*
 * Reads a course's look one line at a time. The first word picks the branch, which takes its
 * values in the order they are written, and the colour lines go through a table as the last
 * resort. A line that no branch knows returns false, so that the caller can try it elsewhere; one
 * that is taken must be used up to its end.
 */
#include "content/courses/look.h"

#include "content/courses/props/props.h"
#include "content/courses/words.h"

namespace content {
namespace {

Scatter ReadScatter(DataLine& line, Look& look, bool isFringe) {
  // Braced initializers run from left to right, so the prop's name is read before the count.
  Scatter scatter{.prop = ReadPropName(line), .count = ReadWithin(line, 0, 500), .isFringe = isFringe};
  // Options may come in any order, and a repeated one overrides the earlier. ExpectEnd is reached
  // only while words are left, so it rejects an unknown option.
  while (!line.AtEnd()) {
    if (line.Accept("range"))
      scatter.range = ReadPair(line);
    else if (line.Accept("size"))
      scatter.size = ReadPair(line);
    else if (line.Accept("clump"))
      scatter.clump = ReadWithin(line, 0, 1);
    else if (line.Accept("cliffs"))
      scatter.onCliffs = true;
    else if (line.Accept("afloat"))
      scatter.onWater = true;
    else if (line.Accept("zone"))
      scatter.zone = look.ZoneNamed(line.Word());
    else
      line.ExpectEnd();
  }
  return scatter;
}

bool ReadColors(DataLine& line, Look& look) {
  Lighting& light = look.lighting;
  Palette& palette = look.palette;
  // Built anew on each call because it points into this very look. The order of the pointers is
  // the order of the colours on the line.
  const std::pair<std::string_view, std::vector<Color*>> kLines[] = {
      {"sky", {&light.zenith, &light.horizon, &light.sunGlow}},
      {"ground", {&look.ground, &look.groundAlt, &look.groundPatch}},
      {"cliff", {&look.cliff, &look.cliffAlt}},
      {"trail", {&look.trail, &look.trailWorn, &look.trailEdge}},
      {"water", {&look.shore, &look.shallows, &look.deeps}},
      {"plants", {&palette[kLeafSlot], &look.leafAlt, &palette[kBloomSlot], &palette[kWoodSlot]}},
      {"stone", {&palette[kStoneSlot], &palette[kCapSlot]}},
      {"houses", {&palette[kWallSlot], &palette[kRoofSlot]}},
      {"tape", {&look.tape}},
  };
  for (const auto& [word, colors] : kLines) {
    if (!line.Accept(word)) continue;
    for (Color* color : colors) *color = line.HexColor();
    if (word == "water" && line.Accept("glowing")) look.waterGlow = 1;
    return true;
  }
  return false;
}

}  // namespace

std::string ReadPropName(DataLine& line) {
  std::string name = line.Word();
  if (!FindPropKind(name)) line.Fail(fmt::format("unknown prop \"{}\"", name));
  return name;
}

int Look::ZoneNamed(const std::string& name) {
  // A name not found yields the index just past the end, which is where push_back then puts it.
  const int index = static_cast<int>(std::find(zones.begin(), zones.end(), name) - zones.begin());
  if (index == std::ssize(zones)) zones.push_back(name);
  return index;
}

bool Look::Read(DataLine& line) {
  // Full daylight is a little brighter than a colour can say.
  constexpr float kSunBoost = 1.08f;
  if (line.Accept("sun")) {
    const Vec2 angles = ReadPair(line);
    lighting.sunDirection = FromEuler({-angles.y, angles.x, 0}) * kForward;
    lighting.litTone = line.HexColor().Shaded(kSunBoost);
    lighting.shadowTone = line.HexColor();
    // Follows the sun's colour but keeps the alpha it had.
    lighting.rimTone = lighting.litTone.WithAlpha(lighting.rimTone.a);
  } else if (line.Accept("fog")) {
    lighting.fogStart = line.Number();
    // Starts at fogStart, so the fog cannot end before it begins.
    lighting.fogEnd = ReadWithin(line, lighting.fogStart, 700);
  } else if (line.Accept("land")) {
    relief = line.Number();
    climb = ReadWithin(line, 1, 200);
    if (line.Accept("terraces")) terraces = ReadWithin(line, 1, 50);
  } else if (line.Accept("ridge")) {
    Ridge ridge{ReadChoice<Skyline>(line, {"peaks", "hills", "mesas", "towers"}), line.Number(), line.HexColor()};
    // The cap's colour is optional; without it the ridge has one colour throughout.
    ridge.cap = line.AtEnd() ? ridge.color : line.HexColor();
    if (ridges.size() == 3) line.Fail("there is room for three ridges");
    ridges.push_back(ridge);
  } else if (line.Accept("clouds")) {
    clouds = line.Integer();
    cloud = line.HexColor();
  } else if (line.Accept("aurora")) {
    aurora = line.HexColor();
  } else if (line.Accept("far")) {
    farProps.push_back({ReadPropName(line), line.Number(), ReadWithin(line, 1, 40)});
  } else if (line.Accept("weather")) {
    weather = line.Word();
  } else if (line.Accept("stars")) {
    stars = line.Integer();
  } else if (line.Accept("disc")) {
    disc = line.Vector();
    // For a "fringe" line the second Accept is skipped, as the word has already been taken.
    discColor = line.HexColor();
  } else if (const bool isFringe = line.Accept("fringe"); isFringe || line.Accept("scatter")) {
    scatters.push_back(ReadScatter(line, *this, isFringe));
  } else if (!ReadColors(line, *this)) {
    return false;
  }
  line.ExpectEnd();
  return true;
}

}  // namespace content
