/*
 * Reads a course text line by line into a CoursePlan. Pieces of trail lengthen a sketch at its
 * end, while features add to the plan's lists at stations counted from where the last piece began,
 * so the order of the lines matters. The style in the sketch carries over from piece to piece
 * until a line changes it. The plan's Trail is made from the sketch only at the end, once a finish
 * has been laid.
 */
#include "content/courses/course_plan.h"

#include "content/courses/words.h"
#include "engine/core/assets.h"

namespace content {
namespace {

constexpr std::string_view kFolder = "courses/", kEnding = ".course";
// The trail begins 24 before the start slots and stays level until 12 past them, so the first
// piece is 36 long.
constexpr float kLeadIn = 24, kStartApron = 12, kStartWidth = 12;
constexpr float kRunIn = 40, kRunOut = 44, kFinishWidth = 16;
// Approach and longest flight together set the shortest jump that a course may ask for, 24 + 76 =
// 100.
constexpr float kJumpApproach = 24, kLandingLength = 32, kLongestFlight = 76;
constexpr float kGorgeReach = 80;

std::string FileOf(std::string_view name) { return fmt::format("{}{}{}", kFolder, name, kEnding); }

// Holds a reference to the plan and fills it in place, so the plan must outlive it. Call Read for
// the lines in order, then Finish once.
class PlanReader {
 public:
  explicit PlanReader(CoursePlan& plan) : plan(plan) {}

  void Read(DataLine& next) {
    line = &next;
    // The look gets the first try at each line, so its words work anywhere, even before "start".
    if (plan.look.Read(next)) return;
    const std::string word = next.Word();
    if (word == "look") {
      for (DataLine& other : ReadDataLines(FileOf(next.Word()))) plan.look.Read(other);
    } else if (word == "sea") {
      plan.seaDepth = next.Number();
    } else if (word == "start") {
      ReadStart();
    } else if (sketch.rows.empty()) {
      // Everything below this test measures from the trail's end or from a piece's start, so it
      // needs a trail that has begun.
      next.Fail(fmt::format("\"{}\" is unknown, or comes before \"start\"", word));
    } else if (!ReadPiece(word) && !ReadFeature(word)) {
      next.Fail(fmt::format("unknown word \"{}\"", word));
    }
    // The option loops stop quietly at a word they don't know; it is left on the line for this
    // check.
    next.ExpectEnd();
  }

  void Finish() {
    // The goal lies beyond the lead-in once it is set, so 0 can stand for a missing finish.
    if (plan.goal == 0) throw DataError(fmt::format("{}: the trail has no \"finish\"", FileOf(plan.name)));
    plan.trail = Trail(std::move(sketch.rows));
  }

 private:
  // Takes at most one style word with its value. It changes the sketch's own style, so the setting
  // also holds for the pieces that follow.
  bool ReadStyleWord() {
    TrailStyle& style = sketch.style;
    if (line->Accept("slope"))
      style.slope = ReadWithin(*line, -15, 45);
    else if (line->Accept("width"))
      style.width = ReadWithin(*line, 6, 30);
    else if (line->Accept("sides"))
      style.sides = ReadPair(*line);
    else if (line->Accept("bank"))
      style.bank = ReadWithin(*line, 0, 2);
    else if (line->Accept("zone"))
      style.zone = plan.look.ZoneNamed(line->Word());
    else if (line->Accept("surface"))
      style.surface = ReadChoice<Surface>(*line, {"dirt", "paving", "steps", "road", "planks"});
    else
      return false;
    return true;
  }

