// A 3D reward box that can take the look of any grade.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {

struct BoxSkin {
  Mesh body, lid;
  // Of the light around it while it opens.
  Color glow;
};

struct BoxModel {
  void Set_Skin(const BoxSkin& skin) const {
    body->SetMesh(skin.body);
    lid->SetMesh(skin.lid);
  }

  Handle<MeshRenderer> body, lid;
};

}  // namespace game
