/*
 * Gathers user interface triangles on the CPU and draws them with one shader program. Use records
 * the texture state, the Add methods append geometry to the run that Current picks, and Flush
 * uploads everything and draws run by run. Begin must come before the triangles of a pass, since
 * it puts the program in use and sets the matrix that Flush relies on.
 */
#include "backends/gles/ui_batch.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/base/error.h"

namespace Backends {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_matrix;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// With coverage on, the colour comes from the vertex and the texture's red scales its alpha;
// otherwise texture and vertex colour are multiplied, so a white texture shows the plain vertex
// colour.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform bool u_coverage;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 sampled = texture(u_texture, v_uv);
  o_color = u_coverage ? vec4(v_color.rgb, v_color.a * sampled.r) : sampled * v_color;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled == 0) {
    // The log is passed on through c_str(), which cuts it at the first null and drops the unused
    // rest of the 1024 bytes.
    std::string log(1024, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw Engine::Error("the user interface's shader does not compile: {}", log.c_str());
  }
  return shader;
}

}  // namespace

UiBatch::UiBatch() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked here; OpenGL keeps them until the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint isLinked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
  if (isLinked == 0) throw Engine::Error("the user interface's shader does not link");
  matrixLocation_ = glGetUniformLocation(program_, "u_matrix");
  coverageLocation_ = glGetUniformLocation(program_, "u_coverage");
  textureLocation_ = glGetUniformLocation(program_, "u_texture");

  buffers_.Bind();
  const auto stride = static_cast<GLsizei>(sizeof(UiGlVertex));
  // Locations 0, 1 and 2 match the layout qualifiers in the vertex shader; change them together.
  StreamBuffers::Attribute(0, 3, GL_FLOAT, false, stride, offsetof(UiGlVertex, position));
  StreamBuffers::Attribute(1, 2, GL_FLOAT, false, stride, offsetof(UiGlVertex, uv));
  StreamBuffers::Attribute(2, 4, GL_FLOAT, false, stride, offsetof(UiGlVertex, color));
  glBindVertexArray(0);
}

UiBatch::~UiBatch() { glDeleteProgram(program_); }

void UiBatch::Begin(const Engine::Mat4& matrix) {
  // Triangles still waiting were meant for the previous matrix, so they go out before it is
  // replaced.
  Flush();
  glUseProgram(program_);
  glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform1i(textureLocation_, 0);
}

void UiBatch::Use(GLuint texture, bool isCoverage) {
  texture_ = texture;
  isCoverage_ = isCoverage;
}

// Only the last run can be joined, which keeps the painting order: textures A, B, A give three
// runs. Call it before appending indices, because a new run starts at the current end of indices_.
UiBatch::Run& UiBatch::Current() {
  if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().isCoverage != isCoverage_) {
    runs_.push_back({texture_, isCoverage_, indices_.size(), 0});
  }
  return runs_.back();
}

void UiBatch::AddQuad(const Engine::Vec3 (&corners)[4], const Engine::Vec2& uvMin,
                      const Engine::Vec2& uvMax, const Engine::Color& color) {
  Current().indexCount += 6;
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const Engine::Vec4 rgba = color.ToVec4();
  vertices_.push_back({corners[0], uvMin, rgba});
  vertices_.push_back({corners[1], {uvMax.x, uvMin.y}, rgba});
  vertices_.push_back({corners[2], uvMax, rgba});
  vertices_.push_back({corners[3], {uvMin.x, uvMax.y}, rgba});
  // Two triangles share the diagonal from corner 0 to corner 2. With 8 vertices waiting, the
  // indices are 8, 9, 10, 8, 10, 11.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + i);
}

void UiBatch::AddTriangles(const std::vector<UiGlVertex>& vertices,
                           const std::vector<std::uint32_t>& indices) {
  Current().indexCount += indices.size();
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The caller's indices count from its own first vertex, so they are shifted past the vertices
  // already waiting.
  for (std::uint32_t index : indices) indices_.push_back(first + index);
}

void UiBatch::Flush() {
  if (indices_.empty()) return;
  buffers_.Upload(vertices_, indices_);
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs_) {
    if (run.indexCount == 0) continue;
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glUniform1i(coverageLocation_, run.isCoverage ? 1 : 0);
    // The offset is in bytes: a run that starts at index 12 begins at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
  }
  glBindVertexArray(0);
  // The texture chosen by Use outlives the flush, so later triangles open a new run with it.
  runs_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace Backends
