/*
 * Joins the props' separate lists into one and finds a kind by exact name, or null. The pointers
 * lead to the lists' own entries, and each search builds the joined list anew.
 */
#include "content/courses/props/props.h"

namespace content {

std::vector<const PropKind*> AllPropKinds() {
  std::vector<const PropKind*> all;
  for (const auto list :
       {PlantProps(), RockProps(), TracksideProps(), BuildingProps(), LandmarkProps(), WonderProps()}) {
    for (const PropKind& kind : list) all.push_back(&kind);
  }
  return all;
}

const PropKind* FindPropKind(std::string_view name) {
  for (const PropKind* kind : AllPropKinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

}  // namespace content
