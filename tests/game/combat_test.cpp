#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/physics/rigidbody.h"
#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/technic_turret.h"
#include "game/units/type_arm_mm.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

class CombatTest : public BattleTest {
 protected:
  /// Runs until the shot has left, then until its routine has ended.
  void Fly(const std::shared_ptr<FireMM::InfiFire>& shot) {
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5)) << "the shot never left";
    ASSERT_TRUE(RunUntil([&] { return !shot->shotTask.IsRunning(); }, 8)) << "never ended";
  }

  /// Lent objects of a pool kind, by their template's name.
  int ActiveUnderPool(std::string_view name) {
    int count = 0;
    for (const auto& child : Named("Pool").Children())
      count += child->Name() == name && child->IsActive();
    return count;
  }

  /// Moves a unit at once, body and all.
  static void Teleport(Agent& unit, Vec3 to) {
    unit.GetObject().SetPosition(to);
    unit.rigidbodyAgent->SetVelocity(kZero);
  }
};

// Beyond every fire range, so that only the shots a test fires fly.
constexpr float kApart = 40;

// A tank shell flies at 30 units a second until it is within the target's radius of its centre; a
// car's at 40 all the way to its aim point.
TEST_F(CombatTest, AClearShotReservesAtLaunchAndDealsTheSameOnArrival) {
  struct Case {
    const char* shooter;
    const char* target;
    float damage;
    float speed;  // 0: an arc, timed elsewhere.
    float shortOfCentre;
  };
  for (const Case& c :
       {Case{"tank_pl", "car_enemy", 25, 30, 3}, Case{"car_pl", "art_enemy", 9, 40, 0},
        Case{"art_pl", "car_enemy", 8, 0, 0}}) {
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," + Unit("To", c.target, {0, 0, kApart}));
    Agent& to = Unit("To");
    const auto shot = Shots().Fire(Unit("From"), to);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5)) << c.shooter;
    EXPECT_EQ(to.healthFuture, 100 - c.damage) << c.shooter;
    EXPECT_EQ(to.health, 100) << c.shooter;
    float way = 0;
    for (const auto& child : Named("Pool").Children())
      if ((child->Name() == "Raketa1" || child->Name() == "RaketaCar") && child->IsActive())
        way = glm::distance(child->Position(), to.Get_posCenter_midle()) - c.shortOfCentre;
    float flown = 0;
    for (; shot->isBulletFly && flown < 5; flown += kFrame) Step();
    ASSERT_FALSE(shot->isBulletFly) << c.shooter;
    if (c.speed > 0) {
      EXPECT_NEAR(flown, way / c.speed, 0.12f) << c.shooter;
    }
    EXPECT_EQ(to.health, 100 - c.damage) << c.shooter;
    Run(0.9f);
    EXPECT_EQ(ActiveUnderPool("Raketa1") + ActiveUnderPool("RaketaCar"), 1)
        << c.shooter << ": the shell is kept a second after it lands";
    Run(0.15f);
    EXPECT_FALSE(shot->shotTask.IsRunning()) << c.shooter;
    EXPECT_EQ(ActiveUnderPool("Raketa1") + ActiveUnderPool("RaketaCar"), 0)
        << c.shooter << ": the shell goes back to the pool";
    DropWorld();
  }
}

// A blocked tank shell bursts at the wall and a blocked car shell vanishes there; an artillery
// shell flies over and lands.
TEST_F(CombatTest, AWallTakesDirectFireButNotAnArtilleryShell) {
  struct Case {
    const char* shooter;
    float health;
    int bursts;
  };
  for (const Case& c : {Case{"tank_pl", 100, 1}, Case{"car_pl", 100, 0}, Case{"art_pl", 66, 1}}) {
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," + Unit("To", "tank_enemy", {0, 0, kApart}) +
              "," + Wall({0, 2.5f, 20}, {20, 5, 1}));
    Agent& to = Unit("To");
    const auto shot = Shots().Fire(Unit("From"), to);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5)) << c.shooter;
    ASSERT_TRUE(RunUntil([&] { return !shot->isBulletFly; }, 5)) << c.shooter;
    EXPECT_EQ(ActiveUnderPool("Boom1"), c.bursts) << c.shooter;
    if (c.bursts == 0) {
      for (const auto& child : Named("Pool").Children()) {
        if (child->Name() == "RaketaCar" && child->IsActive()) {
          EXPECT_EQ(child->Position(), Vec3(0, -1000, 0)) << "it vanishes";
        }
      }
    }
    ASSERT_TRUE(RunUntil([&] { return !shot->shotTask.IsRunning(); }, 3)) << c.shooter;
    EXPECT_EQ(to.health, c.health) << c.shooter;
    EXPECT_EQ(to.healthFuture, c.health) << c.shooter;
    DropWorld();
  }
}