  // Reads the rest of the line: the given words with their numbers, and on a piece of trail its style.
  void ReadOptions(std::initializer_list<std::pair<std::string_view, float*>> options, bool withStyle = false) {
    // Goes round until a pass accepts nothing, so the words may come in any order. For "gap 10
    // height 2" the first pass takes the gap and the second the height.
    for (bool understood = true; understood;) {
      understood = withStyle && ReadStyleWord();
      for (const auto& [word, value] : options) {
        if (!line->Accept(word)) continue;
        *value = line->Number();
        understood = true;
      }
    }
  }
  void ReadStyle() { ReadOptions({}, true); }
  float ReadLength() { return ReadWithin(*line, 4, 1000); }
  // With the last piece starting at 120, the number 30 means station 150.
  float ReadStation() { return pieceStart + line->Number(); }

  // Lays a piece in a style of its own, and goes back to the one before.
  template <class Change>
  void LayOnce(float length, float turn, Change change, float drop = 0) {
    // Saved after the line's style words were read: a width given on a bridge stays for later
    // pieces, while what `change` sets goes with this one.
    const TrailStyle before = sketch.style;
    change(sketch.style);
    sketch.Arc(length, turn, drop, length);
    sketch.style = before;
  }

  void ReadStart() {
    if (!sketch.rows.empty()) line->Fail("the trail has started already");
    const Vec3 position = line->NextIsNumber() ? line->Vector() : Vec3(0);
    float heading = 0;
    ReadOptions({{"heading", &heading}}, true);
    // The position in the file is that of the start slots, so the sketch begins 24 behind it, and
    // the slots end up at station 24.
    sketch.Begin(position - AngleAxis(heading, kUp) * kForward * kLeadIn, heading);
    LayOnce(kLeadIn + kStartApron, 0, [](TrailStyle& style) { style.slope = 0, style.width = kStartWidth; });
    // Features right after "start" count from the slots, not from the trail's first row.
    pieceStart = plan.start = kLeadIn;
    // The postcard shows the start unless a "postcard" line replaces it.
    plan.postcard.subject.x = plan.start;
    for (const int side : {-1, 1}) plan.crowds.push_back({plan.start + 12, side, 9});
  }

  bool ReadPiece(const std::string& word) {
    const float from = sketch.Length();
    // Noted before the piece is read, because "finish" sets the goal itself. This way a second
    // finish is refused too.
    const bool hadFinished = plan.goal > 0;
    if (word == "straight") {
      const float length = ReadLength();
      ReadStyle();
      sketch.Arc(length, 0);
    } else if (word == "left" || word == "right") {
      const float angle = ReadWithin(*line, 1, 270), radius = ReadWithin(*line, 16, 2000);
      ReadStyle();
      // Arc takes a length along the trail: 90 degrees at radius 40 give about 62.8. Left turns
      // are negative.
      sketch.Arc(Radians(angle) * radius, word == "left" ? -angle : angle);
    } else if (word == "to") {
      const Vec3 target = line->Vector();
      const auto heading = line->Accept("heading") ? std::optional(line->Number()) : std::nullopt;
      ReadStyle();
      sketch.CurveTo(target, heading);
    } else if (word == "jump") {
      ReadJump();
    } else if (word == "bridge") {
      ReadBridge();
    } else if (word == "split") {
      ReadSplit();
    } else if (word == "finish") {
      ReadFinish();
    } else {
      return false;
    }
    if (hadFinished) line->Fail("the trail has finished already");
    pieceStart = from;
    return true;
  }

  void ReadJump() {
    const float length = ReadWithin(*line, kJumpApproach + kLongestFlight, 1000);
    Ramp ramp;
    float drop = 1.5f, gap = 0;
    ReadOptions({{"height", &ramp.height}, {"drop", &drop}, {"gap", &gap}}, true);
    sketch.Arc(kJumpApproach, 0);
    ramp.lip = sketch.Length();
    plan.ramps.push_back(ramp);
    // The crowd stands 24 past the far side of the gap. The ramp is already in the list, so the
    // first one counts as 1 and gets its crowd on the right, the next on the left.
    plan.crowds.push_back({ramp.lip + gap + 24, plan.ramps.size() % 2 ? 1 : -1, 8});
    if (gap > 0) {
      LayOnce(
          gap, 0, [](TrailStyle& style) { style.surface = Surface::Gap, style.raised = true; }, drop);
      // A pool under the gap, reaching 3 past it at either end. A gap of 30 with a drop of 1.5
      // gives radius 18 and a floor 7.5 below the trail.
      plan.landforms.push_back({ramp.lip + gap / 2, {-40, 40}, gap / 2 + 3, -drop - 6, true});
    }
    // A gap has used up the drop already; without one, the landing takes it.
    sketch.Arc(length - kJumpApproach - gap, 0, gap > 0 ? 0 : drop, kLandingLength);
  }

