#include "engine/platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsWebAddress(std::string_view address) {
  const auto isPlain = [](char c) { return c > ' ' && c < 0x7F; };
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.starts_with(scheme)) return address.size() > scheme.size() && std::ranges::all_of(address, isPlain);
  }
  return false;
}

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

bool OpenWebPage(std::string_view address) {
  if (!IsWebAddress(address)) {
    LogError("\"{}\" is not a web address", address);
    return false;
  }
  LogInfo("opening {}", address);
  if (!HasVisibleWindow() || SDL_OpenURL(std::string(address).c_str()) == 0) return true;
  LogWarning("no browser could be started: {}", SDL_GetError());
  return false;
}

}  // namespace engine
