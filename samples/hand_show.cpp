/*
 * Plays a table of timed steps in a loop, each with a start, a per-frame and an end function.
 * HandleFrame ends a step when its time is up, begins the next, and then calls the running step's
 * frame function with the seconds since its start. Some steps also press, drag and lift a ghost
 * finger through Down, Move and Up, which feed the input system and move the finger's picture
 * together. The steps share tapsDone_ as their progress counter and isDown_ as the finger's state,
 * and Begin resets both.
 */
#include "samples/hand_show.h"

#include <array>
#include <cmath>

#include "engine/data/codecs.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Samples {

using Engine::Vec2;

namespace {

/// A finger of its own, so that the show never takes a real touch for its own.
constexpr auto kGhost = Engine::Pointer::Finger(7001);

// Each row gives the caption, the length in seconds, then start, frame and end. The order of the
// rows is the order of play, and firstStep and StepNumber index into it.
const std::array<HandShow::Step, 9> kSteps{{
    {"Taps\nthree that end by themselves, then one that stays", 4.5f, &HandShow::StartTaps,
     &HandShow::FrameTaps, &HandShow::TurnOff},
    {"Figure eight\nShowInfinity", 4.4f, &HandShow::StartInfinity, &HandShow::Still,
     &HandShow::EndInfinity},
    {"Sway\nShowHoriz", 4.4f, &HandShow::StartHoriz, &HandShow::Still, &HandShow::EndHoriz},
    {"Joystick\nunder the finger", 4.5f, &HandShow::StartJoystick, &HandShow::FrameJoystick,
     &HandShow::EndJoystick},
    {"Floating joystick\nits centre dragged behind", 4.5f, &HandShow::StartJoystick2,
     &HandShow::FrameJoystick2, &HandShow::EndJoystick2},
    {"Follow the finger\nhold, drag, then a quick tap", 5, &HandShow::StartFollow,
     &HandShow::FrameFollow, &HandShow::EndFollow},
    {"Ping-pong\nbetween two blocks", 4, &HandShow::StartPingPong, &HandShow::Still,
     &HandShow::EndPingPong},
    {"Swipe\nup the screen", 4, &HandShow::StartSwipe, &HandShow::Still, &HandShow::EndSwipe},
    {"Slider\nfrom left to right", 4.5f, &HandShow::StartSlider, &HandShow::Still,
     &HandShow::EndSlider},
}};

}  // namespace

int HandShow::StepCount() { return static_cast<int>(kSteps.size()); }

void HandShow::DeclareFields(Engine::Fields& fields) {
  fields.Inject("handManager", handManager);
  fields.InjectOptional("clockTimerManager", clockTimerManager);
  fields.Data("blocks", blocks);
  fields.Data("clock", clock);
  fields.Data("caption", caption);
  fields.Data("finger", finger);
  fields.Data("firstStep", firstStep);
}

void HandShow::HandleFrame() {
  const double now = GetWorld().GetTime().Now();
  // The test for a negative step comes first because it keeps -1 from being used as an index.
  if (step_ < 0 || now - stepStart_ >= kSteps[step_].length) {
    if (step_ >= 0) (this->*kSteps[step_].end)();
    // Both remainders wrap over the nine rows: a firstStep of 10 begins at step 1, and step 8 is
    // followed by step 0.
    Begin(step_ < 0 ? firstStep % StepCount() : (step_ + 1) % StepCount());
  }
  (this->*kSteps[step_].frame)(static_cast<float>(now - stepStart_));
}

void HandShow::Begin(int step) {
  step_ = step;
  stepStart_ = GetWorld().GetTime().Now();
  // Not just for taps: the joystick and follow steps count their own stages in it, and rely on
  // finding 0.
  tapsDone_ = 0;
  // A long frame can end a step before its own lift has run, so a finger still down is lifted
  // here, ahead of the next start.
  if (isDown_) Up();
  if (caption) caption->SetText(kSteps[step].caption);
  if (clockTimerManager && clock) {
    // Green while the step runs, red for its last second.
    if (timer_) timer_->Hide_ClockTimer();
    const float length = kSteps[step].length;
    timer_ = &clockTimerManager->Show_ClockTimer(clock->Position(), 0, length - 1, 0, 1, 1);
  }
  (this->*kSteps[step].start)();
}

float HandShow::ScaleFactor() const {
  // Looked up at each call, so a change of the canvas scale is followed.
  return finger->GetObject().RequireInParents<Engine::Canvas>().ScaleFactor();
}

void HandShow::Down(Vec2 at) {
  isDown_ = true;
  // Input gets the point times the scale, while the picture takes canvas units as they are. At a
  // scale of 2, a press at (270, 400) reaches the input as (540, 800).
  GetWorld().Get<Engine::Input>().PointerDown(kGhost, at * ScaleFactor());
  finger->GetObject().SetActive(true);
  finger->SetAnchoredPosition(at);
}

void HandShow::Move(Vec2 at) {
  GetWorld().Get<Engine::Input>().PointerMove(kGhost, at * ScaleFactor());
  finger->SetAnchoredPosition(at);
}

void HandShow::Up() {
  isDown_ = false;
  // Lifts at the picture's last place, so the finger goes up where it was last put down or moved
  // to.
  GetWorld().Get<Engine::Input>().PointerUp(kGhost, finger->AnchoredPosition() * ScaleFactor());
  finger->GetObject().SetActive(false);
}

