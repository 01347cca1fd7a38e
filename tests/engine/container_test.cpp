/*
 * Exercises the containers that serve components their dependencies, and the pools built on top of
 * them. Components declare what they need in DeclareFields; installers and greeters in the scene
 * bind it, and an ObjectContext opens an inner container that is asked before the outer one. The
 * tests load small scenes, then compare what reached the fields, the text of errors, or the
 * journal that the probe components write. TakeJournal empties that journal, so a call before the
 * step under test limits the next check to that step.
 */
#include "engine/inject/memory_pool.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

/// Served one greeter required, one optional, one by id, and one optional that nobody binds.
class Audience final : public Component {
 public:
  // A required field that finds no binding refuses the whole load, while an optional one stays
  // empty. The third argument is an id, and a binding made under an id answers only requests for
  // that id.
  void DeclareFields(Fields& fields) override {
    fields.Inject("greeter", greeter);
    fields.InjectOptional("maybe", maybe);
    fields.Inject("loud", loud, "loud");
    fields.InjectOptional("absent", absent);
    fields.InjectOptional("quiet", quiet, "quiet");
    // Serves the container itself: the nearest one around the object, not always the scene's.
    fields.Inject("container", container);
  }

  Handle<IGreeter> greeter;
  Handle<Greeter> maybe;
  Handle<IGreeter> loud;
  Handle<PalettePainter> absent;
  Handle<Greeter> quiet;
  Handle<Container> container;
};

/// A pooled shell: `Create` hands it a place to start from.
class Shell final : public Component, public IPoolable<Vec3> {
 public:
  void DeclareFields(Fields& fields) override { fields.Inject("greeter", greeter); }
  // Keeps the pool that handed the copy out, which lets a test compare it with the factory. The
  // position comes from the argument of Create.
  void OnSpawned(const Vec3& start, MemoryPool& from) override {
    GetObject().SetPosition(start);
    pool = &from;
    ++spawns;
  }
  void OnDespawned() override { ++despawns; }

  Handle<IGreeter> greeter;
  MemoryPool* pool = nullptr;
  int spawns = 0;
  int despawns = 0;
};

using ShellFactory = PooledFactory<Shell, Vec3>;

/// Binds a factory of shells from a template, with some made ahead.
class ShellInstaller final : public Installer {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Data("shell", shell);
    fields.Data("size", size);
  }
  void BindIntoContainer(Container& container) override {
    // The installer's own object becomes the parent of the copies: with a size of 2, "Pool" has
    // two children as soon as the scene is loaded.
    container.BindNew<ShellFactory>("", container, *shell, GetObject(), size);
  }

  Handle<Shell> shell;
  int size = 0;
};

class Injection : public EngineTest {
 protected:
  Injection() { options.components.Add<Audience, Shell, ShellInstaller>(); }
};

TEST_F(Injection, InnerContextsHideOuterOnesAndReachInactiveObjects) {
  LoadObjects(R"([
    {"name": "Services", "components": {"Greeter": {"text": "scene"}, "Greeter#loud": {"text": "LOUD", "id": "loud"}}},
    {"name": "Outer", "components": {"Audience": {}}},
    {"name": "Room", "components": {"ObjectContext": {}},
     "children": [
       {"name": "Host", "active": false, "components": {"Greeter": {"text": "room"}, "Greeter#quiet": {"text": "hush", "id": "quiet"}}},
       {"name": "Inner", "active": false, "components": {"Audience": {}}}
     ]}
  ])");
  const Audience& outer = The<Audience>("Outer");
  const Audience& inner = The<Audience>("Inner");
  // "Outer" stands outside the room and sees the scene's bindings alone. The room's "quiet"
  // greeter is therefore out of its reach, and that optional field stays empty.
  EXPECT_EQ(outer.greeter->Greeting(), "scene");
  EXPECT_EQ(outer.maybe->Greeting(), "scene");
  EXPECT_EQ(outer.loud->Greeting(), "LOUD");
  EXPECT_FALSE(outer.absent);
  EXPECT_FALSE(outer.quiet);
  EXPECT_EQ(&*outer.container, &GetWorld().CurrentScene().GetContainer());

  // The room's installer is inactive, and binds all the same; the loud one comes from outside.
  EXPECT_EQ(inner.greeter->Greeting(), "room");
  // The optional field asks for Greeter and the required one for IGreeter, yet both are served by
  // the same component: one greeter is bound under both types.
  EXPECT_EQ(inner.maybe->Greeting(), "room");
  EXPECT_EQ(inner.loud->Greeting(), "LOUD");
  EXPECT_EQ(inner.quiet->Greeting(), "hush");
  // An object inside the room reports the room's container, which is what makes its lookups start
  // there.
  EXPECT_EQ(&*inner.container, &Named("Inner").GetContainer());
  EXPECT_NE(&*inner.container, &*outer.container);
}

