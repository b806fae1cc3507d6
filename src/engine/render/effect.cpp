/*
 * Turns description lines into Effects. Each line goes through Parser::Read, which opens a named
 * list of emitters or adds to the open one. ApplySettings takes the settings word by word, looks
 * each up in kSettings and lets the row's reader fill one field. Emitters and effects share one
 * table of names, so a later line can copy either with "use". Lines must come in order, since the
 * open list and the known names carry over from one to the next.
 */
#include "engine/render/effect.h"

#include <map>

#include "engine/render/internal/particle_shapes.h"

namespace engine {
namespace {

constexpr int kLargestBurst = 1000;

// Zero passes, as it must for settings such as the delay or the rate, whose default is 0.
float Amount(DataLine& line) {
  const float value = line.Number();
  if (value < 0) line.Fail("this number cannot be negative");
  return value;
}

// A lone number becomes both ends: "3" gives 3 to 3. The ends are not sorted, so low may be the
// larger.
Spread ReadSpread(DataLine& line) {
  const float low = line.Number();
  return {low, line.NextIsNumber() ? line.Number() : low};
}

Spread PositiveSpread(DataLine& line) {
  const Spread spread = ReadSpread(line);
  // Tests the smaller end because ReadSpread does not sort them: "0.5 0" is refused just like "0
  // 0.5".
  if (std::min(spread.low, spread.high) <= 0) line.Fail("this number must be above 0");
  return spread;
}

std::vector<float> Amounts(DataLine& line) {
  // The first number is read without looking ahead, so the list is never empty.
  std::vector<float> amounts{Amount(line)};
  while (line.NextIsNumber()) amounts.push_back(Amount(line));
  return amounts;
}

std::vector<Color> Colors(DataLine& line) {
  // The leading # of the next word tells a further colour from the name of the next setting.
  std::vector<Color> colors{line.HexColor()};
  while (line.Peek().starts_with('#')) colors.push_back(line.HexColor());
  return colors;
}

// One number stands for all three.
Vec3 Extent(DataLine& line) {
  const float x = line.Number();
  // The braces make the calls run from left to right, so y is read before z. After a second number
  // a third is required.
  return line.NextIsNumber() ? Vec3{x, line.Number(), line.Number()} : Vec3(x);
}

int ReadShape(DataLine& line) {
  const std::string name = line.Word();
  const auto shape = FindParticleShape(name);
  // Relies on Fail not returning, as the dereference below has no check of its own.
  if (!shape) line.Fail(fmt::format("unknown shape \"{}\"", name));
  return *shape;
}

Facing ReadFacing(DataLine& line) {
  using enum Facing;
  for (const auto& [word, facing] : {std::pair{"camera", Camera},
                                     {"ground", Ground},
                                     {"forward", Forward},
                                     {"side", Side},
                                     {"motion", Motion},
                                     {"tumble", Tumble},
                                     {"trail", Trail}}) {
    if (line.Accept(word)) return facing;
  }
  // No row accepted the word, so it is still unread and Peek can name it.
  line.Fail(fmt::format("unknown facing \"{}\"", line.Peek()));
}

int ReadBurst(DataLine& line) {
  const int count = line.Integer();
  if (count < 0 || count > kLargestBurst) line.Fail(fmt::format("a burst has 0 to {} particles", kLargestBurst));
  return count;
}

// These wrap calls and constants in the one signature that Set takes. ReadNumber lets negative
// values through, unlike Amount. Yes and No read nothing, so their settings are bare words.
Vec3 ReadVector(DataLine& line) { return line.Vector(); }
float ReadNumber(DataLine& line) { return line.Number(); }
Quat ReadTurn(DataLine& line) { return FromEuler(line.Vector()); }
bool Yes(DataLine&) { return true; }
bool No(DataLine&) { return false; }

// Makes a plain function for each pair of field and reader, so that fields of different types fit
// one table. The field is replaced, not added to: a second "color" discards the first list.
template <auto member, auto read>
void Set(Emitter& emitter, DataLine& line) {
  emitter.*member = read(line);
}

constexpr std::pair<std::string_view, void (*)(Emitter&, DataLine&)> kSettings[] = {
    {"shape", Set<&Emitter::shape, ReadShape>},
    {"face", Set<&Emitter::facing, ReadFacing>},
    {"color", Set<&Emitter::colors, Colors>},
    {"shift", Set<&Emitter::lifeColors, Colors>},
    {"alpha", Set<&Emitter::lifeAlphas, Amounts>},
    {"grow", Set<&Emitter::lifeSizes, Amounts>},
    {"size", Set<&Emitter::size, PositiveSpread>},
    {"aspect", Set<&Emitter::aspect, Amount>},
    {"stretch", Set<&Emitter::stretch, Amount>},
    {"glow", Set<&Emitter::glow, Amount>},
    {"front", Set<&Emitter::front, ReadNumber>},
    {"delay", Set<&Emitter::delay, Amount>},
    {"for", Set<&Emitter::duration, Amount>},
    {"rate", Set<&Emitter::rate, Amount>},
    {"per_metre", Set<&Emitter::perMetre, Amount>},
    {"burst", Set<&Emitter::burst, ReadBurst>},
    {"every", Set<&Emitter::burstInterval, Amount>},
    {"life", Set<&Emitter::life, PositiveSpread>},
    {"at", Set<&Emitter::at, ReadVector>},
    {"turn", Set<&Emitter::turn, ReadTurn>},
    {"scale", Set<&Emitter::scale, Amount>},
    {"mirror", Set<&Emitter::mirrored, Yes>},
    {"box", Set<&Emitter::box, Extent>},
    {"ring", Set<&Emitter::ring, ReadSpread>},
    {"ball", Set<&Emitter::ball, ReadSpread>},
    {"local", Set<&Emitter::local, Yes>},
    {"world", Set<&Emitter::local, No>},
    {"velocity", Set<&Emitter::velocity, ReadVector>},
    {"scatter", Set<&Emitter::scatter, Extent>},
    {"outward", Set<&Emitter::outward, ReadSpread>},
    {"rise", Set<&Emitter::rise, ReadSpread>},
    {"inherit", Set<&Emitter::inherit, ReadNumber>},
    {"gravity", Set<&Emitter::gravity, ReadNumber>},
    {"drag", Set<&Emitter::drag, Amount>},
    {"orbit", Set<&Emitter::orbit, ReadNumber>},
    {"sway", Set<&Emitter::sway, Amount>},
    {"angle", Set<&Emitter::angle, ReadSpread>},
    {"spin", Set<&Emitter::spin, ReadSpread>},
};

// Takes the line by value, so the caller's copy does not advance; Use depends on that. In "size
// 0.1 0.3 burst 5" the reader of "size" takes both numbers, and the loop goes on at "burst".
void ApplySettings(Emitter& emitter, DataLine line) {
  while (!line.AtEnd()) {
    const std::string word = line.Word();
    const auto* setting =
        std::find_if(std::begin(kSettings), std::end(kSettings), [&](const auto& row) { return row.first == word; });
    if (setting == std::end(kSettings)) line.Fail(fmt::format("unknown setting \"{}\"", word));
    setting->second(emitter, line);
  }
}

class Parser {
 public:
  void Read(DataLine& line) {
    const bool isEmitter = line.Accept("emitter");
    if (isEmitter || line.Accept("effect")) {
      Open(line, isEmitter);
    } else if (!open) {
      line.Fail("expected \"emitter\" or \"effect\"");
    } else if (line.Accept("use")) {
      Use(line);
    } else if (open->empty()) {
      // A fresh effect has no emitter for settings to land on until a "use" adds one.
      line.Fail("expected \"use\"");
    } else {
      // Only the last emitter changes. After a "use" of an effect with three emitters that is the
      // third copy, while settings on the "use" line itself reach all three.
      ApplySettings(open->back(), line);
    }
  }

