/*
 * Plays an online game service with four small text files. Reports and sign-ins go through Edit,
 * which reads a file, lets a callback change the values and writes them back; queries of progress
 * and scores go through Read. Cloud texts are set in `unsent` and reach the file, and `received`,
 * in Synchronize. Answers to SignIn and Synchronize wait in a queue for the next input phase,
 * though Synchronize does its work at once.
 */
#include "engine/platform/local_game_service.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

constexpr char kPlayerFile[] = "player.txt";              // name=NAME
constexpr char kAchievementsFile[] = "achievements.txt";  // ID=PERCENT
constexpr char kScoresFile[] = "scores.txt";              // BOARD DAY=the best score of that day
constexpr char kCloudFile[] = "cloud.txt";                // KEY=TEXT

constexpr char kPlayerName[] = "Player";

// The ISO form begins with year, month and day in ten characters, so these texts sort in order of
// time.
std::string DayText(DateTime time) { return time.ToIso().substr(0, 10); }

}  // namespace

GameService& GameService::Current() {
  GameService* provided = Run::Current().Find<GameService>();
  return provided ? *provided : RunWide<LocalGameService>();
}

LocalGameService::LocalGameService() : storage(RunWide<AppStorage>()), folder(Setting("game_service.folder")) {
  if (!folder.starts_with('/')) folder = storage.PathOf(folder);
  // A name in the player file means an earlier sign-in, so the player starts signed in.
  signedIn = Read(kPlayerFile).value_or(KeyValues()).contains("name");
  Run::Current().On(Phase::Input).Connect(*this, [this] {
    for (const auto& answer : std::exchange(answers, {})) answer();
  });
}

bool LocalGameService::Edit(const char* file, const std::function<bool(KeyValues&)>& change) {
  std::optional<KeyValues> values = Read(file);
  // A change that declines is no failure: the file was readable, so the answer is true and nothing
  // is written.
  if (!values || !change(*values)) return values.has_value();
  if (storage.IsLeftAlone()) {
    held[file] = std::move(*values);
    return true;
  }
  try {
    WriteKeyValues(storage.Files(), folder + "/" + file, *values);
    return true;
  } catch (const FileError& error) {
    LogWarning("game service: {}", error.what());
    return false;
  }
}

std::optional<KeyValues> LocalGameService::Read(const char* file) const {
  if (offline) return std::nullopt;
  // Once a file is held, its copy counts and the one on disk is no longer read.
  if (const auto kept = held.find(file); kept != held.end()) return kept->second;
  try {
    return ReadKeyValues(storage.Files(), folder + "/" + file);
  } catch (const FileError& error) {
    LogWarning("game service: {}", error.what());
    return std::nullopt;
  }
}

void LocalGameService::SignIn() {
  answers.push_back([this] {
    SignInStatus status;
    signedIn = status.signedIn = Edit(kPlayerFile, [&status](KeyValues& values) {
      const auto [name, isNew] = values.try_emplace("name", kPlayerName);
      status.player = name->second;
      return isNew;
    });
    if (!signedIn) status.error = fmt::format("{} is out of reach", folder);
    onSignInChanged.Emit(status);
  });
}

void LocalGameService::ReportAchievement(const std::string& id, int percent) {
  if (!signedIn || id.empty()) return;
  Edit(kAchievementsFile, [&](KeyValues& values) {
    // Progress only rises: after 60, a report of 40 changes nothing. An id without a line counts
    // as 0.
    if (ParseInt(values[id]).value_or(0) >= percent) return false;
    values[id] = std::to_string(percent);
    return true;
  });
}

int LocalGameService::AchievementPercent(const std::string& id) const {
  return static_cast<int>(ParseInt(Read(kAchievementsFile).value_or(KeyValues())[id]).value_or(0));
}

void LocalGameService::ReportScore(const std::string& board, std::int64_t score) {
  if (!signedIn) return;
  Edit(kScoresFile, [&](KeyValues& values) {
    std::string& today = values[board + " " + DayText(Now())];
    // Keeps the lower time: with 75 stored, 80 is dropped and 70 replaces it.
    if (const auto best = ParseInt(today); best && *best <= score) return false;
    today = std::to_string(score);
    return true;
  });
}

std::optional<std::int64_t> LocalGameService::BestScore(const std::string& board, TimeScope scope) const {
  const std::string prefix = board + " ";
  // Six days back plus today makes seven. For all time the bare prefix is the bound, and no key
  // with that prefix sorts before it.
  const std::string first = scope == TimeScope::Week ? prefix + DayText(Now() - TimeSpan::FromDays(6)) : prefix;
  std::optional<std::int64_t> best;
  for (const auto& [key, text] : Read(kScoresFile).value_or(KeyValues())) {
    const auto score = ParseInt(text);
    if (score && key.starts_with(prefix) && key >= first && (!best || *score < *best)) best = score;
  }
  return best;
}

std::string LocalGameService::GetCloudText(const std::string& key) const {
  // What was set here and not yet sent wins over the last synchronized copy.
  for (const KeyValues* values : {&unsent, &received}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

void LocalGameService::Synchronize(std::function<void(bool)> done) {
  // Every save comes by here, so do not touch the folder for nothing.
  if (unsent.empty() && !done) return;
  KeyValues merged;
  const bool success = signedIn && Edit(kCloudFile, [&](KeyValues& values) {
                         for (const auto& [key, text] : unsent) values[key] = text;
                         merged = values;
                         // With nothing to send the file is just read, which still fills `merged`.
                         return !unsent.empty();
                       });
  // After a failure `unsent` stays, so the next call tries again.
  if (success) {
    received = std::move(merged);
    unsent.clear();
  }
  if (done) answers.push_back([done = std::move(done), success] { done(success); });
}

}  // namespace engine
