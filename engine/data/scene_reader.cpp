/*
 * Builds a tree of objects from data in two stages. Build and Apply first create the objects, lay
 * templates under their instances and merge the component records into `drafts_`, without creating
 * any component. Finish then attaches the components, reads their fields and validates them, so a
 * reference can reach an object that is written later in the file. The drafts hold pointers into
 * the data, which must therefore stay alive until Finish is done. While fields are read,
 * `reading_` tells ResolveObject where a search for "@Name" starts.
 */
#include "engine/data/scene_reader.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Templates multiply, so a short file could otherwise ask for more than any machine has.
constexpr std::size_t kMaxObjects = 100'000;
// Counted in calls of Build. A template instance takes two levels, one for its own record and one
// for the root record of the file.
constexpr int kMaxDepth = 64;

template <class T>
void ReadIfGiven(const DataValue& record, std::string_view key, T& value) {
  // An absent key leaves `value` alone, so what a template has set survives under an instance that
  // does not mention it.
  if (const DataValue* member = record.Find(key)) ReadPlain(*member, value);
}

}  // namespace

void SceneReader::ReadScene(const std::string& file) {
  const DataValue& data = GetAssets().ReadData(file);
  data.AllowOnly({"note", "objects"});
  for (const DataValue& record : data.Require("objects").AsList()) Build(record, nullptr);
  Finish();
}

Object& SceneReader::ReadTemplate(const std::string& file) {
  try {
    Object& root = BuildFromTemplate(file, nullptr);
    Finish();
    return root;
  } catch (...) {
    // Detach hands over ownership, and dropping its result destroys the half-built tree.
    for (Object* root : roots_) root->Detach();
    throw;
  }
}

Object& SceneReader::Build(const DataValue& record, Object* parent) {
  // Drafts are not erased when an override removes an object, so removed objects still count
  // towards the limit.
  if (drafts_.size() >= kMaxObjects) record.Fail("too many objects");
  if (++depth_ > kMaxDepth) record.Fail("objects and templates are nested too deeply");

  Object* object = nullptr;
  if (const DataValue* file = record.Find("template")) {
    LoadOrBlame(*file, [&] { object = &BuildFromTemplate(file->AsText(), parent); });
  } else {
    // The empty name means "not named yet". The record, the template's file name or ListObjects
    // fills it in later.
    object = &scene_.MakeObject("", parent);
    drafts_[object] = {};
    // With a template this is reached in the inner Build that makes the object, so a root is
    // listed once however many templates lie under it.
    if (parent == nullptr) roots_.push_back(object);
  }
  // The template's own record was applied inside the inner Build, so this record lands on top of
  // it and wins.
  Apply(record, *object);
  --depth_;
  return *object;
}

Object& SceneReader::BuildFromTemplate(const std::string& file, Object* parent) {
  // Holds only the files being expanded right now. A file may thus appear twice side by side,
  // while A including B including A is refused.
  if (std::find(openTemplates_.begin(), openTemplates_.end(), file) != openTemplates_.end()) {
    throw Error("\"{}\" includes itself", file);
  }
  openTemplates_.push_back(file);
  Object& object = Build(GetAssets().ReadData(file), parent);
  openTemplates_.pop_back();
  // Comes after the file's record, which may give a name, and before the instance's record. A
  // nameless "props/turret.json" becomes "turret"; if the instance then says "Left", "turret"
  // moves to the former names and "@turret" still finds it.
  if (object.Name().empty()) object.SetName(std::filesystem::path(file).stem());
  return object;
}