TEST_F(CombatTest, ATankShellBurstsAtTheWallItHits) {
  LoadLevel(Unit("From", "tank_pl", {0, 0, 0}) + "," + Unit("To", "car_enemy", {0, 0, kApart}) +
            "," + Wall({0, 2.5f, 20}, {20, 5, 1}));
  const auto shot = Shots().Fire(Unit("From"), Unit("To"));
  ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5));
  ASSERT_TRUE(RunUntil([&] { return !shot->isBulletFly; }, 5));
  const auto booms = GetWorld().FindAll<Corvane::IPoolElement>();
  bool isAtWall = false;
  for (const auto& child : Named("Pool").Children()) {
    if (child->Name() != "Boom1" || !child->IsActive()) continue;
    isAtWall = isAtWall || std::abs(child->Position().z - 19.5f) < 0.6f;
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f)) << "a shell's burst is half size";
  }
  EXPECT_TRUE(isAtWall);
}

// The shell hits a target whose centre is within twice its radius of where the shell lands, and
// otherwise gives its reservation back. With a radius of 10 the scatter is at most the square
// root of 10, so a move of 15 always ends between one and two radii away, and one of 24 beyond two.
TEST_F(CombatTest, AnArtilleryShellLandsWideOfATargetThatMovedAndGivesItsReservationBack) {
  struct Case {
    float radius;
    float moved;
    float health;
  };
  for (const Case& c : {Case{3, 15, 100}, Case{10, 15, 92}, Case{10, 24, 100}}) {
    LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("Car", "car_enemy", {0, 0, kApart}));
    Agent& car = Unit("Car");
    car.technic->radiusTarget = c.radius;
    const auto shot = Shots().Fire(Unit("Art"), car);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5));
    EXPECT_EQ(car.healthFuture, 92);
    Teleport(car, {c.moved, 0, kApart});
    Fly(shot);
    EXPECT_EQ(car.health, c.health) << c.radius << " " << c.moved;
    EXPECT_EQ(car.healthFuture, c.health) << c.radius << " " << c.moved;
    DropWorld();
  }
}

TEST_F(CombatTest, AnArtilleryShellRidesAlongWithADrivingTankAndHitsIt) {
  LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("Tank", "tank_enemy", {0, 0, kApart}));
  Agent& tank = Unit("Tank");
  const auto shot = Shots().Fire(Unit("Art"), tank);
  ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5));
  tank.agentMove->LetsGo(Vec3(20, 0, kApart));
  ASSERT_TRUE(RunUntil([&] { return !shot->isBulletFly; }, 5));
  EXPECT_GT(tank.Get_posCenter_Bottom().x, 5) << "the tank drove off meanwhile";
  int bursts = 0;
  for (const auto& child : Named("Pool").Children()) {
    if (child->Name() != "Boom1" || !child->IsActive()) continue;
    ++bursts;
    const Vec3 off = child->Position() - tank.Get_posCenter_midle();
    EXPECT_LT(glm::length(Vec2(off.x, off.z)), std::sqrt(tank.technic->radiusTarget) + 0.5f)
        << "it bursts on the tank where it is now";
  }
  EXPECT_EQ(bursts, 1);
  int shells = 0;
  for (const auto& carrier : Named("Pool").Children()) {
    if (!carrier->IsActive()) continue;
    for (const auto& child : carrier->Children()) {
      if (child->Name() != "Raketa1") continue;
      ++shells;
      const Vec3 off = child->Position() - tank.Get_posCenter_midle();
      EXPECT_LT(glm::length(Vec2(off.x, off.z)), std::sqrt(tank.technic->radiusTarget) + 0.5f)
          << "its shell came down on the tank, carried along";
    }
  }
  EXPECT_EQ(shells, 1);
  ASSERT_TRUE(RunUntil([&] { return !shot->shotTask.IsRunning(); }, 3));
  EXPECT_EQ(tank.health, 66);
  EXPECT_EQ(tank.healthFuture, 66);
}

