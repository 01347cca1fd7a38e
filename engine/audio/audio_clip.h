#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Assets;

/// A sound in memory, decoded once. Its length is known without any sound device.
class AudioClip {
 public:
  /// `samples` are interleaved by channel, in -1..1.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  /// Reads a RIFF WAVE asset ("sounds/win.wav").
  static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& name);
  /// Decodes PCM of 8, 16, 24 or 32 bits, or 32-bit float, in one or two channels. Anything else,
  /// or a file cut short, is an error that names the clip.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);

  const std::string& Name() const { return name_; }
  /// Frames per second.
  int SampleRate() const { return sampleRate_; }
  /// 1 or 2.
  int Channels() const { return channels_; }
  /// One frame holds a sample of every channel.
  std::int64_t FrameCount() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  /// In seconds.
  float Length() const {
    return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_);
  }
  /// Interleaved by channel, in -1..1.
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace Engine
