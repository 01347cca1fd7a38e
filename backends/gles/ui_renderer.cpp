/*
 * Draws the canvases of a world in their draw order, through one UiBatch. For each canvas Render
 * sets camera_, begins the batch with the matching matrix, sends every image and label to
 * DrawImage or DrawLabel, and flushes. Labels first look up their glyphs in the atlas, then upload
 * the atlas if it changed, and only then add quads; that order matters, because a lookup can make
 * the atlas start over. Vertices are transformed on the CPU, so graphics of different objects can
 * share a draw call.
 */
#include "backends/gles/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "backends/gles/gl.h"
#include "backends/gles/textures.h"
#include "backends/gles/ui_batch.h"
#include "backends/text/glyph_atlas.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_sheet.h"

namespace Backends {
namespace {

using Engine::Vec2;
using Engine::Vec3;

/// Glyphs are rendered at whole pixel sizes within these.
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 320;
/// The steps of glyph sizes on world canvases, in pixels.
constexpr int kWorldStep = 4;

// A glyph found in the atlas and waiting to become a quad. Quads are not added during the lookups,
// since a later lookup may still restart the atlas.
struct GlyphQuad {
  const AtlasGlyph* glyph;
  float unitsPerPixel;  ///< The label's units in one pixel of this glyph's bitmap.
  Vec2 pen;
  Engine::Color color;
};

bool IsUpright(const Engine::Object& object) {
  return Engine::AngleBetween(object.Rotation(), Engine::kNoRotation) < 1e-3f;
}

}  // namespace

class UiDrawing {
 public:
  // If the font or the atlas cannot be made, atlas_ stays null and DrawLabel returns at once,
  // while images are still drawn.
  UiDrawing(Engine::World& world, const std::filesystem::path& font) : world_(world) {
    try {
      face_ = std::make_shared<FontFace>(font);
      atlas_ = std::make_unique<GlyphAtlas>(face_);
      world.Get<Engine::Fonts>().SetMetrics(FontFace::MetricsOf(face_));
    } catch (const std::exception& error) {
      Engine::Log::Error("{}; the user interface shows no text", error.what());
    }
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The atlas has no mipmaps, so the minifying filter must be one that needs none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  ~UiDrawing() { glDeleteTextures(1, &atlasTexture_); }

  void Render(Engine::Vec2i pixels) {
    auto& events = world_.Get<Engine::EventSystem>();
    events.RefreshCanvases();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    // Later graphics paint over earlier ones, whatever their depth or facing.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // One unit is one pixel, with the origin at the lower left.
    const Engine::Mat4 screen = glm::ortho(0.0f, static_cast<float>(pixels.x), 0.0f,
                                           static_cast<float>(pixels.y), -1.0f, 1.0f);
    Engine::Camera* camera = Engine::Camera::Main(world_);
    for (Engine::Canvas* canvas : events.CanvasesInDrawOrder()) {
      const bool isScreen = canvas->IsScreenSpace();
      if (!isScreen && camera == nullptr) continue;
      // Null marks a screen canvas for the methods below, which choose sizes, snapping and
      // mirroring by it.
      camera_ = isScreen ? nullptr : camera;
      batch_.Begin(isScreen ? screen : camera->ViewProjection());
      Engine::EventSystem::ForEachGraphic(*canvas, [&](Engine::Graphic& graphic) {
        if (auto* image = dynamic_cast<Engine::Image*>(&graphic)) DrawImage(*image);
        if (auto* label = dynamic_cast<Engine::Label*>(&graphic)) DrawLabel(*label);
      });
      // The next Begin would flush too, but the last canvas has none after it and must be drawn
      // before blending goes off.
      batch_.Flush();
    }
    glDisable(GL_BLEND);
  }

 private:
  GLuint TextureOf(const Engine::Sprite* sprite) {
    auto& textures = world_.Get<Textures>();
    // Without a texture the white pixel lets the vertex colour fill the shape.
    if (sprite == nullptr || sprite->texture == nullptr) return textures.White().id;
    return textures.Get(sprite->texture).id;
  }

  void DrawImage(const Engine::Image& image) {
    const Engine::Color color = image.DrawColor();
    if (color.a <= 0) return;
    const Engine::UiMesh mesh = image.Mesh();
    if (mesh.indices.empty()) return;
    const Engine::Pose& pose = image.GetObject().WorldPose();
    std::vector<UiGlVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Engine::UiVertex& vertex : mesh.vertices) {
      // The pose is applied here, so the batch needs no matrix for each object.
      vertices.push_back({pose.TransformPoint({vertex.position, 0}), vertex.uv, color.ToVec4()});
    }
    batch_.Use(TextureOf(image.GetSprite().get()), false);
    batch_.AddTriangles(vertices, mesh.indices);
  }

