/*
 * Draws a frame of the world: first the sun's shadow map, then every camera's renderers into an
 * offscreen target that is resolved at the end. FitShadow must come first, since the matrices it
 * stores place the casters, decide which of them are left out and are handed to the lit shaders.
 * Casters that have long stayed unchanged are kept as a depth picture of their own, copied into
 * the map before the moving ones are drawn over it. DrawCamera sorts what it sees into opaque and
 * layered items, which reach the card through DrawSubMesh or DrawQuads. An error in one renderer
 * is reported and the rest of the frame goes on.
 */
#include "backends/gles/scene_drawing.h"

#include <algorithm>
#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "backends/gles/gl.h"
#include "backends/gles/shader_features.h"
#include "backends/gles/textures.h"
#include "engine/base/error.h"
#include "engine/data/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/world.h"

namespace Backends {
namespace {

using Engine::Mat4;
using Engine::Vec3;
using Engine::Vec4;

constexpr int kShadowUnit = 0;
// Units 1 to 7 lie between the shadow map and the first global texture, so a material with more
// textures than that would run into the globals.
constexpr int kFirstMaterialUnit = 1;
constexpr int kFirstGlobalUnit = 8;
/// What may stand on the ground and cast a shadow into the view, in units above it.
constexpr float kTallestCaster = 14;
/// How far behind the view, toward the sun, casters are still drawn into the shadow map.
constexpr float kCasterReach = 120;
constexpr const char* kShadowShader = "shadow";
/// A caster joins the still casters' picture once it has stayed as it is for this many of the
/// sun's frames, so that a vehicle that pauses for a moment does not have the picture drawn again
/// as it stops and once more as it starts.
constexpr int kStillFrames = 10;

bool SeesLayer(const Engine::Camera& camera, const Engine::Renderer& renderer) {
  // The mask has a bit for each layer: layer 3 is tested against 8.
  return (camera.cullingMask & (1 << renderer.GetObject().Layer())) != 0;
}

/// The world's point for each corner of the view, at the near plane and where the corner's line
/// of sight meets the ground or the shadow distance, whichever comes first.
std::vector<Vec3> ViewCorners(const Engine::Camera& camera, float reach) {
  // Ends up with 16 points: four corners, near and far, each on its own height and again raised by
  // the tallest caster.
  std::vector<Vec3> corners;
  for (const Engine::Vec2 corner :
       {Engine::Vec2(0, 0), Engine::Vec2(0, 1), Engine::Vec2(1, 1), Engine::Vec2(1, 0)}) {
    const Engine::Ray ray = camera.ViewportPointToRay({corner.x, corner.y, 0});
    float length = reach;
    if (ray.direction.y < -Engine::kTinyLength) {
      // Looking down, the line of sight ends one unit below height zero, which leaves room for
      // ground a little lower than that. From a height of 9 with a downward slope of 0.5 this
      // gives (9 + 1) / 0.5 = 20 units. Level or rising rays keep the whole reach.
      length = std::min(length, (ray.origin.y + 1) / -ray.direction.y);
    }
    for (const Vec3& point : {ray.origin, ray.At(length)}) {
      corners.push_back(point);
      corners.push_back(point + Vec3(0, kTallestCaster, 0));
    }
  }
  return corners;
}

/// A framebuffer, left bound, that draws depth alone into a texture or a renderbuffer (`kind`
/// says which) of that many pixels a side; `what` names it in the error if it cannot be made.
unsigned DepthFramebuffer(GLenum kind, unsigned depth, const char* what, int resolution) {
  // The storage of the texture or renderbuffer must exist already, or the framebuffer is not
  // complete. It stays the caller's to delete, also when this throws.
  unsigned framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (kind == GL_TEXTURE_2D) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  const GLenum none = GL_NONE;
  // Nothing is attached for colour, so writing and reading colour are both turned off before the
  // framebuffer is checked.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &framebuffer);
    throw Engine::Error("cannot make {} of {} pixels", what, resolution);
  }
  return framebuffer;
}

}  // namespace

ShadowMap::~ShadowMap() { Free(); }