  std::vector<Effect> Effects() const {
    std::vector<Effect> effects;
    // Goes by effectNames, because the map sorts by name and also holds the lone emitters.
    for (const std::string& name : effectNames) effects.push_back({name, known.at(name)});
    return effects;
  }

 private:
  void Open(DataLine& line, bool isEmitter) {
    const auto [entry, isNew] = known.try_emplace(line.Word());
    if (!isNew) line.Fail(fmt::format("\"{}\" is defined twice", entry->first));
    // Stays valid as more names are added, since a std::map does not move its entries.
    open = &entry->second;
    if (isEmitter) return ApplySettings(open->emplace_back(), line);
    effectNames.push_back(entry->first);
    if (line.Accept("use")) Use(line);
    line.ExpectEnd();
  }

  // Adds copies of an emitter, or of all those of an effect, changed by the rest of the line.
  void Use(DataLine& line) {
    const std::string name = line.Word();
    const auto found = known.find(name);
    // The open list is refused as well: growing it while the loop below walks it would invalidate
    // the loop's references.
    if (found == known.end() || &found->second == open) line.Fail(fmt::format("\"{}\" is not defined above", name));
    // Each copy reads the same remaining words from its own copy of the line. The caller's line is
    // then run to its end, as Open expects.
    for (const Emitter& emitter : found->second) ApplySettings(open->emplace_back(emitter), line);
    while (!line.AtEnd()) line.Word();
  }

  std::map<std::string, std::vector<Emitter>> known;
  std::vector<std::string> effectNames;
  std::vector<Emitter>* open = nullptr;
};

}  // namespace

std::vector<Effect> ParseEffects(std::vector<DataLine> lines) {
  Parser parser;
  for (DataLine& line : lines) parser.Read(line);
  return parser.Effects();
}

}  // namespace engine