  /// How many pixels of the screen one of the object's units covers.
  float PixelsPerUnit(const Engine::Object& object) const {
    // Positions on a screen canvas are pixels already, so the scale is the answer; its sign would
    // only say that the object is flipped.
    if (camera_ == nullptr) return std::abs(object.Scale().x);
    const Engine::Pose& pose = object.WorldPose();
    // The origin and the point one unit along x are projected and their distance measured: (100,
    // 50) and (103, 54) give 5 pixels. In perspective this holds at the object's origin, not along
    // the whole of a long label.
    const Vec3 a = camera_->WorldToScreenPoint(pose.TransformPoint({0, 0, 0}));
    const Vec3 b = camera_->WorldToScreenPoint(pose.TransformPoint({1, 0, 0}));
    return glm::length(Vec2(b - a));
  }

  /// The size to render a glyph at. Text in the world changes size as it moves, so there sizes
  /// go in steps, which keeps the atlas from filling with near twins.
  int PixelSize(float exact) const {
    // An exact size of 30.6 becomes 31 on a screen canvas and (31 + 2) / 4 * 4 = 32 in the world.
    // The clamp comes last and keeps the result at 4 or more, so DrawLabel can divide by it.
    int size = static_cast<int>(std::lround(exact));
    if (camera_ != nullptr) size = (size + kWorldStep / 2) / kWorldStep * kWorldStep;
    return std::clamp(size, kSmallestPixels, kLargestPixels);
  }

  void DrawLabel(const Engine::Label& label) {
    if (atlas_ == nullptr) return;
    const float alpha = Engine::GroupStateOf(label.GetObject()).alpha;
    if (alpha <= 0) return;
    const Engine::TextLayout& layout = label.Layout();
    const float pixelsPerUnit = PixelsPerUnit(label.GetObject());
    if (pixelsPerUnit <= 0) return;
    const Engine::Color tint = label.GetTint();

    std::vector<GlyphQuad> outlines;
    std::vector<GlyphQuad> fills;
    // Fills both lists anew and returns false if the atlas started over on the way, which leaves
    // the glyphs found before that out of date.
    auto collect = [&] {
      outlines.clear();
      fills.clear();
      const int resets = atlas_->Resets();
      // Tenths of a pixel make a whole number for the atlas key: 0.5 units at 3 pixels per unit
      // give 15. An outline below 0.05 pixels rounds to 0 and is not drawn.
      const int outlineTenths =
          static_cast<int>(std::lround(label.OutlineWidth() * pixelsPerUnit * 10));
      for (const Engine::PlacedGlyph& glyph : layout.glyphs) {
        const int size = PixelSize(glyph.style.size * pixelsPerUnit);
        // Makes up for the rounding of the size: text of 10 units rendered at 32 pixels gets
        // 0.3125 units per pixel, so it still measures 10 units.
        const float unitsPerPixel = glyph.style.size / static_cast<float>(size);
        Engine::Color color = glyph.style.color * tint;
        color.a *= alpha;
        if (outlineTenths > 0) {
          Engine::Color outline = label.OutlineColor();
          // The outline fades along with the text's own colour, the tint and the group.
          outline.a *= color.a;
          if (const AtlasGlyph* found =
                  atlas_->Find({glyph.code, size, outlineTenths, glyph.style.isBold})) {
            outlines.push_back({found, unitsPerPixel, glyph.pen, outline});
          }
        }
        if (const AtlasGlyph* found = atlas_->Find({glyph.code, size, 0, glyph.style.isBold})) {
          fills.push_back({found, unitsPerPixel, glyph.pen, color});
        }
      }
      return atlas_->Resets() == resets;
    };
    if (!collect()) {
      // The atlas started over: what waits to be drawn still sees the old pixels on the card.
      batch_.Flush();
      // Everything is looked up again, including the glyphs found before the restart.
      collect();
    }
    batch_.Use(atlasTexture_, true);
    // This has to follow the lookups, which may have added glyphs, and come before the flush that
    // draws the quads below.
    UploadAtlas();

    const Engine::Object& object = label.GetObject();
    const Engine::Pose& pose = object.WorldPose();
    // Moving a turned label to whole pixels would not line its bitmaps up with the screen's, and
    // in the world the positions are not pixels.
    const bool snaps = camera_ == nullptr && IsUpright(object);
    const Mirror mirror = MirrorFor(label);
    const float side = static_cast<float>(atlas_->Side());
    // All outlines go first, so that no glyph's outline covers the fill of its neighbour.
    for (const std::vector<GlyphQuad>* pass : {&outlines, &fills}) {
      for (const GlyphQuad& quad : *pass) {
        const AtlasGlyph& glyph = *quad.glyph;
        Vec2 min = quad.pen + Vec2(glyph.offset) * quad.unitsPerPixel;
        const Vec2 size = Vec2(glyph.size) * quad.unitsPerPixel;
        // Atlas pixels become fractions of its side: 64 of 512 is 0.125.
        Vec2 uvMin = Vec2(glyph.at) / side;
        Vec2 uvMax = Vec2(glyph.at + glyph.size) / side;
        mirror.Apply(min, size, uvMin, uvMax);
        Vec3 corners[4];
        Corners(pose, min, size, corners);
        if (snaps) {
          // Whole pixels keep the bitmap's pixels on the screen's: sharp at every density.
          const Vec3 shift = glm::round(corners[0]) - corners[0];
          // All four corners move by the same amount, so the quad keeps its size.
          for (Vec3& corner : corners) corner += Vec3(shift.x, shift.y, 0);
        }
        batch_.AddQuad(corners, uvMin, uvMax, quad.color);
      }
    }

    DrawInlineSprites(label, layout, alpha, mirror);
  }