// OpenGL ignores the name 0 when deleting, so this may run before anything has been made and more
// than once. The zeros matter afterwards: BindStill takes a zero framebuffer as the sign to make a
// new one. Needs the OpenGL context to be current.
void ShadowMap::Free() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &stillFramebuffer_);
  glDeleteRenderbuffers(1, &still_);
  framebuffer_ = texture_ = stillFramebuffer_ = still_ = 0;
}

// Leaves the map bound with its viewport but does not clear it; that is for the caller. A change
// of size frees the still casters' buffer as well, since the copy between the two needs equal
// sizes.
void ShadowMap::Bind(int resolution) {
  if (resolution != resolution_) {
    Free();
    resolution_ = resolution;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in hardware and filtered, so each lookup already softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1, lit, where the tested depth is no greater than the stored one. With 0.4
    // stored, a point at 0.3 is lit and one at 0.5 is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = DepthFramebuffer(GL_TEXTURE_2D, texture_, "a shadow map", resolution);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
}

// Uses the size that the last Bind set, so Bind must have run before. The buffer is made on first
// need, and a scene without still casters never pays for it.
void ShadowMap::BindStill() {
  if (stillFramebuffer_ == 0) {
    glGenRenderbuffers(1, &still_);
    glBindRenderbuffer(GL_RENDERBUFFER, still_);
    // The map's own format, which a copy of depth between the two needs.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, resolution_, resolution_);
    stillFramebuffer_ =
        DepthFramebuffer(GL_RENDERBUFFER, still_, "a picture of still shadows", resolution_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
  glViewport(0, 0, resolution_, resolution_);
}

void ShadowMap::CopyStill() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // Replaces the depth of the whole map, so the map needs no clear before it. Copies of depth must
  // use nearest filtering.
  glBlitFramebuffer(0, 0, resolution_, resolution_, 0, 0, resolution_, resolution_,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Binds the map for reading and drawing alike, so that the moving casters drawn next land on top
  // of the copy.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
}

SceneDrawing::SceneDrawing(Engine::World& world)
    : world_(world),
      graphics_(world.Get<Engine::Graphics>()),
      textures_(world.Get<Textures>()),
      shaders_(world) {}

void SceneDrawing::Render(Engine::Vec2i pixels) {
  // A minimised window may have no pixels, and there is no picture to make for it.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  // The cameras' conversions must agree with the picture.
  if (world_.ScreenSize() != pixels) world_.SetScreenSize(pixels);
  const std::vector<Engine::Renderer*> renderers = graphics_.Renderers();
  const std::vector<Engine::Camera*> cameras = graphics_.Cameras();

  glEnable(GL_DEPTH_TEST);
  // Equal depth passes too, so where two surfaces coincide exactly the one drawn later shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);

  const Engine::Light* sun = graphics_.Sun();
  const Engine::Camera* main = graphics_.MainCamera();
  // A map finer than the picture costs much and shows nothing more: the sun's box is about as
  // wide as the ground in view, which the picture's longer side spans.
  shadowResolution_ = sun != nullptr
                          ? std::min(sun->shadowResolution,
                                     static_cast<int>(std::bit_ceil(
                                         static_cast<unsigned>(std::max(pixels.x, pixels.y)))))
                          : 0;
  // The resolution must be settled by now, as FitShadow divides by it. For a picture of 1920 by
  // 1080 the longer side rounds up to 2048, so a sun that asks for 4096 gets 2048 and one that
  // asks for 1024 keeps it.
  hasShadow_ = sun != nullptr && main != nullptr && sun->shadows == Engine::Shadows::Soft &&
               shadowResolution_ > 0 && FitShadow(*sun, *main);
  if (hasShadow_) {
    try {
      DrawShadows(renderers);
    } catch (const std::exception& error) {
      // A shadow map the card cannot make leaves the picture without shadows, not without a frame.
      world_.Report("shadows", error);
      hasShadow_ = false;
    }
  }
  if (!hasShadow_) {
    // The lit shader always samples a shadow map: a tiny clear one darkens nothing. Remaking the
    // map drops the still casters' picture with it.
    stillPicture_ = {};
    shadowMap_.Bind(16);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  target_.Bind(pixels);
  // A scissor left on would limit the clear, and the parts of the picture outside every camera's
  // rectangle would keep old pixels.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Engine::Camera* camera : cameras) DrawCamera(*camera, renderers);
  // The scissor would cut the resolve down to the last camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
  // The picture is opaque whatever was blended into it, so a screenshot has no holes.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The colour mask also governs clears and outlives the frame, so leaving it on alpha alone would
  // stop all later colour.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  target_.Resolve();
  // What draws next, the user interface, starts from OpenGL's defaults over the whole window.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glViewport(0, 0, pixels.x, pixels.y);
  glBindVertexArray(0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0);
  meshes_.Collect();
}

// Fits a box, seen from the sun, round the part of the world in view, and stores the matrices made
// from it. Returns false, storing nothing, if the box has no extent.
bool SceneDrawing::FitShadow(const Engine::Light& sun, const Engine::Camera& camera) {
  const Engine::Quat facing = Engine::LookRotation(sun.Direction(), Engine::kUp);
  // The conjugate of a unit quaternion is its inverse, so this turns world directions into the
  // sun's. It holds no translation: the bounds of the box take up the offset.
  const Mat4 view = glm::mat4_cast(glm::conjugate(facing));
  Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const Vec3& corner : ViewCorners(camera, sun.shadowDistance)) {
    const Vec3 local(view * Vec4(corner, 1));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  // A side of no length would make the projection divide by zero.
  if (!glm::all(glm::lessThan(low, high))) return false;
  // Depth grows away from the sun, so the low end is the side toward it, and moving that end out
  // takes in casters that stand outside the view but throw their shadow into it.
  low -= Vec3(1, 1, kCasterReach);
  high += Vec3(1, 1, 1);
  const Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z);
  shadowViewProjection_ = projection * view;
  // Written column by column, it halves and then adds a half, which takes clip space to texture
  // space: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
  const Mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
  shadowMatrix_ = toTexture * shadowViewProjection_;
  // A box 102.4 units wide on a map of 2048 gives 0.05 units a texel, from which UseProgram makes
  // the shadow bias.
  shadowTexelWorld_ = (high.x - low.x) / static_cast<float>(shadowResolution_);
  // The main camera's view, kept for leaving out casters whose shadow cannot fall into it.
  shadowedViewProjection_ = camera.ViewProjection();
  sunDirection_ = sun.Direction();
  return true;
}

// Lists the casters, brings the still picture up to date if its key has changed, copies it into
// the map and draws the moving casters over it. The map is left bound, with the polygon offset off
// again.
void SceneDrawing::DrawShadows(const std::vector<Engine::Renderer*>& renderers) {
  ListCasters(renderers);
  wantedStillPicture_.resolution = shadowResolution_;
  wantedStillPicture_.viewProjection = shadowViewProjection_;
  wantedStillPicture_.shadowedViewProjection = shadowedViewProjection_;
  wantedStillPicture_.sunDirection = sunDirection_;
  wantedStillPicture_.casters.clear();
  // Keeps the order of the caster list, and vectors compare in order, so the same casters listed
  // differently count as a changed picture.
  for (const Caster& caster : casters_) {
    if (caster.isStill) wantedStillPicture_.casters.emplace_back(caster.renderer, caster.subMesh);
  }

  // Clears and the copy both obey the scissor, and a depth clear writes nothing while the depth
  // mask is off. The frame before may have left either in the wrong state.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more so on surfaces steep to it, so that a lit
  // surface does not shade itself through rounding.
  glPolygonOffset(1.5f, 3);
  glDisable(GL_CULL_FACE);
  shadowMap_.Bind(shadowResolution_);
  if (wantedStillPicture_.casters.empty()) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // Each still caster is as it was when the picture was drawn: had one changed since, it
    // would not be still, and the list would differ.
    const StillPicture& had = stillPicture_;
    const StillPicture& wanted = wantedStillPicture_;
    // The main camera's view and the sun's direction belong to the key because DrawClusters leaves
    // out clusters by them: a picture drawn for another view may lack parts that this one needs.
    if (had.resolution != wanted.resolution || had.viewProjection != wanted.viewProjection ||
        had.shadowedViewProjection != wanted.shadowedViewProjection ||
        had.sunDirection != wanted.sunDirection || had.casters != wanted.casters) {
      // The old picture is about to be overwritten. Its list is emptied first, so that if drawing
      // fails or throws, the next frame cannot take a half-drawn picture for a match: the wanted
      // list is never empty here.
      stillPicture_.casters.clear();
      shadowMap_.BindStill();
      glClear(GL_DEPTH_BUFFER_BIT);
      // Without the shadow shader no caster can be drawn. The map is left clear, so the frame is
      // lit without shadows, and the offset and the list are tidied as on the normal way out.
      if (!DrawCasters(true)) {
        shadowMap_.Bind(shadowResolution_);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_POLYGON_OFFSET_FILL);
        casters_.clear();
        return;
      }
      // Marks the picture as current only now that it is fully drawn. The swap lets the old list's
      // memory serve the next frame.
      std::swap(stillPicture_, wantedStillPicture_);
    }
    shadowMap_.CopyStill();
  }
  DrawCasters(false);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Holding no mesh past the frame, so that the card's copy of one that has gone is dropped.
  casters_.clear();
}

// Collects the opaque sub-meshes that can throw a shadow into the view, and marks those that have
// not changed for long enough as still.
void SceneDrawing::ListCasters(const std::vector<Engine::Renderer*>& renderers) {
  casters_.clear();
  const Engine::Frustum frustum(shadowViewProjection_);
  const Engine::Frustum seen(shadowedViewProjection_);
  for (Engine::Renderer* renderer : renderers) {
    const auto* meshRenderer = dynamic_cast<const Engine::MeshRenderer*>(renderer);
    if (meshRenderer == nullptr || !renderer->castShadows) continue;
    std::shared_ptr<const Engine::Mesh> mesh = meshRenderer->GetDrawnMesh();
    if (!mesh || mesh->VertexCount() == 0) continue;
    const Engine::Bounds bounds = renderer->WorldBounds();
    // Two tests: the box must touch the sun's volume, and its shadow, drawn out along the sun's
    // direction, must be able to reach the main camera's view.
    if (!frustum.Intersects(bounds) || !seen.MayShadow(bounds, sunDirection_)) continue;
    const auto& materials = renderer->SharedMaterials();
    const Mat4 model = renderer->GetObject().WorldPose().Matrix();
    // A sub-mesh without a material of its own is not drawn, so it casts nothing; materials past
    // the last sub-mesh are ignored.
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int s = 0; s < count; ++s) {
      if (!materials[s] || materials[s]->IsTransparent()) continue;
      const bool sways = (MaterialFeatures(*materials[s], graphics_.Globals(), false) & kSway) != 0;
      casters_.push_back({meshRenderer, mesh, s, materials[s].get(), model, sways, false});
    }
  }

  // The order that both the sort and the search below depend on. std::less gives a total order for
  // pointers to unrelated objects, which a plain comparison does not promise.
  const auto before = [](const CasterState& a, const CasterState& b) {
    return a.renderer != b.renderer ? std::less<>()(a.renderer, b.renderer) : a.subMesh < b.subMesh;
  };
  nextCasterStates_.clear();
  for (Caster& caster : casters_) {
    CasterState state{caster.renderer,        caster.subMesh, caster.mesh,
                      caster.mesh->Version(), caster.model,   0};
    // Last frame's states were sorted at the end of this method, so they can be searched by
    // halves. On the first frame there are none and the search returns the end.
    const auto last = std::lower_bound(casterStates_.begin(), casterStates_.end(), state, before);
    // Swaying casters move with time even while their matrix stays the same, so they never count
    // as unchanged. Locking the remembered mesh gives null once it is gone, so a new mesh at the
    // same address is not mistaken for it.
    if (!caster.sways && last != casterStates_.end() && last->renderer == state.renderer &&
        last->subMesh == state.subMesh && last->mesh.lock() == caster.mesh &&
        last->version == state.version && last->model == state.model) {
      // A caster starts at 0 in the frame it is first listed or changes, and reaches 10, and so
      // becomes still, ten unchanged frames later. The cap keeps the count from growing without
      // end.
      state.unchangedFrames = std::min(last->unchangedFrames + 1, kStillFrames);
    }
    caster.isStill = state.unchangedFrames >= kStillFrames;
    nextCasterStates_.push_back(std::move(state));
  }
  std::sort(nextCasterStates_.begin(), nextCasterStates_.end(), before);
  // Replaces the states as a whole, so a caster that was not listed this frame is forgotten and
  // starts again from 0.
  std::swap(casterStates_, nextCasterStates_);
}

