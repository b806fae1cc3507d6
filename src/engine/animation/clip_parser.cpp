/*
 * Turns the text of clip files into clips in two stages. First every file is cut into named
 * blocks, then each block is read when something first asks for it, so a pose or clip may be used
 * before the place where it is defined. Finished poses and clips are cached, and a block that is
 * asked for again before it is finished is reported as using itself. A clip's lines become keys
 * that each hold a whole pose, grouped in layers, and AddTimeline turns each layer into curves.
 */
#include <optional>
#include <utility>

#include "engine/animation/clip.h"
#include "engine/animation/internal/timeline.h"
#include "engine/core/data_file.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Times closer than this count as the same key, which absorbs rounding in sums of relative times.
constexpr float kSameTime = 1e-4f;
constexpr int kMaxRepeats = 200;

// A `pose` or `clip` line, with its name already taken, and the lines below it.
struct Block {
  std::string file;
  std::vector<DataLine> lines;
  // Set when reading starts and never cleared. The caches are asked first, so finding it set means
  // that the block is still being read further up the call chain.
  bool beingRead = false;
};

// One thing that a line says about one bone.
struct Setting {
  // Set stores a value, Weigh changes only the weight of the reaches that the bone already has,
  // and Free removes them.
  enum class Effect { Set, Weigh, Free } effect = Effect::Set;
  Channel channel;
  Vec4 value{0};

  Setting OtherSide() const { return {effect, Mirrored(channel), Mirrored(channel.kind, value)}; }

  void ApplyTo(KeyedPose& pose) const {
    const auto isOwnReach = [this](const auto& entry) {
      return entry.first.bone == channel.bone && entry.first.IsReach();
    };
    if (effect == Effect::Weigh) {
      for (auto& entry : pose) {
        if (isOwnReach(entry)) entry.second.w = value.w;
      }
      return;
    }
    // A bone has at most one reach in a pose, so a new one pushes out the old even if its target
    // or kind differs.
    if (channel.IsReach()) std::erase_if(pose, isOwnReach);
    if (effect == Effect::Set) pose[channel] = value;
  }
};

// One to three numbers; those left out are zero.
Vec3 ReadNumbers(DataLine& line) {
  Vec3 numbers(line.Number(), 0, 0);
  for (int i = 1; i < 3 && line.NextIsNumber(); ++i) numbers[i] = line.Number();
  return numbers;
}

Setting ReadProperty(DataLine& line, const std::string& bone, std::string_view property) {
  const auto set = [&bone](ChannelKind kind, Vec3 value, std::string target = {}) {
    // Only reaches have a target, and they start at full weight. For the other kinds w has no
    // meaning and stays zero.
    const float weight = target.empty() ? 0 : 1;
    return Setting{Setting::Effect::Set, {bone, kind, std::move(target)}, Vec4(value, weight)};
  };
  if (property.empty()) return set(ChannelKind::Rotation, ReadNumbers(line));
  if (property == "pos") return set(ChannelKind::Position, ReadNumbers(line));
  if (property == "swivel") return set(ChannelKind::Swivel, {line.Number(), 0, 0});
  if (property == "at") return set(ChannelKind::ReachTo, line.Vector(), std::string(kSelfBone));
  if (property == "scale") {
    const float first = line.Number();
    // The braces matter: they read the numbers from left to right, which parentheses would not
    // promise. A lone 1.5 is stored as 0.5 on all three axes.
    return set(ChannelKind::Scale,
               (line.NextIsNumber() ? Vec3{first, line.Number(), line.Number()} : Vec3(first)) - 1.0f);
  }
  if (property == "to" || property == "on") {
    // A number in place of a name means a point in the space of the animator's own node. A named
    // target without a point is reached at its origin.
    std::string target = line.NextIsNumber() ? std::string(kSelfBone) : line.Word();
    // The star stands for the right side here. When the bone has a star too, the mirrored setting
    // turns the target to the left along with it.
    if (target.ends_with('*')) target.back() = 'R';
    const Vec3 point = line.NextIsNumber() ? line.Vector() : Vec3(0);
    return set(property == "to" ? ChannelKind::ReachTo : ChannelKind::ReachOn, point, std::move(target));
  }
  // Weigh and Free look only at the bone, but the kind must be a reach, or ApplyTo would not erase
  // anything for Free.
  const Channel anyReach{bone, ChannelKind::ReachTo, {}};
  if (property == "reach") return {Setting::Effect::Weigh, anyReach, Vec4(0, 0, 0, Clamp01(line.Number()))};
  if (property == "free") return {Setting::Effect::Free, anyReach};
  line.Fail(fmt::format("unknown property \"{}\"", property));
}

class ClipParser {
 public:
  explicit ClipParser(const std::vector<ClipFile>& files) {
    for (const ClipFile& file : files) SplitIntoBlocks(file);
  }

  std::map<std::string, Clip, std::less<>> ReadAll() {
    // Poses that no clip uses are read as well, so that their mistakes are reported too.
    for (auto& [name, block] : poseBlocks) ReadPose(block);
    for (auto& [name, block] : clipBlocks) ClipNamed(name, block.lines[0]);
    return std::move(clips);
  }

