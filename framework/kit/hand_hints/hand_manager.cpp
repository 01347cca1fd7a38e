/*
 * Serves as the single entry for hand hints: it owns a pool of tap hands and forwards each show or
 * hide to the hint found among its children. Showing something pushes the overlay's state once,
 * and isViewUI remembers that; a hide pops the state when no hint runs and no tap hand is active.
 * World points (Mir) become pixels by the camera, and pixels become canvas units by the canvas
 * scale, so all forms of a request end in its Canvas method. Tap hands move between
 * handAnimS_store and handAnimS_activ and are in one of the two at a time.
 */
#include "framework/kit/hand_hints/hand_manager.h"

#include <algorithm>

#include "engine/base/type_name.h"
#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

void HandManager::DeclareFields(Fields& fields) {
  fields.Inject("diContainer", diContainer);
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("speed_anim", speed_anim);
  fields.Data("countHandAnim", countHandAnim);
  fields.Data("isForVideo_ShowFollow", isForVideo_ShowFollow);
  fields.Data("pref_handAnimation", pref_handAnimation);
  fields.Data("handStatic", handStatic);
  fields.ReadOnly("isViewUI", isViewUI);

  // Of the hints between two points, only the canvas forms are registered as operations, not the
  // Mir and Pixel ones.
  fields.Operation("TabCanvas", &HandManager::TabCanvas);
  fields.Operation("TabMir", &HandManager::TabMir);
  fields.Operation("TurnOff", &HandManager::TurnOff);
  fields.Operation("ShowInfinity", &HandManager::ShowInfinity);
  fields.Operation("HideInfinity", &HandManager::HideInfinity);
  fields.Operation("ShowFollow", &HandManager::ShowFollow);
  fields.Operation("HideFollow", &HandManager::HideFollow);
  fields.Operation("PingPongCanvas", &HandManager::PingPongCanvas);
  fields.Operation("PingPongEnd", &HandManager::PingPongEnd);
  fields.Operation("SwipeCanvas", &HandManager::SwipeCanvas);
  fields.Operation("SwipeEnd", &HandManager::SwipeEnd);
  fields.Operation("SliderCanvas", &HandManager::SliderCanvas);
  fields.Operation("SliderEnd", &HandManager::SliderEnd);
  fields.Operation("ShowJoystick", &HandManager::ShowJoystick);
  fields.Operation("HideJoystick", &HandManager::HideJoystick);
  fields.Operation("ShowJoystick2", &HandManager::ShowJoystick2);
  fields.Operation("HideJoystick2", &HandManager::HideJoystick2);
  fields.Operation("ShowHoriz", &HandManager::ShowHoriz);
  fields.Operation("HideHoriz", &HandManager::HideHoriz);
}

void HandManager::HandleCreated() {
  const Object& self = GetObject();
  myCamera = Camera::Main(GetWorld());
  // Each hint is optional here, and a missing one is an error only when it is asked to show. The
  // overlay's state is required at once, since every show pushes it.
  myCanvas = self.GetInChildren<Engine::Canvas>();
  StateHandUI = self.GetInChildren<SceneState>();
  handInfinity = self.GetInChildren<HandInfinity>();
  handHoriz = self.GetInChildren<HandHoriz>();
  handJoystick = self.GetInChildren<HandJoystick>();
  handJoystick2 = self.GetInChildren<HandJoystick2>();
  handFollow = self.GetInChildren<HandFollow>();
  handPingPong = self.GetInChildren<HandPingPong>();
  handSwipe = self.GetInChildren<HandSwipe>();
  handSlider = self.GetInChildren<HandSlider>();
  if (!StateHandUI) throw Error("{} has no scene state for its overlay", Describe());

  // A negative count would turn into a huge unsigned size, so it is raised to 0.
  handAnimS_store.reserve(std::max(countHandAnim, 0));
  handAnimS_activ.reserve(std::max(countHandAnim, 0));
  // With no tap hands wanted, neither the template nor the canvas is needed.
  if (countHandAnim <= 0) return;
  if (!pref_handAnimation) throw Error("{} has no tap hand template", Describe());
  if (!myCanvas) throw Error("{} has no canvas for its tap hands", Describe());
  for (int i = 0; i < countHandAnim; ++i) {
    // Copies are made active, and HandAnimation turns its own object off when created, so the
    // store holds hidden hands.
    Object& copy =
        diContainer->Instantiate(pref_handAnimation->GetObject(), {.parent = &myCanvas->GetObject(),
                                                                   .position = kZero,
                                                                   .rotation = kNoRotation,
                                                                   .isActive = true});
    copy.SetLocalScale(kOne);
    handAnimS_store.emplace_back(&copy.Require<HandAnimation>());
  }
}

