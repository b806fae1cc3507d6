// The log, on standard error. An error means something is missing or broken while the game goes on; a playtest fails
// on any.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/namespaces.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, const std::string& message);
// Errors logged by this process, apart from captured ones.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While one lives, the log is collected here instead of printed.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> errors;
  std::vector<std::string> others;

 private:
  LogCapture* outer;
};

// The game cannot run at all. The message is one line that tells the user what to do; main prints it and exits.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
