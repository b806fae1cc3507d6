/*
 * Prints the account or one of the two rider files as compact JSON. RecordPrinter walks a record
 * through ListMembers, which calls it back with each member's name and value; the overload of
 * Print that fits the value then writes it or descends further. SavePrinter keeps each rider's
 * finished text for the next file, so the account must not change between the files of one save.
 */
#include "game/player/save/internal/record_members.h"
#include "game/player/save/json_printer.h"
#include "game/player/save/save_dates.h"
#include "game/player/save/save_format.h"

namespace game {
namespace {

using namespace saved;

class RecordPrinter {
 public:
  template <class Record>
  void Print(const Record& record) {
    json.Open('{');
    // The member lists serve the reader too, and so take a record they may change. This walk changes nothing.
    ListMembers(const_cast<Record&>(record), *this);
    json.Close('}');
  }
  template <class Value>
  void operator()(std::string_view name, const Value& value, Presence presence = kRequired) {
    // Leaves out the name as well as the value.
    if (presence == kUnset) return;
    json.Name(name);
    Print(value);
  }

  void Print(std::nullptr_t) { json.Word("null"); }
  void Print(bool value) { json.Word(value ? "true" : "false"); }
  void Print(int value) { json.Integer(value); }
  void Print(std::int64_t value) { json.Integer(value); }
  void Print(ELANGUAGE value) { json.Integer(static_cast<int>(value)); }
  // Written as a number, though the reader takes a name too.
  void Print(Named value) { json.Integer(value.value); }
  void Print(float value) { json.Number(value); }
  void Print(BareNumber value) { json.Number(value.number, false); }
  void Print(const std::string& value) { json.Text(value); }
  void Print(DateTime value) { json.Text(DateToIso(value)); }
  void Print(ShortDate value) { json.Text(DateToStr(value.date)); }
  // Looks like any other date in the file. The difference lies in reading, where the fraction is
  // added back.
  void Print(ExactDate value) { Print(value.date); }
  void Print(Unquoted value) { Print(value.text); }
  void Print(StatTables value) { Print(ByName{value.tables, kStatNames}); }

  template <class Record>
  void Print(const std::shared_ptr<Record>& record) {
    record ? Print(*record) : Print(nullptr);
  }
  // The casts pass on the derived type, for which the record template is the better match, so this
  // overload does not call itself. A receiver of another kind prints nothing, not even a comma.
  void Print(const IReciver& receiver) {
    if (const auto* tracker = dynamic_cast<const DBAchievementInfo*>(&receiver)) return Print(*tracker);
    if (const auto* quest = dynamic_cast<const DailyQuestGoal*>(&receiver)) return Print(*quest);
    if (const auto* guide = dynamic_cast<const GuideQuestGoal*>(&receiver)) return Print(*guide);
  }

  template <class Element>
  void Print(const std::vector<Element>& list) {
    json.Open('[');
    for (const Element& element : list) Print(element);
    json.Close(']');
  }
  template <class Value>
  void Print(const OrderedMap<int, Value>& table) {
    json.Open('{');
    for (const auto& [key, value] : table) {
      json.Name(key);
      Print(value);
    }
    json.Close('}');
  }
  template <class Table>
  void Print(FirstFreeKey<Table> form) {
    Print(form.table);
  }
  template <class Table>
  void Print(ByName<Table> form) {
    json.Open('{');
    for (const auto& [key, value] : form.table) (*this)(form.names.NameOf(key), value);
    json.Close('}');
  }

  // An entry with the id 7 becomes "7":{...} and repeats the 7 inside, under the name in
  // `form.id`. The reader goes by the outer key. A ledger whose `form.type` is empty writes no
  // type.
  void Print(LedgerAs form) {
    json.Open('{');
    for (const LedgerEntry& entry : form.ledger.Entries()) {
      json.Name(entry.id);
      json.Open('{');
      (*this)(form.id, entry.id);
      (*this)(form.amount, entry.amount);
      if (!form.type.empty()) (*this)(form.type, static_cast<int>(entry.type));
      (*this)("playTime", entry.playTime);
      json.Close('}');
    }
    json.Close('}');
  }

  JsonPrinter json;
};

}  // namespace

// Its printer lives for this one file, so no rider's text is carried over to another call.
std::string PrintSaveJson(SaveFile file, const UserData& account) { return SavePrinter(account).Print(file); }

std::string SavePrinter::Print(SaveFile file) {
  RecordPrinter printer;
  if (file == kAccountFile) {
    printer.Print(account);
    return printer.json.Take();
  }
  printer.json.Open('{');
  for (const auto& [id, rider] : file == kOpenRidersFile ? account.openCharacter : account.allCharacter) {
    printer.json.Name(id);
    // Keyed by the record's address: a rider found in both tables is the same object there and is
    // printed once, while an equal copy would be printed again.
    auto [printed, isNew] = riders.try_emplace(rider.get());
    if (isNew) {
      // A printer of its own, so that the rider's text can be kept apart from the file around it.
      // Take removes the final comma, and Printed puts one back.
      RecordPrinter record;
      record.Print(rider);
      printed->second = record.json.Take();
    }
    printer.json.Printed(printed->second);
  }
  printer.json.Close('}');
  return printer.json.Take();
}

}  // namespace game