void SceneReader::Apply(const DataValue& record, Object& object) {
  record.AllowOnly({"template", "name", "note", "position", "rotation", "scale", "active", "tag",
                    "layer", "components", "overrides", "children"});
  // The reference stays good while children are added below, since an unordered_map does not move
  // its elements when it grows.
  ObjectDraft& draft = drafts_.at(&object);

  if (const DataValue* name = record.Find("name")) {
    if (!object.Name().empty()) draft.formerNames.push_back(object.Name());
    object.SetName(name->AsText());
  }
  ReadIfGiven(record, "position", object.local_.position);
  ReadIfGiven(record, "scale", object.local_.scale);
  ReadIfGiven(record, "active", object.isActiveSelf_);
  ReadIfGiven(record, "tag", object.tag_);
  if (const DataValue* rotation = record.Find("rotation")) {
    Vec3 degrees = kZero;
    ReadPlain(*rotation, degrees);
    object.SetLocalEuler(degrees);
  }
  if (const DataValue* layer = record.Find("layer")) {
    object.layer_ = scene_.GetWorld().GetLayers().Number(layer->AsText());
    if (object.layer_ < 0) layer->Fail(fmt::format("there is no layer \"{}\"", layer->AsText()));
  }

  if (const DataValue* components = record.Find("components")) {
    for (const DataValue& component : components->AsRecord()) ApplyComponent(component, draft);
  }
  // Runs before this record's own children are built, so an override reaches only what the
  // template brought along.
  if (const DataValue* overrides = record.Find("overrides")) {
    for (const DataValue& entry : overrides->AsRecord()) ApplyOverride(entry, object);
  }
  if (const DataValue* children = record.Find("children")) {
    for (const DataValue& child : children->AsList()) Build(child, &object);
  }
}

void SceneReader::ApplyComponent(const DataValue& record, ObjectDraft& draft) {
  const std::string& key = record.Key();
  auto component = std::find_if(draft.components.begin(), draft.components.end(),
                                [&](const ComponentDraft& c) { return c.place->Key() == key; });

  // Null takes away a component that a template described. Nothing has been attached yet, so
  // dropping the draft is enough.
  if (record.Is(DataValue::Kind::Null)) {
    if (component == draft.components.end()) record.Fail("there is no such component to remove");
    draft.components.erase(component);
    return;
  }

  if (component == draft.components.end()) {
    const ComponentType* type =
        scene_.GetWorld().GetComponents().Find(key.substr(0, key.find('#')));
    if (type == nullptr) record.Fail("unknown component");
    component = draft.components.insert(component, {&record, type, {}});
  }
  // Errors in validation will point to the record that described the component last.
  component->place = &record;
  for (const DataValue& member : record.AsRecord()) {
    // Merges member by member, the later one winning. With speed 2 and range 5 in the template, an
    // instance that gives speed 3 leaves range 5, then speed 3, and they are read in that order.
    std::erase_if(component->members, [&](const DataValue* m) { return m->Key() == member.Key(); });
    component->members.push_back(&member);
  }
}

void SceneReader::ApplyOverride(const DataValue& record, Object& instance) {
  Object* object = instance.Find(record.Key());
  if (object == nullptr) record.Fail(fmt::format("\"{}\" has no such child", instance.Name()));

  if (record.Is(DataValue::Kind::Null)) {
    // Out of the tree, the object is not visited by Finish and gets no components. It is kept
    // alive because `drafts_` still holds its address as a key, which a new object could otherwise
    // be given.
    removed_.push_back(object->Detach());
    return;
  }
  if (const DataValue* file = record.Find("template")) {
    file->Fail("an override cannot change the template: remove the child and add another");
  }
  // Overrides use the same path as instances, so they may rename, merge components and hold
  // overrides of their own.
  Apply(record, *object);
}

