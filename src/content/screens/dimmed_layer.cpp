// The full-screen layer that results and notices stand on without a popup's window.
#include "content/screens/dimmed_layer.h"

namespace content {

using namespace theme;

Node& AddDimmedLayer(NodeRef screen, std::string name, int order, Color dimming) {
  Node& layer = Hidden(AddGroup(screen, std::move(name)));
  layer.Add<Panel>().order = order;
  AddCover(layer, dimming);
  return layer;
}

}  // namespace content
