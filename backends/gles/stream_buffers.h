#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/gles/gl.h"

namespace Backends {

/// A vertex array with a vertex and an index buffer of its own, filled anew for every draw.
class StreamBuffers {
 public:
  StreamBuffers();
  StreamBuffers(const StreamBuffers&) = delete;
  StreamBuffers& operator=(const StreamBuffers&) = delete;
  ~StreamBuffers();

  /// Binds the array and its buffers, for the owner to lay out its attributes.
  void Bind() const;
  /// A float attribute of `count` parts at `offset` bytes into a vertex of `stride` bytes;
  /// `isNormalized` reads unsigned bytes as 0 to 1.
  static void Attribute(GLuint index, GLint count, GLenum type, bool isNormalized, GLsizei stride,
                        std::size_t offset);

  /// Binds the array and uploads the vertices and indices; the array stays bound.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    UploadBytes(vertices.data(), vertices.size() * sizeof(Vertex), indices);
  }

 private:
  void UploadBytes(const void* vertices, std::size_t size,
                   const std::vector<std::uint32_t>& indices);

  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
};

}  // namespace Backends
