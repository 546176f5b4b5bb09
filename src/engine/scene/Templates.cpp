/*
 * Turns JSON descriptions into object trees, for single templates and for whole levels, and looks
 * up text resources. A lookup tries what code registered first and the content folder second, and
 * a name must be a plain relative path before it reaches the disk. Building runs inside a scene
 * batch: a Builder walks the description recursively, creates objects, attaches behaviours made by
 * the registered factories and configures them. The stores, the level state and the text overrides
 * are function-local statics shared by the whole program. Level changes asked for with Load wait
 * in that state until ProcessPending runs.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneJson.h"

namespace engine {
namespace {

constexpr const char* kTemplatesFolder = "templates";
constexpr const char* kLevelsFolder = "levels";
constexpr const char* kJsonExtension = ".json";
constexpr const char* kTextExtension = ".txt";
constexpr const char* kDefaultObjectName = "GameObject";
constexpr const char* kBoxColliderType = "BoxCollider";
// Templates that name templates: deeper than this is a loop in the data.
constexpr int kMaxTemplateDepth = 32;
// Children below children: the builder takes one call per level (and one per named
// template), so a deeper tree in a data file is refused before it can exhaust the stack.
// The game's own levels and templates nest a few levels deep.
constexpr int kMaxObjectNesting = 64;

// The transparent comparator lets find and count take a string_view without building a std::string
// first.
template <typename V>
using NameMap = std::map<std::string, V, std::less<>>;

// Built on first use, so a registration made during static initialisation finds the map ready. The
// box collider entry is there from the start, and a later Register under the same name replaces
// it.
NameMap<BehaviourRegistry::Factory>& Factories() {
    static NameMap<BehaviourRegistry::Factory> factories = [] {
        NameMap<BehaviourRegistry::Factory> built;
        built[kBoxColliderType] = [] { return std::unique_ptr<Behaviour>(new BoxCollider()); };
        return built;
    }();
    return factories;
}

// Find hands out pointers into these maps. Map nodes stay put when others are inserted, so a
// pointer survives further loads, but not ClearCache; registering the same name again overwrites
// the description it points to.
struct TemplateStore {
    NameMap<Json> registered;
    NameMap<Json> loaded;  // from data files
    NameMap<Json> registeredLevels;
};

TemplateStore& Store() {
    static TemplateStore store;
    return store;
}

// The flag, not the text of `pending`, says whether a load is waiting, so a request with an empty
// name is still processed and reported.
struct LevelState {
    std::string current;
    std::string pending;
    bool loading = false;
};

LevelState& Level() {
    static LevelState state;
    return state;
}

NameMap<std::string>& TextOverrides() {
    static NameMap<std::string> overrides;
    return overrides;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += "\"";
    return out;
}

bool IsSafeName(std::string_view name) { return !name.empty() && Files::IsSafeRelativePath(std::string(name)); }

// A null folder means the content folder itself. For example, folder "levels", name "intro" and
// extension ".json" give levels/intro.json below the content folder.
std::string ContentPath(const char* folder, std::string_view name, const char* extension) {
    std::string file(name);
    file += extension;
    std::string root = folder ? Files::Combine(Files::ContentDir(), folder) : Files::ContentDir();
    return Files::Combine(root, file);
}

// Reads and parses a JSON file; nullopt (and a log line) when it is there but malformed
// or nested too deeply to read.
std::optional<Json> ReadJsonFile(const std::string& path, std::string_view what) {
    std::optional<std::string> text = Files::ReadText(path);
    // A file that cannot be read is no error at this level: the caller decides whether to log it.
    if (!text) return std::nullopt;
    // The depth is measured on the raw text, before the parser runs, so text beyond the limit
    // never reaches the parser.
    if (json::NestingDepth(*text, json::kMaxNesting) > json::kMaxNesting) {
        Log::Error(std::string(what) + " nests deeper than " + std::to_string(json::kMaxNesting) +
                   " levels and is not read: " + path);
        return std::nullopt;
    }
    std::optional<Json> parsed = json::Parse(*text);
    if (!parsed) Log::Error(std::string(what) + " is not valid JSON: " + path);
    return parsed;
}

// ---- building object trees ------------------------------------------------------

class Builder {
public:
    // The source name serves only the log messages, to tell which template or level a skipped
    // object came from.
    explicit Builder(std::string_view source) : source_(source) {}

    // `depth` counts the templates named on the way down, `nesting` the levels of children.
    GameObject* Object(const Json& description, GameObject* parent, std::string_view fallbackName, int depth,
                       int nesting) {
        // Children inherit `depth` and only a template reference raises it, so a loop is caught
        // even when it runs through children. A template whose child names the same template
        // reaches depth 1, 2, 3 and so on; 32 is still built and 33 is refused.
        if (depth > kMaxTemplateDepth) {
            Log::Error("templates nest too deeply in " + Quoted(source_) + " (a template that names itself?)");
            return nullptr;
        }
        if (nesting > kMaxObjectNesting) {
            // Once per build: the objects below the limit are all skipped alike.
            if (!tooDeepLogged_)
                Log::Error("objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels in " +
                           Quoted(source_) + "; the deeper objects are skipped");
            tooDeepLogged_ = true;
            return nullptr;
        }
        if (!description.is_object()) {
            Log::Warning("an object in " + Quoted(source_) + " is not a JSON object; skipped");
            return nullptr;
        }
        GameObject* object = nullptr;
        const Json& templateName = json::Member(description, "template");
        if (templateName.is_string()) {
            const std::string& name = templateName.get_ref<const std::string&>();
            // The pointer stays good during the recursion below, although building the referenced
            // tree may load further templates into the same map.
            const Json* referenced = Templates::Find(name);
            if (!referenced) {
                Log::Warning("template " + Quoted(name) + " named in " + Quoted(source_) + " not found; skipped");
                return nullptr;
            }
            // The referenced template is built in full first, then this description is applied on
            // top. Its position or tag replaces the template's, while its behaviours and children
            // are added to those the template brought. A template at [0, 0, 0] named with position
            // [1, 2, 3] ends at [1, 2, 3].
            object = Object(*referenced, parent, name, depth + 1, nesting);
            if (!object) return nullptr;
            // Without a name of its own the reference keeps the template's name, or the name it
            // was looked up by when the template has none.
            if (description.contains("name")) object->SetName(json::GetString(description, "name", object->Name()));
        } else {
            object = GameObject::Create(json::GetString(description, "name", fallbackName), parent);
        }
        Apply(description, *object, depth, nesting);
        return object;
    }

private:
    // Keys that are absent must leave the object as it is, because it may already carry values
    // from a template. For an object made from a template this runs once for the template's
    // description and again for the referring one.
    void Apply(const Json& description, GameObject& object, int depth, int nesting) {
        if (description.contains("active")) object.SetActive(json::GetBool(description, "active", true));
        if (description.contains("tag")) object.SetTag(json::GetString(description, "tag"));
        if (description.contains("layer")) object.SetLayer(json::GetInt(description, "layer"));
        Transform& t = object.transform();
        t.SetLocalPosition(scene_json::ReadVec3(description, "position", t.LocalPosition()));
        // Written only when named, because SetLocalEulerAngles rebuilds the quaternion and marks
        // the angles as set even if they are unchanged.
        if (description.contains("rotation"))
            t.SetLocalEulerAngles(scene_json::ReadVec3(description, "rotation", t.LocalEulerAngles()));
        t.SetLocalScale(scene_json::ReadVec3(description, "scale", t.LocalScale()));

        const Json& behaviours = json::Member(description, "behaviours");
        const Json& children = json::Member(description, "children");
        // A missing or wrongly typed list counts as zero here and is skipped below.
        object.ReserveMore(children.is_array() ? children.size() : 0, behaviours.is_array() ? behaviours.size() : 0);
        if (behaviours.is_array())
            for (const Json& entry : behaviours) AddBehaviour(entry, object);

        // Children come after the object's own behaviours. They keep `depth` and add one to
        // `nesting`; a child that cannot be built is skipped without stopping its siblings.
        if (children.is_array())
            for (const Json& child : children) Object(child, &object, kDefaultObjectName, depth, nesting + 1);
    }

    void AddBehaviour(const Json& entry, GameObject& object) {
        std::string type = json::GetString(entry, "type");
        std::unique_ptr<Behaviour> behaviour = BehaviourRegistry::Create(type);
        if (!behaviour) {
            Log::Warning("unknown behaviour type " + Quoted(type) + " on " + Quoted(object.Name()) + " in " +
                         Quoted(source_) + "; skipped");
            return;
        }
        // Ownership moves to the object, so the raw pointer it returns is what gets configured.
        Behaviour* attached = object.AddBehaviour(std::move(behaviour));
        // Inside the build batch: Awake comes after every Configure of the tree.
        attached->Configure(json::Member(entry, "fields"));
    }

    std::string source_;
    bool tooDeepLogged_ = false;
};

struct Pose {
    Vec3 position;
    Vec3 euler;
};

// The lookup comes before BeginBatch, so a missing template returns without leaving a batch open.
// A null `pose` keeps the position and rotation from the description.
GameObject* InstantiateTemplate(std::string_view name, GameObject* parent, const Pose* pose) {
    const Json* description = Templates::Find(name);
    if (!description) {
        Log::Warning("template " + Quoted(name) + " not found");
        return nullptr;
    }
    Scene& scene = Scene::Current();
    scene.BeginBatch();
    GameObject* object = Builder(name).Object(*description, parent, name, 0, 0);
    // The pose is set before the batch ends, so it is in place before any Awake of the new tree.
    if (object && pose) {
        object->transform().SetLocalPosition(pose->position);
        object->transform().SetLocalEulerAngles(pose->euler);
    }
    scene.EndBatch();
    return object;
}

// The result points either into the store or into the caller's `loaded`, which must therefore
// outlive it. Level files are not cached: each load reads the file again.
const Json* FindLevel(const std::string& name, std::optional<Json>& loaded) {
    auto& registered = Store().registeredLevels;
    if (auto it = registered.find(name); it != registered.end()) return &it->second;
    if (!IsSafeName(name)) {
        Log::Warning("level name " + Quoted(name) + " is not a plain relative path");
        return nullptr;
    }
    loaded = ReadJsonFile(ContentPath(kLevelsFolder, name, kJsonExtension), "level " + Quoted(name));
    return loaded ? &*loaded : nullptr;
}

}  // namespace

// ---- vectors in data files --------------------------------------------------------

namespace scene_json {

// Each component falls back separately. With a fallback of (0, 0, 5), [1, 2] gives (1, 2, 5) and
// {"y": 3} gives (0, 3, 5). Extra array elements are ignored, and a value that is neither array
// nor object returns the fallback whole.
Vec3 ReadVec3(const Json& object, std::string_view key, Vec3 fallback) {
    const Json& v = json::Member(object, key);
    float* parts[3] = {&fallback.x, &fallback.y, &fallback.z};
    if (v.is_array()) {
        for (size_t i = 0; i < 3 && i < v.size(); ++i)
            if (auto d = json::ToDouble(v[i])) *parts[i] = static_cast<float>(*d);
    } else if (v.is_object()) {
        const char* names[3] = {"x", "y", "z"};
        for (size_t i = 0; i < 3; ++i)
            if (auto d = json::ToDouble(json::Member(v, names[i]))) *parts[i] = static_cast<float>(*d);
    }
    return fallback;
}

}  // namespace scene_json

// ---- BehaviourRegistry ------------------------------------------------------------

void BehaviourRegistry::Register(std::string typeName, Factory factory) {
    // Create calls the stored factory without checking it, and calling an empty std::function
    // throws, so empty ones are kept out here.
    if (typeName.empty() || !factory) return;
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view typeName) {
    auto& factories = Factories();
    auto it = factories.find(typeName);
    if (it == factories.end()) return nullptr;
    return it->second();
}

bool BehaviourRegistry::Has(std::string_view typeName) { return Factories().count(typeName) != 0; }

// ---- Templates --------------------------------------------------------------------

void Templates::Register(std::string name, Json description) {
    Store().registered[std::move(name)] = std::move(description);
}

// This is a full Find: it may read and cache the file, and it logs a malformed one.
bool Templates::Exists(std::string_view name) { return Find(name) != nullptr; }

// Registered descriptions hide loaded ones of the same name. A file is parsed once and then kept,
// but a failed lookup is not remembered, so the next call tries the disk again.
const Json* Templates::Find(std::string_view name) {
    TemplateStore& store = Store();
    if (auto it = store.registered.find(name); it != store.registered.end()) return &it->second;
    if (auto it = store.loaded.find(name); it != store.loaded.end()) return &it->second;
    if (!IsSafeName(name)) {
        Log::Warning("template name " + Quoted(name) + " is not a plain relative path");
        return nullptr;
    }
    std::optional<Json> parsed = ReadJsonFile(ContentPath(kTemplatesFolder, name, kJsonExtension), "template " + Quoted(name));
    if (!parsed) return nullptr;
    // Checked before caching, so the loaded map holds only JSON objects.
    if (!parsed->is_object()) {
        Log::Error("template " + Quoted(name) + " is not a JSON object");
        return nullptr;
    }
    auto [it, inserted] = store.loaded.emplace(std::string(name), std::move(*parsed));
    return &it->second;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    return InstantiateTemplate(name, parent, nullptr);
}

GameObject* Templates::InstantiateAt(std::string_view name, GameObject* parent, Vec3 localPosition, Vec3 localEuler) {
    Pose pose{localPosition, localEuler};
    return InstantiateTemplate(name, parent, &pose);
}

GameObject* Templates::Build(const Json& description, GameObject* parent) {
    Scene& scene = Scene::Current();
    scene.BeginBatch();
    GameObject* object = Builder("built object").Object(description, parent, kDefaultObjectName, 0, 0);
    scene.EndBatch();
    return object;
}

// Pointers obtained from Find dangle after this. Behaviour factories and text overrides are kept.
void Templates::ClearCache() {
    TemplateStore& store = Store();
    store.registered.clear();
    store.loaded.clear();
    store.registeredLevels.clear();
}

// ---- Levels -----------------------------------------------------------------------

void Levels::Load(std::string name) {
    // There is room for one request: a second Load before ProcessPending replaces the first.
    LevelState& state = Level();
    state.pending = std::move(name);
    state.loading = true;
}

// The description is found and checked before the scene is cleared, so a missing or malformed
// level leaves the present one standing. A level without an "objects" array still loads, as an
// empty one.
bool Levels::LoadNow(const std::string& name) {
    std::optional<Json> loaded;
    const Json* description = FindLevel(name, loaded);
    if (!description) {
        Log::Warning("level " + Quoted(name) + " not found");
        return false;
    }
    if (!description->is_object()) {
        Log::Error("level " + Quoted(name) + " is not a JSON object");
        return false;
    }
    Scene& scene = Scene::Current();
    scene.ClearForLevelLoad();
    // The level's whole tree exists before any of its Awakes run.
    scene.BeginBatch();
    const Json& objects = json::Member(*description, "objects");
    if (objects.is_array()) {
        Builder builder("level " + name);
        for (const Json& object : objects) builder.Object(object, nullptr, kDefaultObjectName, 0, 0);
    }
    scene.EndBatch();
    // Set after the batch has ended; until then Current() still gives the previous name.
    Level().current = name;
    return true;
}

bool Levels::IsLoading() { return Level().loading; }

const std::string& Levels::Current() { return Level().current; }

void Levels::ProcessPending() {
    LevelState& state = Level();
    if (!state.loading) return;
    // Name and flag are taken out before loading, so that a new request made during LoadNow is not
    // wiped afterwards. The clear is needed because a moved-from string has unspecified content.
    std::string name = std::move(state.pending);
    state.pending.clear();
    state.loading = false;  // a Load from the new level's callbacks waits for the next frame
    LoadNow(name);
}

void Levels::Register(std::string name, Json description) {
    Store().registeredLevels[std::move(name)] = std::move(description);
}

// Only the names and the flag are reset; objects in the scene and registered levels stay.
void Levels::Reset() {
    LevelState& state = Level();
    state.current.clear();
    state.pending.clear();
    state.loading = false;
}

// ---- Resources --------------------------------------------------------------------

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // Overrides are looked up before the name is checked, so they may use names that would be
    // refused as file paths.
    auto& overrides = TextOverrides();
    if (auto it = overrides.find(name); it != overrides.end()) return it->second;
    if (!IsSafeName(name)) {
        Log::Warning("resource name " + Quoted(name) + " is not a plain relative path");
        return std::nullopt;
    }
    for (const char* extension : {kJsonExtension, kTextExtension})
        if (auto text = Files::ReadText(ContentPath(nullptr, name, extension))) return text;
    return std::nullopt;
}

void Resources::SetText(std::string name, std::string text) { TextOverrides()[std::move(name)] = std::move(text); }

void Resources::ClearOverrides() { TextOverrides().clear(); }

}  // namespace engine