void HandShow::TurnOff() { handManager->TurnOff(); }

// Taps: one on each block, each ending by itself, then one that stays until the turn-off.

void HandShow::StartTaps() {}

void HandShow::FrameTaps(float t) {
  constexpr std::array<float, 4> kAt{0.3f, 0.9f, 1.5f, 2.6f};
  // The count is tested before it is used as an index. At most one tap is made per call, so late
  // taps follow in the next frames.
  if (tapsDone_ >= static_cast<int>(kAt.size()) || t < kAt[tapsDone_]) return;
  const bool isOneTab = tapsDone_ < 3;
  // Needs three entries in blocks, since at() throws with fewer. The fourth tap wraps round to
  // block 0, as 3 % 3 is 0, and is the one that passes false.
  handManager->TabMir(blocks.at(tapsDone_ % 3)->Position(), isOneTab);
  ++tapsDone_;
}

void HandShow::StartInfinity() { handManager->ShowInfinity(); }
void HandShow::EndInfinity() { handManager->HideInfinity(); }
void HandShow::StartHoriz() { handManager->ShowHoriz(); }
void HandShow::EndHoriz() { handManager->HideHoriz(); }

// The joysticks: the finger goes down, circles or wanders, and lifts.

void HandShow::StartJoystick() { handManager->ShowJoystick(); }

void HandShow::FrameJoystick(float t) {
  const Vec2 centre(270, 400);
  // The counter keeps the finger from going down again once it has lifted at 3.8 s.
  if (!isDown_ && tapsDone_ == 0 && t >= 0.5f) {
    Down(centre);
    tapsDone_ = 1;
  } else if (isDown_ && t >= 3.8f) {
    Up();
  } else if (isDown_) {
    const float turn = (t - 0.5f) * 2.4f;
    // The circle widens from nothing so that the finger doesn't jump: the reach is 75 at 0.75 s
    // and the full 150 from 1 s on.
    const float reach = std::min(1.0f, (t - 0.5f) * 2) * 150;
    Move(centre + Vec2(std::cos(turn), std::sin(turn)) * reach);
  }
}

void HandShow::EndJoystick() { handManager->HideJoystick(); }

void HandShow::StartJoystick2() { handManager->ShowJoystick2(); }

void HandShow::FrameJoystick2(float t) {
  if (!isDown_ && tapsDone_ == 0 && t >= 0.5f) {
    Down(Vec2(130, 330));
    tapsDone_ = 1;
  } else if (isDown_ && t >= 3.8f) {
    Up();
  } else if (isDown_) {
    // A wide wander, so the stick's centre is dragged along behind the finger.
    const float s = (t - 0.5f) / 3.3f;
    // As s goes from 0 to 1, x runs from 130 to 410 while y makes one full wave. At s = 0.25 the
    // finger is at (200, 490).
    Move(Vec2(130 + 280 * s, 330 + 160 * std::sin(s * 6.2832f)));
  }
}

void HandShow::EndJoystick2() { handManager->HideJoystick2(); }

// Following: a still hold shows the hand after 0.3 s, a drag moves it, a quick tap taps.

void HandShow::StartFollow() { handManager->ShowFollow(); }

void HandShow::FrameFollow(float t) {
  const Vec2 start(150, 330);
  // Each call moves on by one stage at most, so a press and its lift fall in different frames even
  // when a frame is long.
  switch (tapsDone_) {
    case 0:
      if (t >= 0.4f) {
        Down(start);
        tapsDone_ = 1;
      }
      break;
    case 1:
      // The finger stays still from its press until here, long enough for the hold to count before
      // the drag begins.
      if (t >= 1.3f) tapsDone_ = 2;
      break;
    case 2:
      if (t >= 3.0f) {
        Up();
        tapsDone_ = 3;
      } else {
        // Spreads the drag over the 1.7 s between the hold and the lift. At 1.725 s, s is 0.25 and
        // the finger is at (210, 420).
        const float s = (t - 1.3f) / 1.7f;
        Move(start + Vec2(240 * s, 90 * std::sin(s * 6.2832f)));
      }
      break;
    case 3:
      if (t >= 3.5f) {
        Down(Vec2(270, 560));
        tapsDone_ = 4;
      }
      break;
    case 4:
      // Just 0.1 s after the press is due, so this reads as a tap and not as a hold.
      if (t >= 3.6f) {
        Up();
        tapsDone_ = 5;
      }
      break;
    default:
      break;
  }
}

void HandShow::EndFollow() { handManager->TurnOff(); }

void HandShow::StartPingPong() {
  // Goes between the first and the last of the three blocks and passes over the middle one.
  handManager->PingPongMir(blocks.at(0)->Position(), blocks.at(2)->Position(), 0.9f);
}
void HandShow::EndPingPong() { handManager->PingPongEnd(); }

// Only y changes, from 230 to 600, so the swipe goes straight up.
void HandShow::StartSwipe() { handManager->SwipeCanvas(Vec2(270, 230), Vec2(270, 600), 0.6f); }
void HandShow::EndSwipe() { handManager->SwipeEnd(); }

// Only x changes here, from 110 to 430, so the path is level.
void HandShow::StartSlider() { handManager->SliderCanvas(Vec2(110, 420), Vec2(430, 420), 1); }
void HandShow::EndSlider() { handManager->SliderEnd(); }

}  // namespace Samples
