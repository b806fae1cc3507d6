// The theme's large pieces: backdrops, headers, popups, dialogs, toasts and covers.
#pragma once

#include "content/theme/controls.h"

namespace content::theme {

// Night-blue mountains over the whole window, for a screen with no 3D view behind it. Add it first.
Node& AddBackdrop(NodeRef screen);

struct Header {
  TextLabel& title;
  // The screen's top right corner, lowered to the header's middle: put counters at negative x.
  Node& right;
};
// A band along the top, 128 high, with a back button when given a handler.
Header AddHeader(NodeRef screen, const Words& title, Handler onBack = {});

// Takes every touch that nothing above it takes, in any window shape.
Sprite& AddCover(NodeRef parent, Color color = kInk.WithAlpha(0.78f));
// A black cover over everything, hidden. Show it and use FadeTo; at an alpha of 0 it lets touches through.
Sprite& AddFadeCover(NodeRef screen);

// The popup's title band.
inline constexpr float kPopupHeader = 116;

struct Popup {
  // Hidden at first: put the popup's component here, and open it with SetActive(true).
  Node& root;
  // The middle of the room below the title band, which is `size` less kPopupHeader high.
  Node& body;
  // The right end of the title band, short of the close button: put counters at negative x.
  Node& headerRight;
  TextLabel& title;
  // Hidden until it has a handler.
  Button& close;

  // Binds the close button and shows it.
  void OnClose(Handler handler) const;
};
// A window over a dimmed screen that eases in whenever it is shown. At most 1840 by 1020.
Popup AddPopup(NodeRef screen, std::string name, Vec2 size, const Words& title, int order = kPopupOrder);

// Keeps the popup as tall as a one-column grid of its body needs, with `margin` above its first cell and below its
// last, as cells come and go.
void FitToColumn(const Popup& popup, Grid& column, float margin);

struct Dialog : Popup {
  TextLabel& message;
  Button& confirm;
  // Hidden, leaving `confirm` in the middle, when it was given no words.
  Button& cancel;
};
// A small popup over other popups, with a message and one or two buttons. Bind them with OnClick.
Dialog AddDialog(NodeRef screen, std::string name, const Words& title, const Words& message, const Words& confirm,
                 const Words& cancel = {});

// A short notice on a dark band, hidden at first. It takes no touches; LabelOf reaches its text.
Node& AddToast(NodeRef screen, std::string name, const Words& words, float y = 0);

}  // namespace content::theme