  void ReadBridge() {
    const float from = sketch.Length(), length = ReadLength();
    const bool isDry = line->Accept("dry");
    float depth = 0, turn = 0;
    ReadOptions({{"depth", &depth}, {"turn", &turn}}, true);
    LayOnce(length, turn, [](TrailStyle& style) {
      // Dirt counts as no choice and becomes planks; any other surface in force is kept.
      if (style.surface == Surface::Dirt) style.surface = Surface::Planks;
      style.raised = true;
      style.bank = 0.3f;
    });
    if (depth > 0)
      plan.landforms.push_back({from + length / 2, {-kGorgeReach, kGorgeReach}, length / 2, -depth, !isDry});
  }

  void ReadSplit() {
    // The trail needs room to widen before the island, and to narrow again after it.
    constexpr float kFunnel = 20, kLineWidth = 7.5f;
    // At the shortest length of 80 the island is 40 long, which leaves 12 at full width between
    // its tapers of 14.
    const float from = sketch.Length(), length = ReadWithin(*line, 4 * kFunnel, 1000);
    Island island{.from = from + kFunnel, .to = from + length - kFunnel, .prop = ReadPropName(*line)};
    float turn = 0, rampSide = 0;
    ReadOptions({{"turn", &turn}, {"ramp", &rampSide}}, true);
    LayOnce(length, turn, [&](TrailStyle& style) { style.width = island.width + 2 * kLineWidth, style.bank = 0.4f; });
    if (rampSide != 0) {
      // The edges run from the island's side to 1 past the trail's: (2, 10.5) for an island 4
      // wide. The left side mirrors and swaps them, (-10.5, -2), to keep the lesser lateral first.
      const Vec2 edges = Vec2(0, kLineWidth + 1) + island.width / 2;
      plan.ramps.push_back({.lip = island.from + 24, .edges = rampSide > 0 ? edges : -Vec2(edges.y, edges.x)});
    }
    plan.islands.push_back(std::move(island));
  }

  void ReadFinish() {
    sketch.style.width = kFinishWidth;
    sketch.style.sides = {2, 2};
    sketch.style.slope = 3;
    // Read after the defaults above, so the line's own style words win.
    ReadStyle();
    sketch.Arc(kRunIn, 0);
    // The goal lies between two pieces: 40 of run-in before it and 44 of level run-out behind.
    plan.goal = sketch.Length();
    sketch.style.slope = 0;
    sketch.Arc(kRunOut, 0);
    for (const int side : {-1, 1}) plan.crowds.push_back({plan.goal + 2, side, 14});
  }

  Placed ReadPlacedOptions(Placed placed) {
    // "level" is accepted only ahead of the other options.
    placed.levelWithTrail = line->Accept("level");
    ReadOptions({{"size", &placed.size}, {"turn", &placed.turn}, {"lift", &placed.lift}});
    return placed;
  }

