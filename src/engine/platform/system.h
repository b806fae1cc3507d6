// What the game asks of the system around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/namespaces.h"
#include "engine/core/signal.h"

namespace engine {

// The user's interface language as a lower-case ISO 639 code: "de", "th". Both written forms of Norwegian are "no".
// Chinese is "zh-Hans" or "zh-Hant" where the locale tells the script, else "zh". Empty when none is set.
std::string SystemLanguage();
// The same for one locale name, such as "pt_BR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

// Whether the window that is open, if any, is seen by someone: false without one, or offscreen.
bool HasVisibleWindow();

// Shows an http or https address, or a page that ships with the game ("pages/about.html"), in the system's browser;
// anything else is logged and refused (false). The desktop's opener is given the address as its one argument, without
// a shell, and the game does not wait for it. A run without a visible window only logs the address.
bool OpenWebPage(std::string_view page);
// The addresses shown in this run, the last one last, so that a test can see what a player would have.
const std::vector<std::string>& OpenedWebPages();
// Raised, at once or on a later frame, for a page that OpenWebPage took but the desktop could not show: its opener is
// missing, could not be started, or ended in failure. It carries where the page lies, as a person would type it: the
// path of one of the game's pages, or the web address.
Signal<std::string>& WebPageFailures();
// Hands pages to this program instead of the desktop's opener, even without a visible window, as a test may.
void UseWebPageOpener(std::string program);

}  // namespace engine
