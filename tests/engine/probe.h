#pragma once

// Components that note what happens to them, for the engine's own tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/system.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace Tests {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// The world's record of lifecycle steps, as "label.Step" lines in the order they ran.
class Journal final : public System {
 public:
  explicit Journal(World& /*world*/) {}

  /// Forgets what has been noted.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

/// Notes every step it gets, and runs a test's own code on the steps that a test hooks.
class Probe : public Component {
 public:
  using Hook = std::function<void(Probe&)>;

  void DeclareFields(Fields& fields) override {
    fields.Data("label", label);
    fields.Data("number", number);
    fields.Data("other", other);
    fields.Data("peer", peer);
    fields.Data("others", others);
  }

  void HandleCreated() override { Note("Created", onCreated); }
  void HandleEnabled() override { Note("Enabled", onEnabled); }
  void HandleFirstFrame() override { Note("FirstFrame", onFirstFrame); }
  void HandlePhysicsStep() override { Note("PhysicsStep", onPhysicsStep); }
  void HandleFrame() override { Note("Frame", onFrame); }
  void HandleLateFrame() override { Note("LateFrame", onLateFrame); }
  void HandleDisabled() override { Note("Disabled", onDisabled); }
  void HandleDestroyed() override { Note("Destroyed", onDestroyed); }

  std::string label;
  int number = 0;
  Handle<Object> other;
  Handle<Probe> peer;
  std::vector<Handle<Object>> others;

  /// Whether each step is noted; the per-frame ones are quiet until a test asks for them.
  bool notesFrames = false;
  Hook onCreated, onEnabled, onFirstFrame, onPhysicsStep, onFrame, onLateFrame, onDisabled,
      onDestroyed;

 private:
  void Note(std::string_view step, const Hook& hook) {
    const bool isFrameStep = step == "PhysicsStep" || step == "Frame" || step == "LateFrame";
    if (!isFrameStep || notesFrames) {
      GetWorld().Get<Journal>().lines.push_back(
          fmt::format("{}.{}", label.empty() ? GetObject().Name() : label, step));
    }
    if (hook) hook(*this);
  }
};

/// A second class of probe, to tell components apart by class.
class OtherProbe final : public Probe {};

/// A contract that services are bound under.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greeting() const = 0;
};

/// Binds itself as `IGreeter`, under `id` if it has one.
class Greeter final : public Installer, public IGreeter {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Data("text", text);
    fields.Data("id", id);
  }
  void BindIntoContainer(Container& container) override {
    container.Bind<IGreeter>(*this, id);
    container.Bind<Greeter>(*this, id);
  }
  std::string Greeting() const override { return text; }

  std::string text;
  std::string id;
};

/// Needs only the one greeter.
class GreetingReader final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Inject("greeter", greeter); }
  void HandleCreated() override {
    GetWorld().Get<Journal>().lines.push_back("GreetingReader hears " + greeter->Greeting());
  }

  Handle<IGreeter> greeter;
};

/// Refuses a number below zero.
class CheckedCount final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Data("count", count); }
  void Validate() override {
    if (count < 0) throw Error("the count cannot be {}", count);
  }

  int count = 0;
};

/// A data asset.
struct Palette {
  void DeclareFields(Fields& fields) {
    fields.Data("name", name);
    fields.Data("shades", shades);
  }

  std::string name;
  std::vector<float> shades;
};

class PalettePainter final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Data("palette", palette); }

  std::shared_ptr<const Palette> palette;
};

inline void AddProbes(ComponentRegistry& registry) {
  registry.Add<Probe, OtherProbe, Greeter, GreetingReader, CheckedCount, PalettePainter>();
}

/// A world test whose scenes may use the probes.
class EngineTest : public WorldTest {
 protected:
  EngineTest() { AddProbes(options.components); }

  Journal& GetJournal() { return GetWorld().Get<Journal>(); }
  std::vector<std::string> TakeJournal() { return GetJournal().Take(); }
};

}  // namespace Tests
