/*
 * Turns the lines of a sound list into recipes, one line at a time. Parser::Read goes by a line's
 * first word: it opens a sound or a track, stores a phrase, adds a layer or plays notes. Layers,
 * tracks and notes go to the newest sound, and notes to its newest track, while tempo, step, swing
 * and position stay in the parser between lines, so the order of lines matters. Phrases stay plain
 * words until a "|" line plays them. Bad input is reported through DataLine::Fail.
 */
#include "recipe.h"

#include <map>

#include "engine/core/text.h"

namespace bake {
namespace {

using engine::DataLine;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                            {"square", Wave::Square}, {"saw", Wave::Saw},
                                            {"noise", Wave::Noise},   {"voice", Wave::Voice}};
const std::map<std::string_view, int> kDrumKeys = {{"K", 36}, {"R", 37}, {"S", 38}, {"P", 39}, {"H", 42}, {"L", 43},
                                                   {"O", 46}, {"T", 47}, {"U", 50}, {"X", 49}, {"Y", 51}, {"Z", 70}};
constexpr std::size_t kMaxTracks = 16;

float Positive(DataLine& line) {
  const float value = line.Number();
  if (value <= 0) line.Fail("expected a number above zero");
  return value;
}

Layer ParseLayer(Wave wave, DataLine& line) {
  // Braces evaluate from left to right, so the line gives start, length, gain, first pitch and
  // last pitch in this order. Reordering the fields of Layer would change the file format.
  Layer layer{wave, line.Number(), Positive(line), Positive(line), Positive(line), Positive(line)};
  if (layer.start < 0) line.Fail("a layer cannot start before its sound");
  // The pointers lead into this call's own layer, so the table is built anew each time. An option
  // with two fields takes two numbers: "vibrato 5 0.3" sets vibratoHz to 5 and vibratoDepth to
  // 0.3.
  const std::map<std::string, std::vector<float*>> options = {{"attack", {&layer.attack}},
                                                              {"hold", {&layer.release}},
                                                              {"sharp", {&layer.sharpness}},
                                                              {"lowpass", {&layer.lowpassHz}},
                                                              {"scatter", {&layer.scatter}},
                                                              {"vibrato", {&layer.vibratoHz, &layer.vibratoDepth}},
                                                              {"tremolo", {&layer.tremoloHz, &layer.tremoloDepth}}};
  while (!line.AtEnd()) {
    const std::string word = line.Word();
    if (word == "repeat") {
      layer.repeats = line.Integer();
      layer.repeatEvery = Positive(line);
    } else if (word == "vowels") {
      layer.vowels = line.Word();
      if (layer.vowels.size() < 2 || layer.vowels.find_first_not_of("aeiou") != std::string::npos) {
        line.Fail("expected two or more of the vowels a, e, i, o, u");
      }
    } else if (options.contains(word)) {
      for (float* value : options.at(word)) *value = Positive(line);
    } else {
      line.Fail("unknown option \"" + word + "\"");
    }
  }
  return layer;
}

int ParseKey(std::string_view name, const DataLine& line) {
  if (kDrumKeys.contains(name)) return kDrumKeys.at(name);
  // A letter's place in the string is its distance from C in semitones, with spaces for the
  // sharps: C is 0, E is 4, F is 5 and B is 11.
  const std::size_t letter = name.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
  if (letter != std::string_view::npos) {
    const int shift = (name[1] == '#') - (name[1] == 'b');
    const auto octave = engine::ParseInt(name.substr(shift ? 2 : 1));
    // F#3 gives 12 * 4 + 5 + 1 = 54, Bb3 gives 48 + 11 - 1 = 58 and C4 gives 60.
    if (octave && *octave >= 0 && *octave <= 8) return static_cast<int>(12 * (*octave + 1) + letter + shift);
  }
  // No return follows, so this relies on Fail never coming back.
  line.Fail(fmt::format("\"{}\" is no note", name));
}

class Parser {
 public:
  void Read(DataLine& line) {
    const std::string word = line.Word();
    if (word == "sound") return BeginSound(line);
    if (word == "phrase") return ReadPhrase(line);
    // Phrases belong to no sound and may come before the first one. Everything below works on
    // recipes.back(), which needs a sound to exist.
    if (recipes.empty()) line.Fail("expected \"sound NAME\" first");
    if (word == "track") return BeginTrack(line);
    if (word == "|") {
      if (recipes.back().tracks.empty()) line.Fail("notes need a track");
      while (!line.AtEnd()) Play(line.Word(), 0, line);
    } else if (kWaves.contains(word)) {
      recipes.back().layers.push_back(ParseLayer(kWaves.at(word), line));
    } else {
      line.Fail("unknown word \"" + word + "\"");
    }
  }

  std::vector<Recipe> recipes;

 private:
  void BeginSound(DataLine& line) {
    Recipe& recipe = recipes.emplace_back(Recipe{line.Word()});
    // Set anew for each sound, so no tempo carries over. "tempo 120" makes a beat 0.5 seconds, and
    // "loop 16" then lasts 8 seconds; without a tempo a beat is one second.
    beatSeconds = line.Accept("tempo") ? 60 / Positive(line) : 1;
    if (line.Accept("loop")) recipe.loopSeconds = Positive(line) * beatSeconds;
    if (line.Accept("level")) recipe.level = line.Number();
    recipe.stereo = line.Accept("stereo");
    line.ExpectEnd();
  }

