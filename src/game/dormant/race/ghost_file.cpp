// The graph is one GhostRecords { int[] keys; object[] values }. Each value is a SaveInfo, whose list is an array of
// SaveObjInfo. The layout is written down once, in Graph, and walked by a Writer or a Reader.
#include "game/dormant/race/ghost_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace game {
namespace {

enum Record : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kObjectArray = 5, kPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kNone = 0, kBoolean = 1, kInt32 = 8, kSingle = 11 };

struct Member {
  std::string_view name;
  PrimitiveType primitive;
  BinaryType type = kPrimitive;
};

constexpr Member kRootMembers[] = {{"keys", kInt32, kPrimitiveArray}, {"values", kNone, kObjectArray}};
constexpr Member kRecordMembers[] = {{"ghostInfoSaveList", kNone, kObjectArray}};
// The order must match the arguments of Values in Walk, because the values follow one another in
// the file without names.
constexpr Member kMarkerMembers[] = {{"posX", kSingle},      {"posY", kSingle},        {"posZ", kSingle},
                                     {"rotateX", kSingle},   {"rotateY", kSingle},     {"rotateZ", kSingle},
                                     {"rotateW", kSingle},   {"inputKeyType", kInt32}, {"bIsJump", kBoolean},
                                     {"bIsCrash", kBoolean}, {"bIsBooster", kBoolean}, {"fBoosterTime", kSingle}};
// Ids are unique in the whole graph. These end at 4, so Walk numbers the remaining objects from 5.
constexpr int kRootId = 1, kLibraryId = 2, kKeysId = 3, kValuesId = 4;

// Thrown only by Reader and caught in ReadGhostRecords, so it does not leave this file.
struct Malformed {};

// Offers the same calls as Reader, so that Graph can work with either. Its checks do nothing,
// since Graph compares each value with the one it has just passed in.
struct Writer {
  void Bits(std::uint32_t& value, int size) {
    // The lowest byte goes first: 300 in four bytes becomes 44, 1, 0, 0.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  }
  void Require(bool) {}
  bool HasRoomFor(std::uint32_t) const { return true; }

  std::string bytes;
};

struct Reader {
  void Bits(std::uint32_t& value, int size) {
    // Comes before the first access, so that a file cut short throws and is not read past its end.
    Require(std::ssize(bytes) >= size);
    value = 0;
    // A plain char may be signed. Without the cast to an unsigned byte, 0x80 would be widened with
    // ones and spoil the higher bytes.
    for (int i = 0; i < size; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    bytes.remove_prefix(size);
  }
  void Require(bool holds) {
    if (!holds) throw Malformed();
  }
  // No element is smaller than its four-byte id or value.
  bool HasRoomFor(std::uint32_t elements) const { return elements <= bytes.size() / 4; }

  std::string_view bytes;
};

template <class Stream>
class Graph {
 public:
  explicit Graph(Stream& stream) : stream(stream) {}

  // When writing, both vectors are the input and keep their contents. When reading, they start out
  // empty and are filled on the way, so the loops below may use a size only after Array has set
  // it.
  void Walk(std::vector<int>& keys, std::vector<SaveInfo>& values) {
    Fixed(kHeader, {kRootId, -1, 1, 0});
    Fixed(kBinaryLibrary, {kLibraryId});
    Text("Cragfall");
    int rootClass = 0, recordClass = 0, markerClass = 0;
    Object(kRootId, "GhostRecords", kRootMembers, rootClass);
    Fixed(kMemberReference, {kKeysId});
    Fixed(kMemberReference, {kValuesId});

    Array(kArraySinglePrimitive, kKeysId, keys);
    // The element type stands behind the length in this kind of array, so it cannot be part of
    // Array.
    Fixed(kInt32);
    for (int& key : keys) Value(key);

    Array(kArraySingleObject, kValuesId, values);
    int nextId = kValuesId + 1;
    std::vector<int> listIds;
    // The SaveInfo objects all come before the first list and refer to theirs by id. With two
    // records they get 5 and 7, their lists 6 and 8, and the markers count on from 9. Changing the
    // order of the nextId++ calls changes the file format.
    while (listIds.size() < values.size()) {
      Object(nextId++, "SaveInfo", kRecordMembers, recordClass);
      Fixed(kMemberReference, {listIds.emplace_back(nextId++)});
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      Array(kArraySingleObject, listIds[i], values[i].ghostInfoSaveList);
      for (SaveObjInfo& marker : values[i].ghostInfoSaveList) {
        Object(nextId++, "SaveObjInfo", kMarkerMembers, markerClass);
        Values(marker.posX, marker.posY, marker.posZ, marker.rotateX, marker.rotateY, marker.rotateZ, marker.rotateW,
               marker.inputKeyType, marker.bIsJump, marker.bIsCrash, marker.bIsBooster, marker.fBoosterTime);
      }
    }
    Fixed(kMessageEnd);
  }

