// All that a course file says. docs/courses.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/courses/look.h"
#include "content/courses/trail.h"

namespace content {

struct Ramp {
  static constexpr float kLength = 8;

  // The station of its high end.
  float lip = 0;
  float height = 1.8f;
  // The laterals of its edges; both 0 for one that spans the trail.
  Vec2 edges{0};
};

// A strip down the middle that splits the trail into two lines.
struct Island {
  float from = 0, to = 0;
  float width = 4;
  std::string prop;

  // It comes to a point at both ends.
  float HalfWidthAt(float station) const { return width / 2 * Clamp01(std::min(station - from, to - station) / 14); }
};

// A prop put down by hand.
struct Placed {
  std::string prop;
  float station = 0, lateral = 0;
  float size = 1, turn = 0, lift = 0;
  // Its height counts from the trail's, not from the ground's.
  bool levelWithTrail = false;
  // Beside the trail, as rows, obstacles and the organisers' furniture are: it is drawn with the stretch of trail that
  // it stands by, and a low one follows the slope. Anything else is a landmark, which is seen from afar.
  bool isTrailside = false;
  // Above 0 it stands on the trail and is solid.
  float obstacleRadius = 0;
};

// A hill, or a hollow that may hold water, around a line on the ground plan.
struct Landform {
  float station = 0;
  // The laterals of the line's ends.
  Vec2 span{0};
  float radius = 0;
  // Of a hill's top above the land; negative, of a hollow's floor below the trail.
  float height = 0;
  bool isWet = false;
};

struct Crowd {
  float station = 0;
  // -1 left, 1 right.
  int side = 1;
  int count = 0;
};

// A named box across the trail, for whoever builds on the course.
struct NamedTrigger {
  std::string name;
  float station = 0;
};

// Where the course's picture is taken from.
struct Postcard {
  float station = 0, lateral = 0, height = 7;
  // The station and lateral of what it shows. The view is kept free of trees.
  Vec2 subject{0};
  // Degrees from looking there.
  float turn = 0, pitch = 3;
};

struct CoursePlan {
  std::string name;
  Look look;
  Trail trail;
  // The stations of the start slots and of the goal.
  float start = 0, goal = 0;
  std::vector<Ramp> ramps;
  std::vector<Island> islands;
  std::vector<Placed> placed;
  std::vector<Landform> landforms;
  // How far the sea lies below the goal.
  std::optional<float> seaDepth;
  std::vector<Crowd> crowds;
  std::vector<NamedTrigger> triggers;
  Postcard postcard;

  Vec2 EdgesOf(const Ramp& ramp) const;
};

// Those under assets/courses/, sorted.
std::vector<std::string> CourseNames();
// Both throw a DataError that names the line.
CoursePlan ReadCoursePlan(const std::string& name);
CoursePlan ParseCoursePlan(const std::string& name, std::string_view text);

}  // namespace content
