#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/fields.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Builds objects from one scene or template file, as docs/data.md describes. Nothing is started.
class SceneReader final : private DataReader {
 public:
  explicit SceneReader(Scene& scene) : scene_(scene) {}

  /// Fills the scene, which is to be dropped if this throws.
  void ReadScene(const std::string& file);
  /// Adds one root to the scene, or nothing if this throws.
  Object& ReadTemplate(const std::string& file);

 private:
  /// A component as a template and the instances over it have described it so far.
  struct ComponentDraft {
    const DataValue* place;
    const ComponentType* type;
    std::vector<const DataValue*> members;
  };

  struct ObjectDraft {
    /// What its template called it, since that template's references still do.
    std::vector<std::string> formerNames;
    std::vector<ComponentDraft> components;
  };

  // First the tree, with every template laid under its instance.
  Object& Build(const DataValue& record, Object* parent);
  Object& BuildFromTemplate(const std::string& file, Object* parent);
  void Apply(const DataValue& record, Object& object);
  void ApplyComponent(const DataValue& record, ObjectDraft& draft);
  void ApplyOverride(const DataValue& record, Object& instance);

  // Then the components, which may refer to any part of it.
  void Finish();
  void ListObjects(Object& object, std::vector<Object*>& objects) const;
  Object* FindNearest(const std::vector<Object*>& scope, const DataValue& reference) const;
  bool AnswersTo(const Object& object, std::string_view name) const;

  Assets& GetAssets() override;
  Object& ResolveObject(const DataValue& reference) override;

  Scene& scene_;
  std::vector<Object*> roots_;
  std::unordered_map<const Object*, ObjectDraft> drafts_;
  std::vector<std::unique_ptr<Object>> removed_;
  std::vector<std::string> openTemplates_;
  int depth_ = 0;
  Object* reading_ = nullptr;
};

/// The root of the template file that `reference` names.
Object& ResolveTemplate(Assets& assets, const DataValue& reference);

}  // namespace Engine
