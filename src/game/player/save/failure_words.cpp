/*
 * Turns a file error into a text id with its arguments, giving the kinds that the player can mend
 * texts of their own.
 */
#include "game/player/save/failure_words.h"

namespace game {

FailureWords DescribeFailure(const FileError& failure, const std::string& folder, const FailureTexts& texts) {
  switch (failure.Fault()) {
    case FileFault::NoSpace: return {texts.noSpace, {folder}};
    case FileFault::NoPermission: return {texts.noPermission, {folder}};
    case FileFault::Other: break;
  }
  return {texts.systemSays, {failure.Path().empty() ? folder : failure.Path(), failure.Cause()}};
}

}  // namespace game