  void ReadRow() {
    const std::string prop = ReadPropName(*line);
    const float spacing = ReadWithin(*line, 1, 1000), lateral = line->Number();
    const bool onBothSides = line->Accept("both");
    Placed placed = ReadPlacedOptions({.prop = prop, .isTrailside = true});
    // Starts half a spacing in, so that a row sits centred: a piece from 100 to 140 with spacing
    // 10 gets props at 105, 115, 125 and 135.
    for (placed.station = pieceStart + spacing / 2; placed.station < sketch.Length(); placed.station += spacing) {
      for (const float at : {lateral, -lateral}) {
        Placed& added = plan.placed.emplace_back(placed);
        added.lateral = at;
        // Fronts face the trail.
        if (at != 0) added.turn += at > 0 ? -90 : 90;
        if (!onBothSides) break;
      }
    }
  }

  // Features count their stations from the start of the last piece.
  bool ReadFeature(const std::string& word) {
    if (word == "place") {
      // Braces evaluate from left to right, which keeps the reads in the order of the words on the
      // line. Parentheses would not promise that.
      plan.placed.push_back(ReadPlacedOptions({ReadPropName(*line), ReadStation(), line->Number()}));
    } else if (word == "obstacle") {
      Placed placed = ReadPlacedOptions({ReadPropName(*line), ReadStation(), line->Number()});
      placed.obstacleRadius = 0.85f * placed.size;
      placed.levelWithTrail = placed.isTrailside = true;
      plan.placed.push_back(placed);
    } else if (word == "row") {
      ReadRow();
    } else if (word == "hill" || word == "lake") {
      // Both ends of the span share one lateral, so the form is round. A lake's depth is written
      // as a positive number and negated below.
      Landform form{ReadStation(), Vec2(line->Number()), ReadWithin(*line, 5, 600), line->Number(), word == "lake"};
      if (form.isWet) form.height = -form.height;
      plan.landforms.push_back(form);
    } else if (word == "crowd") {
      // Only the sign of the number counts here; 0 means right.
      plan.crowds.push_back({ReadStation(), line->Number() < 0 ? -1 : 1, static_cast<int>(ReadWithin(*line, 1, 24))});
    } else if (word == "trigger") {
      plan.triggers.push_back({line->Word(), ReadStation()});
    } else if (word == "postcard") {
      if (plan.placed.empty()) line->Fail("a postcard shows the prop that was placed last, and there is none");
      const Placed& subject = plan.placed.back();
      // The camera stands the given distance back along the trail from the prop. The options are
      // then written straight into the plan through `card`.
      Postcard& card =
          plan.postcard = {.station = subject.station - line->Number(), .subject = {subject.station, subject.lateral}};
      ReadOptions({{"side", &card.lateral}, {"up", &card.height}, {"turn", &card.turn}, {"pitch", &card.pitch}});
    } else {
      return false;
    }
    return true;
  }

  CoursePlan& plan;
  TrailSketch sketch;
  // The line being read; set afresh by each Read.
  DataLine* line = nullptr;
  // Where the last piece began, or the start slots while only "start" has been read.
  float pieceStart = 0;
};

}  // namespace

Vec2 CoursePlan::EdgesOf(const Ramp& ramp) const {
  // On a trail 12 wide this gives (-7, 7), 1 past each side.
  return ramp.edges == Vec2(0) ? Vec2(-1, 1) * (trail.HalfWidth(ramp.lip) + 1) : ramp.edges;
}

std::vector<std::string> CourseNames() {
  std::vector<std::string> names = ListAssets("courses", kEnding);
  // Cuts folder and ending: "courses/river.course" has 20 characters, less 8 and 7 leaves the 5 of
  // "river".
  for (std::string& name : names) name = name.substr(kFolder.size(), name.size() - kFolder.size() - kEnding.size());
  return names;
}

CoursePlan ReadCoursePlan(const std::string& name) { return ParseCoursePlan(name, ReadAsset(FileOf(name))); }

CoursePlan ParseCoursePlan(const std::string& name, std::string_view text) {
  CoursePlan plan{.name = name};
  PlanReader reader(plan);
  for (DataLine& line : ParseDataLines(FileOf(name), text)) reader.Read(line);
  reader.Finish();
  return plan;
}

}  // namespace content