 private:
  // The keyword and name are taken off a header, but the rest of it stays as the first line of its
  // block. So lines[0] exists for every block and is the place that errors point to.
  void SplitIntoBlocks(const ClipFile& file) {
    Block* block = nullptr;
    for (DataLine& line : ParseDataLines(file.name, file.text)) {
      if (line.Accept("pose")) {
        const std::string name = line.Word();
        // Different files may each have a pose of the same name, but one file may not have two.
        // Clip names, in contrast, are unique across all files.
        if (const Block* other = FindPose(name, file.name); other && other->file == file.name) {
          line.Fail(fmt::format("the pose \"{}\" exists already", name));
        }
        block = &poseBlocks.emplace(name, Block{file.name, {}})->second;
      } else if (line.Accept("clip")) {
        const auto [entry, isNew] = clipBlocks.emplace(line.Word(), Block{file.name, {}});
        if (!isNew) line.Fail(fmt::format("the clip \"{}\" exists already in {}", entry->first, entry->second.file));
        block = &entry->second;
      }
      if (!block) line.Fail("expected \"clip\" or \"pose\"");
      block->lines.push_back(std::move(line));
    }
  }

  // A file's own pose comes before another file's of the same name.
  Block* FindPose(const std::string& name, const std::string& file) {
    const auto [first, end] = poseBlocks.equal_range(name);
    const auto own = std::find_if(first, end, [&file](const auto& entry) { return entry.second.file == file; });
    return own != end ? &own->second : first != end ? &first->second : nullptr;
  }

  const std::vector<Setting>& ReadPose(Block& block) {
    // Reading uses up the words of the lines, so a block can be read only once and later uses take
    // the stored settings. The map keeps the returned reference valid while nested poses are
    // added.
    if (poses.contains(&block)) return poses[&block];
    if (std::exchange(block.beingRead, true)) block.lines[0].Fail("the pose uses itself");
    std::vector<Setting> settings;
    for (DataLine& line : block.lines) {
      while (!line.AtEnd()) ReadSettings(line, block.file, settings);
    }
    return poses[&block] = std::move(settings);
  }

  // Takes a use of a pose, or a bone with its numbers.
  void ReadSettings(DataLine& line, const std::string& file, std::vector<Setting>& settings) {
    if (line.NextIsNumber()) line.Fail(fmt::format("the number {} belongs to nothing", line.Peek()));
    const std::string word = line.Word();
    if (word.starts_with('@') || word.starts_with('~')) {
      Block* pose = FindPose(word.substr(1), file);
      if (!pose) line.Fail(fmt::format("unknown pose \"{}\"", word.substr(1)));
      // The file's own pose always wins. Without one, the name must be unique among the other
      // files, or the choice would depend on the order in which they were read.
      if (pose->file != file && poseBlocks.count(word.substr(1)) > 1) {
        line.Fail(fmt::format("several other files have a pose \"{}\"", word.substr(1)));
      }
      // Uses inside the pose are looked up from the pose's own file, not from the file that asks.
      // With a tilde each setting changes sides.
      for (const Setting& setting : ReadPose(*pose)) settings.push_back(word[0] == '~' ? setting.OtherSide() : setting);
      return;
    }
    const std::size_t dot = word.find('.');
    std::string bone = word.substr(0, dot);
    if (bone.empty()) line.Fail("a bone needs a name");
    const bool bothSides = bone.ends_with('*');
    // A starred bone is read once for the right side and then added again mirrored, so "Arm* 10 20
    // 30" gives ArmR 10 20 30 and ArmL 10 -20 -30.
    if (bothSides) bone.back() = 'R';
    settings.push_back(ReadProperty(line, bone, dot == std::string::npos ? "" : word.substr(dot + 1)));
    if (bothSides) settings.push_back(settings.back().OtherSide());
  }

  // The asker is the line that wants the clip, so an unknown name or a circle is reported where it
  // was used.
  const Clip& ClipNamed(const std::string& name, const DataLine& asker) {
    if (clips.contains(name)) return clips[name];
    const auto found = clipBlocks.find(name);
    if (found == clipBlocks.end()) asker.Fail(fmt::format("unknown clip \"{}\"", name));
    if (std::exchange(found->second.beingRead, true)) asker.Fail("the clip uses itself");
    Clip clip = ReadClip(found->second);
    clip.name = name;
    return clips[name] = std::move(clip);
  }

