/*
 * Turns engine textures into OpenGL textures on first use and keeps them in a map keyed by the
 * texture's address. Get checks the entry and has Make rebuild it when stale, from pixels in
 * memory or from a file run through Decode; both ways end in Upload. AfterDraw frees the entries
 * whose texture has expired. An entry may hold the shared id of missing_, so code that deletes one
 * entry's texture must check for that id first.
 */
#include "backends/gles/textures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>

#include "backends/gles/gl.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/scene/world.h"

namespace Backends {
namespace {

GlTexture Upload(Engine::Vec2i size, const std::uint8_t* rgba, bool repeat, bool smooth) {
  // Making a texture leaves whatever is bound to the active unit bound.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GlTexture texture{0, size};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Both branches set the minifying filter, because OpenGL's default expects mipmaps and a texture
  // without them would be incomplete.
  if (smooth) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return texture;
}

/// The image's pixels as RGBA bytes, rows from the bottom up as OpenGL reads them.
std::vector<std::uint8_t> Decode(const std::string& bytes, Engine::Vec2i rasterSize,
                                 Engine::Vec2i& size) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  // The sized loader leaves the stream open, so it is closed by hand; IMG_Load_RW closes it itself
  // because of its second argument.
  if (bytes.find("<svg") != std::string::npos && rasterSize.x > 0) {
    loaded = IMG_LoadSizedSVG_RW(stream, rasterSize.x, rasterSize.y);
    SDL_RWclose(stream);
  } else {
    loaded = IMG_Load_RW(stream, 1);
  }
  if (loaded == nullptr) throw Engine::Error("cannot read the image: {}", IMG_GetError());
  // This packed format has red in the lowest byte, which on a little-endian machine gives R, G, B,
  // A in memory.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) throw Engine::Error("cannot convert the image: {}", SDL_GetError());
  size = {rgba->w, rgba->h};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < size.y; ++row) {
    // SDL's rows run from the top: of three rows, row 0 here is copied from row 2. The source
    // steps by pitch, since SDL may pad its rows.
    std::copy_n(source + static_cast<std::size_t>(size.y - 1 - row) * rgba->pitch, size.x * 4,
                pixels.begin() + static_cast<std::ptrdiff_t>(row) * size.x * 4);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace

Textures::Textures(Engine::World& world) : world_(world) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload({1, 1}, white, true, false);
  const std::uint8_t magenta[4] = {255, 0, 255, 255};
  missing_ = Upload({1, 1}, magenta, true, false);
}

Textures::~Textures() {
  // Several entries may carry missing_'s id; OpenGL ignores names that are already deleted.
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.gl.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &missing_.id);
}

const GlTexture& Textures::White() { return white_; }

const GlTexture& Textures::Get(const std::shared_ptr<const Engine::Texture>& texture) {
  if (!texture) return white_;
  Entry& entry = entries_[texture.get()];
  // A new texture can land on a dead one's address, so the weak pointer is compared as well as the
  // version. A fresh entry's pointer is empty and therefore stale.
  const bool isStale = entry.texture.lock() != texture || entry.version != texture->Version();
  if (isStale) {
    if (entry.gl.id != 0 && entry.gl.id != missing_.id) glDeleteTextures(1, &entry.gl.id);
    entry.texture = texture;
    // A file that fails leaves missing_ under this version, so it is not read again until the
    // version changes.
    entry.version = texture->Version();
    entry.gl = Make(*texture);
  }
  return entry.gl;
}

GlTexture Textures::Make(const Engine::Texture& texture) {
  if (texture.file.empty()) {
    if (texture.Pixels().empty()) return missing_;
    return Upload(texture.Size(), texture.Pixels().data(), texture.repeat, texture.smooth);
  }
  try {
    Engine::Vec2i size;
    const std::vector<std::uint8_t> pixels =
        Decode(world_.GetAssets().ReadFile(texture.file), texture.rasterSize, size);
    return Upload(size, pixels.data(), texture.repeat, texture.smooth);
  } catch (const std::exception& error) {
    world_.Report(texture.file, error);
    return missing_;
  }
}

void Textures::AfterDraw() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      if (it->second.gl.id != missing_.id) glDeleteTextures(1, &it->second.gl.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Backends
