// playtest [options] SCRIPT: plays the game from a script. See docs/playtest.md.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "playtest/script.h"

namespace playtest {
namespace {

bool Main(int count, char** arguments) {
  SessionOptions options;
  bool keepGoing = false;
  std::string audioPath;
  // Returns false for text that is no ISO time and leaves a default DateTime in launchTime, so the
  // result has to be heeded before the time is used.
  const auto takeTime = [&](const std::string& text) {
    const auto time = DateTime::ParseIso(text);
    options.run.launchTime = time.value_or(DateTime());
    return time.has_value();
  };
  auto known = app::RunOptionsFor(options.run, "a new temporary folder");
  known.insert(known.end(),
               {app::Switch("--returning", "a new account has finished the tutorials with Rudoz", options.returning),
                {"--now", "TIME", "local time at launch (default: 2027-04-05T10:00:00)", takeTime},
                app::Switch("--draw", "draw every frame, not only for `shot`", options.drawEveryFrame),
                app::Switch("--debug-lines", "draw colliders, wheels and circuits", options.debugLines),
                app::TextOption("--audio", "FILE.wav", "write what the player would hear", audioPath),
                app::Switch("--keep-going", "a failed command does not end the script", keepGoing)});
  const auto scripts = app::ParseCommandLine(count, arguments, "playtest [options] SCRIPT", known);
  if (scripts.size() != 1) throw StartupError("name one script, or - for standard input: see --help");
  const std::string& name = scripts.front();
  std::ifstream file;
  // With `-` the file stays unopened. A stream that was never opened is not in a failed state, so
  // the check below lets it pass and std::cin is read instead.
  if (name != "-") file.open(name);
  // Opening a directory for reading can succeed on some platforms, hence the second test.
  if (!file || std::filesystem::is_directory(name)) throw StartupError("cannot read the script " + name);

  options.recordAudio = !audioPath.empty();
  Session session(options);
  const bool succeeded = PlayScript(session, name == "-" ? std::cin : file, name == "-" ? "input" : name, keepGoing);
  // A failed script comes back as false rather than as an exception, so its sound is written too.
  // The flush brings write errors out before the stream is tested.
  if (options.recordAudio &&
      !(std::ofstream(audioPath, std::ios::binary) << EncodeWav(session.Recording()) << std::flush)) {
    throw StartupError("cannot write " + audioPath);
  }
  return succeeded;
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) try {
  const bool succeeded = playtest::Main(count, arguments);
  if (engine::LoggedErrorCount() > 0) fmt::print(stderr, "playtest: the game logged errors\n");
  // Main has returned, so its session is gone and errors logged while it closed count too. A
  // failed command or a logged error gives 1, a StartupError 2.
  return succeeded && engine::LoggedErrorCount() == 0 ? 0 : 1;
} catch (const engine::StartupError& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 2;
}
