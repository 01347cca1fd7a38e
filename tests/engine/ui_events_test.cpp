/*
 * Plays pointer input through the interface and checks which element receives it and what it
 * calls. Tests feed presses, moves and lifts to Input, and a Step lets the event system and the
 * controls react. Buttons, the slider and the toggle are wired in the scene data to Tally.Add, so
 * the running total shows which control fired and how often. Raycast and IsOverUi can also be
 * asked directly, without any pointer.
 */
#include <gtest/gtest.h>

#include "engine/data/codecs.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// A plain graphic that touches land on.
class Swatch final : public Graphic {};

/// Counts what buttons and sliders call on it.
class Tally final : public Component {
 public:
  // Scene data finds the method by this name: "call": "Tally.Add" in the JSON below depends on it.
  void DeclareFields(Fields& fields) override { fields.Operation("Add", &Tally::Add); }
  void Add(int amount) { total += amount; }
  int total = 0;
};

class UiEvents : public WorldTest {
 protected:
  // The scenes name both types, so they have to be registered before a test loads one.
  UiEvents() { options.components.Add<Swatch, Tally>(); }

  /// Two screen canvases; "Back" under "Front" by sorting order. Each holds a 200 by 100 button
  /// at the centre of a 540 by 960 screen.
  void LoadButtons(const std::string& frontExtra = "") {
    // The buttons cover the same spot but add different amounts, 1 for the back one and 10 for the
    // front one, so a total of 11 means one click on each. The extra text is pasted between the
    // braces of Front's CanvasGroup, so it must be bare JSON members; empty text leaves the group
    // at its defaults.
    LoadObjects(R"([
      {"name": "Tally", "components": {"Tally": {}}},
      {"name": "Back", "components": {"Canvas": {"sortingOrder": 0}}, "children": [
        {"name": "BackButton", "components": {"RectTransform": {"sizeDelta": [200, 100]},
          "Swatch": {}, "Button": {"onClick": [{"target": "@Tally", "call": "Tally.Add",
                                                "arguments": [1]}]}}}]},
      {"name": "Front", "components": {"Canvas": {"sortingOrder": 1}, "CanvasGroup": {)" +
                frontExtra + R"(}}, "children": [
        {"name": "FrontButton", "components": {"RectTransform": {"sizeDelta": [200, 100]},
          "Swatch": {}, "Button": {"onClick": [{"target": "@Tally", "call": "Tally.Add",
                                                "arguments": [10]}]}}}]}])");
  }

  // Presses at one point and lifts at another. The Step after each event puts press, move and lift
  // in frames of their own; pass the same point twice for a plain tap.
  void Tap(Vec2 down, Vec2 up) {
    Input& input = GetWorld().Get<Input>();
    input.PointerDown(Pointer::Mouse(), down);
    Step();
    input.PointerMove(Pointer::Mouse(), up);
    Step();
    input.PointerUp(Pointer::Mouse(), up);
    Step();
  }

  // Needs a scene with an object called "Tally".
  int Total() { return The<Tally>("Tally").total; }
  EventSystem& Events() { return GetWorld().Get<EventSystem>(); }

  static constexpr Vec2 kCenter{270, 480};
};

TEST_F(UiEvents, TheTopmostCanvasTakesTheTouch) {
  LoadButtons();
  EXPECT_EQ(Events().Raycast(kCenter), &The<Swatch>("FrontButton"));
  // Inside both canvases but outside their buttons: a canvas alone catches nothing.
  EXPECT_EQ(Events().Raycast({5, 5}), nullptr);
  Tap(kCenter, kCenter);
  EXPECT_EQ(Total(), 10);

  The<Canvas>("Back").SetSortingOrder(2);
  // No Step in between: a new sorting order counts for the very next raycast.
  EXPECT_EQ(Events().Raycast(kCenter), &The<Swatch>("BackButton"));
  Tap(kCenter, kCenter);
  EXPECT_EQ(Total(), 11);
}

TEST_F(UiEvents, AGroupThatLetsTouchesThroughIsNotOverTheInterface) {
  LoadButtons(R"("blocksRaycasts": false)");
  EXPECT_EQ(Events().Raycast(kCenter), &The<Swatch>("BackButton"));
  Named("Back").SetActive(false);
  // With Back inactive, only Front's button lies here, and its group lets touches pass.
  EXPECT_FALSE(Events().IsOverUi(kCenter));
  Tap(kCenter, kCenter);
  EXPECT_EQ(Total(), 0);
  // A hidden graphic that takes touches still counts, as a transparent panel does.
  The<CanvasGroup>("Front").SetAlpha(0);
  The<CanvasGroup>("Front").SetBlocksRaycasts(true);
  EXPECT_TRUE(Events().IsOverUi(kCenter));
}

