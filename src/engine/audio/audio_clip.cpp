/*
 * Turns clips into WAV bytes and back, and keeps the loaded ones by name for the run. DecodeWav
 * does not parse: it builds the header that EncodeWav would have written and compares all of it.
 * Loaded clips play straight from the mapped file, which their storage keeps in place.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV headers and samples are used as they lie in memory");

struct WavHeader {
  WavHeader(int channelCount, std::size_t bytes)
      : riffSize(36 + bytes),
        channels(channelCount),
        bytesPerSecond(kSampleRate * channelCount * 2),
        bytesPerFrame(channelCount * 2),
        dataSize(bytes) {}

  char riff[4] = {'R', 'I', 'F', 'F'};
  // Counts what follows this field: the 44 bytes of the header less the first 8, plus the samples.
  std::uint32_t riffSize;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels;
  std::uint32_t sampleRate = kSampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataSize;
};
// Padding between the fields would break both the writing and the comparing of the header as one
// block.
static_assert(sizeof(WavHeader) == 44);

struct LoadedClips {
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> byName;
};

}  // namespace

AudioClip MakeAudioClip(int channels, std::vector<std::int16_t> samples) {
  // The samples move to their final place before the span is taken, and copies of the clip share
  // them.
  const auto storage = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
  return {channels, *storage, storage};
}

std::string EncodeWav(const AudioClip& clip) {
  const WavHeader header(clip.channels, clip.samples.size() * 2);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(clip.samples.data()), header.dataSize);
}

std::optional<AudioClip> DecodeWav(std::string_view bytes) {
  if (bytes.size() <= sizeof(WavHeader)) return std::nullopt;
  const std::string_view data = bytes.substr(sizeof(WavHeader));
  // The channel count is found by trying both. The data must also hold whole frames: 6 bytes make
  // three mono frames but no whole number of stereo ones.
  for (const int channels : {1, 2}) {
    const WavHeader expected(channels, data.size());
    if (std::memcmp(&expected, bytes.data(), sizeof expected) != 0 || data.size() % (2 * channels) != 0) continue;
    return AudioClip{channels, {reinterpret_cast<const std::int16_t*>(data.data()), data.size() / 2}};
  }
  return std::nullopt;
}

std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name) {
  auto& loaded = RunWide<LoadedClips>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const auto bytes = MapFile(BakedPath(fmt::format("sounds/{}.wav", name)));
  auto clip = bytes ? DecodeWav(*bytes) : std::nullopt;
  // DecodeWav leaves the storage empty; without this the file would be unmapped on return, under
  // the samples.
  if (clip) clip->storage = bytes;
  if (!clip) LogError("missing sound \"{}\"", name);
  // A failure is remembered as null, so a missing sound is looked for and logged just once.
  return loaded[std::string(name)] = clip ? std::make_shared<const AudioClip>(std::move(*clip)) : nullptr;
}

void DropIdleMusic() {
  constexpr double kShortestMusic = 15;
  // The lambda names the map's exact element type. With a key that is not const, each entry would
  // be converted to a temporary copy, and the use count would never be 1.
  std::erase_if(RunWide<LoadedClips>().byName,
                [](const std::pair<const std::string, std::shared_ptr<const AudioClip>>& entry) {
                  // A count of 1 means that only the map holds the clip. Null entries count 0, so
                  // they drop out before Duration is asked.
                  return entry.second.use_count() == 1 && entry.second->Duration() > kShortestMusic;
                });
}

}  // namespace engine
