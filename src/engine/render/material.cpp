/*
 * Finds a material's colour field by its property name, as a pointer to member through which
 * SetColor writes; for an unknown name nothing is changed.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {
namespace {

Color Material::*FindColor(std::string_view property) {
  if (property == "_Color") return &Material::color;
  if (property == "_HColor") return &Material::litColor;
  if (property == "_SColor") return &Material::shadowColor;
  LogError("a material has no colour \"{}\"", property);
  return nullptr;
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
  if (const auto member = FindColor(property)) this->*member = value;
}

}  // namespace engine
