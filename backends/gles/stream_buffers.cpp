/*
 * Keeps one vertex array and two buffers for the object's life and replaces the buffers' contents
 * at each upload. The owner calls Bind and then Attribute to lay out a vertex, and the array
 * remembers that layout for later uploads.
 */
#include "backends/gles/stream_buffers.h"

namespace Backends {

StreamBuffers::StreamBuffers() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
}

void StreamBuffers::Bind() const {
  // The array comes first because the index buffer's binding is stored in whichever array is
  // bound.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

StreamBuffers::~StreamBuffers() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void StreamBuffers::Attribute(GLuint index, GLint count, GLenum type, bool isNormalized,
                              GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // The attribute reads from the array buffer bound now, and the pointer argument then means a
  // byte offset into it.
  glVertexAttribPointer(index, count, type, isNormalized ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

void StreamBuffers::UploadBytes(const void* vertices, std::size_t size,
                                const std::vector<std::uint32_t>& indices) {
  Bind();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), vertices, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

}  // namespace Backends
