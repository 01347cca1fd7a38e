/*
 * Routes touches to controls and keeps canvases placed. Canvases register when they join, and dead
 * handles are dropped at each refresh. A touch is cast through the screen canvases from front to
 * back, and the graphic it hits leads up to a control. That control stays pressed across frames
 * until the touch ends, a new one begins or it stops being interactable.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

// Parents come before children, and an inactive child hides its whole branch. The starting
// object's own active state is not checked.
void VisitGraphics(const Object& object, const std::function<void(Graphic&)>& visit) {
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->IsEnabled()) visit(*graphic);
    }
  }
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf()) VisitGraphics(*child, visit);
  }
}

/// The control that a touch on this graphic presses: the nearest one on it or above it, inside its
/// canvas.
Selectable* ControlOf(const Graphic& graphic) {
  for (const Object* at = &graphic.GetObject(); at != nullptr; at = at->Parent()) {
    // The nearest control is returned even if it is not interactable, so a disabled button does
    // not pass its touch to a control above it.
    if (auto* control = at->Get<Selectable>()) return control;
    if (const auto* canvas = at->Get<Canvas>(); canvas != nullptr && canvas->IsRoot()) break;
  }
  return nullptr;
}

Vec3 OnScreen(const Vec2& pixels) { return {pixels.x, pixels.y, 0}; }

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) { world.Get<Input>(); }

bool EventSystem::IsPointerOverUi() const { return IsOverUi(world_.Get<Input>().TouchPosition()); }

bool EventSystem::IsOverUi(const Vec2& pixels) const { return Raycast(pixels) != nullptr; }

Graphic* EventSystem::Raycast(const Vec2& pixels) const {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
  // Drawing order is walked backwards: of sorting orders 0 and 5, the canvas with 5 is tested
  // first.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->IsScreenSpace()) continue;
    Graphic* top = nullptr;
    ForEachGraphic(**canvas, [&](Graphic& graphic) {
      if (!graphic.IsRaycastTarget()) return;
      const auto* rect = graphic.GetObject().Get<RectTransform>();
      if (rect == nullptr || !rect->Contains(OnScreen(pixels))) return;
      // Graphics come in drawing order, so the last match is the topmost. A group that lets
      // touches through leaves the earlier match standing.
      if (GroupStateOf(graphic.GetObject()).blocksRaycasts) top = &graphic;
    });
    if (top != nullptr) return top;
  }
  return nullptr;
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> canvases;
  for (const Handle<Canvas>& handle : canvases_) {
    Canvas* canvas = handle.Get();
    if (canvas != nullptr && canvas->HasJoined() && canvas->IsRoot()) canvases.push_back(canvas);
  }
  // Two world canvases compare as equal, so the stable sort keeps them in the order they joined.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->IsScreenSpace() != b->IsScreenSpace()) return !a->IsScreenSpace();
    return a->IsScreenSpace() && a->SortingOrder() < b->SortingOrder();
  });
  return canvases;
}

void EventSystem::ForEachGraphic(const Canvas& canvas, const std::function<void(Graphic&)>& visit) {
  VisitGraphics(canvas.GetObject(), visit);
}

void EventSystem::RefreshCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
  for (Canvas* canvas : CanvasesInDrawOrder()) canvas->Refresh();
}

void EventSystem::BeginFrame() { RefreshCanvases(); }

void EventSystem::BeforeDraw() { RefreshCanvases(); }

void EventSystem::DispatchInput() {
  const Input& input = world_.Get<Input>();
  const Vec3 point = OnScreen(input.TouchPosition());
  Selectable* pressed = pressed_.Get();
  // A control disabled while held is let go without a click.
  if (pressed != nullptr && !pressed->IsInteractable()) {
    pressed->Release(false);
    pressed_ = pressed = nullptr;
  }
  if (input.TouchBegan()) {
    // A new touch ends a press that is still open, also without a click.
    if (pressed != nullptr) pressed->Release(false);
    pressed_ = pressed = nullptr;
    if (Graphic* hit = Raycast(input.TouchPosition())) {
      Selectable* control = ControlOf(*hit);
      if (control != nullptr && control->IsInteractable()) {
        pressed_ = pressed = control;
        pressed->Press(point);
      }
    }
  } else if (input.IsTouching() && pressed != nullptr) {
    // The drag goes on even when the touch has left the control, but does not run in the frame of
    // the press.
    pressed->Drag(point);
  }
  // Tested apart from the branches above, so a touch that begins and ends in one frame still
  // clicks.
  if (input.TouchEnded() && pressed != nullptr) {
    // Cleared first, so `Pressed` is already null while the control's handlers run.
    pressed_ = nullptr;
    pressed->Lift();
    const Graphic* hit = Raycast(input.TouchPosition());
    // Controls are compared, not graphics, so lifting over a button's label counts as well as over
    // its image.
    pressed->Release(hit != nullptr && ControlOf(*hit) == pressed);
  }
}

void EventSystem::Join(Canvas& canvas) {
  for (const Handle<Canvas>& known : canvases_) {
    // Joining again changes nothing, so a canvas is refreshed and tested once per pass.
    if (known.Get() == &canvas) return;
  }
  canvases_.push_back(&canvas);
}

}  // namespace Engine
