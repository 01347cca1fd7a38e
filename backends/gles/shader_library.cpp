/*
 * Builds shader programs from asset files and feeds them their uniforms. ShaderLibrary::Get reads
 * both stages with their includes pasted in, narrows the features to those the text names, adds
 * the defines and keeps the linked program. ShaderProgram lists its active uniforms once, after
 * linking, and sorts them by name into material and global lists that Apply later walks. The
 * setters write to whichever program is current, so Use must come before any of them.
 */
#include "backends/gles/shader_library.h"

#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "backends/gles/gl.h"
#include "backends/gles/shader_features.h"
#include "backends/gles/textures.h"
#include "engine/base/error.h"
#include "engine/data/assets.h"
#include "engine/scene/world.h"

namespace Backends {
namespace {

constexpr const char* kFolder = "shaders/";
constexpr int kDeepestInclude = 8;

/// The attribute slots that every mesh and every batch of quads uses.
constexpr std::pair<const char*, unsigned> kAttributes[] = {
    {"a_position", 0}, {"a_normal", 1}, {"a_color", 2}, {"a_uv", 3}};

// Returns a shader that the caller must delete. On failure it deletes the shader itself, after
// copying the log, and throws with that text, cut to fit the buffer.
unsigned Compile(unsigned kind, const std::string& source, const std::string& name) {
  const unsigned shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled == GL_FALSE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw Engine::Error("shader \"{}\" ({}) does not compile: {}", name,
                        kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
  }
  return shader;
}

bool IsSampler(unsigned type) { return type == GL_SAMPLER_2D; }

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertex,
                             const std::string& fragment) {
  const unsigned vertexShader = Compile(GL_VERTEX_SHADER, vertex, name);
  unsigned fragmentShader = 0;
  try {
    fragmentShader = Compile(GL_FRAGMENT_SHADER, fragment, name);
  } catch (...) {
    // The destructor does not run when a constructor throws, so whatever has been made by then
    // must be freed by hand, here and where linking fails.
    glDeleteShader(vertexShader);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertexShader);
  glAttachShader(id_, fragmentShader);
  // Slots take effect only at linking, so they are bound before it. Fixed slots let one vertex
  // layout serve every program.
  for (const auto& [attribute, slot] : kAttributes) glBindAttribLocation(id_, slot, attribute);
  glLinkProgram(id_);
  // The program still holds both shaders, so this only marks them; GL frees them together with the
  // program.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint isLinked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_FALSE) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw Engine::Error("shader \"{}\" does not link: {}", name, log);
  }

  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char buffer[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof buffer, nullptr, &size, &type, buffer);
    const std::string uniform = buffer;
    const int location = glGetUniformLocation(id_, buffer);
    locations_[uniform] = location;
    // Uniforms starting with "u_" stay in `locations_` alone, for the renderer to set by name.
    // `_Color` goes to the material's list and `AGW_WindToggle` to the globals'.
    if (uniform.starts_with("u_")) continue;
    (uniform.starts_with("_") ? materialUniforms_ : globalUniforms_)
        .push_back({uniform, location, type});
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

int ShaderProgram::Location(const std::string& name) const {
  const auto found = locations_.find(name);
  return found != locations_.end() ? found->second : -1;
}

void ShaderProgram::Use() const { glUseProgram(id_); }

// A name the program lacks is skipped quietly, as in the other setters, so callers can set a value
// that this mix of features compiled out.
void ShaderProgram::Set(const std::string& name, float value) const {
  if (const int at = Location(name); at >= 0) glUniform1f(at, value);
}

void ShaderProgram::Set(const std::string& name, const Engine::Vec3& value) const {
  if (const int at = Location(name); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const std::string& name, const Engine::Vec4& value) const {
  if (const int at = Location(name); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const std::string& name, const Engine::Mat4& value) const {
  if (const int at = Location(name); at >= 0) {
    glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
  }
}

void ShaderProgram::Set(const std::string& name, const glm::mat3& value) const {
  if (const int at = Location(name); at >= 0) {
    glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
  }
}

void ShaderProgram::SetTextureUnit(const std::string& name, int unit) const {
  if (const int at = Location(name); at >= 0) glUniform1i(at, unit);
}

void ShaderProgram::ApplyMaterial(const Engine::ShaderValues& values, Textures& textures,
                                  int firstUnit) const {
  Apply(materialUniforms_, values, textures, firstUnit);
}

void ShaderProgram::ApplyGlobals(const Engine::ShaderValues& globals, Textures& textures,
                                 int firstUnit) const {
  Apply(globalUniforms_, globals, textures, firstUnit);
}

// Walks the program's uniforms rather than the values, so a uniform the material leaves out gets
// its default instead of keeping what the previous draw set.
void ShaderProgram::Apply(const std::vector<Uniform>& uniforms, const Engine::ShaderValues& values,
                          Textures& textures, int firstUnit) const {
  int unit = firstUnit;
  for (const Uniform& uniform : uniforms) {
    if (IsSampler(uniform.type)) {
      const auto found = values.textures.find(uniform.name);
      glActiveTexture(GL_TEXTURE0 + unit);
      const GlTexture& texture =
          found != values.textures.end() ? textures.Get(found->second) : textures.White();
      glBindTexture(GL_TEXTURE_2D, texture.id);
      // Each sampler takes a unit, even when it falls back to white: with `firstUnit` 2, two
      // samplers get 2 and 3. Material and global ranges must therefore not overlap within a draw.
      glUniform1i(uniform.location, unit++);
    } else if (uniform.type == GL_FLOAT) {
      const auto found = values.floats.find(uniform.name);
      glUniform1f(uniform.location, found != values.floats.end() ? found->second : 0.0f);
    } else if (uniform.type == GL_FLOAT_VEC4 || uniform.type == GL_FLOAT_VEC3) {
      Engine::Vec4 value(0);
      if (uniform.name == Engine::Material::kColor) value = Engine::Vec4(1);
      if (uniform.name.ends_with("_ST")) value = {1, 1, 0, 0};
      if (const auto found = values.vectors.find(uniform.name); found != values.vectors.end()) {
        value = found->second;
      }
      if (uniform.type == GL_FLOAT_VEC4) {
        glUniform4fv(uniform.location, 1, glm::value_ptr(value));
      } else {
        glUniform3fv(uniform.location, 1, glm::value_ptr(value));
      }
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

// `found_` answers by the features asked for, and `programs_` owns the programs by the features
// used. The pointers in `found_` stay valid because each program sits behind its own unique_ptr.
const ShaderProgram& ShaderLibrary::Get(const std::string& name, unsigned features) {
  if (const auto named = found_.find(name); named != found_.end()) {
    if (const auto found = named->second.find(features); found != named->second.end()) {
      return *found->second;
    }
  }
  // Failures are kept by name alone, so one bad mix also stops mixes not yet made, while those
  // already in `found_` are still returned.
  if (const auto failed = failures_.find(name); failed != failures_.end()) {
    throw Engine::Error("{}", failed->second);
  }
  try {
    const std::string vertex = Source(name + ".vert");
    const std::string fragment = Source(name + ".frag");
    // If neither stage mentions SHADOWED, asking for 129 (SWAY and SHADOWED) uses 1, and a later
    // request for 1 gets the same program.
    const unsigned used = FeaturesUsedBy(vertex, features) | FeaturesUsedBy(fragment, features);
    std::unique_ptr<ShaderProgram>& program = programs_[name][used];
    if (!program) {
      // The defines go after the first line, which names the language's version.
      const auto withDefines = [&](const std::string& source) {
        const std::size_t line = source.find('\n') + 1;
        return source.substr(0, line) + FeatureDefines(used) + source.substr(line);
      };
      program = std::make_unique<ShaderProgram>(name, withDefines(vertex), withDefines(fragment));
    }
    found_[name][features] = program.get();
    return *program;
  } catch (const std::exception& error) {
    failures_[name] = error.what();
    throw;
  }
}

// Includes are expanded before features are looked for, so names inside included files count. A
// file that includes itself ends in the depth error rather than endless recursion.
std::string ShaderLibrary::Source(const std::string& file, int depth) const {
  if (depth > kDeepestInclude) throw Engine::Error("shader includes go too deep at {}", file);
  std::istringstream lines(world_.GetAssets().ReadFile(kFolder + file));
  // GLSL ES wants the version ahead of all else, so only the outermost file gets it.
  std::string source = depth == 0 ? "#version 300 es\n" : "";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#include \"")) {
      // The opening `#include "` is 10 characters long: for `#include "a.glsl"` the closing quote
      // is at 16, leaving 6 characters of name.
      const std::size_t end = line.find('"', 10);
      source += Source(line.substr(10, end - 10), depth + 1);
    } else {
      source += line + "\n";
    }
  }
  return source;
}

}  // namespace Backends
