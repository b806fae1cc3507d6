// Templates: functions that fill a fresh node with children and components, known by resource path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

using Template = std::function<void(Node&)>;

void RegisterTemplate(std::string path, Template build);
bool HasTemplate(std::string_view path);
std::vector<std::string> TemplatePaths();

// Builds a node named after the last part of `path`, below `parent` or else at the top of the active scene. Its hooks
// run once it is complete. An unknown path is logged and gives null.
Node* Instantiate(std::string_view path, Node* parent = nullptr);
// The same for a template that content handed over directly, such as a list's cell.
Node& Instantiate(const Template& build, std::string name, Node* parent = nullptr);

}  // namespace engine
