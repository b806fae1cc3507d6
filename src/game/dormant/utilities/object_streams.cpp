/*
 * Converts JSON values to MessagePack and back. Reading goes over the bytes twice: ShapeCheck
 * first walks them without building a value, and from_msgpack runs only if that walk succeeds.
 */
#include <nlohmann/json.hpp>

#include "game/dormant/utilities/spare_ciphers.h"

namespace game::EncryptDecrypt::OtherENDE {
namespace {

using nlohmann::json;

// A first pass that builds nothing: the reader recurses, and would follow crafted data off the end of the stack.
struct ShapeCheck : json::json_sax_t {
  static constexpr int kMaxDepth = 64;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(std::int64_t) override { return true; }
  bool number_unsigned(std::uint64_t) override { return true; }
  bool number_float(double, const std::string&) override { return true; }
  bool string(std::string&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(std::string&) override { return true; }
  // Lists and objects share one counter, which the end callbacks lower again. Level 64 is
  // accepted; level 65 returns false, which stops the parser before it recurses further.
  bool start_object(std::size_t) override { return ++depth <= kMaxDepth; }
  bool start_array(std::size_t) override { return ++depth <= kMaxDepth; }
  bool end_object() override { return --depth >= 0; }
  bool end_array() override { return --depth >= 0; }
  // Returning false makes sax_parse report failure, so malformed bytes end in the same CipherError
  // as excessive depth.
  bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

  int depth = 0;
};

}  // namespace

std::string SerializeToStream(const json& object) {
  std::string bytes;
  json::to_msgpack(object, bytes);
  return bytes;
}

json DeserializeFromStream(std::string_view bytes) {
  ShapeCheck check;
  // Bytes left over after the first complete value also fail here, since sax_parse is strict by
  // default.
  if (!json::sax_parse(bytes, &check, json::input_format_t::msgpack)) throw CipherError("not a serialised object");
  return json::from_msgpack(bytes);
}

}  // namespace game::EncryptDecrypt::OtherENDE
