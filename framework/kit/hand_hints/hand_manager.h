#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/core/scene_state_manager.h"
#include "framework/kit/hand_hints/hand_animation.h"
#include "framework/kit/hand_hints/hand_curve_hints.h"
#include "framework/kit/hand_hints/hand_follow.h"
#include "framework/kit/hand_hints/hand_joysticks.h"
#include "framework/kit/hand_hints/hand_line_hints.h"
#include "framework/kit/hand_hints/i_hand_manager.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Corvane {

/// The hand overlay. Its state, canvas and the eight gesture hints stand among its children, active
/// in the scene; the hints hide themselves at their first frame. The overlay's state is pushed
/// when the first hint or tap shows and popped when the last hint is hidden; a one-tap hand that
/// ends by itself leaves it on, so a run of taps does not flicker the overlay in and out.
class HandManager final : public AbstractService<IHandManager>, public IHandManager {
 public:
  /// Seconds of unscaled time before the follow hint shows, for recording demonstrations.
  static constexpr float kVideoDelay = 1;

  void DeclareFields(Fields& fields) override;
  /// Takes the camera, canvas, state and hints, and makes the tap hands.
  void HandleCreated() override;
  void HandleFirstFrame() override;

  float SPEED_ANIM() const override { return speed_anim; }
  int COUNT_HAND_ANIM() const override { return countHandAnim; }
  std::pair<Handle<Engine::Camera>, Handle<Engine::Canvas>> Get_Camera_Canvas() const override {
    return {myCamera, myCanvas};
  }

  void TabMir(Vec3 posMir, bool isOneTab) override;
  void TabPixel(Vec2 posPIXEL, bool isOneTab) override;
  void TabCanvas(Vec2 PosCANCAS, bool isOneTab) override;
  void End_handAnimation(HandAnimation& handAnimation) override;
  void TurnOff() override;

  void ShowInfinity() override;
  void HideInfinity() override;
  void ShowFollow() override;
  void HideFollow() override;

  void PingPongMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) override;
  void PingPongPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) override;
  void PingPongCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override;
  void PingPongEnd() override;

  void SwipeMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) override;
  void SwipePixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) override;
  void SwipeCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override;
  void SwipeEnd() override;

  void SliderMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) override;
  void SliderPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) override;
  void SliderCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override;
  void SliderEnd() override;

  void ShowJoystick() override;
  void HideJoystick() override;
  void ShowJoystick2() override;
  void HideJoystick2() override;
  void ShowHoriz() override;
  void HideHoriz() override;

  /// The overlay's state is pushed.
  bool IsViewUI() const { return isViewUI; }
  /// Idle tap hands, and those in use, oldest first.
  const std::vector<Handle<HandAnimation>>& StoredHands() const { return handAnimS_store; }
  const std::vector<Handle<HandAnimation>>& ActiveHands() const { return handAnimS_activ; }

  /// Playback speed of the tap clip.
  float speed_anim = 1.5f;
  int countHandAnim = 1;
  /// Shows the follow hint a second after the scene starts, for recording demonstrations.
  bool isForVideo_ShowFollow = false;
  /// The template of a tap hand: a template file, or an inactive object of the scene.
  Handle<HandAnimation> pref_handAnimation;
  /// The still hand picture that the follow, ping-pong, swipe and slider hints move.
  Handle<Engine::RectTransform> handStatic;

 private:
  void TurnOn();
  void TryTurnOff();
  /// True while any of the eight hints shows.
  bool AnyHintShows() const;
  HandAnimation& NextHand();
  Vec2 MirToPixel(Vec3 posMir) const;
  Vec2 PixelToCanvas(Vec2 posPixel) const;
  /// The hint, or an error naming the service and the hint it lacks.
  template <class T>
  T& Hint(const Handle<T>& hint) const;

  Handle<Container> diContainer;
  Handle<ISceneStateManager> sceneStateManager;
  Handle<Engine::Camera> myCamera;
  Handle<Engine::Canvas> myCanvas;
  Handle<SceneState> StateHandUI;
  Handle<HandInfinity> handInfinity;
  Handle<HandHoriz> handHoriz;
  Handle<HandJoystick> handJoystick;
  Handle<HandJoystick2> handJoystick2;
  Handle<HandFollow> handFollow;
  Handle<HandPingPong> handPingPong;
  Handle<HandSwipe> handSwipe;
  Handle<HandSlider> handSlider;
  std::vector<Handle<HandAnimation>> handAnimS_store;
  std::vector<Handle<HandAnimation>> handAnimS_activ;
  bool isViewUI = false;
  Sequence videoDelay;
};

}  // namespace Corvane
