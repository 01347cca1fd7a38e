// Random play over every level, with uneven frame times, checking after every frame that nothing
// has gone wrong. CI runs a few simulated minutes; `make soak` runs two hours under the sanitizers.
// CORVANE_SOAK_MINUTES sets the simulated length and CORVANE_SOAK_SEED the random draws.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Battle;  // NOLINT(google-build-using-namespace)

constexpr Vec2 kScreen{540, 960};
/// Half the field's width and depth; the edge walls stand just outside.
constexpr float kHalfWidth = 28, kHalfDepth = 50;
/// How far a vehicle's centre may stray past the field's edge: its own half length, and some.
constexpr float kEdgeSlack = 1.5f;
/// Levels 21 and on replay the generated scene with their own saved number.
constexpr int kLevels = 22;
/// Random play lasts this long at most, and then the level is played out on purpose.
constexpr float kMostRandomPlay = 90;
/// A level still undecided this long after it is played out can be neither won nor lost.
constexpr float kMostPlayOut = 150;

double EnvNumber(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtod(text, nullptr) : fallback;
}

/// What one level's visits came to.
struct Tally {
  int visits = 0, wins = 0, losses = 0, playedOut = 0;
};

class Soak : public WorldTest {
 protected:
  Soak() : random_(static_cast<std::uint64_t>(EnvNumber("CORVANE_SOAK_SEED", 1))) {
    folder_ = std::filesystem::temp_directory_path() /
              fmt::format("corvane-soak-{}", std::random_device{}());
    std::filesystem::create_directories(folder_);
    options.dataFolder = folder_;
    options.screenSize = kScreen;
    withApplication = true;
  }
  ~Soak() override {
    DropWorld();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  /// Plays levels in turn with random touches until `seconds` of game time have passed.
  void Run(double seconds) {
    for (int visit = 0; simulated_ < seconds && !HasFailure(); ++visit) {
      level_ = 1 + visit % kLevels;
      Start(level_);
      Tally& tally = tallies_[level_];
      ++tally.visits;
      PlayRandomly();
      if (!HasFailure() && !IsDecided()) {
        ++tally.playedOut;
        PlayOut();
      }
      if (HasFailure()) break;
      if (IsDecided()) (Manager()->stateGame == StateGame::Win ? tally.wins : tally.losses)++;
      // What follows a result: taps on its buttons, which fade to the next scene or the same one,
      // and touches while the cover fades.
      Gestures(random_.Uniform(2, 6), /*toButtons=*/true);
      // Lets a load that a button started finish before the next level is loaded outright.
      Frames(200);
    }
  }

  void Report() const {
    fmt::print("soak: {:.0f} simulated minutes, {} frames, {} gestures, {} levels left undecided\n",
               simulated_ / 60, frames_, gestures_, undecided_);
    fmt::print("level  visits  won  lost  played out\n");
    for (const auto& [level, t] : tallies_) {
      fmt::print("{:5}  {:6}  {:3}  {:4}  {:10}\n", level, t.visits, t.wins, t.losses, t.playedOut);
    }
  }

  double simulated_ = 0;

 private:
  /// The soak's own draws, apart from the game's.
  struct Draws {
    explicit Draws(std::uint64_t seed) : engine(seed) {}
    float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(engine); }
    int Int(int from, int to) { return std::uniform_int_distribution(from, to)(engine); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    std::mt19937_64 engine;
  };

  GameManager* Manager() { return GetWorld().Find<GameManager>(); }

  bool IsDecided() {
    const GameManager* manager = Manager();
    return manager != nullptr &&
           (manager->stateGame == StateGame::Win || manager->stateGame == StateGame::Lost);
  }

  /// Loads the level straight away, as a test may; the result buttons load through the fades.
  void Start(int level) {
    const int scene = std::min(level, 20);
    const std::string name = fmt::format("level_{:02}", scene);
    GetWorld().LoadScene(name);
    Frame();
    if (level > 20) {
      // The generated levels read their number from the store as they start.
      auto* store = GetWorld().Find<DataMainManager>();
      ASSERT_NE(store, nullptr) << name;
      store->SetDataMain(DataMainPeremen::nLevel, std::int32_t{level}, true);
      GetWorld().LoadScene(name);
      Frame();
    }
  }

  /// One frame of uneven length: mostly steady, sometimes slow, now and then a long stall.
  void Frame() {
    float frame = 1.0f / 60;
    const float draw = random_.Uniform(0, 1);
    if (draw > 0.98f) {
      frame = random_.Uniform(0.1f, 0.3f);
    } else if (draw > 0.9f) {
      frame = random_.Uniform(1.0f / 30, 1.0f / 15);
    } else if (draw > 0.7f) {
      frame = random_.Uniform(1.0f / 120, 1.0f / 30);
    }
    Step(1, frame);
    simulated_ += frame;
    ++frames_;
    Check();
  }

  void Frames(int count) {
    for (int i = 0; i < count && !HasFailure(); ++i) Frame();
  }

  /// After every frame: no logged error, and every vehicle finite and on the field.
  void Check() {
    const std::vector<std::string> errors = TakeErrors();
    for (const std::string& error : errors) {
      ADD_FAILURE() << Where() << "logged: " << error;
    }
    const auto* registry = GetWorld().Find<AgentMM>();
    if (registry == nullptr) return;
    for (const auto* list : {&registry->ListAgentPL, &registry->ListAgentEnemy}) {
      for (const Handle<Agent>& agent : *list) {
        if (!agent) continue;
        const Vec3 p = agent->GetObject().Position();
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        const bool inside = std::abs(p.x) <= kHalfWidth + kEdgeSlack &&
                            std::abs(p.z) <= kHalfDepth + kEdgeSlack && p.y > -1 && p.y < 20;
        if (!finite || !inside) {
          ADD_FAILURE() << Where() << agent->GetObject().Name() << " is at (" << p.x << ", " << p.y
                        << ", " << p.z << ")";
        }
      }
    }
  }

  /// The state and every unit, for a failure's message.
  std::string Units() {
    std::string text = fmt::format(
        "state {}\n", Manager() == nullptr ? -1 : static_cast<int>(Manager()->stateGame));
    if (const auto* registry = GetWorld().Find<AgentMM>()) {
      for (const auto* list : {&registry->ListAgentPL, &registry->ListAgentEnemy}) {
        for (const Handle<Agent>& agent : *list) {
          if (!agent) continue;
          const Vec3 p = agent->GetObject().Position();
          text += fmt::format("  {} health {} at ({:.1f}, {:.1f}, {:.1f})\n",
                              agent->GetObject().Name(), agent->health, p.x, p.y, p.z);
        }
      }
    }
    return text;
  }

  std::string Where() const {
    return fmt::format("level {} at {:.2f} s of play (seed {}): ", level_, simulated_,
                       EnvNumber("CORVANE_SOAK_SEED", 1));
  }

  /// Random gestures until the level is decided or `kMostRandomPlay` has passed; a few seconds
  /// more after a decision.
  void PlayRandomly() {
    const double until = simulated_ + random_.Uniform(10, kMostRandomPlay);
    while (simulated_ < until && !HasFailure()) {
      Gesture(/*toButtons=*/false);
      if (IsDecided()) return;
    }
  }

  void Gestures(float seconds, bool toButtons) {
    const double until = simulated_ + seconds;
    while (simulated_ < until && !HasFailure()) Gesture(toButtons);
  }

  void Gesture(bool toButtons) {
    ++gestures_;
    const int kind = toButtons ? (random_.Chance(0.6f) ? 4 : random_.Int(0, 5)) : random_.Int(0, 5);
    switch (kind) {
      case 0:  // a tap anywhere
        Tap(RandomPixel());
        break;
      case 1:  // a scribble anywhere
        Drag(RandomPixel(), random_.Int(3, 40), 60);
        break;
      case 2:  // a drag that leaves the screen and lets go outside it
        Drag(RandomPixel(), random_.Int(10, 30), 120, /*leaveScreen=*/true);
        break;
      case 3:  // a route from one of the player's vehicles
        RouteFromVehicle();
        break;
      case 4:  // a double tap on a button
        if (const auto pixel = ButtonPixel()) {
          Tap(*pixel);
          Tap(*pixel);
        } else {
          Frames(random_.Int(1, 10));
        }
        break;
      default:  // a pause
        Frames(random_.Int(1, 90));
        break;
    }
  }

  Vec2 RandomPixel() { return {random_.Uniform(0, kScreen.x), random_.Uniform(0, kScreen.y)}; }

  void Tap(Vec2 pixel) {
    GetWorld().Get<Input>().PointerDown(Pointer::Mouse(), pixel);
    Frames(random_.Int(0, 2) == 0 ? 0 : random_.Int(1, 4));
    GetWorld().Get<Input>().PointerUp(Pointer::Mouse(), pixel);
    Frame();
  }

  void Drag(Vec2 from, int steps, float stride, bool leaveScreen = false) {
    Input& input = GetWorld().Get<Input>();
    input.PointerDown(Pointer::Mouse(), from);
    Frame();
    Vec2 at = from;
    const Vec2 away{random_.Uniform(-1, 1), random_.Uniform(-1, 1)};
    for (int i = 0; i < steps && !HasFailure(); ++i) {
      at += leaveScreen ? away * stride
                        : Vec2{random_.Uniform(-stride, stride), random_.Uniform(-stride, stride)};
      if (!leaveScreen) at = glm::clamp(at, Vec2{0, 0}, kScreen);
      GetWorld().Get<Input>().PointerMove(Pointer::Mouse(), at);
      Frame();
    }
    GetWorld().Get<Input>().PointerUp(Pointer::Mouse(), at);
    Frame();
  }

  std::optional<Vec2> PixelOf(Vec3 point) {
    Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    return Vec2{screen.x, screen.y};
  }

  /// A drag from a living player vehicle through a few points of the field.
  void RouteFromVehicle() {
    const auto* registry = GetWorld().Find<AgentMM>();
    std::vector<Handle<Agent>> own;
    if (registry != nullptr) registry->Get_AgentsPL(own);
    std::erase_if(own, [](const Handle<Agent>& agent) { return !agent; });
    if (own.empty()) return Tap(RandomPixel());
    const Handle<Agent> agent = own[random_.Int(0, static_cast<int>(own.size()) - 1)];
    std::vector<Vec3> through;
    for (int i = random_.Int(1, 6); i > 0; --i) {
      through.push_back(
          {random_.Uniform(-kHalfWidth, kHalfWidth), 0, random_.Uniform(-kHalfDepth, kHalfDepth)});
    }
    Route(agent->GetObject().Position(), through);
  }

  /// Presses at `from`, drags in small steps through each point, and lets go.
  void Route(Vec3 from, const std::vector<Vec3>& through) {
    auto start = PixelOf(from);
    if (!start) return Frame();
    GetWorld().Get<Input>().PointerDown(Pointer::Mouse(), *start);
    Frame();
    Vec3 at = from;
    for (const Vec3& point : through) {
      for (int i = 1; i <= 8 && !HasFailure(); ++i) {
        if (auto pixel = PixelOf(glm::mix(at, point, i / 8.0f))) {
          GetWorld().Get<Input>().PointerMove(Pointer::Mouse(), *pixel);
        }
        Frame();
      }
      at = point;
    }
    const auto end = PixelOf(at);
    GetWorld().Get<Input>().PointerUp(Pointer::Mouse(), end.value_or(*start));
    Frame();
  }

  /// The middle of a random interactable button that shows, if there is one.
  std::optional<Vec2> ButtonPixel() {
    std::vector<Vec2> centres;
    for (const Handle<Button>& button : GetWorld().FindAll<Button>()) {
      if (!button || !button->IsInteractable()) continue;
      const auto* rect = button->GetObject().Get<RectTransform>();
      if (rect == nullptr) continue;
      const std::array<Vec3, 4> corners = rect->WorldCorners();
      const Vec3 middle = (corners[0] + corners[2]) * 0.5f;
      if (middle.x < 0 || middle.y < 0 || middle.x > kScreen.x || middle.y > kScreen.y) continue;
      centres.emplace_back(middle.x, middle.y);
    }
    if (centres.empty()) return std::nullopt;
    return centres[random_.Int(0, static_cast<int>(centres.size()) - 1)];
  }

  /// Sends every player vehicle at the nearest enemy, again and again and sometimes the long way
  /// round, until the level ends. A level the soak cannot end this way is a fault only if it truly
  /// can be neither won nor lost: a side is gone and the level goes on, or every player vehicle is
  /// trapped where it stands.
  void PlayOut() {
    const double until = simulated_ + kMostPlayOut;
    while (!IsDecided() && simulated_ < until && !HasFailure()) {
      const auto* registry = GetWorld().Find<AgentMM>();
      std::vector<Handle<Agent>> own;
      if (registry != nullptr) registry->Get_AgentsPL(own);
      bool sent = false;
      for (const Handle<Agent>& agent : own) {
        if (!agent || registry->ListAgentEnemy.empty()) continue;
        const Vec3 from = agent->GetObject().Position();
        Handle<Agent> target;
        registry->Get_AGENTClose(from, target, /*isFind_PL=*/false,
                                 std::numeric_limits<float>::max());
        if (!target) continue;
        const Vec3 goal = target->GetObject().Position();
        // A straight line may end at a wall, so some tries go round by a side of the field, past
        // every wall's end, and some first back out to a point nearby, out of a pocket of rocks,
        // crates and wrecks.
        std::vector<Vec3> through;
        const int way = random_.Int(0, 2);
        if (way == 1) {
          const float side = (random_.Chance(0.5f) ? -1.0f : 1.0f) * (kHalfWidth - 4);
          through = {{side, 0, from.z}, {side, 0, goal.z}};
        } else if (way == 2) {
          through = {OnField(from + Vec3{random_.Uniform(-12, 12), 0, random_.Uniform(-12, 12)})};
        }
        through.push_back(goal);
        Route(from, through);
        sent = true;
        if (IsDecided()) break;
      }
      if (!sent) Tap(RandomPixel());
      Frames(random_.Int(240, 600));
    }
    if (IsDecided() || HasFailure()) return;
    ++undecided_;
    const auto* registry = GetWorld().Find<AgentMM>();
    ASSERT_NE(registry, nullptr) << Where();
    if (registry->ListAgentPL.empty() || registry->ListAgentEnemy.empty()) {
      ADD_FAILURE() << Where() << "a side has no vehicle left and the level goes on\n" << Units();
    } else if (AllTrapped()) {
      ADD_FAILURE() << Where() << "every player vehicle is trapped\n" << Units();
    }
  }

  /// Whether no player vehicle moves a unit's length, sent six units in each of eight directions.
  bool AllTrapped() {
    std::vector<Handle<Agent>> own;
    GetWorld().Find<AgentMM>()->Get_AgentsPL(own);
    for (const Handle<Agent>& agent : own) {
      for (int i = 0; i < 8 && agent && !IsDecided(); ++i) {
        const Vec3 from = agent->GetObject().Position();
        const float angle = static_cast<float>(i) * 0.785398f;
        Route(from, {OnField(from + 6.0f * Vec3{std::cos(angle), 0, std::sin(angle)})});
        Frames(180);
        if (!agent || IsDecided() || glm::distance(agent->GetObject().Position(), from) > 1) {
          return false;
        }
      }
    }
    return !IsDecided();
  }

  static Vec3 OnField(Vec3 point) {
    return glm::clamp(point, Vec3{-kHalfWidth + 3, 0, -kHalfDepth + 3},
                      Vec3{kHalfWidth - 3, 0, kHalfDepth - 3});
  }

  std::filesystem::path folder_;
  Draws random_;
  int level_ = 0;
  long frames_ = 0;
  long gestures_ = 0;
  /// Levels the soak left undecided, though they could still end.
  int undecided_ = 0;
  std::map<int, Tally> tallies_;
};

TEST_F(Soak, RandomPlayOverEveryLevelBreaksNothing) {
  const double minutes = EnvNumber("CORVANE_SOAK_MINUTES", 4);
  const auto began = std::chrono::steady_clock::now();
  Run(minutes * 60);
  Report();
  fmt::print("soak: {:.0f} s of real time\n",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  EXPECT_GE(simulated_, minutes * 60);
}

}  // namespace
}  // namespace Tests