 private:
  // Takes a copy that the stream either writes out or overwrites with what it reads. The caller
  // stores or compares the result, which makes one walk serve both directions.
  std::uint32_t Bits(std::uint32_t value, int size) {
    stream.Bits(value, size);
    return value;
  }
  void Value(int& value) { value = static_cast<int>(Bits(value, 4)); }
  void Value(bool& value) { value = Bits(value, 1) != 0; }
  void Value(float& value) {
    // Moves the bits and not the number, so a float comes back exactly as it was written.
    value = std::bit_cast<float>(Bits(std::bit_cast<std::uint32_t>(value), 4));
    // Refuses NaN and infinity when reading.
    stream.Require(std::isfinite(value));
  }
  // A fold over the comma runs from left to right, which keeps the fields in the order of the
  // arguments.
  void Values(auto&... values) { (Value(values), ...); }

  // A byte, and numbers, that can have only these values.
  void Fixed(std::uint8_t byte, std::initializer_list<int> numbers = {}) {
    stream.Require(Bits(byte, 1) == byte);
    for (const int number : numbers) FixedNumber(number);
  }
  void FixedNumber(int number) { stream.Require(static_cast<int>(Bits(number, 4)) == number); }
  // Shorter than 128 bytes, so that its length takes one.
  void Text(std::string_view text) {
    Fixed(static_cast<std::uint8_t>(text.size()));
    for (const char letter : text) Fixed(letter);
  }

  void Array(Record kind, int id, auto& elements) {
    Fixed(kind, {id});
    const std::uint32_t count = Bits(static_cast<std::uint32_t>(elements.size()), 4);
    // Must come before the resize, or a false count could demand a huge allocation. With 100 bytes
    // left, at most 25 elements pass.
    stream.Require(stream.HasRoomFor(count));
    elements.resize(count);
  }

  // The first object of a class describes it, and the later ones point to that one.
  void Object(int id, std::string_view className, std::span<const Member> members, int& describedBy) {
    // describedBy is 0 until the class has appeared, and then holds the id of its first object. If
    // the first marker is 9, it carries the member names, and marker 10 writes just 10 and 9.
    if (describedBy != 0) return Fixed(kClassWithId, {id, describedBy});
    describedBy = id;
    Fixed(kClassWithMembersAndTypes, {id});
    Text(className);
    FixedNumber(static_cast<int>(members.size()));
    for (const Member& member : members) Text(member.name);
    for (const Member& member : members) Fixed(member.type);
    for (const Member& member : members) {
      // Only members with a primitive type have this byte: of the root's two, keys writes one and
      // values does not.
      if (member.primitive != kNone) Fixed(member.primitive);
    }
    FixedNumber(kLibraryId);
  }

  Stream& stream;
};

}  // namespace

// Takes the records by value, so that the lists can be moved out without touching the caller's.
// The map yields the keys in ascending order, and keys[i] belongs to values[i].
std::string WriteGhostRecords(GhostRecords records) {
  std::vector<int> keys;
  std::vector<SaveInfo> values;
  for (auto& [key, record] : records) {
    keys.push_back(key);
    values.push_back(std::move(record));
  }
  Writer writer;
  Graph(writer).Walk(keys, values);
  return std::move(writer.bytes);
}

std::optional<GhostRecords> ReadGhostRecords(std::string_view bytes) {
  std::vector<int> keys;
  std::vector<SaveInfo> values;
  Reader reader{bytes};
  try {
    Graph(reader).Walk(keys, values);
  } catch (const Malformed&) {
    return std::nullopt;
  }
  // Refuses bytes after the end mark as well as unequal counts; the loop below relies on a value
  // for each key.
  if (!reader.bytes.empty() || keys.size() != values.size()) return std::nullopt;
  GhostRecords records;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // emplace reports false for a key that is already there, so a file with a duplicate key is
    // refused as a whole.
    if (!records.emplace(keys[i], std::move(values[i])).second) return std::nullopt;
  }
  return records;
}

}  // namespace game
