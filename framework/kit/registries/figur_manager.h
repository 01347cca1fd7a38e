#pragma once

#include <vector>

#include "framework/core/abstract_service.h"

namespace Corvane {

/// After every registration or death, with the number now registered.
struct IOnChangeCountFigur : IObserver {
  virtual void Do(On<IOnChangeCountFigur>, int CountFigur) = 0;
};

/// When the last registered figure dies.
struct IOnAllFigursDie : IObserver {
  virtual void Do(On<IOnAllFigursDie>) = 0;
};

/// A figure that cubes of its level feed.
class IFigur {
 public:
  virtual ~IFigur() = default;
  virtual int LevelFigur() const = 0;
  virtual void RegistationFigur() = 0;
  virtual Vec3 GetPos() const = 0;
  /// Removes the figure from the scene.
  virtual void Dispose() = 0;
};

class IFigurManager {
 public:
  virtual ~IFigurManager() = default;
  ObserverList<IOnChangeCountFigur> OnChangeCountFigur;
  ObserverList<IOnAllFigursDie> OnAllFigursDie;

  virtual int GetCountFigur() const = 0;
  /// Forgets a registered figure, disposes of it and tells the count; nothing for one it does not
  /// know.
  virtual void FigurDie(IFigur& figur) = 0;
  /// Registers a figure once, and tells the count even when it did not change.
  virtual void FigurAdd(IFigur& figur) = 0;
  /// The nearest figure of that level closer than 10 units, or the zero vector for none.
  virtual Vec3 FindByFigur(Vec3 fromPos, int LevelFigur) const = 0;
  /// Whether the figure is registered and has not died.
  virtual bool HasFigur(const IFigur& figur) const = 0;
};

/// Counts a scene's figures, finds the nearest of a level, and tells when the last is gone.
class FigurManager final : public AbstractService<IFigurManager>, public IFigurManager {
 public:
  /// Squared reach of `FindByFigur`.
  static constexpr float kFindReachSquared = 100;

  int GetCountFigur() const override { return static_cast<int>(figurS.size()); }
  void FigurDie(IFigur& figur) override;
  void FigurAdd(IFigur& figur) override;
  Vec3 FindByFigur(Vec3 fromPos, int LevelFigur) const override;
  bool HasFigur(const IFigur& figur) const override;

 private:
  /// In the order they came, so that ties and walks never depend on addresses.
  std::vector<Handle<IFigur>> figurS;
};

}  // namespace Corvane
