#include "game/flow/game_manager.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "framework/core/scene_state.h"

namespace Battle {

void GameManager::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
  fields.ReadOnly("stateGame", stateGame);
  fields.ReadOnly("isStateGame_game", isStateGame_game);
  fields.Data("StateBegin", StateBegin);
  fields.InjectOptional("dataMainManager", dataMainManager);
  fields.Inject("sceneStateManager", sceneStateManager);
}

// The engine's input system serves every scene, so unlike the begin screen it needs no object here.
void GameManager::HandleCreated() { Change_StateGame(StateGame::BeginSkrin); }

void GameManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
}

void GameManager::HandleFirstFrame() {
  if (StateBegin) sceneStateManager->Push(*StateBegin);
}

void GameManager::HandleDestroyed() { GetWorld().GetTweens().KillAll(); }

void GameManager::Change_StateGame(StateGame newStateGame) {
  if (newStateGame == stateGame) return;
  const StateGame oldStateGame = stateGame;
  stateGame = newStateGame;
  isStateGame_game = newStateGame == StateGame::Game;
  OnChangeStateGame.Raise(oldStateGame, newStateGame);
}

void GameManager::GameBegin() {
  if (isStateGame_game || stateGame != StateGame::BeginSkrin) return;
  // The begin screen goes first, so that whoever hears of play sees it gone.
  if (StateBegin) sceneStateManager->Pop(*StateBegin);
  Change_StateGame(StateGame::Game);
}

void GameManager::Win() {
  if (isStateGame_game) Change_StateGame(StateGame::Win);
}

void GameManager::Lost() {
  if (isStateGame_game) Change_StateGame(StateGame::Lost);
}

void GameManager::Do(On<IOnTouchBegin>, Vec2 /*posPixel*/, bool /*isUI*/) { GameBegin(); }

}  // namespace Battle
