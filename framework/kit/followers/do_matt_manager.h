#pragma once

#include <memory>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/kit/followers/do_matt_tween.h"

namespace Corvane {

class IDoMattManager {
 public:
  virtual ~IDoMattManager() = default;
  /// A follower at rest that lives as long as the service.
  virtual DoMatt_vector3& Create_DoMatt_vector3() = 0;
  virtual DoMatt_float& Create_DoMatt_float() = 0;
};

/// Steps every follower it made once a frame with the scaled frame time, in the order they were
/// made. One made during the walk is first stepped in the next frame; one that fails is reported
/// and the others go on.
class DoMattManager final : public AbstractService<IDoMattManager>, public IDoMattManager {
 public:
  void HandleFrame() override;

  DoMatt_vector3& Create_DoMatt_vector3() override;
  DoMatt_float& Create_DoMatt_float() override;

 private:
  template <class T>
  T& Make();

  std::vector<std::unique_ptr<DoMatt_tween>> ListDoMatt_tween;
  bool is_DoMatt_tween = false;
};

}  // namespace Corvane
