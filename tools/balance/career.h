// A whole career, played from a new account with touches and the calendar alone. Its player looks in three times a day
// and never uses the shop or a video, so it is the slowest way through for a rider of its skill.
#pragma once

#include "balance/gear.h"
#include "balance/heat.h"

namespace balance {

// How things stood when something happened for the first time.
struct Milestone {
  // From 1.
  int day = 0;
  // With the app open, and ridden, since the career began.
  int minutes = 0;
  int races = 0;
  int level = 0;
  int gold = 0;
  Gear gear;
};

class Career {
 public:
  // Plays the tutorials.
  Career(playtest::Session& session, std::string bot);

  // Waits for the next visit's hour, and plays it.
  void Visit();
  int Day() const;
  bool IsComplete() const;

  // Each stage and each rung that has been won, in order.
  std::vector<Milestone> stages, rungs;
  // From level 1 on.
  std::vector<Milestone> levels;
  std::optional<Milestone> firstUpgrade;
  int races = 0, losses = 0, boxes = 0, upgrades = 0, tasks = 0;

 private:
  Milestone Here() const;
  void WaitForNextVisit();
  void RunErrands();
  bool CanChallengeBoss() const;
  int NextBossFee() const;
  void RideBoss();
  // These return whether the race was won. Stages count from 0.
  bool RideStage(int stage);
  bool Ride();

  playtest::Session& session;
  std::string bot;
  engine::DateTime firstMidnight;
  int visits = 0;
};

// Plays to the last stage and the champion, and prints what each chapter and rung took. False if it hits a wall.
bool PlayCareer(const engine::RunOptions& options, const std::string& bot);

}  // namespace balance