// Draws either the still or the moving casters into the framebuffer that is bound. Returns false,
// after reporting it, if a shader cannot be had; casters drawn before that stay in the map.
bool SceneDrawing::DrawCasters(bool still) {
  const ShaderProgram* program = nullptr;
  for (const Caster& caster : casters_) {
    if (caster.isStill != still) continue;
    const ShaderProgram* wanted = nullptr;
    try {
      wanted = &shaders_.Get(kShadowShader, caster.sways ? kSway : 0u);
    } catch (const std::exception& error) {
      world_.Report("shadows", error);
      return false;
    }
    // The values shared by all casters are set when the program changes, so a run of casters with
    // the same one sets just its own matrix and material.
    if (wanted != program) {
      program = wanted;
      program->Use();
      program->Set("u_viewProj", shadowViewProjection_);
      program->Set("u_time", graphics_.ShaderTime());
      program->ApplyGlobals(graphics_.Globals(), textures_, kFirstGlobalUnit);
    }
    program->Set("u_model", caster.model);
    program->ApplyMaterial(caster.material->Values(), textures_, kFirstMaterialUnit);
    // The null eye tells DrawClusters that this is the shadow pass, which also tests clusters for
    // shadows into the view and leaves them unsorted.
    DrawClusters(meshes_.Bind(caster.mesh), caster.subMesh, shadowViewProjection_, caster.model,
                 nullptr);
  }
  return true;
}

