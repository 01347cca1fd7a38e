#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// A set of objects that are loaded and unloaded together, with the container that serves them.
class Scene {
 public:
  /// `outer` is the container that this scene's own falls back on, if any.
  Scene(World& world, std::string name, int buildIndex, Container* outer);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  World& GetWorld() const { return world_; }
  Container& GetContainer() const { return *container_; }
  const std::string& Name() const { return name_; }
  /// -1 for a scene that is not in the project's list.
  int BuildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

 private:
  friend class Lifecycle;
  friend class Object;
  friend class ObjectCopier;
  friend class SceneReader;
  friend class World;

  /// A new object that has not started, as the last child of `parent` or as the last root.
  Object& MakeObject(std::string name, Object* parent);

  World& world_;
  std::string name_;
  int buildIndex_;
  std::unique_ptr<Container> container_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace Engine