TEST_F(Injection, AMissingBindingRefusesTheSceneAndNamesObjectFieldAndType) {
  LoadObjects(R"([{"name": "Kept", "components": {"Probe": {}}}])");
  // Drops what "Kept" wrote while loading, so that the empty journal at the end speaks for the
  // refused load alone.
  TakeJournal();
  const std::string error = ErrorFrom([&] {
    LoadObjects(
        R"([{"name": "Hull", "children": [{"name": "Gun", "components": {"GreetingReader": {}}}]}])");
  });
  // Compared whole: the second scene's name, the path from the root to the object, the component,
  // the field and the type asked for.
  EXPECT_EQ(
      error,
      "scenes/test_2.json: Hull/Gun (GreetingReader): \"greeter\": nothing is bound as IGreeter");
  // A refused scene must leave the one loaded before it as it was, active and with nothing new in
  // its journal.
  EXPECT_TRUE(Named("Kept").IsActive());
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Injection, BindingOneContractTwiceInAContextIsRefused) {
  const std::string error = ErrorFrom([&] {
    LoadObjects(
        R"([{"name": "A", "components": {"Greeter": {}}}, {"name": "B", "components": {"Greeter": {}}}])");
  });
  // The second binder in the order of the data, "B", is the one blamed; the first binding was in
  // order when it was made.
  EXPECT_EQ(error, "scenes/test_1.json: B (Greeter): IGreeter is bound twice in one context");
}

TEST_F(Injection, ACopyIsServedByTheContainerItIsMadeWith) {
  LoadObjects(R"([
    {"name": "Services", "components": {"Greeter": {"text": "scene"}}},
    {"name": "Room", "components": {"ObjectContext": {}},
     "children": [{"name": "Host", "components": {"Greeter": {"text": "room"}}}]},
    {"name": "Template", "active": false, "components": {"GreetingReader": {}}}
  ])");
  TakeJournal();
  // "Host" lies inside the room, so its container is the room's.
  Container& room = Named("Room/Host").GetContainer();
  // The template is inactive; isActive switches the copy on, and its reader then writes down the
  // greeting it was served.
  Object& copy = room.Instantiate(Named("Template"), {.isActive = true});
  EXPECT_EQ(TakeJournal(), (Lines{"GreetingReader hears room"}));
  EXPECT_EQ(&copy.GetContainer(), &room);

  // Without a container, the parent's serves it.
  GetWorld().Instantiate(Named("Template"), {.parent = &Named("Room"), .isActive = true});
  GetWorld().Instantiate(Named("Template"), {.isActive = true});
  EXPECT_EQ(TakeJournal(), (Lines{"GreetingReader hears room", "GreetingReader hears scene"}));
}

