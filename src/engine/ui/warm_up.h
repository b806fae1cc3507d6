// Sprites and glyphs are loaded when they are first drawn. A screen that must not stall can have that done beforehand.
#pragma once

namespace engine {

class Node;

// With the next picture, loads all that the widgets below `root` need, the hidden ones too, in every size that their
// tweens may give them. What earlier screens have left in the atlas goes, to make room.
void WarmUpWidgets(Node& root);

}  // namespace engine