// Runs in separate passes over the whole tree. Attaching everything first lets a field refer to
// any component, and validating last lets a check see fields that have all been read. The pointers
// to drafts rely on `drafts_` staying unchanged from here on.
void SceneReader::Finish() {
  std::vector<Object*> objects;
  for (Object* root : roots_) ListObjects(*root, objects);

  std::vector<std::pair<Component*, const ComponentDraft*>> components;
  for (Object* object : objects) {
    for (const ComponentDraft& draft : drafts_.at(object).components) {
      components.emplace_back(&object->Attach(*draft.type), &draft);
    }
  }

  for (const auto& [component, draft] : components) {
    reading_ = &component->GetObject();
    const Fields fields = FieldsOf(*component);
    for (const DataValue* member : draft->members) {
      // Belongs to the component itself, not to its declared fields, so it is caught before
      // ReadMember could reject it as unknown.
      if (member->Key() == "enabled") {
        component->SetEnabled(member->AsBool());
      } else {
        fields.ReadMember(*member, *this);
      }
    }
  }

  for (const auto& [component, draft] : components) {
    try {
      component->Validate();
    } catch (const std::exception& error) {
      throw DataError("{}: {}: {}", draft->place->Place(), component->Describe(), error.what());
    }
  }
}

void SceneReader::ListObjects(Object& object, std::vector<Object*>& objects) const {
  // An object with no name of its own goes by its first component's, so that errors can name it.
  if (object.Name().empty()) {
    const std::vector<ComponentDraft>& components = drafts_.at(&object).components;
    object.SetName(components.empty() ? "Object" : components.front().place->Key());
  }
  // Parents come before their children, which sets the order in which components are attached,
  // read and validated.
  objects.push_back(&object);
  for (const auto& child : object.Children()) ListObjects(*child, objects);
}

Assets& SceneReader::GetAssets() { return scene_.GetWorld().GetAssets(); }

Object& SceneReader::ResolveObject(const DataValue& reference) {
  if (!reference.AsText().starts_with('@')) return ResolveTemplate(GetAssets(), reference);
  if (reference.AsText() == "@.") return *reading_;

  // Widens the search step by step: the subtree of the object being read, then that of its parent,
  // up to the root. A match close by therefore hides one of the same name further away. The other
  // roots are tried last.
  for (Object* scope = reading_; scope != nullptr; scope = scope->Parent()) {
    if (Object* found = FindNearest({scope}, reference)) return *found;
  }
  if (Object* found = FindNearest(roots_, reference)) return *found;
  reference.Fail(fmt::format("there is no object \"{}\"", reference.AsText()));
}

// Searches level by level and returns the match on the highest level that has one. Two matches on
// the same level are an error, but a deeper one is ignored. In "@Arm/Hand", "Arm" is searched for
// this way and "Hand" is looked up from there.
Object* SceneReader::FindNearest(const std::vector<Object*>& scope,
                                 const DataValue& reference) const {
  const std::string_view path = std::string_view(reference.AsText()).substr(1);
  const std::size_t slash = path.find('/');

  std::vector<Object*> level = scope;
  while (!level.empty()) {
    Object* found = nullptr;
    std::vector<Object*> below;
    for (Object* object : level) {
      for (const auto& child : object->Children()) below.push_back(child.get());
      if (!AnswersTo(*object, path.substr(0, slash))) continue;
      Object* match =
          slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
      // An object with the right name but without the rest of the path does not end the search.
      if (match == nullptr) continue;
      if (found != nullptr) {
        reference.Fail(fmt::format("\"{}\" could be \"{}\" or \"{}\"", reference.AsText(),
                                   found->Path(), match->Path()));
      }
      found = match;
    }
    if (found != nullptr) return found;
    level = std::move(below);
  }
  return nullptr;
}

bool SceneReader::AnswersTo(const Object& object, std::string_view name) const {
  // `at` throws for an object that Build did not make, so a search must stay within this reader's
  // tree.
  const std::vector<std::string>& former = drafts_.at(&object).formerNames;
  return object.Name() == name || std::find(former.begin(), former.end(), name) != former.end();
}

Object& ResolveTemplate(Assets& assets, const DataValue& reference) {
  Object* root = nullptr;
  LoadOrBlame(reference, [&] { root = &assets.LoadTemplate(reference.AsText()); });
  return *root;
}

}  // namespace Engine