void SceneDrawing::DrawCamera(const Engine::Camera& camera,
                              const std::vector<Engine::Renderer*>& renderers) {
  const Vec4 rect = camera.PixelRect();
  const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
  const int w = static_cast<int>(std::lround(rect.z)), h = static_cast<int>(std::lround(rect.w));
  glViewport(x, y, w, h);
  // The viewport does not limit a clear; the scissor does, and keeps this camera's clear off the
  // others' rectangles.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  // Blended items of the camera before may have left depth writes off, and then the depth clear
  // below would do nothing.
  glDepthMask(GL_TRUE);
  if (camera.clear == Engine::Clear::Color) {
    const Vec4 color = camera.clearColor.ToVec4();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear == Engine::Clear::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // UseProgram sets the camera's values only when the program changes. Without this reset, a
  // camera whose first item uses the last camera's program would draw with that camera's matrices.
  program_ = nullptr;
  const Engine::Frustum frustum(camera.ViewProjection());
  const Vec3 eye = camera.GetObject().Position();
  std::vector<Layered> opaque, layered;
  for (Engine::Renderer* renderer : renderers) {
    if (!SeesLayer(camera, *renderer)) continue;
    const Engine::Bounds bounds = renderer->WorldBounds();
    if (!frustum.Intersects(bounds)) continue;
    // Measured to the middle of the renderer's box, so all its sub-meshes share one distance.
    const float distance = glm::distance(bounds.Center(), eye);
    try {
      if (auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(renderer)) {
        const std::shared_ptr<Engine::Mesh> mesh = meshRenderer->GetDrawnMesh();
        if (!mesh) continue;
        const auto& materials = renderer->SharedMaterials();
        const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
        for (int s = 0; s < count; ++s) {
          const Engine::Material* material = materials[s].get();
          if (material == nullptr || mesh->GetSubMesh(s).indexCount == 0) continue;
          (material->IsTransparent() ? layered : opaque)
              .push_back({renderer, s, material, distance});
        }
      } else {
        const Engine::Material* material = renderer->SharedMaterial().get();
        // Lines, trails, sprites and particles go with the layered items whatever their material's
        // blend, and borrow a default material when they have none.
        layered.push_back(
            {renderer, 0, material != nullptr ? material : &DefaultMaterial(*renderer), distance});
      }
    } catch (const std::exception& error) {
      world_.Report(renderer->Describe(), error);
    }
  }

  // Near to far, so that what is hidden fails the depth test before it is shaded.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Layered& a, const Layered& b) { return a.distance < b.distance; });
  for (const Layered& item : opaque) {
    try {
      // The cast holds because nothing but mesh renderers is put in the opaque list.
      DrawSubMesh(static_cast<Engine::MeshRenderer&>(*item.renderer), item.subMesh, *item.material,
                  camera);
    } catch (const std::exception& error) {
      world_.Report(item.renderer->Describe(), error);
    }
  }

  // The queue decides first, then the sorting order, and distance last, far to near, so that
  // blending lays nearer things over farther ones. A far item in a higher queue is therefore still
  // drawn after a near one in a lower queue.
  std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
    if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    }
    return a.distance > b.distance;
  });
  for (const Layered& item : layered) {
    try {
      if (auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(item.renderer)) {
        DrawSubMesh(*meshRenderer, item.subMesh, *item.material, camera);
      } else {
        DrawQuads(*item.renderer, *item.material, camera);
      }
    } catch (const std::exception& error) {
      world_.Report(item.renderer->Describe(), error);
    }
  }
}

