#include "game/player/save/save_cipher.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <locale>

namespace game {
namespace {

static_assert(std::endian::native == std::endian::little, "UTF-16 units are stored as they lie in memory");

constexpr int kBaseHashCount = 99;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A whole number of cipher blocks and of Base64 groups.
constexpr std::size_t kUnitsPerPiece = 24 * 512;
constexpr std::size_t kTextPerPiece = kUnitsPerPiece * 2 / 3 * 4;
// The last Base64 group that holds all of a piece's last cipher block, and the bytes before that block within it.
constexpr std::size_t kLastBlockText = 24, kBeforeLastBlock = 2;

using Utf16Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

bool IsAscii(std::string_view text) {
  char allBits = 0;
  for (const char c : text) allBits |= c;
  return !(allBits & 0x80);
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units(text.size(), u'\0');
  const auto* from = reinterpret_cast<const char8_t*>(text.data());
  char16_t* to = units.data();
  std::mbstate_t state{};
  const auto& codec = std::use_facet<Utf16Codec>(std::locale::classic());
  if (codec.in(state, from, from + text.size(), from, to, to + units.size(), to) != Utf16Codec::ok) {
    throw CipherError("not UTF-8");
  }
  units.resize(to - units.data());
  return units;
}

std::string FromUtf16(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * 2);
  std::string text(units.size() * 3, '\0');
  const char16_t* from = units.data();
  const char16_t* const end = from + units.size();
  auto* const start = reinterpret_cast<char8_t*>(text.data());
  char8_t* to = start;
  std::mbstate_t state{};
  std::use_facet<Utf16Codec>(std::locale::classic()).out(state, from, end, from, to, to + text.size(), to);
  if (bytes.size() % 2 != 0 || from != end) throw CipherError("not UTF-16");
  text.resize(to - start);
  return text;
}

// PBKDF1, stretched by numbered blocks. The IV reuses eight bytes of the key; existing files depend on that.
BlockCipher Derive(std::string_view keyText) {
  std::string base = std::string(keyText) + std::to_string(ToUtf16(keyText).size());
  for (int i = 0; i < kBaseHashCount; ++i) base = Sha1(base);
  const std::string first = Sha1(base), second = Sha1("1" + base), third = Sha1("2" + base);
  return {BlockCipher::kAes256, first + second.substr(0, 12), first.substr(8, 8) + third.substr(0, 8)};
}

}  // namespace

SaveCipher::SaveCipher(std::string_view keyText) : cipher(Derive(keyText)) {}

std::string SaveCipher::Encrypt(std::string_view plain) const { return Encrypt(plain, {}); }

// A long save goes through all three steps a piece at a time, which keeps them within the processor's cache. Each
// piece is chained to the one before, so the whole pieces of a beginning that another text shares come out as they
// did there.
std::string SaveCipher::Encrypt(std::string_view plain, std::initializer_list<Encrypted> earlier) const {
  // Nearly every save is all ASCII, which needs no codec.
  const bool isAscii = IsAscii(plain);
  const std::u16string converted = isAscii ? std::u16string() : ToUtf16(plain);
  const std::size_t unitCount = isAscii ? plain.size() : converted.size();

  // In ASCII, a character is a unit, and so is each of another text's that begins alike.
  std::size_t piecesAlike = 0;
  std::string_view alikeText;
  for (const Encrypted& other : earlier) {
    const std::size_t most =
        std::min(std::min(plain.size(), other.plain.size()) / kUnitsPerPiece, other.text.size() / kTextPerPiece);
    std::size_t pieces = 0;
    const auto pieceOf = [&pieces](std::string_view text) {
      return text.substr(pieces * kUnitsPerPiece, kUnitsPerPiece);
    };
    while (isAscii && pieces < most && pieceOf(plain) == pieceOf(other.plain)) ++pieces;
    if (pieces > piecesAlike) piecesAlike = pieces, alikeText = other.text;
  }

  std::string text;
  text.reserve(unitCount * 8 / 3 + 32);
  BlockCipher chained = cipher;
  if (piecesAlike > 0) {
    const std::size_t end = piecesAlike * kTextPerPiece;
    text.assign(alikeText.substr(0, end));
    chained.iv = FromBase64(alikeText.substr(end - kLastBlockText, kLastBlockText)).substr(kBeforeLastBlock);
  }
  std::u16string piece;
  for (std::size_t at = piecesAlike * kUnitsPerPiece; at <= unitCount; at += kUnitsPerPiece) {
    const std::size_t count = std::min(kUnitsPerPiece, unitCount - at);
    piece.resize(count);
    isAscii ? std::copy_n(&plain.data()[at], count, piece.data()) : std::copy_n(&converted[at], count, piece.data());
    chained.padding = count < kUnitsPerPiece ? BlockCipher::kPkcs7 : BlockCipher::kNoPadding;
    const std::string secret = chained.Encrypt({reinterpret_cast<const char*>(piece.data()), count * 2});
    chained.iv = secret.substr(secret.size() - chained.iv.size());
    AppendBase64(secret, text);
  }
  return text;
}

std::string SaveCipher::Decrypt(std::string_view fileText) const {
  if (fileText.starts_with(kByteOrderMark)) fileText.remove_prefix(kByteOrderMark.size());
  return FromUtf16(cipher.Decrypt(FromBase64(fileText)));
}

}  // namespace game
