/*
 * Sends a key to its virtual hook; the four arrows share PS4UDRL, which gets the key so that an
 * override can tell them apart.
 */
#include "game/common/ps_key_base.h"

namespace game {

void PSKeyBase::To_KeyHook(PSKEY_LIST key) {
  using enum PSKEY_LIST;
  switch (key) {
    case PSKEY_UP:
    case PSKEY_DOWN:
    case PSKEY_RIGHT:
    case PSKEY_LEFT: return PS4UDRL(key);
    case PSKEY_L1: return PS4L1();
    case PSKEY_R1: return PS4R1();
    case PSKEY_O: return PS4O();
    case PSKEY_X: return PS4X();
    case PSKEY_TRIANGLE: return PS4Triangle();
    case PSKEY_SQUARE: return PS4Square();
    default: return;
  }
}

}  // namespace game