// A tank shell on a clear line follows its target's centre: it bursts, dealing its damage, in the
// first frame that takes it farther from the centre or brings it within the target's radius,
// wherever that is.
TEST_F(CombatTest, ATankShellBurstsWhereItsTargetDrawsAwayOrOnceWithinItsRadius) {
  struct Case {
    const char* what;
    Vec3 from;  // Where the target goes, from the shell's place.
  };
  for (const Case& c :
       {Case{"drawn away", {30, 0, 30}}, Case{"just ahead, within its radius", {0, 0, 2.5f}}}) {
    LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "car_enemy", {0, 0, kApart}));
    Named("Tank/Parts").SetActive(false);  // Only this shot flies.
    Agent& to = Unit("To");
    const auto shot = Shots().Fire(Unit("Tank"), to);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5)) << c.what;
    Run(0.3f);
    Object* shell = nullptr;
    for (const auto& child : Named("Pool").Children())
      if (child->Name() == "Raketa1" && child->IsActive()) shell = child.get();
    ASSERT_NE(shell, nullptr) << c.what;
    ASSERT_TRUE(shot->isBulletFly) << c.what;
    const Vec3 offset = to.Get_posCenter_midle() - to.Get_posCenter_Bottom();
    const Vec3 at = shell->Position() + c.from - offset;
    Teleport(to, {at.x, 0, at.z});
    const Vec3 place = shell->Position();
    Step();
    EXPECT_FALSE(shot->isBulletFly) << c.what << ": it bursts in the next frame";
    EXPECT_EQ(to.health, 75) << c.what;
    EXPECT_LT(glm::distance(shell->Position(), place), 1.0f) << c.what << ": where it was";
    DropWorld();
  }
}

// A shell aims at its target's centre with a scatter along the ground, drawn afresh for each shot
// and no wider than the square root of the target's radius.
TEST_F(CombatTest, ShotsScatterAlongTheGroundAroundTheTargetsCentre) {
  LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, kApart}));
  Agent& to = Unit("To");
  to.health = to.healthFuture = 1e6f;
  const float most = std::sqrt(to.technic->radiusTarget);
  std::vector<Vec3> offsets;
  for (int i = 0; i < 6; ++i) {
    std::map<Object*, Vec3> before;
    for (const auto& child : Named("Pool").Children())
      if (child->IsActive()) before[child.get()] = child->Position();
    const auto shot = Shots().Fire(Unit("Art"), to);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5));
    const Vec3 centre = to.Get_posCenter_midle();
    ASSERT_TRUE(RunUntil([&] { return !shot->isBulletFly; }, 5));
    for (const auto& child : Named("Pool").Children())
      if (child->Name() == "Boom1" && child->IsActive() &&
          (!before.contains(child.get()) || before[child.get()] != child->Position()))
        offsets.push_back(child->Position() - centre);
  }
  ASSERT_EQ(offsets.size(), 6u);
  float widest = 0;
  for (const Vec3& offset : offsets) {
    EXPECT_NEAR(offset.y, 0, 1e-3f) << "along the ground";
    EXPECT_LE(glm::length(offset), most + 1e-3f);
    for (const Vec3& other : offsets) widest = std::max(widest, glm::distance(offset, other));
  }
  EXPECT_GT(widest, 0.3f * most) << "each shot draws its own";
}

