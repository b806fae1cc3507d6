/*
 * Keeps templates in the catalog by path and builds nodes from them, the path variant resolving
 * its template and handing it to the direct one.
 */
#include "engine/scene/templates.h"

#include "engine/scene/catalog.h"
#include "engine/scene/node.h"

namespace engine {

void RegisterTemplate(std::string path, Template build) {
  Catalog<Template>::Add(std::move(path), [build = std::move(build)] { return build; });
}

bool HasTemplate(std::string_view path) { return Catalog<Template>::Has(path); }

std::vector<std::string> TemplatePaths() { return Catalog<Template>::Paths(); }

Node* Instantiate(std::string_view path, Node* parent) {
  const auto build = Catalog<Template>::Get(path, "template");
  // "ui/cells/Row" names the node "Row"; without a slash, npos + 1 wraps to 0 and the whole path
  // is the name.
  return build ? &Instantiate(*build, std::string(path.substr(path.rfind('/') + 1)), parent) : nullptr;
}

Node& Instantiate(const Template& build, std::string name, Node* parent) {
  // Opened before the node exists and closed after `build`, so that hooks wait for the complete
  // node.
  const BuildScope scope;
  Node& node = parent ? parent->AddChild(std::move(name)) : CreateNode(std::move(name));
  build(node);
  return node;
}

}  // namespace engine
