/*
 * Finds out the user's language and whether a window can be seen, and hands pages to an opener
 * program. OpenWebPage checks the page, notes its address and has WebPages spawn the opener;
 * CollectEndedOpeners then looks at the running ones in the input phase and raises a signal for
 * those that failed. The noted addresses, the opener and the signal belong to the run, while
 * openers still running at its end move to a list that outlives it.
 */
#include "engine/platform/system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/run.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kPagesFolder = "pages/", kPageEnding = ".html";

bool IsPlainInName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

bool IsWebAddress(std::string_view address) {
  const auto isPlain = [](char c) { return c > ' ' && c < 0x7F; };
  for (const std::string_view scheme : {"http://", "https://"}) {
    // A bare scheme is refused, and so is an address with a space, a control character or a byte
    // beyond ASCII.
    if (address.starts_with(scheme)) return address.size() > scheme.size() && std::ranges::all_of(address, isPlain);
  }
  return false;
}

// A plain name in the one folder of pages, so that a setting cannot point the browser at any other file.
std::optional<std::string> ShippedPagePath(std::string_view page) {
  if (!page.starts_with(kPagesFolder) || !page.ends_with(kPageEnding)) return std::nullopt;
  const std::string_view name = page.substr(kPagesFolder.size());
  // Prefix and ending cannot overlap, so the length does not go below zero. Without dots and
  // slashes in the name, "pages/../notes.html" is refused.
  if (!std::ranges::all_of(name.substr(0, name.size() - kPageEnding.size()), IsPlainInName)) return std::nullopt;
  std::string path = AssetPath(page);
  std::error_code ignored;
  // With an error code a failed check counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  return path;
}

std::string FileAddress(std::string_view path) {
  std::string address = "file://";
  for (const char c : path) {
    const bool isKept = IsPlainInName(c) || c == '/' || c == '.' || c == '~';
    // The cast keeps bytes above 0x7F positive. A space becomes %20, and "é", two bytes in UTF-8,
    // becomes %C3%A9.
    address += isKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return address;
}

// What the opener is given, and what a person would type to find the page.
struct Destination {
  std::string address, place;
};

std::optional<Destination> DestinationOf(std::string_view page) {
  if (IsWebAddress(page)) return Destination{std::string(page), std::string(page)};
  const std::optional<std::string> path = ShippedPagePath(page);
  if (!path) return std::nullopt;
  return Destination{FileAddress(*path), *path};
}

// Whether the process ended in failure, once it has ended. Never waits.
std::optional<bool> EndedInFailure(pid_t process) {
  int status = 0;
  const pid_t waited = waitpid(process, &status, WNOHANG);
  // Zero means that it still runs. Afterwards, exit code 0 gives false, and another code or death
  // by a signal gives true.
  if (waited == 0) return std::nullopt;
  // One that cannot be waited for has been already, and nothing is known of how it went.
  return waited == process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Openers that outlived their run. They are still waited for, so that none is left behind as a zombie.
std::vector<pid_t>& Unclaimed() {
  static std::vector<pid_t> processes;
  return processes;
}

class WebPages : public Tracked {
 public:
  WebPages() { Run::Current().On(Phase::Input).Connect(*this, &WebPages::CollectEndedOpeners); }
  ~WebPages() {
    // The next run's CollectEndedOpeners goes on waiting for them.
    for (const Opener& running : openers) Unclaimed().push_back(running.process);
  }

  std::vector<std::string> addresses;
  std::string program = "xdg-open";
  bool opensWithoutWindow = false;
  Signal<std::string> failures;

  bool Start(const Destination& destination) {
    // The argument list wants writable characters and a null at its end, hence a copy of the
    // address.
    std::string address = destination.address;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t process = 0;
    // Looks the program up in PATH, and returns the error number rather than setting errno.
    if (const int fault = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
      Fail(destination.place, fmt::format("{} could not be started: {}", program, std::strerror(fault)));
      return false;
    }
    openers.push_back({process, destination.place});
    return true;
  }

 private:
  struct Opener {
    pid_t process;
    std::string place;
  };

  void Fail(std::string place, std::string why) {
    LogWarning("{} was not shown: {}", place, why);
    failures.Emit(std::move(place));
  }

  // Once a frame, so that the game goes on while the opener works.
  void CollectEndedOpeners() {
    std::erase_if(Unclaimed(), [](pid_t process) { return EndedInFailure(process).has_value(); });
    // Gathered first and reported after the sweep: a listener that opens another page adds to
    // `openers`, which must not happen while erase_if walks it.
    std::vector<std::string> notShown;
    std::erase_if(openers, [&notShown](Opener& running) {
      const std::optional<bool> failed = EndedInFailure(running.process);
      if (failed == true) notShown.push_back(std::move(running.place));
      return failed.has_value();
    });
    for (std::string& place : notShown) Fail(std::move(place), fmt::format("{} ended in failure", program));
  }

  std::vector<Opener> openers;
};

}  // namespace

bool HasVisibleWindow() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen";
}

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return "";
}

std::string LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" loses its encoding, becomes "pt_br" and yields "pt".
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name) c = c == '-' ? '_' : static_cast<char>(SDL_tolower(static_cast<unsigned char>(c)));
  const std::string language = name.substr(0, name.find('_'));
  if (language == "c" || language == "posix") return "";
  if (language == "nb" || language == "nn") return "no";
  if (language != "zh") return language;
  const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  // A named script goes before the region: "zh_Hans_HK" is zh-Hans, "zh_HK" is zh-Hant, and plain
  // "zh" stays zh.
  if (has("_hans")) return "zh-Hans";
  if (has("_hant") || has("_tw") || has("_hk") || has("_mo")) return "zh-Hant";
  return has("_cn") || has("_sg") ? "zh-Hans" : "zh";
}

bool OpenWebPage(std::string_view page) {
  const std::optional<Destination> destination = DestinationOf(page);
  if (!destination) {
    LogError("\"{}\" is neither a web address nor a page of the game", page);
    return false;
  }
  LogInfo("opening {}", destination->address);
  WebPages& pages = RunWide<WebPages>();
  // Noted before the start is tried, so pages that are not shown are listed too.
  pages.addresses.push_back(destination->address);
  // Without a visible window the answer is true and nothing is started, unless UseWebPageOpener
  // has chosen a program.
  return (!HasVisibleWindow() && !pages.opensWithoutWindow) || pages.Start(*destination);
}

const std::vector<std::string>& OpenedWebPages() { return RunWide<WebPages>().addresses; }

Signal<std::string>& WebPageFailures() { return RunWide<WebPages>().failures; }

void UseWebPageOpener(std::string program) {
  WebPages& pages = RunWide<WebPages>();
  pages.program = std::move(program);
  pages.opensWithoutWindow = true;
}

}  // namespace engine
