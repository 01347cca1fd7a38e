/*
 * Owns an offscreen multisampled framebuffer with a colour and a depth renderbuffer. A frame calls
 * `Bind`, draws, then calls `Resolve`, which averages the samples into the window's framebuffer.
 * The storage is kept from frame to frame and remade when the size changes. All of it, the
 * destructor included, needs the GL context to be current.
 */
#include "backends/gles/frame_target.h"

#include <algorithm>

#include "backends/gles/gl.h"
#include "engine/base/error.h"

namespace Backends {
namespace {

constexpr int kSamples = 4;

}  // namespace

FrameTarget::~FrameTarget() { Free(); }

// Zeroing the names makes a second call harmless and tells `Bind` that there is nothing to reuse.
void FrameTarget::Free() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

void FrameTarget::Bind(Engine::Vec2i pixels) {
  // The size alone is not enough: `size_` is set before the framebuffer is made, so after a failed
  // attempt only the zero name causes another try.
  if (pixels != size_ || framebuffer_ == 0) {
    Free();
    size_ = pixels;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A driver that offers 2 samples gives 2, and one that offers 16 gives 4.
    samples_ = std::clamp(most, 0, kSamples);
    // Resolving a multisampled picture needs the window's own format: with alpha or without.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, alphaBits > 0 ? GL_RGBA8 : GL_RGB8,
                                     size_.x, size_.y);
    // Depth alone: nothing in a scene tests a stencil, and the software rasteriser's depth test
    // is cheaper when it has no stencil bits to keep beside each sample.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size_.x,
                                     size_.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // `Free` leaves `samples_` alone, so the message can still tell how many were asked for.
      Free();
      throw Engine::Error("cannot make a {}x{} framebuffer of {} samples", pixels.x, pixels.y,
                          samples_);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Resolve() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // OpenGL ES resolves samples only between equal rectangles, so nothing is scaled here and the
  // size given to `Bind` has to be the window's size in pixels.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Backends
