/*
 * Checks UI rendering by its pixels: a test loads a scene from JSON, builds a UiRenderer on the
 * world, draws, and asserts on the colours read back from OpenGL. The fixture owns the window and
 * the last picture, which Draw replaces and At and Count read, so Draw has to come first. The
 * renderer is a local of each test, so it is gone before the fixture destroys the window.
 * Positions count from the bottom left, with y going up.
 */
#include <GLES3/gl3.h>

#include <cstdlib>
#include <filesystem>

#include "backends/gles/ui_renderer.h"
#include "backends/sdl/window.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

/// A screen at twice the reference density, with a button, a clock ring a quarter full, and a
/// line of text with an inline face.
constexpr const char* kScreen = R"([
  {"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Back", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
      "sizeDelta": [0, 0]}, "Image": {"color": "#203040"}}},
    {"name": "Play", "components": {"RectTransform": {"sizeDelta": [320, 120]},
      "Image": {"sprite": "sprites/ui/button.json", "type": "Sliced", "color": "#3a8ee6"},
      "Button": {}},
     "children": [{"name": "PlayText", "components": {"RectTransform": {"anchorMin": [0, 0],
       "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Label": {"text": "PLAY", "fontSize": 64,
       "outlineWidth": 5, "outlineColor": "#3b2a4a"}}}]},
    {"name": "Clock", "components": {"RectTransform": {"anchoredPosition": [0, 280],
      "sizeDelta": [200, 200]}, "Image": {"sprite": "sprites/ui/ring.svg", "type": "Filled",
      "fillOrigin": "Top", "fillAmount": 0.25, "color": "#40d060"}}},
    {"name": "Praise", "components": {"RectTransform": {"anchoredPosition": [0, -250],
      "sizeDelta": [500, 120]}, "Label": {"text": "Epic! <sprite=4>", "fontSize": 72,
      "color": "#ffe040", "outlineWidth": 6, "sprites": "sprites/ui/faces.json"}}}]}])";

class UiPicture : public WorldTest {
 protected:
  // Runs before the first fixture is constructed, so the variable is set before a window exists.
  // The final 0 keeps a value that is already in the environment.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

  UiPicture() {
    // The layout gets the same size as the window, so a canvas position on the screen can be used
    // directly as a pixel position.
    options.screenSize = kPixels;
    window_ = std::make_unique<Backends::SdlWindow>(Backends::WindowSettings{"ui", kPixels, false});
  }

  /// Draws the world's canvases and reads the picture back, bottom row first.
  void Draw(Backends::UiRenderer& renderer) {
    window_->Clear(0, 0, 0);
    GetWorld().Draw([&] { renderer.Render(kPixels); });
    // Zeroed on each draw, so a failed read leaves black and not the previous picture.
    pixels_.assign(static_cast<std::size_t>(kPixels.x) * static_cast<std::size_t>(kPixels.y) * 4,
                   0);
    // Rows follow each other without padding, which the index in At relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kPixels.x, kPixels.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }

  // Takes x from 0 to 1079 and y from 0 to 1919, unchecked. Four bytes make a pixel, so (5, 5)
  // starts at byte (5 * 1080 + 5) * 4 = 21620; alpha is dropped.
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(kPixels.x) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  /// How many pixels inside the element's rectangle pass the test.
  int Count(std::string_view element, const std::function<bool(Rgb)>& test) {
    // Corners 0 and 2 are used as the lower left and upper right, so the element must be upright
    // and lie within the screen. The upper edges are left out.
    const auto corners = The<RectTransform>(element).WorldCorners();
    int count = 0;
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
      for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
        if (test(At(x, y))) ++count;
      }
    }
    return count;
  }

  static constexpr Vec2i kPixels{1080, 1920};
  std::unique_ptr<Backends::SdlWindow> window_;
  std::vector<std::uint8_t> pixels_;
};

// Compares channel by channel, limit included. kInk and kBack differ by 27, 6 and 10, so at the
// default of 12 only red tells them apart.
bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Back, blue, ink and green repeat the colours written in kScreen and must change with them.
const Rgb kBack{0x20, 0x30, 0x40};
const Rgb kBlue{0x3a, 0x8e, 0xe6};
const Rgb kWhite{255, 255, 255};
const Rgb kInk{0x3b, 0x2a, 0x4a};
const Rgb kGreen{0x40, 0xd0, 0x60};
const Rgb kFace{0xff, 0xd2, 0x3f};

