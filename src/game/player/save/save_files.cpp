#include "game/player/save/save_files.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr const char* kFileNames[kSaveFileCount] = {"Player.json", "str_openCharacter.json", "str_allCharacter.json"};
constexpr char kSpare[] = ".bak";
// The cipher is chained, so no two texts share their last two blocks.
constexpr std::size_t kEndingSize = 48;

std::string_view EndingOf(std::string_view text) {
  return text.substr(text.size() - std::min(text.size(), kEndingSize));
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

SaveFiles::Group SaveFiles::ReadGroup(const char* ending, const Check& isReadable, const Group* known) const {
  Group group;
  for (const SaveFile file : kSaveFiles) {
    Found& found = group[file] = {NameOf(file, ending)};
    try {
      auto text = ReadPatiently(set, found.name);
      if (!text) continue;
      found.text = std::move(*text);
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
  const bool preferSpares = !filesWhole && std::ranges::all_of(spares, &Found::readable);
  const bool everSaved = anyFound(&Found::exists);

  Loaded loaded{fresh};
  std::vector<const Found*> notLoaded;
  for (const SaveFile file : kSaveFiles) {
    const Found &own = files[file], &spare = spares[file];
    const Found& best = preferSpares || !own.readable ? spare : own;
    if (best.readable) loaded.texts[file] = best.text;
    if (!own.readable && everSaved) loaded.damage[file] = best.readable ? Damage::Repaired : Damage::Lost;
    if (own.text == loaded.texts[file]) onDisk[file] = own.text;
    spareIsSame[file] = spare.text == own.text;
    for (const Found* found : {&own, &spare}) {
      if (found->exists && found->text != loaded.texts[file]) notLoaded.push_back(found);
    }
  }
  if (anyFound(&Found::outOfReach)) {
    loaded.leftAlone = LeftAlone::OutOfReach;
  } else if (std::ranges::count(loaded.damage, Damage::Lost) == kSaveFileCount) {
    loaded.leftAlone = LeftAlone::NoneDecodes;
  }
  leftAlone = loaded.leftAlone != LeftAlone::No;
  if (leftAlone) return loaded;

  // Nothing that differs from what was loaded is written over: a damaged file, one written elsewhere, or a spare that
  // holds what its file held before another program changed it.
  for (const Found* found : notLoaded) {
    toSetAside.emplace_back(found->name, found->readable ? "kept" : "damaged");
    loaded.keptAside |= found->readable;
  }
  return loaded;
}

void SaveFiles::CreateMissing(const SaveTexts& fresh) {
  std::vector<FileSet::Change> changes;
  for (const SaveFile file : kSaveFiles) {
    if (set.Has(NameOf(file)) || set.Has(NameOf(file, kSpare))) return;
    changes.push_back({NameOf(file), fresh[file]});
  }
  set.Commit(changes);
}

void SaveFiles::Write(const SaveTexts& texts) {
  if (leftAlone) throw FileError("the save folder is left alone in this run, as told at the launch");
  for (; !toSetAside.empty(); toSetAside.pop_back()) set.SetAside(toSetAside.back().first, toSetAside.back().second);

  // After a failure nothing is known about the disk.
  SaveTexts known = std::exchange(onDisk, {});
  std::vector<FileSet::Change> changes;
  for (const SaveFile file : kSaveFiles) {
    const std::string name = NameOf(file), spare = NameOf(file, kSpare);
    const bool isSame = known[file] == texts[file];
    if (!isSame || !set.Has(name)) changes.push_back({name, texts[file], EndingOf(known[file])});
    if (!isSame || !spareIsSame[file] || !set.Has(spare)) changes.push_back({spare, texts[file]});
  }
  changes.empty() ? set.Settle() : set.Commit(changes);
  // Copied into the old strings, whose memory is already there.
  known = texts;
  onDisk = std::move(known);
  spareIsSame.fill(true);
}

}  // namespace game