  /// Text in the world seen from behind is drawn turned over, so that it always reads from left
  /// to right, whichever way its object faces.
  struct Mirror {
    bool isOn = false;
    float axis = 0;  ///< Twice the x about which the text turns over, in the label's units.

    void Apply(Vec2& min, const Vec2& size, Vec2& uvMin, Vec2& uvMax) const {
      if (!isOn) return;
      // The rectangle is reflected about axis / 2. With axis 20, one from x 2 to 5 lands on 15 to
      // 18. Swapping the u coordinates turns the picture inside it as well; both are needed for
      // the text to read correctly.
      min.x = axis - min.x - size.x;
      std::swap(uvMin.x, uvMax.x);
    }
  };

  Mirror MirrorFor(const Engine::Label& label) const {
    if (camera_ == nullptr) return {};
    const Engine::Object& object = label.GetObject();
    const Vec3 toCamera = camera_->GetObject().Position() - object.Position();
    // Text reads the right way round for a camera on the side its object's forward points away
    // from, so nothing is mirrored there.
    if (glm::dot(toCamera, object.Forward()) <= 0) return {};
    const auto* rect = object.Get<Engine::RectTransform>();
    return {true, rect != nullptr ? 2 * rect->LocalRect().Center().x : 0};
  }

  /// The corners of a rectangle of the object's plane in world space, counterclockwise.
  static void Corners(const Engine::Pose& pose, const Vec2& min, const Vec2& size,
                      Vec3 (&corners)[4]) {
    // The order must match AddQuad, which gives corner 0 uvMin and corner 2 uvMax.
    corners[0] = pose.TransformPoint({min, 0});
    corners[1] = pose.TransformPoint({min.x + size.x, min.y, 0});
    corners[2] = pose.TransformPoint({min + size, 0});
    corners[3] = pose.TransformPoint({min.x, min.y + size.y, 0});
  }

  void DrawInlineSprites(const Engine::Label& label, const Engine::TextLayout& layout, float alpha,
                         const Mirror& mirror) {
    const Engine::SpriteSheet* sheet = label.Sprites().get();
    if (sheet == nullptr || layout.sprites.empty()) return;
    const Engine::Pose& pose = label.GetObject().WorldPose();
    for (const Engine::PlacedSprite& placed : layout.sprites) {
      const Engine::Sprite* sprite = sheet->At(placed.index);
      if (sprite == nullptr) continue;
      const Engine::Vec4 uv = sprite->UvRect();
      Vec2 min = placed.place.min;
      const Vec2 size = placed.place.Size();
      Vec2 uvMin{uv.x, uv.y};
      // The rectangle holds its origin in x and y and its extent in z and w.
      Vec2 uvMax{uv.x + uv.z, uv.y + uv.w};
      mirror.Apply(min, size, uvMin, uvMax);
      Vec3 corners[4];
      Corners(pose, min, size, corners);
      batch_.Use(TextureOf(sprite), false);
      // Sprites keep their own colours and take only the opacity of the text and its group, not
      // the tint.
      batch_.AddQuad(corners, uvMin, uvMax, Engine::Color{1, 1, 1, placed.style.color.a * alpha});
    }
  }

  void UploadAtlas() {
    if (atlasVersion_ == atlas_->Version()) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows of one-byte pixels may not be multiples of four bytes long, which the default alignment
    // assumes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLsizei side = atlas_->Side();
    // The whole image is specified again, so a change of the atlas's side needs no special case.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas_->Pixels().data());
    atlasVersion_ = atlas_->Version();
  }

  Engine::World& world_;
  UiBatch batch_;
  std::shared_ptr<FontFace> face_;
  std::unique_ptr<GlyphAtlas> atlas_;
  GLuint atlasTexture_ = 0;
  std::uint64_t atlasVersion_ = 0;
  Engine::Camera* camera_ = nullptr;
};

UiRenderer::UiRenderer(Engine::World& world) : UiRenderer(world, DefaultFontFile()) {}

UiRenderer::UiRenderer(Engine::World& world, const std::filesystem::path& font)
    : drawing_(std::make_unique<UiDrawing>(world, font)) {}

// Defined here because the unique_ptr can delete a UiDrawing only where that type is complete.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Render(Engine::Vec2i pixels) { drawing_->Render(pixels); }

}  // namespace Backends