TEST_F(UiEvents, ThePointerIsOverTheInterfaceInTheFrameTheTouchBegins) {
  LoadButtons();
  Input& input = GetWorld().Get<Input>();
  input.PointerDown(Pointer::Mouse(), {5, 5});
  Step();
  // Shows that the press has registered, so the next answer is false because of where it landed
  // and not because no pointer is down.
  EXPECT_TRUE(input.TouchBegan());
  EXPECT_FALSE(Events().IsPointerOverUi());
  input.PointerUp(Pointer::Mouse(), {5, 5});
  Step();
  input.PointerDown(Pointer::Mouse(), kCenter);
  Step();
  // One Step after the press is enough, so game code that sees a touch begin can ask in that same
  // frame whether the interface has it.
  EXPECT_TRUE(Events().IsPointerOverUi());
}

TEST_F(UiEvents, AButtonShowsItsPressedLookWhileHeld) {
  LoadButtons();
  auto& button = The<Button>("FrontButton");
  auto& graphic = The<Swatch>("FrontButton");
  Input& input = GetWorld().Get<Input>();
  input.PointerDown(Pointer::Mouse(), kCenter);
  Step();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(graphic.GetTint(), (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_NEAR(Named("FrontButton").LocalScale().x, 0.94f, 1e-6f);
  EXPECT_EQ(Total(), 0);  // Nothing happens until the touch lifts.
  input.PointerUp(Pointer::Mouse(), kCenter);
  Step();
  EXPECT_FALSE(button.IsPressed());
  // Releasing restores the default tint and full scale, so repeated presses don't shrink or darken
  // the button further.
  EXPECT_EQ(graphic.GetTint(), Color{});
  EXPECT_EQ(Named("FrontButton").LocalScale(), Vec3(1));
  EXPECT_EQ(Total(), 10);
}

TEST_F(UiEvents, OnlyATouchThatLiftsOverItsButtonClicks) {
  LoadButtons();
  Tap(kCenter, {5, 5});  // Dragged off.
  Tap({5, 5}, kCenter);  // Dragged on.
  EXPECT_EQ(Total(), 0);
  // The button reaches 100 units either side of its centre, so 90 is inside.
  Tap(kCenter, kCenter + Vec2(90, 0));  // Still inside.
  EXPECT_EQ(Total(), 10);
  // Near the edge: inside the button at rest, though outside it while it shows itself pressed.
  Tap(kCenter + Vec2(97, 0), kCenter + Vec2(97, 0));
  // Pressed, the half width shrinks to 100 * 0.94 = 94, and 97 falls between that and 100. Testing
  // the lift against the shrunken shape would lose this click.
  EXPECT_EQ(Total(), 20);
}

TEST_F(UiEvents, AButtonThatCannotBeUsedIgnoresTouches) {
  LoadButtons(R"("interactable": false)");
  auto& button = The<Button>("FrontButton");
  // The button's own flag was never touched; the group above it is what turns it off.
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(The<Swatch>("FrontButton").GetTint(), (Color{0.8f, 0.8f, 0.8f, 0.5f}));
  Tap(kCenter, kCenter);
  EXPECT_EQ(Total(), 0);
  // It still blocks the button behind it.
  EXPECT_TRUE(Events().IsOverUi(kCenter));

  // Losing interactivity in mid-press releases without a click.
  The<CanvasGroup>("Front").SetInteractable(true);
  Input& input = GetWorld().Get<Input>();
  input.PointerDown(Pointer::Mouse(), kCenter);
  Step();
  // Without a real press here, the checks after the lift would pass for nothing.
  ASSERT_TRUE(button.IsPressed());
  button.SetInteractable(false);
  // The lift is over the button and would otherwise count as a click.
  input.PointerUp(Pointer::Mouse(), kCenter);
  Step();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(Total(), 0);
}

TEST_F(UiEvents, ClickListenersEndWithTheirOwners) {
  LoadButtons();
  auto& button = The<Button>("FrontButton");
  int heard = 0;
  Object& listener = GetWorld().CreateObject("Listener");
  // The first argument owns the listener: once that component is gone, its callback is no longer
  // called.
  button.AddClickListener(listener.Add<Tally>(), [&] { ++heard; });
  // Placed between the two counting listeners, so the last one runs only if the exception is
  // caught per listener.
  button.AddClickListener(The<Tally>("Tally"), [&] { throw Error("a broken listener"); });
  button.AddClickListener(The<Tally>("Tally"), [&] { heard += 100; });
  Tap(kCenter, kCenter);
  // 1 from the listener object's callback and 100 from the last one.
  EXPECT_EQ(heard, 101);
  EXPECT_EQ(TakeErrors().size(), 1u);  // The broken one is logged and the others still run.
  listener.Destroy();
  Step();
  Tap(kCenter, kCenter);
  // Only the 100 is added this time, as the first callback went with its owner.
  EXPECT_EQ(heard, 201);
  // The throwing listener is still attached and failed again on the second tap, so its error is
  // taken here too.
  TakeErrors();
}

class UiSlider : public UiEvents {
 protected:
  void LoadSlider() {
    // Area stretches over the whole 400 by 40 bar, and Fill has no size of its own, so Fill's
    // width comes purely from the anchors the slider sets on it.
    LoadObjects(R"([
      {"name": "Tally", "components": {"Tally": {}}},
      {"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Bar", "components": {"RectTransform": {"sizeDelta": [400, 40]}, "Swatch": {},
          "Slider": {"value": 0.25, "fillRect": "@Fill", "onValueChanged": [
            {"target": "@Tally", "call": "Tally.Add", "arguments": [1]}]}},
         "children": [{"name": "Area", "components": {"RectTransform": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           "children": [{"name": "Fill", "components": {"RectTransform": {
              "sizeDelta": [0, 0]}, "Swatch": {}}}]}]}]}])");
  }
};

