/*
 * Sends each message to the innermost living LogCapture, or else to standard error. Captures form
 * a stack through `outer`, so they must end in the reverse order of their making.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

int errorCount = 0;
LogCapture* capture = nullptr;

}  // namespace

void WriteLog(LogLevel level, const std::string& message) {
  const bool isError = level == LogLevel::Error;
  if (capture) {
    (isError ? capture->errors : capture->others).push_back(message);
    return;
  }
  // Counted before the repeat check: the same error twice in a row prints once but counts twice.
  errorCount += isError;
  // A fault met on every frame would bury everything else.
  static std::string previous;
  if (message == previous) return;
  previous = message;
  std::fprintf(stderr, "%s%s\n", isError ? "error: " : level == LogLevel::Warning ? "warning: " : "", message.c_str());
}

int LoggedErrorCount() { return errorCount; }

LogCapture::LogCapture() : outer(capture) { capture = this; }

LogCapture::~LogCapture() { capture = outer; }

}  // namespace engine
