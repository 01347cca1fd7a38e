// Loads the level and sample scenes two hundred times over, drawn by the software renderer and
// heard through a loopback device, and checks that nothing piles up from one load to the next.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "backends/gles/scene_renderer.h"
#include "backends/gles/textures.h"
#include "backends/gles/ui_renderer.h"
#include "backends/openal/openal_device.h"
#include "engine/audio/audio.h"
#include "tests/backends/gl_context.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

constexpr Vec2i kPixels{270, 480};
constexpr int kRate = 48000;

/// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The heap in use, in megabytes: unlike the resident memory, it drops again when memory is freed
/// and does not grow for pages the allocator keeps in hand.
double HeapMegabytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

struct Census {
  double megabytes = 0;
  double heap = 0;
  int textures = 0;
  int sources = 0;
  int buffers = 0;
};

class SceneReloads : public WorldTest {
 protected:
  SceneReloads() : context_(kPixels) {
    options.screenSize = kPixels;
    options.dataFolder = folder_;
    withApplication = true;
    fs::create_directories(folder_);
  }
  ~SceneReloads() override {
    ui_.reset();
    scene_.reset();
    DropWorld();
    fs::remove_all(folder_);
  }

  void SetUpDevices() {
    auto device = Backends::OpenAlDevice::OpenLoopback(kRate);
    device_ = device.get();
    GetWorld().Get<Audio>().SetDevice(std::move(device));
    scene_ = std::make_unique<Backends::SceneRenderer>(GetWorld());
    ui_ = std::make_unique<Backends::UiRenderer>(GetWorld());
  }

  /// A frame as the program runs one: a step, the picture, and the sound of that time.
  void Frame() {
    GetWorld().Step(kFrame);
    GetWorld().Draw([&] {
      scene_->Render(kPixels);
      ui_->Render(kPixels);
    });
    device_->Render(kRate / 60);
  }

  Census Count() {
    return {ResidentMegabytes(), HeapMegabytes(), GetWorld().Get<Backends::Textures>().Count(),
            device_->SourceCount(), device_->BufferCount()};
  }

  GlContext context_;
  fs::path folder_ = fs::temp_directory_path() / fmt::format("reloads-{}", ::getpid());
  Backends::OpenAlDevice* device_ = nullptr;
  std::unique_ptr<Backends::SceneRenderer> scene_;
  std::unique_ptr<Backends::UiRenderer> ui_;
};

TEST_F(SceneReloads, LeaveMemoryTexturesAndSoundSourcesFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address checker holds freed memory back on purpose";
#endif
  SetUpDevices();
  // Every level, and the samples with the most effects, sounds and generated meshes.
  std::vector<SceneId> scenes;
  for (int level = 1; level <= 20; ++level) scenes.emplace_back(level);
  for (const char* sample : {"destruction_cut", "kit_effects", "kit_sea", "kit_coins", "prompts"}) {
    scenes.emplace_back(std::string(sample));
  }
  constexpr int kLoads = 200;
  const int cycle = static_cast<int>(scenes.size());
  ASSERT_EQ(kLoads % cycle, 0);
  // The least heap over a whole cycle of scenes: what a scene leaves behind shows there, and the
  // moments when a load's garbage has not yet been freed do not.
  double secondCycleHeap = 1e9;
  double lastCycleHeap = 1e9;
  Census early;
  for (int load = 0; load < kLoads; ++load) {
    GetWorld().LoadScene(scenes[load % cycle]);
    for (int frame = 0; frame < 4; ++frame) Frame();
    const double heap = HeapMegabytes();
    if (load / cycle == 1) secondCycleHeap = std::min(secondCycleHeap, heap);
    if (load / cycle == kLoads / cycle - 1) lastCycleHeap = std::min(lastCycleHeap, heap);
    // Counted after the same scene each time, once every scene has been seen.
    if ((load + 1) % cycle == 0) {
      const Census now = Count();
      std::printf(
          "after %d loads: %.1f MB resident, %.2f MB heap, %d textures, %d sources, %d "
          "buffers\n",
          load + 1, now.megabytes, now.heap, now.textures, now.sources, now.buffers);
      if (load + 1 == cycle * 2) early = now;
    }
  }
  const Census late = Count();
  std::printf("least heap: %.2f MB in the second cycle, %.2f MB in the last\n", secondCycleHeap,
              lastCycleHeap);
  EXPECT_EQ(late.textures, early.textures);
  EXPECT_LE(late.sources, early.sources);
  EXPECT_EQ(late.buffers, early.buffers);
  EXPECT_LT(lastCycleHeap - secondCycleHeap, 1) << "from " << secondCycleHeap << " MB";
  // The allocator may keep a new arena's pages once it has made one; a leak grows past that.
  EXPECT_LT(late.megabytes - early.megabytes, 24) << "from " << early.megabytes << " MB";
}

}  // namespace
}  // namespace Tests