// The arc rises with the distance up to the fire range and no higher beyond it; its time is that
// of the two straight legs to its top and down, at the shell's speed.
TEST_F(CombatTest, AnArtilleryArcGrowsWithTheDistanceUpToTheFireRange) {
  for (const float apart : {17.0f, 45.0f}) {
    LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, apart}));
    Named("Art/Parts").SetActive(false);  // Only this shot flies.
    Agent& to = Unit("To");
    to.technic->radiusTarget = 0;  // No scatter: the shell flies to the centre.
    const auto shot = Shots().Fire(Unit("Art"), to);
    ASSERT_TRUE(RunUntil([&] { return shot->isBulletFly; }, 5)) << apart;
    Object* shell = nullptr;
    for (const auto& child : Named("Pool").Children())
      if (child->Name() == "Raketa1" && child->IsActive()) shell = child.get();
    ASSERT_NE(shell, nullptr) << apart;
    const Vec3 start = Unit("Art").technic->technicTurret->Get_TFM_startRaketaVisual().Position();
    const Vec3 end = to.Get_posCenter_midle();
    const float x = glm::length(end - start);
    const float range = The<Battle::TypeArmMM>("Arms").Get_TableArm(TypeArm::Art).MaxDisAttak;
    const float height = 15 * std::min(x / range, 1.0f);
    const float time = 2 * std::sqrt(x * x / 4 + height * height) / Shots().speedRaketa_art;

    float flown = 0;
    float top = start.y;
    while (shot->isBulletFly && flown < 5) {
      Step();
      flown += kFrame;
      top = std::max(top, shell->Position().y);
    }
    EXPECT_NEAR(flown, time, 2 * kFrame) << apart;
    EXPECT_NEAR(top, (start.y + end.y) / 2 + height, 0.2f) << apart;
    DropWorld();
  }
}

/// Writes down the clips the sound card is asked to start, in order.
class HeardDevice final : public AudioDevice {
 public:
  std::vector<std::string> started;
  /// The loudness each was started at.
  std::vector<float> gains;

  void Start(VoiceId, const std::shared_ptr<const AudioClip>& clip, float,
             const VoiceSettings& settings) override {
    if (settings.gain <= 0) return;
    started.push_back(clip->Name());
    gains.push_back(settings.gain);
  }
  void Change(VoiceId, const VoiceSettings&) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void Stop(VoiceId) override {}
  void Release(VoiceId) override {}
  void SetListener(const ListenerPose&) override {}

  /// The loudness of the first started clip whose name holds `kind`, or 0.
  float Gain(std::string_view kind) const {
    for (std::size_t i = 0; i < started.size(); ++i)
      if (started[i].find(kind) != std::string::npos) return gains[i];
    return 0;
  }

  /// How many started clips have a name holding `kind`.
  int Count(std::string_view kind) const {
    int count = 0;
    for (const std::string& name : started) count += name.find(kind) != std::string::npos;
    return count;
  }
};

// Every shot is heard as its shooter's kind; a shell's burst and a death's burst each have theirs,
// each at its own loudness.
TEST_F(CombatTest, ShotsBurstsAndDeathsAreHeard) {
  struct Case {
    const char* shooter;
    const char* shot;
    float loudness;
    int shellBursts;
  };
  for (const Case& c :
       {Case{"tank_pl", "shoot_tank", 0.1f, 1}, Case{"art_pl", "shoot_art", 0.15f, 1},
        Case{"car_pl", "shoot_car", 0.15f, 0}}) {
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, kApart}));
    auto device = std::make_unique<HeardDevice>();
    const HeardDevice& heard = *device;
    GetWorld().Get<Audio>().SetDevice(std::move(device));
    Agent& to = Unit("To");
    to.health = to.healthFuture = 1;
    Fly(Shots().Fire(Unit("From"), to));
    Step();
    EXPECT_EQ(heard.Count(c.shot), 1) << c.shooter;
    EXPECT_EQ(heard.Count("boom_empty"), c.shellBursts) << c.shooter;
    EXPECT_EQ(heard.Count("boom_tank"), 1) << c.shooter << ": the truck's death";
    EXPECT_EQ(heard.started.size(), 1 + c.shellBursts + 1) << c.shooter;
    EXPECT_NEAR(heard.Gain(c.shot), c.loudness, 1e-4f) << c.shooter;
    EXPECT_NEAR(heard.Gain("boom_tank"), 0.1f, 1e-4f) << c.shooter;
    if (c.shellBursts > 0) {
      EXPECT_NEAR(heard.Gain("boom_empty"), 0.1f, 1e-4f) << c.shooter;
    }
    DropWorld();
  }
}

