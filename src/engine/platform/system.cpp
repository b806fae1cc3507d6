#include "engine/platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

constexpr std::string_view kPagesFolder = "pages/", kPageEnding = ".html";

bool IsWebAddress(std::string_view address) {
  const auto isPlain = [](char c) { return c > ' ' && c < 0x7F; };
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.starts_with(scheme)) return address.size() > scheme.size() && std::ranges::all_of(address, isPlain);
  }
  return false;
}

// A plain name in the one folder of pages, so that a setting cannot point the browser at any other file.
std::optional<std::string> ShippedPageAddress(std::string_view page) {
  if (!page.starts_with(kPagesFolder) || !page.ends_with(kPageEnding)) return std::nullopt;
  const std::string_view name = page.substr(kPagesFolder.size());
  const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  if (!std::ranges::all_of(name.substr(0, name.size() - kPageEnding.size()), isPlain)) return std::nullopt;
  const std::string path = AssetPath(page);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  std::string address = "file://";
  for (const char c : path) {
    const bool isKept = isPlain(c) || c == '/' || c == '.' || c == '~';
    address += isKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return address;
}

struct OpenedPages {
  std::vector<std::string> addresses;
};

}  // namespace

bool HasVisibleWindow() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen";
}

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return "";
}

std::string LanguageOfLocale(std::string_view locale) {
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name) c = c == '-' ? '_' : static_cast<char>(SDL_tolower(static_cast<unsigned char>(c)));
  const std::string language = name.substr(0, name.find('_'));
  if (language == "c" || language == "posix") return "";
  if (language == "nb" || language == "nn") return "no";
  if (language != "zh") return language;
  const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  if (has("_hans")) return "zh-Hans";
  if (has("_hant") || has("_tw") || has("_hk") || has("_mo")) return "zh-Hant";
  return has("_cn") || has("_sg") ? "zh-Hans" : "zh";
}

bool OpenWebPage(std::string_view page) {
  const std::optional<std::string> address = IsWebAddress(page) ? std::string(page) : ShippedPageAddress(page);
  if (!address) {
    LogError("\"{}\" is neither a web address nor a page of the game", page);
    return false;
  }
  LogInfo("opening {}", *address);
  RunWide<OpenedPages>().addresses.push_back(*address);
  // The library starts the desktop's opener with the address as its one argument, without a shell.
  if (!HasVisibleWindow() || SDL_OpenURL(address->c_str()) == 0) return true;
  LogWarning("no browser could be started: {}", SDL_GetError());
  return false;
}

const std::vector<std::string>& OpenedWebPages() { return RunWide<OpenedPages>().addresses; }

}  // namespace engine