TEST_F(Injection, AFailedCopyLeavesNothingBehind) {
  LoadObjects(R"([{"name": "Kept"}])");
  GetWorld().GetAssets().Provide(
      "templates/reader.json",
      R"({"name": "GreetingReader", "components": {"GreetingReader": {}}})");
  // Loading the template raises no error although nothing is bound as IGreeter. Fields are served
  // when a copy is made, so the failure belongs to Instantiate.
  const Object& reader = GetWorld().GetAssets().LoadTemplate("templates/reader.json");
  EXPECT_EQ(ErrorFrom([&] { GetWorld().Instantiate(reader, {.parent = &Named("Kept")}); }),
            "Kept/GreetingReader (GreetingReader): \"greeter\": nothing is bound as IGreeter");
  // The copy was meant to hang under "Kept" and must be gone from there again. The step afterwards
  // would trip over a half-made object that the world still kept.
  EXPECT_EQ(Named("Kept").ChildCount(), 0);
  Step();
}

TEST_F(Injection, APoolLendsInjectedCopiesAndTakesThemBack) {
  LoadObjects(R"([
    {"name": "Services", "components": {"Greeter": {"text": "hi"}}},
    {"name": "Pool", "components": {"ShellInstaller": {"shell": "@Shell", "size": 2}}},
    {"name": "Shell", "active": false, "components": {"Shell": {}}}
  ])");
  auto& factory = *GetWorld().CurrentScene().GetContainer().Resolve<ShellFactory>();
  EXPECT_EQ(factory.TotalCount(), 2);
  EXPECT_EQ(factory.FreeCount(), 2);
  EXPECT_EQ(Named("Pool").ChildCount(), 2);

  Shell& first = factory.Create(Vec3(1, 2, 3));
  EXPECT_TRUE(first.GetObject().IsActive());
  EXPECT_EQ(first.GetObject().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(first.greeter->Greeting(), "hi");
  EXPECT_EQ(first.pool, &factory);

  // Moved away from the pool's object first, so that the parent check below proves that Despawn
  // brings the copy home.
  first.GetObject().SetParent(&Named("Services"));
  factory.Despawn(first);
  factory.Despawn(first);  // Free already: left alone.
  // Counts OnDespawned: the second Despawn of the same copy must not run it again.
  EXPECT_EQ(first.despawns, 1);
  EXPECT_FALSE(first.GetObject().IsActiveSelf());
  EXPECT_EQ(first.GetObject().Parent(), &Named("Pool"));

  // The copy that came back last goes out first; an empty pool grows.
  EXPECT_EQ(&factory.Create(kZero), &first);
  // Two copies were free and the call above took one. This call takes the other and the next finds
  // none, so it makes a third: 3 in total, 0 free.
  factory.Create(kZero);
  factory.Create(kZero);
  EXPECT_EQ(factory.TotalCount(), 3);
  EXPECT_EQ(factory.FreeCount(), 0);

  // The third root is the template itself. It has the right type but was never made by the pool,
  // so it is refused.
  EXPECT_EQ(
      ErrorFrom([&] { factory.Despawn(GetWorld().CurrentScene().Roots()[2]->Require<Shell>()); }),
      "Shell (Shell) is not from this pool");
}

TEST_F(Injection, APooledCopyThatWasDestroyedIsReplaced) {
  LoadObjects(R"([
    {"name": "Services", "components": {"Greeter": {"text": "hi"}}},
    {"name": "Pool", "components": {"ShellInstaller": {"shell": "@Shell", "size": 1}}},
    {"name": "Shell", "active": false, "components": {"Shell": {}}}
  ])");
  auto& factory = *GetWorld().CurrentScene().GetContainer().Resolve<ShellFactory>();
  // Destroys the only copy while it lies free in the pool, then lets a step pass.
  Named("Pool").Child(0).Destroy();
  Step();
  Shell& shell = factory.Create(kZero);
  EXPECT_TRUE(shell.GetObject().IsActive());
  // The dead copy no longer counts: the total is the one replacement, not 2.
  EXPECT_EQ(factory.TotalCount(), 1);
}

}  // namespace
}  // namespace Tests