TEST_F(CombatTest, AShooterThatDiesWhileAimingFiresNothing) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "car_enemy", {0, 0, kApart}));
  const auto shot = Shots().Fire(Unit("Tank"), Unit("To"));
  Unit("Tank").MinusHealth(100);
  ASSERT_TRUE(RunUntil([&] { return !shot->shotTask.IsRunning(); }, 3));
  EXPECT_FALSE(shot->isBulletFly);
  EXPECT_EQ(Unit("To").healthFuture, 100);
  EXPECT_EQ(ActiveUnderPool("Raketa1"), 0);
}

TEST_F(CombatTest, AShooterOfNoArmedTypeIsAnArgumentOutOfRange) {
  LoadLevel(Unit("Truck", "truck_pl", {0, 0, 0}) + "," + Unit("To", "car_enemy", {0, 0, 10}));
  EXPECT_THROW(Shots().Fire(Unit("Truck"), Unit("To")), std::out_of_range);
  EXPECT_EQ(Shots().listInfiFire_activ.size(), 1u) << "the record was handed out first";
  EXPECT_EQ(Unit("To").healthFuture, 100);
}

TEST_F(CombatTest, AShotWithNoDamageRowEndsBeforeItLendsAShell) {
  for (const char* shooter : {"tank_pl", "car_pl", "art_pl"}) {
    LoadLevel(Unit("From", shooter, {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, kApart}));
    Agent& from = Unit("From");
    for (const auto& table : GetWorld().Find<Battle::TypeArmMM>()->TableArmS)
      if (table->typeArm == from.typeArm) table->dict_Attak.erase(TypeArm::Truck);
    const auto shot = Shots().Fire(from, Unit("To"));
    ASSERT_TRUE(RunUntil([&] { return !shot->shotTask.IsRunning(); }, 5)) << shooter;
    EXPECT_EQ(shot->shotTask.Status(), TaskStatus::Failed) << shooter;
    EXPECT_EQ(Unit("To").healthFuture, 100) << shooter;
    EXPECT_EQ(ActiveUnderPool("Raketa1") + ActiveUnderPool("RaketaCar"), 0)
        << shooter << ": no shell is left lent";
    Step();  // Errors of routines are told at the end of a frame.
    EXPECT_EQ(TakeErrors().size(), 1u) << shooter << ": the missing row is told";
    DropWorld();
  }
}

// A tank or artillery passes over a target whose coming damage already kills it; a car does not.
TEST_F(CombatTest, FireLoopsChooseTheNearestTargetInRange) {
  struct Case {
    const char* shooter;
    float apart;
    const char* target;
  };
  for (const Case& c :
       {Case{"tank_pl", 20, "Far"}, Case{"art_pl", 28, "Far"}, Case{"car_pl", 13, "Near"}}) {
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," +
              Unit("Near", "truck_enemy", {-3, 0, c.apart}) + "," +
              Unit("Far", "truck_enemy", {3, 0, c.apart + 2}) + "," +
              Unit("Out", "truck_enemy", {0, 0, c.apart + 30}));
    Unit("Near").healthFuture = 0;
    Begin();
    ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3)) << c.shooter;
    EXPECT_EQ(Shots().listInfiFire_activ.front()->agentTo.Get(), &Unit(c.target)) << c.shooter;
    DropWorld();
  }
}

