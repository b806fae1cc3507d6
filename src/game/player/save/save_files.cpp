/*
 * Loads the three save files with their spares and writes all six together. Load picks the best
 * texts and notes in `known` which bytes it took from each name, and in `told` which it passed
 * over. Write trusts only names that still hold known bytes, sets anything else aside, and then
 * commits the names whose bytes must change. So Load comes before Write, which also relies on the
 * check and the `leftAlone` flag that Load stores.
 */
#include "game/player/save/save_files.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr const char* kFileNames[kSaveFileCount] = {"Player.json", "str_openCharacter.json", "str_allCharacter.json"};
constexpr char kSpare[] = ".bak";

std::optional<std::string_view> ViewOf(const std::shared_ptr<const std::string>& bytes) {
  return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
}

std::string NameOf(SaveFile file, const char* ending = "") { return std::string(kFileNames[file]) + ending; }

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const SaveFile file : kSaveFiles) names.insert(names.end(), {NameOf(file), NameOf(file, kSpare)});
  return names;
}

// One hiccup of the disk must not condemn a good file.
std::optional<std::string> ReadPatiently(const FileSet& set, const std::string& name) {
  try {
    return set.Read(name);
  } catch (const FileError&) {
    return set.Read(name);
  }
}

}  // namespace

SaveFiles::SaveFiles(FileSystem& files, std::string folder) : set(files, std::move(folder), AllNames()) {}

// Reads one file of each kind, with `ending` choosing the files or the spares. A file that is not
// there stays at the defaults of Found. One that fails twice counts as existing but out of reach,
// with an empty text.
SaveFiles::Group SaveFiles::ReadGroup(const char* ending, const Check& isReadable, const Group* known) const {
  Group group;
  for (const SaveFile file : kSaveFiles) {
    Found& found = group[file] = {NameOf(file, ending)};
    try {
      auto text = ReadPatiently(set, found.name);
      if (!text) continue;
      found.text = std::move(*text);
      // A spare mostly equals its file, and then takes over that verdict instead of being checked
      // again.
      const bool isKnown = known && (*known)[file].text == found.text;
      found.readable = isKnown ? (*known)[file].readable : isReadable(file, found.text);
    } catch (const FileError& error) {
      LogWarning("{}", error.what());
      found.outOfReach = true;
    }
    found.exists = true;
  }
  return group;
}

SaveFiles::Loaded SaveFiles::Load(const Check& isReadable, const SaveTexts& fresh) {
  const Group files = ReadGroup("", isReadable, nullptr);
  const Group spares = ReadGroup(kSpare, isReadable, &files);
  const auto anyFound = [&](bool Found::*property) {
    return std::ranges::any_of(files, property) || std::ranges::any_of(spares, property);
  };
  const bool filesWhole = std::ranges::all_of(files, &Found::readable);
  // One bad file makes all three come from the spares, if those are whole, so that the texts
  // belong together. If a spare is bad too, each file is chosen on its own.
  const bool preferSpares = !filesWhole && std::ranges::all_of(spares, &Found::readable);
  const bool everSaved = anyFound(&Found::exists);

  Loaded loaded{fresh};
  for (const SaveFile file : kSaveFiles) {
    const Found &own = files[file], &spare = spares[file];
    const Found& best = preferSpares || !own.readable ? spare : own;
    if (best.readable) loaded.texts[file] = best.text;
    // A good file that was passed over for its spare is not damage, and neither is a folder in
    // which none of the six was found.
    if (!own.readable && everSaved) loaded.damage[file] = best.readable ? Damage::Repaired : Damage::Lost;
    for (const Found* found : {&own, &spare}) {
      // Nothing that differs from what was loaded is written over: a damaged file, one written elsewhere, or a spare
      // that holds what its file held before another program changed it. It goes aside.
      const bool taken = found->exists && found->text == loaded.texts[file];
      // The null entry matches nothing, so Write will read that name and set aside what it finds.
      known[found->name] = {taken ? std::make_shared<const std::string>(found->text) : nullptr};
      if (!found->exists || taken) continue;
      told[found->name] = found->text;
      loaded.keptAside |= found->readable;
    }
  }
  // Comes first, because files that could not be read say nothing about the key.
  if (anyFound(&Found::outOfReach)) {
    loaded.leftAlone = LeftAlone::OutOfReach;
  } else if (std::ranges::count(loaded.damage, Damage::Lost) == kSaveFileCount) {
    loaded.leftAlone = LeftAlone::NoneDecodes;
  }
  leftAlone = loaded.leftAlone != LeftAlone::No;
  this->isReadable = isReadable;
  return loaded;
}

void SaveFiles::CreateMissing(const SaveTexts& fresh) {
  std::vector<FileSet::Change> changes;
  for (const SaveFile file : kSaveFiles) {
    // A single file or spare is enough to stop, before anything is written. The new files do not
    // enter `known` here; a Load does that.
    if (set.Has(NameOf(file)) || set.Has(NameOf(file, kSpare))) return;
    changes.push_back({NameOf(file), fresh[file]});
  }
  set.Commit(changes);
}

bool SaveFiles::Write(const SaveTexts& texts) {
  if (leftAlone) throw FileError("the save folder is left alone in this run, as told at the launch");
  bool news = false;
  std::map<std::string, Bytes> now;
  for (const SaveFile file : kSaveFiles) {
    for (const std::string& name : {NameOf(file), NameOf(file, kSpare)}) {
      // Compared where it lies, as a large file costs too much to read whole at every save.
      for (const Bytes& candidate : known[name]) {
        // Tries each text that may lie there. An empty answer ends the search with null, which
        // leaves the name to the Read below.
        const std::optional<bool> holds = candidate ? set.Holds(name, *candidate) : false;
        if (!holds || *holds) {
          now[name] = holds ? candidate : nullptr;
          break;
        }
      }
      if (now[name]) continue;
      std::optional<std::string> bytes = set.Read(name);
      // A file that is gone costs nothing: it is written anew.
      if (!bytes) continue;
      const auto isKnown = [&bytes](const Bytes& known) { return known && *known == *bytes; };
      // The bytes just read get a second chance against the known ones, so that only foreign bytes
      // are set aside.
      if (const auto same = std::ranges::find_if(known[name], isKnown); same != known[name].end()) {
        now[name] = *same;
        continue;
      }
      set.SetAside(name, isReadable(file, *bytes) ? "kept" : "damaged");
      // Taking the entry out makes it count once. The same bytes as told are no news, but other
      // bytes under that name are.
      const auto toldOf = told.extract(name);
      news |= !toldOf || toldOf.mapped() != *bytes;
    }
  }

  std::vector<FileSet::Change> changes;
  std::array<Bytes, kSaveFileCount> written;
  for (const SaveFile file : kSaveFiles) {
    written[file] = std::make_shared<const std::string>(texts[file]);
    for (const std::string& name : {NameOf(file), NameOf(file, kSpare)}) {
      // A save that fails may have gone through or not.
      known[name] = {now[name], written[file]};
      // If the file already holds the new text and only its spare differs, the spare alone is
      // written. The bytes found go along with the change, or nothing if the name is now free.
      if (!now[name] || *now[name] != texts[file]) changes.push_back({name, texts[file], ViewOf(now[name])});
    }
  }
  changes.empty() ? set.Settle() : set.Commit(changes);
  for (const SaveFile file : kSaveFiles) {
    // Reached only if nothing threw. From here on the old bytes count as foreign again.
    for (const std::string& name : {NameOf(file), NameOf(file, kSpare)}) known[name] = {written[file]};
  }
  return news;
}

}  // namespace game
