// Stopwatches, for any work and for the pictures of a playtest session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/script.h"

namespace bench {

using namespace playtest;

// In milliseconds: 60 pictures a second, and the longest a scene may take to appear.
constexpr double kPictureLimit = 1000.0 / 60, kBuildLimit = 500;

// In milliseconds. The processor time is that of all threads, and says more than the clock on a busy machine.
struct Cost {
  double wall = 0, cpu = 0;
};

// The mean of that many runs.
Cost Time(const std::function<void()>& work, int runs = 1);
std::string CpuNote(Cost cost);

// Pictures timed one by one, each with the game's frames since the one before.
class Pictures {
 public:
  void Take(Session& session, int frames = 1);
  // That many in a row, after one that is not counted.
  static Pictures Of(Session& session, int count);

  Cost Mean() const;
  // The time that this share of the pictures stays within.
  Cost Percentile(double share) const;
  std::string Note() const;

 private:
  std::vector<Cost> costs;
  int mostTriangles = 0, mostDraws = 0;
};

// A returning player's game at the title, which has drawn once, with the graphics quality set.
class Game : public Session {
 public:
  explicit Game(int quality = 0);

  // From the call to the end of the scene's first picture.
  Cost Enter(const std::string& scene);
};

}  // namespace bench
