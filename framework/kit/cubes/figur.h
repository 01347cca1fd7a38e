#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/kit/registries/figur_manager.h"

namespace Engine {
class Renderer;
}

namespace Corvane {

class ICubeManager;

/// A figure that cubes of its level feed. It registers when it is created and shows its level in
/// one material slot of its renderer; it leaves the scene when its registry lets it die.
class Figur final : public AbstractBehaviour, public IFigur {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override { RegistationFigur(); }
  /// Shows the level's material; a level or slot that is not there is an index error.
  void HandleFirstFrame() override;

  int LevelFigur() const override { return levelFigur; }
  void RegistationFigur() override;
  Vec3 GetPos() const override { return GetObject().Position(); }
  /// Destroys the figure's object at the end of the frame.
  void Dispose() override { GetObject().Destroy(); }

 private:
  Handle<IFigurManager> figurManager;
  Handle<ICubeManager> cubeManager;
  int levelFigur = 0;
  Handle<Renderer> _renderer;
  /// Which material of `_renderer` shows the level.
  int nomerMaterial = 0;
};

}  // namespace Corvane
