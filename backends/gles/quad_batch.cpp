/*
 * Turns lines, trails, sprites and particles into textured, coloured quads whose corners are
 * already in world space, so they need no model matrix. The Add functions append to a batch that
 * the caller clears between uses, and take the camera's axes as an Eye where something must face
 * the view. They all end in AddQuad, which numbers its indices from the vertices already in the
 * batch, so several calls may share one. QuadStream then uploads the whole batch and draws it with
 * a single call, for which the program, blending and textures must be set beforehand.
 */
#include "backends/gles/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backends/gles/gl.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Backends {
namespace {

using Engine::Vec2;
using Engine::Vec3;

/// A sharp corner would throw its outer edge far out: the mitre is kept within this many widths.
constexpr float kLongestMitre = 2;

QuadVertex Vertex(const Vec3& position, const Engine::Color& color, const Vec2& uv) {
  QuadVertex vertex{position, {}, uv};
  PackColor(color, vertex.color);
  return vertex;
}

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
  return Engine::Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), t));
}

}  // namespace

// Clearing a vector keeps its capacity, so a batch that is used again seldom has to allocate.
void QuadBatch::Clear() {
  vertices.clear();
  indices.clear();
}

void QuadBatch::AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                        const QuadVertex& d) {
  // Indices count from the vertices already there: the second quad of a batch has base 4 and adds
  // 4, 5, 6 and 4, 6, 7. Taking the size after the insert would point past the quad.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The values fill Eye by position, so they must keep the order of its fields.
Eye EyeOf(const Engine::Camera& camera) {
  const Engine::Object& object = camera.GetObject();
  return {object.Position(), object.Right(), object.Up(), object.Forward(), camera.orthographic};
}

void AddRibbon(QuadBatch& batch, const std::vector<Vec3>& points, const std::vector<float>& ages,
               const Engine::RibbonStyle& style, const Eye& eye, const Vec3& up) {
  // Drop points that repeat, which have no direction.
  std::vector<Vec3> path;
  // Stays in step with the kept points: an age is dropped together with its repeated point. It
  // stays empty when no ages are given, which later selects distance instead.
  std::vector<float> places;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!path.empty() && Engine::NearlyEqual(path.back(), points[i])) continue;
    path.push_back(points[i]);
    if (!ages.empty()) places.push_back(ages[i]);
  }
  // One point, or many copies of one, has no direction to give the ribbon a side, so nothing is
  // drawn.
  if (path.size() < 2) return;

  std::vector<float> distance(path.size(), 0);
  for (std::size_t i = 1; i < path.size(); ++i) {
    distance[i] = distance[i - 1] + glm::distance(path[i - 1], path[i]);
  }
  const float length = distance.back();

  std::vector<QuadVertex> edge;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An inner point takes its direction from its two neighbours, which turns its edge to lie
    // between the two segments; an end point stands in for its own missing neighbour.
    const Vec3 before = path[i > 0 ? i - 1 : i], after = path[i + 1 < path.size() ? i + 1 : i];
    const Vec3 tangent = Engine::Normalized(after - before);
    // Flat ribbons lie across the given normal. Others turn toward the camera: by one direction
    // for an orthographic view, whose lines of sight are parallel, and point by point for a
    // perspective one.
    const Vec3 facing = style.alignment == Engine::LineAlignment::Flat
                            ? up
                            : (eye.orthographic ? -eye.forward : eye.position - path[i]);
    Vec3 side = Engine::Normalized(glm::cross(facing, tangent));
    // Keep the ribbon's width across each segment at a bend.
    const Vec3 incoming = i > 0 ? path[i] - path[i - 1] : path[1] - path[0];
    const Vec3 across = Engine::Normalized(glm::cross(facing, incoming));
    const float cosine = std::abs(glm::dot(side, across));
    // The edge slants across a bend, so it must be longer to keep the width. At a right angle
    // between equal segments the cosine is about 0.707 and the edge grows 1.41 times; at a cosine
    // of 0.5 or less it stays at 2.
    const float mitre = cosine > 1 / kLongestMitre ? 1 / cosine : kLongestMitre;

    const float t = places.empty() ? (length > 0 ? distance[i] / length : 0) : places[i];
    const float width = glm::mix(style.startWidth, style.endWidth, t) * mitre;
    const Engine::Color color = Mix(style.startColor, style.endColor, t);
    // Tiled textures repeat with the distance in world units, while the others stretch once from 0
    // to 1 along the ribbon.
    const float u = style.texture == Engine::LineTexture::Tile ? distance[i] : t;
    side *= width * 0.5f;
    edge.push_back(Vertex(path[i] + side, color, {u, 1}));
    edge.push_back(Vertex(path[i] - side, color, {u, 0}));
  }
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // The edge list holds two vertices a point, the plus side first. Going out along the plus side
    // and back along the minus side keeps the four corners in order round the quad.
    batch.AddQuad(edge[2 * i], edge[2 * i + 2], edge[2 * i + 3], edge[2 * i + 1]);
  }
}

