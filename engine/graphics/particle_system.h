#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/graphics/renderer.h"

namespace Engine {

enum class EmitterShape {
  Cone,    ///< From a disc of `radius`, outward within `angle` of the object's forward axis.
  Sphere,  ///< From a ball of `radius`, outward in every direction.
};

constexpr auto EnumNames(EmitterShape) {
  return std::to_array<EnumName<EmitterShape>>(
      {{"cone", EmitterShape::Cone}, {"sphere", EmitterShape::Sphere}});
}

enum class SimulationSpace {
  Local,  ///< Particles move with the object.
  World,  ///< Particles stay where they were emitted, as smoke behind a moving vehicle.
};

constexpr auto EnumNames(SimulationSpace) {
  return std::to_array<EnumName<SimulationSpace>>(
      {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}});
}

/// Particles that come at once, some time after the system starts.
struct ParticleBurst {
  float time = 0;  ///< In seconds from the start of each cycle.
  int count = 10;

  void DeclareFields(Fields& fields);
};

/// One particle, in the system's simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;       ///< Degrees about the line of sight.
  float rotationSpeed = 0;  ///< Degrees per second.
  Engine::Color color;
};

/// Fire, smoke, sparks and fireworks: particles simulated by the engine in scaled time, after the
/// frame's tweens, and drawn as soft squares facing the camera with its material.
///
/// Ranges are [least, most], each draw uniform between them; a single number sets both.
class ParticleSystem : public Renderer {
 public:
  /// Seconds of one cycle of emission.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  /// Seconds before the first particle.
  float startDelay = 0;
  Vec2 startLifetime{1, 1};
  /// Units per second, along the shape's direction.
  Vec2 startSpeed{5, 5};
  /// Units across.
  Vec2 startSize{1, 1};
  /// Degrees.
  Vec2 startRotation{0, 0};
  Vec2 rotationSpeed{0, 0};
  Engine::Color startColor;
  /// Times the world's gravity, 9.81 units per second squared downward.
  float gravity = 0;
  /// The fraction of speed lost per second.
  float drag = 0;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Particles per second while playing.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Cone;
  /// Degrees from the axis.
  float angle = 25;
  float radius = 1;
  /// Factors of the size from birth to death, evenly spaced in between; none keeps the size.
  std::vector<float> sizeOverLifetime;
  /// Colours that multiply the start colour from birth to death, evenly spaced.
  std::vector<Engine::Color> colorOverLifetime;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;

  /// Starts a cycle from the beginning, keeping the particles alive.
  void Play();
  /// Ends emission; the particles alive live out their lives.
  void Stop();
  /// Removes every particle.
  void Clear();
  /// Emits that many at once, even when stopped.
  void Emit(int count);
  /// Between `Play` and `Stop`, or the end of a cycle that does not loop.
  bool IsPlaying() const { return isPlaying_; }
  /// Playing, or with particles left.
  bool IsAlive() const { return isPlaying_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Seconds into the running cycle.
  float Time() const { return time_; }

  /// The particle's size and colour now, with the curves applied.
  float SizeOf(const Particle& particle) const;
  Engine::Color ColorOf(const Particle& particle) const;
  /// Where the particle is in the world.
  Vec3 WorldPosition(const Particle& particle) const;
  Bounds WorldBounds() const override;

  /// Moves the particles on; the world's graphics call it once a frame.
  void Simulate(float seconds);

 private:
  void EmitOne();
  float Draw(const Vec2& range);

  std::vector<Particle> particles_;
  Random random_;
  bool isPlaying_ = false;
  bool isSeeded_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitDebt_ = 0;
  int nextBurst_ = 0;
};

}  // namespace Engine