TEST_F(UiPicture, DrawsAButtonWithSharpOutlinedTextAndAClockRing) {
  LoadObjects(kScreen);
  Backends::UiRenderer renderer(GetWorld());
  Draw(renderer);
  window_->SaveScreenshot(std::filesystem::path(testing::TempDir()) / "ui_drawing.png");

  EXPECT_TRUE(Near(At(5, 5), kBack));
  // The button's body, left of its text, and its rounded corner, which shows the back.
  EXPECT_TRUE(Near(At(540 - 280, 960), kBlue));
  // The button is 640 by 240 pixels around (540, 960), so this point is 2 pixels inside its left
  // and top edges, where only a rounded corner leaves the back visible.
  EXPECT_TRUE(Near(At(540 - 318, 960 + 118), kBack));
  // The text: solid white strokes inside a dark outline, on the blue.
  const int white = Count("PlayText", [](Rgb c) { return Near(c, kWhite, 2); });
  // The tight tolerances count solid pixels and leave out most of the blended edges between text,
  // outline and button.
  const int ink = Count("PlayText", [](Rgb c) { return Near(c, kInk, 10); });
  EXPECT_GT(white, 3000);
  EXPECT_GT(ink, 1500);
  // The ring is filled from the top clockwise, a quarter of the way: top right, not top left.
  const Vec2i clock{540, 960 + 560};
  // The three points lie about 157 pixels from the centre, inside the radius of 200. Clockwise
  // from the top they are at about 63, 297 and 117 degrees, and a quarter fill ends at 90.
  EXPECT_TRUE(Near(At(clock.x + 140, clock.y + 70), kGreen));
  EXPECT_TRUE(Near(At(clock.x - 140, clock.y + 70), kBack));
  EXPECT_TRUE(Near(At(clock.x + 140, clock.y - 70), kBack));
  // The praise line shows its yellow word and the face beside it.
  EXPECT_GT(Count("Praise", [](Rgb c) { return Near(c, {0xff, 0xe0, 0x40}, 4); }), 3000);
  const auto& sprite = The<Label>("Praise").Layout().sprites.at(0);
  // The layout places the face in the label's own space; the pose turns that into a screen
  // position.
  const Vec3 face = Named("Praise").WorldPose().TransformPoint({sprite.place.Center(), 0});
  EXPECT_TRUE(Near(At(static_cast<int>(face.x) + 30, static_cast<int>(face.y) + 50), kFace, 30));
}

TEST_F(UiPicture, AMissingFontIsOneErrorAndThePicturesStillDraw) {
  LoadObjects(kScreen);
  Backends::UiRenderer renderer(GetWorld(), "fonts/no-such-font.ttf");
  // Taken before any drawing, so the one error has to come from constructing the renderer.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no-such-font.ttf"), std::string::npos);
  Draw(renderer);
  // A second frame shows that the missing font is not reported again with each draw.
  Draw(renderer);
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_TRUE(Near(At(540 - 280, 960), kBlue));
  EXPECT_EQ(Count("PlayText", [](Rgb c) { return Near(c, kWhite, 2); }), 0);
}

TEST_F(UiPicture, AWorldCanvasDrawsWhereTheMainCameraSeesIt) {
  // At scale 0.01 the canvas is 4 by 2 world units. Centred on x = 3 it spans 1 to 5, wholly to
  // the right of the camera's axis.
  LoadObjects(R"([
    {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
     "components": {"Camera": {"clear": "nothing"}}},
    {"name": "Sign", "position": [3, 0, 0], "scale": 0.01, "components": {"Canvas": {
        "renderMode": "World", "size": [400, 200]}},
     "children": [{"name": "Text", "components": {"RectTransform": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Label": {"text": "+25", "fontSize": 120}}}]}])");
  Backends::UiRenderer renderer(GetWorld());
  Draw(renderer);
  // Only the right half of the screen shows it, around the sign's point.
  const Vec3 sign = The<Camera>("Eye").WorldToScreenPoint({3, 0, 0});
  int right = 0;
  int left = 0;
  // Every second pixel in both directions is tested, a quarter of the picture, so 200 hits stand
  // for roughly 800 white pixels.
  for (int y = 0; y < kPixels.y; y += 2) {
    for (int x = 0; x < kPixels.x; x += 2) {
      if (!Near(At(x, y), kWhite, 30)) continue;
      (x > kPixels.x / 2 ? right : left) += 1;
      EXPECT_LT(std::abs(x - sign.x), 300);
      EXPECT_LT(std::abs(y - sign.y), 200);
    }
  }
  EXPECT_GT(right, 200);
  EXPECT_EQ(left, 0);
}

TEST_F(UiPicture, WorldTextSeenFromBehindStillReadsFromLeftToRight) {
  // The text is aligned left and has no mirror symmetry, so a mirrored drawing would light clearly
  // different pixels.
  LoadObjects(R"([
    {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
     "components": {"Camera": {"clear": "nothing"}}},
    {"name": "Sign", "scale": 0.01, "components": {"Canvas": {"renderMode": "World",
        "size": [600, 200]}},
     "children": [{"name": "Text", "components": {"RectTransform": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Label": {"text": "+25 R", "fontSize": 150,
        "alignment": "Left"}}}]}])");
  Backends::UiRenderer renderer(GetWorld());
  // Draws anew on each call, so the mask shows the sign's current pose. Both masks have the same
  // order and length, 540 * 960 entries, and can be compared by index.
  auto mask = [&] {
    Draw(renderer);
    std::vector<bool> white;
    for (int y = 0; y < kPixels.y; y += 2) {
      for (int x = 0; x < kPixels.x; x += 2) white.push_back(Near(At(x, y), kWhite, 60));
    }
    return white;
  };
  const std::vector<bool> front = mask();
  // Turned to face the camera, as a floating text that looks at it is.
  Named("Sign").SetEuler({0, 180, 0});
  const std::vector<bool> behind = mask();
  int lit = 0;
  int differ = 0;
  for (std::size_t i = 0; i < front.size(); ++i) {
    lit += front[i] ? 1 : 0;
    // Counts pixels lit in just one of the masks. Text that moved away entirely would give about
    // twice lit, while the limit is a tenth of it.
    differ += front[i] != behind[i] ? 1 : 0;
  }
  EXPECT_GT(lit, 500);
  EXPECT_LT(differ, lit / 10);
}

}  // namespace
}  // namespace Tests