// Makes the program current and sets what is the same for every item of this camera. If it is
// current already nothing is set again, so whatever differs between items must be set by the
// caller.
const ShaderProgram* SceneDrawing::UseProgram(const std::string& shader,
                                              const Engine::Camera& camera, unsigned features) {
  const ShaderProgram& program = shaders_.Get(shader, features);
  if (&program == program_) return program_;
  program_ = &program;
  program.Use();
  program.Set("u_viewProj", camera.ViewProjection());
  program.Set("u_cameraPos", camera.GetObject().Position());
  program.Set("u_cameraForward", camera.GetObject().Forward());
  program.Set("u_orthographic", camera.orthographic ? 1.0f : 0.0f);
  program.Set("u_time", graphics_.ShaderTime());
  const Engine::Light* sun = graphics_.Sun();
  // Without a sun, a default light supplies the colours and a fixed slanting direction stands in
  // for the sun's.
  const Engine::Light fallback;
  const Engine::Light& light = sun != nullptr ? *sun : fallback;
  program.Set("u_sunDir",
              sun != nullptr ? sun->Direction() : Engine::Normalized(Vec3(0.3f, -1, 0.5f)));
  program.Set("u_sunColor", Vec3(light.color.ToVec4()) * light.intensity);
  program.Set("u_sky", Vec3(light.skyColor.ToVec4()));
  program.Set("u_ground", Vec3(light.groundColor.ToVec4()));
  program.Set("u_shadowMatrix", shadowMatrix_);
  // With no shadows this frame the matrix above may still be an earlier frame's, and a strength of
  // 0 goes with it.
  program.Set("u_shadowStrength", hasShadow_ ? light.shadowStrength : 0.0f);
  program.Set("u_shadowTexel", 1.0f / static_cast<float>(std::max(1, shadowMap_.Resolution())));
  // One and a half texels in world units: texels of 0.05 give 0.075. A coarser map needs a larger
  // bias, since one texel covers more of a slanting surface.
  program.Set("u_shadowBias", shadowTexelWorld_ * 1.5f);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.Texture());
  program.SetTextureUnit("u_shadowMap", kShadowUnit);
  program.ApplyGlobals(graphics_.Globals(), textures_, kFirstGlobalUnit);
  return program_;
}