  void ReadPhrase(DataLine& line) {
    const std::string name = line.Word();
    if (phrases.contains(name)) line.Fail("the phrase \"" + name + "\" exists already");
    std::vector<std::string> steps;
    while (!line.AtEnd()) steps.push_back(line.Word());
    // The words are not checked here. A phrase may name another that is defined further down, as
    // long as both exist when a "|" line plays them, and a wrong note is reported on that line.
    phrases[name] = steps;
  }

  void BeginTrack(DataLine& line) {
    auto& tracks = recipes.back().tracks;
    if (tracks.size() == kMaxTracks) line.Fail("too many tracks");
    Track& track = tracks.emplace_back(Track{line.Accept("drums") ? Track::kDrums : line.Integer(), line.Integer()});
    // At half a second per beat, "step 0.25" makes a step 0.125 seconds.
    stepSeconds = (line.Accept("step") ? Positive(line) : 1) * beatSeconds;
    if (line.Accept("pan")) track.pan = line.Integer();
    swing = line.Accept("swing") ? line.Number() : 0;
    strum = line.Accept("strum") ? line.Number() : 0;
    line.ExpectEnd();
    // Each track counts from the start of the sound, so the tracks of one sound run side by side.
    step = 0;
    sounding = 0;
  }

  // Swing delays the odd steps only: with a swing of 0.2 and steps of 0.125 seconds, step 3 falls
  // at 3.2 * 0.125 = 0.4 seconds and step 4 stays at 0.5.
  double TimeOf(int at) const { return (at + (at % 2 ? swing : 0)) * stepSeconds; }

  // Cuts "*4" or "^-2" off the end of a word.
  static int TakeSuffix(std::string_view& word, char mark, int fallback, const DataLine& line) {
    const std::size_t at = word.find(mark);
    if (at == std::string_view::npos) return fallback;
    const auto value = engine::ParseInt(word.substr(at + 1));
    if (!value || std::abs(*value) > 1000) line.Fail(fmt::format("bad number in \"{}\"", word));
    word = word.substr(0, at);
    return static_cast<int>(*value);
  }

  void Play(std::string_view word, int transpose, const DataLine& line, int depth = 0) {
    // The count is cut off first and takes all that follows its mark, so it stands last:
    // "riff^-2*4" plays riff four times, two semitones down. A count of zero or less plays
    // nothing.
    const int times = TakeSuffix(word, '*', 1, line);
    // Shifts add up through nested phrases: C4^2 inside riff^-5 sounds three semitones below C4.
    transpose += TakeSuffix(word, '^', 0, line);
    const auto phrase = phrases.find(word);
    // Phrases are expanded by recursion, so one that leads back to itself would never end without
    // this limit.
    if (depth > 8) line.Fail("a phrase contains itself");
    for (int i = 0; i < times; ++i) {
      if (phrase == phrases.end()) {
        PlayStep(word, transpose, line);
      } else {
        for (const std::string& inner : phrase->second) Play(inner, transpose, line, depth + 1);
      }
    }
  }

  void PlayStep(std::string_view word, int transpose, const DataLine& line) {
    auto& notes = recipes.back().tracks.back().notes;
    // A rest moves this to the end of the list as well, so a "-" after a "." lengthens nothing. A
    // "-" leaves it alone and holds the whole last chord, even across "|" lines.
    if (word != "-") sounding = notes.size();
    if (word != "-" && word != ".") {
      // Leaning on the strong steps keeps a line from sounding mechanical.
      const int velocity = step % 4 == 0 ? 104 : step % 2 == 0 ? 94 : 80;
      for (const std::string_view name : engine::Split(word, '+')) {
        // With a strum of 0.02 the third note of C4+E4+G4 starts 0.04 seconds after the first.
        const double start = TimeOf(step) + strum * (notes.size() - sounding);
        notes.push_back({start, 0, ParseKey(name, line) + transpose, velocity});
      }
    }
    ++step;
    for (std::size_t i = sounding; i < notes.size(); ++i) {
      // Worked out afresh from the start at every step, ending a tenth of a step early. With steps
      // of 0.125 seconds, a note on step 0 held by one "-" lasts 0.25 - 0.0125 = 0.2375 seconds.
      // The minimum keeps a late strummed note from getting a length of zero or less.
      notes[i].length = std::max(TimeOf(step) - notes[i].start - 0.1 * stepSeconds, 0.01);
    }
  }

  std::map<std::string, std::vector<std::string>, std::less<>> phrases;
  double beatSeconds = 1, stepSeconds = 1, swing = 0, strum = 0;
  int step = 0;
  // The first of the notes that a "-" would lengthen.
  std::size_t sounding = 0;
};

}  // namespace

std::vector<Recipe> ParseRecipes(std::vector<DataLine> lines) {
  Parser parser;
  for (DataLine& line : lines) parser.Read(line);
  // A member is not moved out by a plain return; without std::move the whole list would be copied.
  return std::move(parser.recipes);
}

}  // namespace bake