void HandManager::HandleFirstFrame() {
  if (handStatic) handStatic->GetObject().SetActive(false);
  if (isForVideo_ShowFollow) {
    videoDelay =
        Sequence(*this).AppendInterval(kVideoDelay).AppendCallback([this] { ShowFollow(); });
    // Unscaled, so the wait also runs out while the game's time scale is 0.
    videoDelay.Unscaled();
  }
}

// Turns a missing hint into an error that names its type. The show methods call this before
// TurnOn, so a failed show does not push the overlay.
template <class T>
T& HandManager::Hint(const Handle<T>& hint) const {
  if (!hint) throw Error("{} has no {} among its active children", Describe(), TypeName(typeid(T)));
  return *hint;
}

void HandManager::TurnOn() {
  // Keeps the state from being pushed again by a second hint or tap.
  if (isViewUI) return;
  isViewUI = true;
  sceneStateManager->Push(*StateHandUI);
}

// Tap hands are not counted here; TryTurnOff checks them by itself. The follow hint counts for as
// long as it is on, even when no finger is down and nothing is drawn.
bool HandManager::AnyHintShows() const {
  return (handInfinity && handInfinity->IsShow()) || (handHoriz && handHoriz->IsShow()) ||
         (handJoystick && handJoystick->IsShow()) || (handJoystick2 && handJoystick2->IsShow()) ||
         (handFollow && handFollow->IsWork()) || (handPingPong && handPingPong->IsWork()) ||
         (handSwipe && handSwipe->IsWork()) || (handSlider && handSlider->IsWork());
}

// The overlay closes with its last user: hiding the infinity hint while a swipe runs, or while a
// tap hand is still active, leaves the state on the stack.
void HandManager::TryTurnOff() {
  if (AnyHintShows()) return;
  if (handAnimS_activ.empty() && isViewUI) {
    isViewUI = false;
    sceneStateManager->Pop(*StateHandUI);
  }
}

Vec2 HandManager::MirToPixel(Vec3 posMir) const {
  if (!myCamera) throw Error("{} has no main camera to place a hand by", Describe());
  const Vec3 screen = myCamera->WorldToScreenPoint(posMir);
  // The depth is dropped, as a hand needs only its place on the screen.
  return Vec2(screen.x, screen.y);
}

Vec2 HandManager::PixelToCanvas(Vec2 posPixel) const {
  if (!myCanvas) throw Error("{} has no canvas to place a hand on", Describe());
  // At a scale factor of 1.5, 1080 pixels become 720 canvas units.
  return posPixel / myCanvas->ScaleFactor();
}

// Taps.

void HandManager::TabMir(Vec3 posMir, bool isOneTab) { TabPixel(MirToPixel(posMir), isOneTab); }

void HandManager::TabPixel(Vec2 posPIXEL, bool isOneTab) {
  TabCanvas(PixelToCanvas(posPIXEL), isOneTab);
}

void HandManager::TabCanvas(Vec2 PosCANCAS, bool isOneTab) {
  TurnOn();
  NextHand().Tap(PosCANCAS, isOneTab);
}

// Takes a hand from the end of the store, or reuses the longest-running one when the store is
// empty. With A, B and C stored, three taps take C, B and A; a fourth finds the active list C, B,
// A, takes C again and leaves B, A, C.
HandAnimation& HandManager::NextHand() {
  if (!handAnimS_store.empty()) {
    Handle<HandAnimation> hand = handAnimS_store.back();
    handAnimS_store.pop_back();
    handAnimS_activ.push_back(hand);
    return *hand;
  }
  // Reached with both lists empty, which is the case when countHandAnim is 0 or less.
  if (handAnimS_activ.empty()) throw Error("{} has no tap hand to show", Describe());
  // Every hand is busy: the oldest moves to the new point and becomes the newest.
  Handle<HandAnimation> oldest = handAnimS_activ.front();
  // A single active hand is both the oldest and the newest, so its place need not change.
  if (handAnimS_activ.size() >= 2) {
    handAnimS_activ.erase(handAnimS_activ.begin());
    handAnimS_activ.push_back(oldest);
  }
  return *oldest;
}

void HandManager::End_handAnimation(HandAnimation& handAnimation) {
  const auto place = std::find(handAnimS_activ.begin(), handAnimS_activ.end(),
                               Handle<HandAnimation>(&handAnimation));
  // A hand that is not active is ignored. Storing it a second time would let NextHand give the
  // same hand to two taps.
  if (place == handAnimS_activ.end()) return;
  handAnimS_activ.erase(place);
  handAnimS_store.emplace_back(&handAnimation);
}

