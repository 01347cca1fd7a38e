/*
 * Brings up the end-of-level screens when the game manager announces that the level is won or
 * lost. The screens look up their own scene state on creation and listen from the moment they are
 * enabled; on the state they serve they push that scene state and then start the drop-in tweens.
 * The panels and the lone buttons share a base class each and differ only in what ShownOn returns,
 * while the praise screen handles both results itself. The level label stands apart and listens to
 * nothing.
 */
#include "game/presentation/result_screens.h"

#include <fmt/format.h>

#include "engine/data/codecs.h"
#include "engine/graphics/particle_system.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/rand.h"

namespace Battle {

namespace {

/// The element jumps by `offset` (canvas units) and goes back to its place.
Tween DropFrom(Component& owner, RectTransform& rect, Vec2 offset, float duration) {
  // Relative counts the offset from the present place and From makes it the start instead of the
  // end: a rect at y 50 with an offset of 100 starts at 150 and comes back to 50. Without From it
  // would end away from its place.
  return TweenAnchoredPosition(owner, rect, offset, duration).Relative().From();
}

template <class Table>
auto DrawFrom(const Table& table) {
  // The bound follows the table's size, so entries can be added or removed freely, but the table
  // must hold at least one.
  return table[static_cast<std::size_t>(Rand::Int(static_cast<int>(table.size())))];
}

}  // namespace

void SalutWin::DeclareFields(Fields& fields) { fields.Inject("gameManager", gameManager); }

void SalutWin::HandleCreated() {
  particleSystemS = GetObject().GetAllInChildren<ParticleSystem>(Among::All);
  // A system on this very object is left active, since switching that object off would switch off
  // this behaviour with it.
  for (const Handle<ParticleSystem>& particles : particleSystemS)
    if (particles && &particles->GetObject() != &GetObject())
      particles->GetObject().SetActive(false);
}

void SalutWin::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  // The manager is used without a test, so it must be injected before the behaviour is enabled.
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void SalutWin::Do(On<IOnChangeStateGame>, StateGame /*oldStateGame*/, StateGame newStateGame) {
  if (newStateGame != StateGame::Win) return;
  for (const Handle<ParticleSystem>& particles : particleSystemS) {
    if (!particles) continue;
    // HandleCreated switched these objects off, so each is woken before its system is told to
    // play.
    particles->GetObject().SetActive(true);
    particles->Play();
  }
}

void UI_stateResult_C::DeclareFields(Fields& fields) {
  fields.Inject("gameManager", gameManager);
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("RT_BG", RT_BG);
  fields.Data("RT_TextWin", RT_TextWin);
  fields.Data("GOB_Button", GOB_Button);
  fields.Data("textLevel", textLevel);
}

void UI_stateResult_C::HandleCreated() { StateWin = GetObject().Get<SceneState>(); }

void UI_stateResult_C::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void UI_stateResult_C::HandleFirstFrame() {
  // Hidden until Do brings it back: at once when there is no panel, otherwise at the end of the
  // panel's drop.
  if (GOB_Button) GOB_Button->SetActive(false);
}

void UI_stateResult_C::Do(On<IOnChangeStateGame>, StateGame /*oldStateGame*/,
                          StateGame newStateGame) {
  if (newStateGame != ShownOn()) return;
  if (StateWin) sceneStateManager->Push(*StateWin);
  // The button waits for the panel to land, so it cannot be pressed in flight.
  if (RT_BG) {
    // The callback runs two seconds later, so it tests the button's handle again rather than rely
    // on a test made now.
    DropFrom(*this, *RT_BG, Vec2(0, 100), 2).Eased(Ease::OutElastic).OnComplete([this] {
      if (GOB_Button) GOB_Button->SetActive(true);
    });
  } else if (GOB_Button) {
    GOB_Button->SetActive(true);
  }
  // At 1.7 seconds the title settles 0.3 seconds before the panel does.
  if (RT_TextWin) DropFrom(*this, *RT_TextWin, Vec2(0, 150), 1.7f).Eased(Ease::OutElastic);
}

void UIStateResult::DeclareFields(Fields& fields) {
  fields.Inject("gameManager", gameManager);
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("Button1", Button1);
}

void UIStateResult::HandleCreated() { StateSmile = GetObject().Get<SceneState>(); }

void UIStateResult::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void UIStateResult::Do(On<IOnChangeStateGame>, StateGame /*oldStateGame*/, StateGame newStateGame) {
  if (newStateGame != ShownOn()) return;
  if (StateSmile) sceneStateManager->Push(*StateSmile);
  // The negative offset makes the button come up from 200 units below. With the wait it is in
  // place 1.5 + 0.5 = 2 seconds after the state changes.
  if (Button1) DropFrom(*this, *Button1, Vec2(0, -200), 0.5f).Delayed(1.5f);
}

void UI_stateSmile::DeclareFields(Fields& fields) {
  fields.Inject("gameManager", gameManager);
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("Modul_top_1", Modul_top_1);
  fields.Data("TextMain_2", TextMain_2);
  fields.Data("SpriteMain_3", SpriteMain_3);
  fields.Data("stars_4", stars_4);
  fields.Data("ButtonWin_5", ButtonWin_5);
  fields.Data("GOB_starS", GOB_starS);
  fields.Data("isShowWin", isShowWin);
  fields.Data("isShowLost", isShowLost);
}

void UI_stateSmile::HandleCreated() { StateSmile = GetObject().Get<SceneState>(); }

void UI_stateSmile::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void UI_stateSmile::HandleDisabled() {
  AbstractBehaviour::HandleDisabled();
  // The star pulse has no end of its own, so it is stopped together with the screen.
  mySequence.Kill();
}

void UI_stateSmile::ShowCommon(int sprite) {
  // The face is drawn by the label as part of its text: the number passed in picks the sprite
  // inside the tag.
  if (SpriteMain_3) SpriteMain_3->SetText(fmt::format("<sprite={}>", sprite));
  if (StateSmile) sceneStateManager->Push(*StateSmile);
  if (Modul_top_1) DropFrom(*this, *Modul_top_1, Vec2(0, 400), 1);
  if (ButtonWin_5) DropFrom(*this, *ButtonWin_5, Vec2(0, -200), 0.5f).Delayed(1.5f);
}

void UI_stateSmile::Do(On<IOnChangeStateGame>, StateGame /*oldStateGame*/, StateGame newStateGame) {
  // The two flags let one screen serve both results, or just one of them.
  if (newStateGame == StateGame::Lost && isShowLost) {
    if (TextMain_2) TextMain_2->SetText(std::string(DrawFrom(TextLost)));
    // Word and face are drawn apart from each other, so a loss has 2 x 2 = 4 pairings and a win 7
    // x 11 = 77.
    ShowCommon(DrawFrom(SpriteLost));
    if (stars_4) stars_4->SetActive(false);
  }
  if (newStateGame == StateGame::Win && isShowWin) {
    // Lights the first CountStar objects and puts out the rest: of five, 0 to 2 go on and 3 and 4
    // go off.
    for (std::size_t i = 0; i < GOB_starS.size(); ++i)
      if (GOB_starS[i]) GOB_starS[i]->SetActive(static_cast<int>(i) < CountStar);
    if (TextMain_2) TextMain_2->SetText(std::string(DrawFrom(TextWin)));
    ShowCommon(DrawFrom(SpriteWin));
    // The pulse below takes children 0 to 2, so with fewer the screen still shows but nothing
    // pulses.
    if (!stars_4 || stars_4->ChildCount() < 3) return;
    // Each star swells and settles in turn, for ever, after a first wait.
    mySequence = Sequence(*this);
    for (int i = 0; i < 3; ++i) {
      Object& star = stars_4->Child(i);
      // Up and down take half a second each, so a star has one second and the whole round takes
      // three.
      mySequence.Append(TweenScale(*this, star, Vec3(1.3f), 0.5f))
          .Append(TweenScale(*this, star, Vec3(1), 0.5f));
    }
    mySequence.Loops(Tween::kForever).Delayed(1.5f);
  }
}

void UI_nLevel::DeclareFields(Fields& fields) { fields.Inject("dataMainManager", dataMainManager); }

void UI_nLevel::HandleCreated() { tmpText = GetObject().Get<Label>(); }

void UI_nLevel::HandleFirstFrame() {
  if (!tmpText) return;
  // Read once, so a later change of the saved number does not reach the label.
  const auto nLevel = dataMainManager->GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel);
  tmpText->SetText(fmt::format("{} Level", nLevel));
}

}  // namespace Battle