  Clip ReadClip(Block& block) {
    DataLine& header = block.lines[0];
    Clip clip;
    std::optional<float> length;
    // The clip starts as a copy with the other's curves, events, looping and length. Keys below
    // the header then replace the channels that they name and leave the rest, and none may lie
    // past the copied length.
    if (const bool mirrored = header.Accept("mirror"); mirrored || header.Accept("like")) {
      clip = ClipNamed(header.Word(), header);
      if (mirrored) clip = Mirrored(std::move(clip));
      length = clip.length;
    } else {
      if (header.NextIsNumber()) length = header.Number();
      if (length && *length <= 0) header.Fail("the length must be above zero");
      clip.loops = header.Accept("loop");
    }
    header.ExpectEnd();

    // Each layer has its own keys and times, so parts of the body can move to different rhythms.
    // Where two layers set the same channel, the later one wins.
    std::vector<std::vector<PoseKey>> layers(1);
    float end = 0;
    for (std::size_t i = 1; i < block.lines.size(); ++i) {
      DataLine& line = block.lines[i];
      if (line.Accept("layer")) {
        layers.emplace_back();
        line.ExpectEnd();
        continue;
      }
      std::vector<PoseKey>& keys = layers.back();
      line.Accept("repeat") ? ReadRepeat(line, keys) : ReadKey(line, block.file, keys);
      // Snaps a key that misses the end by rounding. Otherwise it could fail the check below, or
      // leave a tiny gap that a loop would close with an extra key.
      if (length && std::abs(keys.back().time - *length) < kSameTime) keys.back().time = *length;
      end = std::max(end, keys.back().time);
      if (length && end > *length) line.Fail(fmt::format("the key at {} lies past the clip's end", end));
    }
    // Without a stated length the latest key of all layers sets it. A clip with no key after zero
    // lasts one second, so the length is never zero.
    clip.length = length.value_or(end > 0 ? end : 1);
    for (auto& keys : layers) AddTimeline(clip, std::move(keys));
    return clip;
  }

  // "repeat N K": the last K keys, N more times.
  static void ReadRepeat(DataLine& line, std::vector<PoseKey>& keys) {
    const int times = line.Integer(), count = line.AtEnd() ? 2 : line.Integer();
    line.ExpectEnd();
    if (times < 1 || times > kMaxRepeats) line.Fail("the number of repeats is out of range");
    // One key must come before the repeated ones, because the period is measured from it.
    if (count < 1 || count >= std::ssize(keys)) line.Fail("too few keys to repeat");
    const float period = keys.back().time - keys[keys.size() - 1 - count].time;
    for (int i = 0; i < times * count; ++i) {
      // The list grows with each copy, so this index moves along and later rounds copy earlier
      // copies. Keys at 0, 1 and 1.5 with "repeat 1 2" have a period of 1.5 and gain keys at 2.5
      // and 3.
      PoseKey again = keys[keys.size() - count];
      again.time += period;
      keys.push_back(std::move(again));
    }
  }

  // A line that starts with a time opens a key; any other goes on with the last one.
  void ReadKey(DataLine& line, const std::string& file, std::vector<PoseKey>& keys) {
    const bool relative = line.Peek().starts_with('+');
    if (relative || line.NextIsNumber()) {
      // Cuts off the plus sign if there is one. A relative time counts from the previous key of
      // the layer, or from zero for the first key.
      const auto number = ParseNumber(line.Word().substr(relative));
      if (!number || *number < 0 || *number > 1e6) line.Fail("expected a time in seconds");
      const float time = static_cast<float>(*number) + (relative && !keys.empty() ? keys.back().time : 0);
      if (!keys.empty() && time < keys.back().time + kSameTime) line.Fail("the times of keys must rise");
      // A new key starts with the whole pose of the one before, so a line names only what changes.
      // Ease and events are not carried over.
      keys.push_back({time, KeyEase::Smooth, keys.empty() ? KeyedPose() : keys.back().pose, {}});
    }
    if (keys.empty()) line.Fail("expected a time in seconds");
    PoseKey& key = keys.back();
    // Words take effect from left to right, so "rest" or an earlier key's pose wipes out what
    // stands before it on the line, and settings after it build on the result.
    while (!line.AtEnd()) {
      const std::string_view word = line.Peek();
      if (line.Accept("linear")) {
        key.ease = KeyEase::Linear;
      } else if (line.Accept("step")) {
        key.ease = KeyEase::Step;
      } else if (line.Accept("rest")) {
        key.pose.clear();
      } else if (word.starts_with('!')) {
        key.events.push_back(line.Word().substr(1));
      } else if ((word.starts_with('@') || word.starts_with('~')) && ParseNumber(word.substr(1))) {
        key.pose = ReadEarlierKey(line, keys);
      } else {
        std::vector<Setting> settings;
        ReadSettings(line, file, settings);
        for (const Setting& setting : settings) setting.ApplyTo(key.pose);
      }
    }
  }

  static KeyedPose ReadEarlierKey(DataLine& line, const std::vector<PoseKey>& keys) {
    const std::string word = line.Word();
    // The caller has already checked that this parses.
    const double time = *ParseNumber(word.substr(1));
    for (const PoseKey& key : keys) {
      if (std::abs(key.time - time) < kSameTime) return word[0] == '~' ? Mirrored(key.pose) : key.pose;
    }
    line.Fail(fmt::format("there is no key at {}", time));
  }

  std::multimap<std::string, Block> poseBlocks;
  std::map<std::string, Block> clipBlocks;
  std::map<const Block*, std::vector<Setting>> poses;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace

std::map<std::string, Clip, std::less<>> ParseClips(const std::vector<ClipFile>& files) {
  return ClipParser(files).ReadAll();
}

}  // namespace engine
