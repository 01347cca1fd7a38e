#pragma once

#include <string>

#include "engine/base/color.h"
#include "framework/core/scene_state.h"
#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Label;
}

namespace Corvane {

class ITextManager;

/// A pooled label that faces the camera and rises.
class AbstractText : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractText>;

  /// Hands the text back to its pool.
  virtual void Dispose() = 0;
  virtual void GoToUp(const std::string& textToUp) = 0;
  /// Also colours the label; later plain uses of this copy keep the colour.
  virtual void GoToUp(const std::string& textToUp, const Color& color) = 0;
  /// Also sizes the label, and rises `HightAnim` instead of the service's height.
  virtual void GoToUp(const std::string& textToUp, float sizeText, float HightAnim) = 0;
};

/// Turns to the main camera every frame of its scene state, and rises for the service's time with
/// an out-quad ease, then asks the service to delete it.
class TextStd final : public AbstractText, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;

  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override;
  void Dispose() override { ReturnToPool(); }
  void GoToUp(const std::string& textToUp) override;
  void GoToUp(const std::string& textToUp, const Color& color) override;
  void GoToUp(const std::string& textToUp, float sizeText, float HightAnim) override;
  void Do(On<IOnUpdate>, float timeDelta) override;

  const Label& GetLabel() const { return *label; }

 private:
  void Rise(const std::string& textToUp, float height);
  void Look();

  Handle<ITextManager> textManager;
  Handle<ISceneState> sceneState;
  Handle<Label> label;
  Handle<Object> TFM_cameraMain;
};

class TextFactory final : public PoolInstaller<AbstractText> {
 public:
  TextFactory() { poolSize = 100; }
};

}  // namespace Corvane