void HandManager::TurnOff() {
  if (!isViewUI) return;
  // The hands are moved over directly, because End_handAnimation would erase from the list being
  // walked.
  for (const Handle<HandAnimation>& hand : handAnimS_activ) {
    hand->TurnOff();
    handAnimS_store.push_back(hand);
  }
  handAnimS_activ.clear();
  // The two joystick hints stay as they are.
  HideInfinity();
  HideHoriz();
  HideFollow();
  PingPongEnd();
  SwipeEnd();
  SliderEnd();
  isViewUI = false;
  sceneStateManager->Pop(*StateHandUI);
}

// Hints whose show and hide take nothing.

void HandManager::ShowInfinity() {
  HandInfinity& hint = Hint(handInfinity);
  TurnOn();
  hint.ShowInfinity();
}

void HandManager::HideInfinity() {
  // Hiding a missing hint is no error, unlike showing one, so TurnOff can call the hide methods
  // whatever children exist.
  if (handInfinity) handInfinity->HideInfinity();
  TryTurnOff();
}

void HandManager::ShowHoriz() {
  HandHoriz& hint = Hint(handHoriz);
  TurnOn();
  hint.ShowHoriz();
}

void HandManager::HideHoriz() {
  if (handHoriz) handHoriz->HideHoriz();
  TryTurnOff();
}

void HandManager::ShowFollow() {
  HandFollow& hint = Hint(handFollow);
  TurnOn();
  // This puts the hint on duty; the still hand itself waits for a touch.
  hint.ShowFollow();
}

void HandManager::HideFollow() {
  if (handFollow) handFollow->HideFollow();
  TryTurnOff();
}

void HandManager::ShowJoystick() {
  HandJoystick& hint = Hint(handJoystick);
  TurnOn();
  hint.ShowJoystick();
}

void HandManager::HideJoystick() {
  // ShowJoystick and HideJoystick belong to the base class that both joystick hints share, so
  // ShowJoystick2 and HideJoystick2 call the same names on the other object.
  if (handJoystick) handJoystick->HideJoystick();
  TryTurnOff();
}

void HandManager::ShowJoystick2() {
  HandJoystick2& hint = Hint(handJoystick2);
  TurnOn();
  hint.ShowJoystick();
}

void HandManager::HideJoystick2() {
  if (handJoystick2) handJoystick2->HideJoystick();
  TryTurnOff();
}

// Hints between two points.

void HandManager::PingPongMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) {
  // Both points are projected once, at the call, so the loop does not follow a camera that moves
  // later.
  PingPongPixel(MirToPixel(pos1Mir), MirToPixel(pos2Mir), dur);
}

void HandManager::PingPongPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
  PingPongCanvas(PixelToCanvas(pos1PIXEL), PixelToCanvas(pos2PIXEL), dur);
}

void HandManager::PingPongCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  HandPingPong& hint = Hint(handPingPong);
  TurnOn();
  // A second call while the hint runs restarts it between the new points, without a hide in
  // between.
  hint.ShowPingPong(pos1CANCAS, pos2CANCAS, dur);
}

void HandManager::PingPongEnd() {
  if (handPingPong) handPingPong->HidePingPong();
  TryTurnOff();
}

void HandManager::SwipeMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) {
  SwipePixel(MirToPixel(pos1Mir), MirToPixel(pos2Mir), dur);
}

void HandManager::SwipePixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
  // The scale factor is read at the call, so a later change of canvas scale does not move a
  // running swipe.
  SwipeCanvas(PixelToCanvas(pos1PIXEL), PixelToCanvas(pos2PIXEL), dur);
}

void HandManager::SwipeCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  HandSwipe& hint = Hint(handSwipe);
  TurnOn();
  // `dur` is the time of the stroke alone; the swipe hint adds its pause on top.
  hint.ShowSwipe(pos1CANCAS, pos2CANCAS, dur);
}

void HandManager::SwipeEnd() {
  // The hint has to stop before TryTurnOff, which would otherwise still count it as running and
  // keep the overlay.
  if (handSwipe) handSwipe->HideSwipe();
  TryTurnOff();
}

void HandManager::SliderMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) {
  SliderPixel(MirToPixel(pos1Mir), MirToPixel(pos2Mir), dur);
}

void HandManager::SliderPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
  SliderCanvas(PixelToCanvas(pos1PIXEL), PixelToCanvas(pos2PIXEL), dur);
}

void HandManager::SliderCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  HandSlider& hint = Hint(handSlider);
  TurnOn();
  // The slider shares its line code with the swipe but has its own object and picture, so starting
  // one does not end the other.
  hint.ShowSlider(pos1CANCAS, pos2CANCAS, dur);
}

void HandManager::SliderEnd() {
  if (handSlider) handSlider->HideSlider();
  TryTurnOff();
}

}  // namespace Corvane