void SceneDrawing::SetBlend(const Engine::Material& material) {
  switch (material.blend) {
    case Engine::Blend::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case Engine::Blend::Transparent:
      glEnable(GL_BLEND);
      // Alpha is blended apart from colour so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
      // * 0.5 = 0.75, where weighting it like the colour would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Blended surfaces are tested against the depth of the opaque ones but write none, so one
      // layer does not cut out another drawn after it.
      glDepthMask(GL_FALSE);
      break;
    case Engine::Blend::Additive:
      glEnable(GL_BLEND);
      // Adds the colour, weighted by its alpha, to what is there and leaves the picture's alpha
      // alone: 0.8 at alpha 0.5 over 0.3 gives 0.7.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

void SceneDrawing::DrawSubMesh(const Engine::MeshRenderer& renderer, int subMesh,
                               const Engine::Material& material, const Engine::Camera& camera) {
  const std::shared_ptr<Engine::Mesh> mesh = renderer.GetDrawnMesh();
  const Engine::Light* sun = graphics_.Sun();
  // Picks the shader variant, so surfaces that take no shadow can use one without the feature.
  const bool isShadowed =
      hasShadow_ && renderer.receiveShadows && sun != nullptr && sun->shadowStrength != 0;
  const ShaderProgram* program = UseProgram(
      material.shader, camera, MaterialFeatures(material, graphics_.Globals(), isShadowed));
  program->ApplyMaterial(material.Values(), textures_, kFirstMaterialUnit);
  SetBlend(material);
  const Mat4 model = renderer.GetObject().WorldPose().Matrix();
  program->Set("u_model", model);
  // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
  // stretching x by 2 must halve a normal's x and not double it.
  program->Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  program->Set("u_receiveShadows", renderer.receiveShadows ? 1.0f : 0.0f);
  program->Set("u_blended", material.IsTransparent() ? 1.0f : 0.0f);
  if (material.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  // Triangles run clockwise on screen when they face the camera; a mirroring scale turns that.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
  // Comes after the program and its values are set, and the draws in DrawClusters read from the
  // mesh bound here.
  const GpuMesh& gpu = meshes_.Bind(mesh);
  const Vec3 eye = camera.GetObject().Position();
  DrawClusters(gpu, subMesh, camera.ViewProjection(), model, &eye);
}

// Draws the clusters of a sub-mesh that can matter to this view, in as few calls as their places
// in the index list allow. An eye means a camera's pass; null means the shadow pass.
void SceneDrawing::DrawClusters(const GpuMesh& gpu, int subMesh, const Mat4& viewProjection,
                                const Mat4& model, const Vec3* eye) {
  // Sub-meshes that were not uploaded have no clusters to look up.
  if (subMesh >= std::ssize(gpu.subMeshes)) return;
  const std::vector<MeshCluster>& clusters = gpu.subMeshes[subMesh];
  runs_.clear();
  if (clusters.size() == 1) {
    // The renderer as a whole was seen, and so is its only cluster.
    runs_.push_back({clusters[0].indexStart, clusters[0].indexCount, 0});
  } else {
    // With the model matrix included, the planes come out in the mesh's own space, so the cluster
    // boxes are tested as stored instead of being transformed one by one.
    const Engine::Frustum frustum(viewProjection * model);
    const Mat4 toLocal = glm::inverse(model);
    const Vec3 localEye = eye != nullptr ? Vec3(toLocal * Vec4(*eye, 1)) : Vec3(0);
    const Engine::Frustum seen(shadowedViewProjection_ * model);
    // The 0 in the fourth place makes this a direction, which the object's position must not
    // shift; the eye above is a point and has 1.
    const Vec3 localSun(toLocal * Vec4(sunDirection_, 0));
    for (const MeshCluster& cluster : clusters) {
      if (!frustum.Intersects(cluster.bounds)) continue;
      if (eye == nullptr && !seen.MayShadow(cluster.bounds, localSun)) continue;
      // The distance to the nearest point of the box, 0 when the eye is inside. For a box from 0
      // to 10 along x and an eye at 13, the clamp gives 10 and the distance is 3.
      const float distance =
          glm::distance(localEye, glm::clamp(localEye, cluster.bounds.min, cluster.bounds.max));
      // A cluster that starts where the last run ends joins it, saving a draw call: a run of 300
      // indices from 0 takes in a cluster that starts at 300. A cluster left out in between breaks
      // the run.
      if (!runs_.empty() &&
          runs_.back().indexStart + runs_.back().indexCount == cluster.indexStart) {
        runs_.back().indexCount += cluster.indexCount;
        runs_.back().distance = std::min(runs_.back().distance, distance);
      } else {
        runs_.push_back({cluster.indexStart, cluster.indexCount, distance});
      }
    }
    // Near to far, so that what is hidden behind fails the depth test before it is shaded.
    if (eye != nullptr) {
      // Equal distances fall back to the place in the index list, since std::sort does not keep
      // the order of ties, which could then change between frames.
      std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.indexStart < b.indexStart;
      });
    }
  }
  for (const Run& run : runs_) {
    // The offset is in bytes: a run that starts at index 300 begins 1200 bytes into the buffer.
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.indexStart * sizeof(std::uint32_t)));
  }
}

