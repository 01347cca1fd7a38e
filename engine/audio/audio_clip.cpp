/*
 * Decodes the bytes of a RIFF WAVE file into interleaved float samples. Load reads the asset and
 * hands it to FromWav, which walks the chunks, takes the layout from "fmt " and returns a clip
 * from the first "data" chunk after it. Header fields go through a reader that checks bounds and
 * throws with the clip's name. The constructor checks rate and channels itself, so a clip built
 * straight from samples keeps the same rules.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"
#include "engine/data/assets.h"

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

/// Reads little-endian fields from the file, and says which clip is at fault when it ends early.
class WavReader {
 public:
  // Keeps a reference and a view, so the name and the bytes must outlive the reader.
  WavReader(const std::string& name, std::string_view bytes) : name_(name), bytes_(bytes) {}

  std::uint32_t U32(std::size_t at) const { return Unsigned(at, 4); }
  std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Unsigned(at, 2)); }
  std::string_view Tag(std::size_t at) const {
    Need(at, 4);
    return bytes_.substr(at, 4);
  }
  void Need(std::size_t at, std::size_t count) const {
    // Comparing with what is left, rather than adding, keeps a huge count from wrapping round; the
    // first test keeps the subtraction from going below 0.
    if (at > bytes_.size() || bytes_.size() - at < count) Fail("the file ends too soon");
  }
  std::size_t Size() const { return bytes_.size(); }
  // Checks nothing: callers must have called Need for the range.
  const unsigned char* At(std::size_t at) const {
    return reinterpret_cast<const unsigned char*>(bytes_.data()) + at;
  }
  [[noreturn]] void Fail(std::string_view why) const {
    throw Error("the sound \"{}\" cannot be read: {}", name_, why);
  }

 private:
  std::uint32_t Unsigned(std::size_t at, int count) const {
    Need(at, count);
    std::uint32_t value = 0;
    // From the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | At(at)[i];
    return value;
  }

  const std::string& name_;
  std::string_view bytes_;
};

// Integers are divided by half their range, so the lowest gives -1 and the highest falls just
// short of 1. Floats pass unchanged, and FromWav clamps them.
float DecodeSample(const unsigned char* at, int bits, bool isFloat) {
  if (isFloat) {
    float value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  switch (bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1, 192 gives 0.5.
      return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(at[0] | at[1] << 8)) / 32768.0f;
    case 24: {
      // The three bytes go to the top so that their sign lands in bit 31; the shift back extends
      // it. FF FF FF becomes 0xFFFFFF00, then -1.
      const std::int32_t value = static_cast<std::int32_t>(
          static_cast<std::uint32_t>(at[0] << 8 | at[1] << 16 | at[2] << 24));
      return static_cast<float>(value >> 8) / 8388608.0f;
    }
    default: {
      std::int32_t value = 0;
      std::memcpy(&value, at, sizeof value);
      return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw Error("the sound \"{}\" has no sample rate", name_);
  if (channels_ != 1 && channels_ != 2) {
    throw Error("the sound \"{}\" has {} channels; 1 or 2 are played", name_, channels_);
  }
  // Drops an unfinished last frame: 5 stereo samples become 4. The channel check must come first,
  // as 0 channels would divide by zero.
  samples_.resize(samples_.size() - samples_.size() % channels_);
}

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& name) {
  return FromWav(name, assets.ReadFile(name));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
  const WavReader file(name, bytes);
  if (file.Tag(0) != "RIFF" || file.Tag(8) != "WAVE") file.Fail("it is not a RIFF WAVE file");

  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t sampleRate = 0;
  bool hasFormat = false;
  // Chunks are walked in file order; each is padded to an even length.
  for (std::size_t at = 12; at + 8 <= file.Size();) {
    const std::string_view tag = file.Tag(at);
    const std::uint32_t size = file.U32(at + 4);
    const std::size_t body = at + 8;
    if (tag == "fmt ") {
      file.Need(body, 16);
      format = file.U16(body);
      channels = file.U16(body + 2);
      sampleRate = file.U32(body + 4);
      bits = file.U16(body + 14);
      if (format == kFormatExtensible) {
        file.Need(body, 26);
        // An extensible header keeps the real format code at the start of its sub-format field.
        format = file.U16(body + 24);
      }
      hasFormat = true;
    } else if (tag == "data") {
      if (!hasFormat) file.Fail("the samples come before their format");
      const bool isFloat = format == kFormatFloat && bits == 32;
      if (format != kFormatPcm && !isFloat) file.Fail("only PCM and 32-bit float are read");
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        file.Fail("samples must have 8, 16, 24 or 32 bits");
      }
      if (channels != 1 && channels != 2) file.Fail("only mono and stereo are played");
      // Checked before the vector is sized, so a chunk that claims more than the file holds
      // allocates nothing.
      file.Need(body, size);
      const std::size_t step = bits / 8;
      std::vector<float> samples(size / step);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::clamp(DecodeSample(file.At(body + i * step), bits, isFloat), -1.0f, 1.0f);
      }
      return std::make_shared<AudioClip>(std::move(name), static_cast<int>(sampleRate), channels,
                                         std::move(samples));
    }
    // An odd chunk has a padding byte after it: a body at 20 of size 5 leads to 26.
    at = body + size + (size & 1);
  }
  file.Fail("it has no samples");
}

}  // namespace Engine
