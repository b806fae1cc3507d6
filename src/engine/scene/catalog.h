// Things known by resource path (templates, meshes, materials, clips). Content says how each is made; it is made on
// first use and kept for the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/run.h"

namespace engine {

template <class T>
class Catalog {
 public:
  using Shared = std::shared_ptr<const T>;

  static void Add(std::string path, std::function<T()> make) {
    RunWide<Catalog>().entries.insert_or_assign(std::move(path), Entry{std::move(make), nullptr});
  }

  static bool Has(std::string_view path) { return RunWide<Catalog>().entries.contains(path); }

  // Null, and a logged error that calls the thing a `kind`, when nothing has that path.
  static Shared Get(std::string_view path, std::string_view kind = "resource") {
    auto& entries = RunWide<Catalog>().entries;
    const auto found = entries.find(path);
    if (found == entries.end()) {
      LogError("missing {} \"{}\"", kind, path);
      return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.made) entry.made = std::make_shared<const T>(entry.make());
    return entry.made;
  }

  // Sorted.
  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : RunWide<Catalog>().entries) paths.push_back(path);
    return paths;
  }

 private:
  struct Entry {
    std::function<T()> make;
    Shared made;
  };

  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