void SceneDrawing::DrawQuads(Engine::Renderer& renderer, const Engine::Material& material,
                             const Engine::Camera& camera) {
  const Eye eye = EyeOf(camera);
  batch_.Clear();
  // A copy, because a sprite puts its own texture in it below, and the material may be shared with
  // other renderers.
  Engine::ShaderValues values = material.Values();
  if (auto* line = dynamic_cast<Engine::LineRenderer*>(&renderer)) {
    // Empty ages make the ribbon spread its width and colour by distance.
    AddRibbon(batch_, line->WorldPoints(), {}, line->style, eye, line->GetObject().Up());
  } else if (auto* trail = dynamic_cast<Engine::TrailRenderer*>(&renderer)) {
    std::vector<Vec3> points = trail->WorldPoints();
    // Points and ages match by position, so both are reversed or neither. Afterwards the ribbon
    // starts at the head, where its style starts too.
    std::vector<float> ages = trail->Ages();
    // The head of the trail is at the object, so the points run from the tail.
    std::reverse(points.begin(), points.end());
    std::reverse(ages.begin(), ages.end());
    AddRibbon(batch_, points, ages, trail->style, eye, trail->GetObject().Up());
  } else if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(&renderer)) {
    AddSprite(batch_, *sprite, eye);
    if (sprite->sprite && sprite->sprite->texture) {
      // The sprite's own texture takes the place of any main texture that the material names.
      values.textures.insert_or_assign(std::string(Engine::Material::kMainTexture),
                                       sprite->sprite->texture);
    }
  } else if (auto* particles = dynamic_cast<Engine::ParticleSystem*>(&renderer)) {
    AddParticles(batch_, *particles, eye);
  }
  // An empty batch, such as a line with fewer than two distinct points, ends here before any state
  // is changed.
  if (batch_.IsEmpty()) return;
  const ShaderProgram* program = UseProgram(material.shader, camera);
  program->ApplyMaterial(values, textures_, kFirstMaterialUnit);
  program->Set("u_hasMainTex",
               values.textures.contains(Engine::Material::kMainTexture) ? 1.0f : 0.0f);
  // The vertices are in world space already.
  program->Set("u_model", Mat4(1));
  SetBlend(material);
  // Flipped scales and ribbons seen from behind turn the winding round, so both sides are drawn.
  glDisable(GL_CULL_FACE);
  quads_.Draw(batch_);
}

// Chooses by the renderer's kind, with the sprite's material for whatever is not a particle
// system, a line or a trail. If loading throws, DrawCamera reports it and passes over that
// renderer.
const Engine::Material& SceneDrawing::DefaultMaterial(const Engine::Renderer& renderer) {
  const char* name = "materials/sprite.json";
  if (dynamic_cast<const Engine::ParticleSystem*>(&renderer) != nullptr) {
    name = "materials/particle.json";
  } else if (dynamic_cast<const Engine::LineRenderer*>(&renderer) != nullptr ||
             dynamic_cast<const Engine::TrailRenderer*>(&renderer) != nullptr) {
    name = "materials/line.json";
  }
  return *world_.GetAssets().Load<Engine::Material>(name);
}

}  // namespace Backends
