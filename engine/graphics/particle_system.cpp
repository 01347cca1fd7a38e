/*
 * Emits particles from a cone or a ball, moves and ages them, and works out their size, colour and
 * bounds for drawing. `Simulate` drives it: it advances the living particles and drops the expired
 * ones, then walks the emission clock through the frame, turning the rate and the bursts into
 * `Emit` calls. `Play` resets that clock and `Stop` halts it without touching the particles. The
 * walk relies on what `Validate` ensures: a positive duration and bursts in order of time.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
/// A frame longer than this many cycles of a short looping system is cut short.
constexpr int kMostCyclesAFrame = 64;

/// The curve's value at `t` in 0..1, its keys spread evenly over that span.
template <class T>
T Evaluate(const std::vector<T>& keys, float t, const T& none) {
  if (keys.empty()) return none;
  if (keys.size() == 1) return keys.front();
  const float at = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
  // At t = 1 `at` is the last index, so `low` is held one below it and f becomes 1. With three
  // keys, t = 0.75 gives at = 1.5, halfway between keys 1 and 2.
  const std::size_t low = std::min(static_cast<std::size_t>(at), keys.size() - 2);
  const float f = at - static_cast<float>(low);
  return keys[low] * (1 - f) + keys[low + 1] * f;
}

Color Evaluate(const std::vector<Color>& keys, float t) {
  std::vector<Vec4> vectors;
  for (const Color& key : keys) vectors.push_back(key.ToVec4());
  return Color::FromVec4(Evaluate(vectors, t, Vec4(1)));
}

}  // namespace

void ParticleBurst::DeclareFields(Fields& fields) {
  fields.Data("time", time);
  fields.Data("count", count);
}

void ParticleSystem::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields.Data("duration", duration);
  fields.Data("looping", looping);
  fields.Data("playOnAwake", playOnAwake);
  fields.Data("startDelay", startDelay);
  fields.Data("startLifetime", startLifetime);
  fields.Data("startSpeed", startSpeed);
  fields.Data("startSize", startSize);
  fields.Data("startRotation", startRotation);
  fields.Data("rotationSpeed", rotationSpeed);
  fields.Data("startColor", startColor);
  fields.Data("gravity", gravity);
  fields.Data("drag", drag);
  fields.Data("maxParticles", maxParticles);
  fields.Data("simulationSpace", simulationSpace);
  fields.Data("rateOverTime", rateOverTime);
  fields.Data("bursts", bursts);
  fields.Data("shape", shape);
  fields.Data("angle", angle);
  fields.Data("radius", radius);
  fields.Data("sizeOverLifetime", sizeOverLifetime);
  fields.Data("colorOverLifetime", colorOverLifetime);
}

void ParticleSystem::Validate() {
  if (duration <= 0) throw Error("a particle system's duration must be positive");
  if (startLifetime.x <= 0 || startLifetime.y < startLifetime.x) {
    throw Error("a particle's lifetime needs 0 < least <= most");
  }
  if (maxParticles < 0 || rateOverTime < 0) throw Error("particle counts cannot be negative");
  // `Simulate` steps through the bursts with one index and stops at the first that is not yet due,
  // so they must be in order of time.
  std::stable_sort(bursts.begin(), bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::HandleJoined() {
  Renderer::HandleJoined();
  // Seeded on the first joining only, so an object that leaves and joins again goes on with its
  // random sequence.
  if (!isSeeded_) {
    random_ = Random(GetWorld().Get<Graphics>().NextSeed());
    isSeeded_ = true;
  }
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // A call while playing changes nothing; restarting a running cycle takes a `Stop` first.
  if (isPlaying_) return;
  isPlaying_ = true;
  time_ = 0;
  delayLeft_ = startDelay;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop() { isPlaying_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // Particles beyond `maxParticles` are dropped, not kept for later.
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) EmitOne();
}

float ParticleSystem::Draw(const Vec2& range) { return random_.Float(range.x, range.y); }

void ParticleSystem::EmitOne() {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  Vec3 position, direction;
  if (shape == EmitterShape::Cone) {
    const float around = random_.Float(0, kTurn);
    const float tilt = glm::radians(random_.Float(0, angle));
    // The square root spreads the points evenly over the disc, whose area grows with the square of
    // the radius: a draw of 0.5 lands at 0.71 of the radius, which has half the area inside it.
    const float out = radius * std::sqrt(random_.Float(0, 1));
    position = {std::cos(around) * out, std::sin(around) * out, 0};
    // Uses the same `around` as the position, so a particle leans away from the disc's centre and
    // not across it.
    direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                 std::cos(tilt)};
  } else {
    // A uniform height with a uniform angle covers the sphere's directions evenly.
    const float z = random_.Float(-1, 1), around = random_.Float(0, kTurn);
    const float ring = std::sqrt(glm::max(0.0f, 1 - z * z));
    direction = {ring * std::cos(around), ring * std::sin(around), z};
    position = direction * radius * random_.Float(0, 1);
  }
  Particle particle;
  particle.velocity = direction * Draw(startSpeed);
  particle.position = position;
  // World particles are converted once, here, and no longer follow the object. The velocity is
  // only rotated, so the object's scale does not change the speed.
  if (simulationSpace == SimulationSpace::World) {
    const Pose& pose = GetObject().WorldPose();
    particle.position = pose.TransformPoint(position);
    particle.velocity = pose.rotation * particle.velocity;
  }
  particle.lifetime = Draw(startLifetime);
  particle.size = Draw(startSize);
  particle.rotation = Draw(startRotation);
  particle.rotationSpeed = Draw(rotationSpeed);
  particle.color = startColor;
  particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
  // Gravity pulls down in the world, whichever way the object is turned.
  Vec3 fall = Vec3(0, -kGravity * gravity, 0);
  if (simulationSpace == SimulationSpace::Local) fall = Inverse(GetObject().Rotation()) * fall;
  // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. The floor at 0 stops a long frame from
  // reversing the motion.
  const float keep = glm::max(0.0f, 1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + fall * seconds) * keep;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.rotationSpeed * seconds;
  }
  // Expired particles go before emission, so their places under `maxParticles` are free in this
  // same frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  float left = seconds;
  if (isPlaying_ && delayLeft_ > 0) {
    // The delay uses up only its share of the frame: with 0.1 left to wait in a frame of 0.25,
    // emission still gets 0.15.
    const float waited = glm::min(delayLeft_, left);
    delayLeft_ -= waited;
    left -= waited;
  }
  for (int cycles = 0; isPlaying_ && left > 0 && cycles < kMostCyclesAFrame;) {
    // Steps end at the cycle's end: with a duration of 1, a clock at 0.9 and 0.3 left, the steps
    // are 0.1 and then 0.2 of the next cycle.
    const float step = glm::min(left, duration - time_);
    emitDebt_ += rateOverTime * step;
    // Whole particles are emitted and the fraction is carried over. At 10 a second and 0.016
    // second steps, the debt passes 1 on the seventh step, at 1.12, and 0.12 remains.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    while (nextBurst_ < std::ssize(bursts) && bursts[nextBurst_].time <= time_ + step) {
      Emit(bursts[nextBurst_++].count);
    }
    time_ += step;
    left -= step;
    if (time_ >= duration) {
      ++cycles;
      if (looping) {
        // The debt is not reset with the clock, so a steady rate loses no fraction where cycles
        // meet.
        time_ = 0;
        nextBurst_ = 0;
      } else {
        isPlaying_ = false;
      }
    }
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * Evaluate(sizeOverLifetime, particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.color * Evaluate(colorOverLifetime, particle.age / particle.lifetime);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  if (simulationSpace == SimulationSpace::World) return particle.position;
  return GetObject().WorldPose().TransformPoint(particle.position);
}

Bounds ParticleSystem::WorldBounds() const {
  const Vec3 here = GetObject().Position();
  if (particles_.empty()) return {here, here};
  // Starts from a particle and not from the object, so world particles left far behind do not
  // stretch the box back to the emitter.
  Bounds bounds{WorldPosition(particles_.front()), WorldPosition(particles_.front())};
  float largest = 0;
  for (const Particle& particle : particles_) {
    bounds.Include(WorldPosition(particle));
    largest = glm::max(largest, SizeOf(particle));
  }
  const Vec3 reach(largest * 0.5f);
  return {bounds.min - reach, bounds.max + reach};
}

}  // namespace Engine
