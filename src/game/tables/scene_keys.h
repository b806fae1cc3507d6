// The names of the scenes and the riders.
#pragma once

#include <string>

#include "game/tables/enums.h"

namespace game {

enum class KEY_SCENE_LIST {
  KEY_NONE,
  KEY_INTRO_SCENE,
  KEY_TITLE_SCENE,
  KEY_SELECT_SCENE,
  KEY_HOME_SCENE,
  KEY_LOADING_SCENE,
  KEY_TUTORIAL_SCENE,
  KEY_PLAY_SCENE,
  KEY_SOLO_PLAY_SCENE,
  KEY_GHOST_PLAY_SCENE,
  KEY_GHOST_MODE_SELECT_SCENE,
  KEY_JUST_ALLRACE_SCENE,
  KEY_SHOP_SCENE,
  KEY_INVENTORY_SCENE,
  KEY_WORLD_GRAND_PRIX_VSSCENE,
  KEY_WORLD_GRAND_PRIX_SCENE,
  KEY_MULTY_PLAYER_CHAR_SETTING_SCENE
};

enum class KEY_METHOD_LIST { KEY_FADE_OUT, KEY_FADE_IN, KEY_LOAD_NEXT_SCENE };

// The name that a member stands for; empty when it has none.
namespace KeyEnum {
std::string GetKeyValue(KEY_SCENE_LIST member);
std::string GetKeyValue(KEY_CHARACTER_LIST member);
std::string GetKeyValue(KEY_METHOD_LIST member);
}  // namespace KeyEnum

}  // namespace game