// A loop looks for a target 0.1 s after it starts and 0.1 s after each cooldown; the cooldown is
// drawn between the bounds of the shooter's table once its shell has left.
TEST_F(CombatTest, AFireLoopWaitsATenthOfASecondAndItsTablesCooldownBetweenShots) {
  struct Case {
    const char* shooter;
    Vec2 cooldown;
  };
  for (const Case& c : {Case{"tank_pl", {0.5f, 0.5f}}, Case{"car_pl", {0.3f, 0.3f}},
                        Case{"art_pl", {0.7f, 0.7f}}, Case{"tank_pl", {0.2f, 0.8f}}}) {
    const std::string what = fmt::format("{} {}", c.shooter, c.cooldown.y);
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 12}));
    Agent& from = Unit("From");
    Unit("To").health = Unit("To").healthFuture = 1e6f;
    for (const auto& table : GetWorld().Find<Battle::TypeArmMM>()->TableArmS)
      if (table->typeArm == from.typeArm) table->cooldownAfterFire = c.cooldown;
    from.agentFire->Init();
    Begin();  // The release starts a new loop.
    std::vector<float> fired;
    std::vector<float> left;
    const auto& shots = Shots().listInfiFire_activ;
    const auto mine = [&] {
      std::vector<std::shared_ptr<FireMM::InfiFire>> found;
      for (const auto& shot : shots)
        if (shot->agentFrom.Get() == &from) found.push_back(shot);
      return found;
    };
    const std::size_t before = mine().size();
    for (float t = kFrame; t < 5 && fired.size() < 5; t += kFrame) {
      Step();
      const auto records = mine();
      if (records.size() > before + fired.size()) fired.push_back(t);
      if (left.size() < fired.size() &&
          (records.back()->isBulletFly || !records.back()->shotTask.IsRunning()))
        left.push_back(t);
    }
    ASSERT_EQ(fired.size(), 5u) << what;
    EXPECT_NEAR(fired[0], 0.1f, 1.5f * kFrame) << what << ": the first look after release";
    std::vector<float> gaps;
    for (std::size_t i = 0; i + 1 < fired.size(); ++i) {
      const float gap = fired[i + 1] - left[i];
      EXPECT_GE(gap, 0.1f + c.cooldown.x - 0.5f * kFrame) << what;
      EXPECT_LE(gap, 0.1f + c.cooldown.y + 2.5f * kFrame) << what;
      gaps.push_back(gap);
    }
    if (c.cooldown.x != c.cooldown.y) {
      EXPECT_GT(
          *std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()),
          0.1f)
          << what << ": drawn afresh each time";
    }
    DropWorld();
  }
}

// Each kind fires within the squared range of its table, measured between the two centres.
TEST_F(CombatTest, AFireLoopFiresWithinItsTablesRangeAndNotBeyond) {
  struct Case {
    const char* shooter;
    const char* target;
    float apart;
    bool fires;
  };
  for (const Case& c :
       {Case{"tank_pl", "tank_enemy", 23.5f, true}, Case{"tank_pl", "tank_enemy", 24.5f, false},
        Case{"car_pl", "car_enemy", 15.5f, true}, Case{"car_pl", "car_enemy", 16.5f, false},
        Case{"art_pl", "art_enemy", 33.5f, true}, Case{"art_pl", "art_enemy", 34.5f, false}}) {
    LoadLevel(Unit("From", c.shooter, {0, 0, 0}) + "," + Unit("To", c.target, {0, 0, c.apart}));
    Named("To/Parts").SetActive(false);
    Run(1);
    EXPECT_EQ(Shots().listInfiFire_activ.empty(), !c.fires) << c.shooter << " at " << c.apart;
    DropWorld();
  }
}

// A loop that ended with an error starts again at the unit's next change of status.
TEST_F(CombatTest, AFireLoopThatFailedStartsAgainAtTheNextChangeOfStatus) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 10}));
  Agent& tank = Unit("Tank");
  tank.typeArm = TypeArm::Truck;  // A type with no shot: its every shot is an error.
  Begin();
  Run(1);
  EXPECT_EQ(Shots().listInfiFire_activ.size(), 1u) << "the loop ended at its first shot";
  EXPECT_FALSE(TakeErrors().empty());
  tank.agentMove->LetsGo(Vec3(0, 0, -20));
  Run(0.5f);
  EXPECT_EQ(Shots().listInfiFire_activ.size(), 2u) << "a new loop began with the drive";
  TakeErrors();
}

TEST_F(CombatTest, DeathEndsTheFireLoopAlsoBeforeTheUnitIsReleased) {
  // The fire part listens from the start, so the loop runs from the unit's initialisation.
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 20}));
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3));
  Unit("Tank").MinusHealth(100);
  Run(0.1f);
  const std::size_t shots = Shots().listInfiFire_activ.size();
  Run(3);
  EXPECT_EQ(Shots().listInfiFire_activ.size(), shots) << "a dead unit's loop goes on";
}

