#pragma once

#include "engine/base/math.h"

namespace Backends {

/// The multisampled framebuffer that a frame is drawn into before it is resolved onto the
/// window's: reading the window back then gives smooth edges too.
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  /// Binds it at that size, remaking it if the size changed.
  void Bind(Engine::Vec2i pixels);
  /// Resolves it into the default framebuffer.
  void Resolve();
  int Samples() const { return samples_; }

 private:
  void Free();

  Engine::Vec2i size_{0, 0};
  int samples_ = 0;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
};

}  // namespace Backends