void AddSprite(QuadBatch& batch, const Engine::SpriteRenderer& sprite, const Eye& eye) {
  const Engine::Pose& pose = sprite.GetObject().WorldPose();
  const auto corners = sprite.LocalCorners();
  const Engine::Vec4 rect = sprite.sprite ? sprite.sprite->UvRect() : Engine::Vec4(0, 0, 1, 1);
  float u0 = rect.x, u1 = rect.x + rect.z, v0 = rect.y, v1 = rect.y + rect.w;
  // Flipping swaps texture coordinates and leaves the corners where they are. A rectangle from
  // 0.25 to 0.75 in u is then read from 0.75 to 0.25.
  if (sprite.flipX) std::swap(u0, u1);
  if (sprite.flipY) std::swap(v0, v1);
  const Vec2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  QuadVertex out[4];
  for (int i = 0; i < 4; ++i) {
    const Vec3 local = corners[i] * pose.scale;
    // A billboard takes the object's position and scale but not its rotation, and drops the
    // corner's z, as it is laid out along the camera's own right and up.
    const Vec3 place = sprite.billboard ? pose.position + eye.right * local.x + eye.up * local.y
                                        : pose.TransformPoint(corners[i]);
    out[i] = Vertex(place, sprite.color, uvs[i]);
  }
  batch.AddQuad(out[0], out[1], out[2], out[3]);
}

void AddParticles(QuadBatch& batch, const Engine::ParticleSystem& system, const Eye& eye) {
  struct Placed {
    Vec3 position;
    float depth;
    const Engine::Particle* particle;
  };
  std::vector<Placed> placed;
  for (const Engine::Particle& particle : system.Particles()) {
    const Vec3 position = system.WorldPosition(particle);
    // Depth is measured along the view direction and not as a straight distance, so particles in
    // one plane facing the camera tie, and the stable sort keeps their order from frame to frame.
    placed.push_back({position, glm::dot(position - eye.position, eye.forward), &particle});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  for (const Placed& item : placed) {
    const float half = system.SizeOf(*item.particle) * 0.5f;
    const float turn = glm::radians(item.particle->rotation);
    // Both axes turn by the same angle in the camera's plane, so the quad stays square. At 90
    // degrees right becomes the camera's up, and up becomes its left.
    const Vec3 right = (eye.right * std::cos(turn) + eye.up * std::sin(turn)) * half;
    const Vec3 up = (eye.up * std::cos(turn) - eye.right * std::sin(turn)) * half;
    const Engine::Color color = system.ColorOf(*item.particle);
    batch.AddQuad(Vertex(item.position - right - up, color, {0, 0}),
                  Vertex(item.position - right + up, color, {0, 1}),
                  Vertex(item.position + right + up, color, {1, 1}),
                  Vertex(item.position + right - up, color, {1, 0}));
  }
}

QuadStream::QuadStream() {
  buffers_.Bind();
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  StreamBuffers::Attribute(0, 3, GL_FLOAT, false, stride, offsetof(QuadVertex, position));
  // Every quad faces up as far as lighting goes.
  glDisableVertexAttribArray(1);
  // With its array off, attribute 1 reads this one constant for every vertex, so QuadVertex
  // carries no normal. The constant belongs to the context and not to the vertex array.
  glVertexAttrib3f(1, 0, 1, 0);
  // Normalised, so a byte of 255 reaches the shader as 1.
  StreamBuffers::Attribute(2, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(QuadVertex, color));
  StreamBuffers::Attribute(3, 2, GL_FLOAT, false, stride, offsetof(QuadVertex, uv));
  glBindVertexArray(0);
}

void QuadStream::Draw(const QuadBatch& batch) {
  if (batch.IsEmpty()) return;
  // The draw that follows binds nothing itself and relies on the buffers being bound here; its
  // null pointer means the start of the index buffer.
  buffers_.Upload(batch.vertices, batch.indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                 nullptr);
}

}  // namespace Backends