TEST_F(UiSlider, TheFillFollowsTheValueAndValuesAreClamped) {
  LoadSlider();
  auto& slider = The<Slider>("Bar");
  auto& fill = The<RectTransform>("Fill");
  EXPECT_EQ(fill.AnchorMax(), Vec2(0.25f, 1));
  // A quarter of the bar's 400 units, already in place after loading.
  EXPECT_EQ(fill.Size(), Vec2(100, 40));
  // A bar given one and a half full healths shows full.
  slider.SetValueWithoutNotify(1.5f);
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(fill.Size(), Vec2(400, 40));
  slider.SetValue(-3);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(fill.Size(), Vec2(0, 40));
  // Only SetValue(-3) is counted: it moved the value from 1 to 0 once clamped. Loading and
  // SetValueWithoutNotify made no call.
  EXPECT_EQ(Total(), 1);
  slider.SetValue(0);  // No change, no call.
  EXPECT_EQ(Total(), 1);
}

TEST_F(UiSlider, DraggingSetsTheValueAlongTheBar) {
  LoadSlider();
  auto& slider = The<Slider>("Bar");
  Input& input = GetWorld().Get<Input>();
  // The bar spans x 70..470 on a 540 pixel wide screen.
  input.PointerDown(Pointer::Mouse(), {270, 480});
  Step();
  // (270 - 70) / 400 = 0.5, so pressing the bar sets the value before any movement.
  EXPECT_NEAR(slider.Value(), 0.5f, 1e-5f);
  input.PointerMove(Pointer::Mouse(), {370, 700});  // Far off the bar: still dragging it.
  Step();
  // (370 - 70) / 400 = 0.75; the height of the pointer doesn't matter.
  EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
  input.PointerMove(Pointer::Mouse(), {900, 480});
  Step();
  // (900 - 70) / 400 is over 2 and is clamped to the end of the bar.
  EXPECT_EQ(slider.Value(), 1);
  input.PointerUp(Pointer::Mouse(), {900, 480});
  Step();
  // One call for each change, to 0.5, 0.75 and 1; the lift adds none.
  EXPECT_EQ(Total(), 3);
}

TEST_F(UiEvents, AToggleFlipsOnEachTapAndShowsItsMark) {
  LoadObjects(R"([
    {"name": "Tally", "components": {"Tally": {}}},
    {"name": "Screen", "components": {"Canvas": {}}, "children": [
      {"name": "Switch", "components": {"RectTransform": {"sizeDelta": [100, 100]}, "Swatch": {},
        "Toggle": {"checkmark": "@Mark", "onValueChanged": [
          {"target": "@Tally", "call": "Tally.Add", "arguments": [1]}]}},
       "children": [{"name": "Mark", "components": {"RectTransform": {}, "Swatch": {}}}]}]}])");
  auto& toggle = The<Toggle>("Switch");
  // The data never switches the toggle on, so loading alone must hide the mark.
  EXPECT_FALSE(Named("Mark").IsActiveSelf());
  Tap(kCenter, kCenter);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(Named("Mark").IsActiveSelf());
  Tap(kCenter, kCenter);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(Named("Mark").IsActiveSelf());
  toggle.SetIsOn(false);  // No change, no call.
  // One call for each of the two taps.
  EXPECT_EQ(Total(), 2);
  toggle.SetInteractable(false);
  Tap(kCenter, kCenter);
  // It was off before this tap, so a toggle that still listened would now be on.
  EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace Tests
