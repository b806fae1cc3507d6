/*
 * Reads the JSON of one save file into the account. RecordReader mirrors the printer: ListMembers
 * names each member, and the overload of Read that fits its type fills it from the SavedValue or
 * fails. Rider files then go through ReadRiders, which rejects unknown and repeated riders, joins
 * the copies of each item into one object and fills in what the file does not carry.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "game/player/counting.h"
#include "game/player/save/internal/record_members.h"
#include "game/player/save/save_dates.h"
#include "game/player/save/save_format.h"
#include "game/player/save/saved_value.h"

namespace game {
namespace {

using namespace saved;

// A struct only so that the overloads can call each other in any order.
struct RecordReader {
  template <class Record>
  static void Read(const SavedValue& json, Record& record) {
    ListMembers(record, [&json](std::string_view name, auto&& value, Presence presence = kRequired) {
      if (presence == kNotRead) return;
      // A required member is read even when it is null, which leaves the verdict to its type. A
      // nullable one is looked up the same way, but null leaves the record's value as it was. For
      // the others, a missing member does that too.
      const SavedValue* member = presence == kRequired || presence == kNullable ? &json.Member(name) : json.Find(name);
      if (member && (presence == kRequired || member->kind != SavedValue::kNull)) Read(*member, value);
    });
  }

  static void Read(const SavedValue&, std::nullptr_t) {}
  static void Read(const SavedValue& json, bool& value) { value = json.Bool(); }
  static void Read(const SavedValue& json, int& value) { value = json.Int(); }
  static void Read(const SavedValue& json, std::int64_t& value) { value = json.Long(); }
  static void Read(const SavedValue& json, Named form) { form.value = ValueOf(json, json.text, form.names); }
  static void Read(const SavedValue& json, float& value) { value = json.Float(); }
  static void Read(const SavedValue& json, BareNumber form) { form.number = json.Float(); }
  static void Read(const SavedValue& json, std::string& value) { value = json.Text(); }
  static void Read(const SavedValue& json, DateTime& value) { value = json.Date(); }
  static void Read(const SavedValue& json, ShortDate form) { form.date = json.Date(); }
  // Date() drops the fraction of a second, so it is taken from the same text and added.
  static void Read(const SavedValue& json, ExactDate form) { form.date = json.Date() + ParseDateFraction(json.text); }
  static void Read(const SavedValue& json, Unquoted form) {
    // Quotes and backslashes inside the text go, so that \"ab\" is read as ab.
    form.text = json.Text();
    std::erase_if(form.text, [](char c) { return c == '"' || c == '\\'; });
  }
  static void Read(const SavedValue& json, ELANGUAGE& value) {
    const int language = json.Int();
    // A language out of range becomes NONE instead of failing the whole file.
    value = language > 0 && language <= kLanguageCount ? static_cast<ELANGUAGE>(language) : ELANGUAGE::NONE;
  }
  // Receivers register themselves again after the load.
  static void Read(const SavedValue&, std::vector<std::shared_ptr<IReciver>>&) {}

  template <class Record>
  static void Read(const SavedValue& json, std::shared_ptr<Record>& record) {
    // Each mention in the file makes a new object, so the pointers in lists and tables are never
    // null after reading. An item that several tables list exists several times until
    // ShareOwnedItems.
    record = std::make_shared<Record>();
    Read(json, *record);
  }
  template <class Element>
  static void Read(const SavedValue& json, std::vector<Element>& list) {
    list.clear();
    for (const SavedValue& element : json.Elements()) Read(element, list.emplace_back());
  }
  template <class Value>
  static void Read(const SavedValue& json, OrderedMap<int, Value>& table) {
    ReadTable(json, table, KeyOf);
  }
  template <class Table>
  static void Read(const SavedValue& json, ByName<Table> form) {
    ReadTable(json, form.table, [&form](const SavedValue& entry) { return ValueOf(entry, entry.name, form.names); });
  }
  template <class Table>
  static void Read(const SavedValue& json, FirstFreeKey<Table> form) {
    ReadTable(json, form.table, [&form](const SavedValue& entry) {
      int key = KeyOf(entry);
      while (form.table.contains(key) && key < kMaxCount) ++key;
      return key;
    });
  }

  static void Read(const SavedValue& json, StatTables form) {
    for (const SavedValue& entry : json.children) {
      try {
        // Filled on the side and moved in only when both the items and the name of the stat were
        // read, so a bad entry is dropped whole and the others stay.
        ItemTable items;
        Read(entry, items);
        form.tables[ValueOf(entry, entry.name, kStatNames)] = std::move(items);
      } catch (const SaveFormatError&) {
        // The items are still owned, and the table fills again when one of them is put on.
      }
    }
  }

  static void Read(const SavedValue& json, LedgerAs form) {
    std::set<int> ids;
    for (const SavedValue& entry : json.Members()) {
      const int id = KeyOf(entry);
      // The ledger is only appended to, so repeated keys are caught in a set of their own.
      if (!ids.insert(id).second) entry.Fail("the only entry with its key");
      // A ledger without types counts every entry as 0. Otherwise the type may be a name or a
      // number, but only 0 and 1 pass.
      const int type = form.type.empty() ? 0 : ValueOf(entry, entry.Member(form.type).text, kLogTypeNames);
      if (type != 0 && type != 1) entry.Fail("obtained or used");
      form.ledger.Append(
          {id, entry.Member(form.amount).Int(), static_cast<UseLogType>(type), entry.Member("playTime").Int()});
    }
  }

  static void ReadTable(const SavedValue& json, auto& table, const auto& keyOf) {
    table.clear();
    for (const SavedValue& entry : json.Members()) {
      // The key is settled before table[key] makes the entry. The other way round, every key would
      // look like a repeated one.
      const int key = keyOf(entry);
      if (table.contains(key)) entry.Fail("the only entry with its key");
      Read(entry, table[key]);
    }
  }

  // An entry with an empty name gets the key 0. Any other must be a number, as no names are passed
  // along.
  static int KeyOf(const SavedValue& entry) { return entry.name.empty() ? 0 : ValueOf(entry, entry.name, {}); }

  static int ValueOf(const SavedValue& where, std::string_view text, const EnumNames& names) {
    const auto value = names.ValueOf(text);
    // Fail has to throw, since the next line takes the value for granted.
    if (!value) where.Fail("a known name or a number");
    return *value;
  }
};

// A file spells an item out in every table that lists it. Afterwards they all share one object again.
void ShareOwnedItems(CharacterDB& rider) {
  // Finds the owned object for an item, or null if its uID is unknown or belongs to another
  // itemID. Asking `contains` first matters, because the [] below would add an empty entry.
  const auto ownedAs = [&rider](const OwnedItem& item) -> ItemData* {
    if (!rider.ownedItemsContainer.contains(item->uID)) return nullptr;
    ItemData* owned = rider.ownedItemsContainer[item->uID].get();
    return owned->itemID == item->itemID ? owned : nullptr;
  };
  const auto share = [&](OwnedItem& item) {
    ItemData* owned = ownedAs(item);
    // An item without an owned counterpart keeps its own object.
    if (!owned) return;
    // Where the two copies disagree, one of them missed an upgrade.
    if (std::tie(item->curEnchantVal, item->enchantCount) > std::tie(owned->curEnchantVal, owned->enchantCount)) {
      *owned = *item;
    }
    item = rider.ownedItemsContainer[item->uID];
  };

  for (ItemListTable* lists : {&rider.characterItemDic, &rider.wearEquipmentDic, &rider.bikeEquipmentDic}) {
    for (auto& [itemID, list] : *lists) {
      for (OwnedItem& item : list) {
        // Something worn or on the bike that the owned items lack is added to them, and a later
        // list with the same uID then shares it. An item that only characterItemDic lists is not
        // added.
        const bool isUnlisted = lists != &rider.characterItemDic && !rider.ownedItemsContainer.contains(item->uID);
        isUnlisted ? void(rider.ownedItemsContainer[item->uID] = item) : share(item);
      }
    }
  }
  for (StatItemTable* tables : {&rider.wearEquipItems, &rider.bikeEquipItems}) {
    for (auto& [stat, items] : *tables) {
      for (auto& [uid, item] : items) {
        // Only the pointer changes here. The values of this copy are dropped, even if they are
        // higher.
        if (ownedAs(item)) item = rider.ownedItemsContainer[item->uID];
      }
    }
  }
  // The stock of a material is counted in its own table.
  for (auto& [itemID, material] : rider.materialItemDic) {
    // The other way round from above: the material's object replaces the owned one, so its count
    // is what remains.
    if (ownedAs(material)) rider.ownedItemsContainer[material->uID] = material;
  }
}

// Goes by the bodyID inside each record and ignores the key it stands under. The first bad record
// fails the whole file.
RiderTable ReadRiders(const SavedValue& json) {
  RiderTable riders;
  for (const SavedValue& entry : json.Members()) {
    std::shared_ptr<CharacterDB> rider;
    RecordReader::Read(entry, rider);
    if (std::ranges::count(kRiderIds, rider->bodyID) == 0) entry.Fail("a record of one of the riders");
    if (riders.contains(rider->bodyID)) entry.Fail("the only record of its rider");
    ShareOwnedItems(*rider);
    // The tracker gets its key from the table it was read in.
    for (auto& [key, tracker] : rider->achievementManager.achievements) tracker->key = key;
    for (auto& [index, chapter] : rider->chapterDataContainer.chapters) {
      // Short lists are filled up with default stages, and longer ones keep their length. The loop
      // below then resets the unlock data of all of them, the added ones included.
      if (chapter.stageDataList.size() < kStagesPerChapter) chapter.stageDataList.resize(kStagesPerChapter);
      for (StageData& stage : chapter.stageDataList) stage.unlockData.Set_Clear(0);
    }
    riders[rider->bodyID] = rider;
  }
  return riders;
}

}  // namespace

void ReadSaveJson(SaveFile file, std::string_view text, UserData& account) {
  // Text that does not parse throws here, before the account is touched.
  const SavedValue json = SavedValue::Parse(text);
  if (file == kAccountFile) {
    // Reads straight into the account, so members that the file may leave out keep what they held.
    RecordReader::Read(json, account);
    // Values out of range are pulled to the nearest bound rather than refused: a volume of 1.5
    // becomes 1.
    account.graphicQuality = std::clamp(account.graphicQuality, 0, UserData::kBestQuality);
    account.soundVolume = std::clamp(account.soundVolume, 0.0f, 1.0f);
  } else if (file == kOpenRidersFile) {
    // This file may lack riders. The table is replaced only once all its records were read, so a
    // failure leaves the former one.
    account.openCharacter = ReadRiders(json);
  } else {
    // Kept apart until the check below has passed, so an incomplete file does not replace the
    // riders in the account.
    RiderTable riders = ReadRiders(json);
    // Every save holds all of them: a file without one is not the whole account, whatever else it holds.
    for (const int id : kRiderIds) {
      if (!riders.contains(id)) throw SaveFormatError(fmt::format("the record of rider {} is missing", id));
    }
    account.allCharacter = std::move(riders);
  }
}

}  // namespace game