TEST_F(CombatTest, ARetiredVehicleFiresNoMore) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 20}));
  Begin();
  Agent& tank = Unit("Tank");
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3));
  // As a gate retires a vehicle: its object goes first, so its parts no longer hear of the death.
  tank.GetObject().SetActive(false);
  tank.ChangeStatusAgenta(StatusAgenta::die);
  Run(0.1f);
  const std::size_t shots = Shots().listInfiFire_activ.size();
  tank.GetObject().SetActive(true);
  Run(2);
  EXPECT_EQ(Shots().listInfiFire_activ.size(), shots);
}

TEST_F(CombatTest, ArtillerySentOffWhileAimingAbandonsItsShotAndLooksAgainWhenItStands) {
  LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {25, 0, 20}));
  Begin();
  Agent& art = Unit("Art");
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3));
  const auto first = Shots().listInfiFire_activ.front();
  ASSERT_FALSE(first->isBulletFly) << "still turning toward a target off to the side";
  art.agentMove->LetsGo(Vec3(6, 0, -8));
  Run(0.5f);
  EXPECT_FALSE(first->shotTask.IsRunning());
  EXPECT_FALSE(first->isBulletFly);
  EXPECT_EQ(Unit("To").healthFuture, 100) << "nothing reserved";
  ASSERT_TRUE(RunUntil([&] { return art.statusAgenta == StatusAgenta::stand; }, 10));
  ASSERT_TRUE(RunUntil([&] { return Shots().listInfiFire_activ.size() > 1; }, 3))
      << "looks for targets again once it stands";
}

TEST_F(CombatTest, ATankWithNothingInRangeTurnsItsTurretBackToRest) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {20, 0, 0}) + "," +
            Unit("Far", "truck_enemy", {0, 0, 150}));
  auto& turret = dynamic_cast<Battle::TechnicTurret_Tank&>(*Unit("Tank").technic->technicTurret);
  const auto yaw = [&] {
    const float y = turret.TFM_Bashnj->LocalEuler().y;
    return y > 180 ? y - 360 : y;
  };
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3));
  Run(0.5f);
  EXPECT_NEAR(yaw(), 90, 5) << "aimed at the truck on its right";
  Unit("To").MinusHealth(1000);
  Run(3);
  EXPECT_NEAR(yaw(), 0, 3) << "back to rest once nothing is in range";
}

TEST_F(CombatTest, ArtillerySentDrivingDuringItsCooldownFiresAgainOnlyOnceItStands) {
  LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 25}));
  Agent& art = Unit("Art");
  Unit("To").health = Unit("To").healthFuture = 1e6f;
  Begin();
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 3));
  const auto first = Shots().listInfiFire_activ.front();
  ASSERT_TRUE(RunUntil([&] { return first->isBulletFly; }, 3));
  art.agentMove->LetsGo(Vec3(-40, 0, 0));
  Run(3);  // Past the longest cooldown of the table, still in range.
  EXPECT_EQ(art.statusAgenta, StatusAgenta::move) << "it drives on";
  EXPECT_EQ(Shots().listInfiFire_activ.size(), 1u) << "no shot while it drives";
  art.agentMove->LatsStop();
  ASSERT_TRUE(RunUntil([&] { return Shots().listInfiFire_activ.size() > 1; }, 1))
      << "it looks again once it stands";
}

TEST_F(CombatTest, ArtilleryStopsDrivingToFire) {
  LoadLevel(Unit("Art", "art_pl", {0, 0, 0}) + "," + Unit("To", "truck_enemy", {0, 0, 45}));
  Begin();
  Agent& art = Unit("Art");
  art.agentMove->LetsGo(Vec3(0, 0, 40));
  ASSERT_TRUE(RunUntil([&] { return !Shots().listInfiFire_activ.empty(); }, 10));
  Run(0.1f);
  EXPECT_EQ(art.statusAgenta, StatusAgenta::stand);
  const float z = art.Get_posCenter_Bottom().z;
  EXPECT_LT(z, 45 - 30) << "it fires only once in range";
  Run(4);
  EXPECT_LT(art.Get_posCenter_Bottom().z - z, 1.5f) << "it does not resume the route";
  EXPECT_LT(Unit("To").health, 100);
}

}  // namespace
}  // namespace Tests
