#pragma once
// Object templates and levels. A template is a JSON object tree:
//   {"name": "Door", "active": true, "tag": "", "layer": 0,
//    "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//    "behaviours": [{"type": "Spinner", "fields": {"speed": 90}}],
//    "children": [ ...objects... ]}
// A child may instead name another template: {"template": "Chair", "name": ..., pose...}.
// A level is {"objects": [ ... ]}. Files live in data/templates/NAME.json and
// data/levels/NAME.json; templates can also be registered from code.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Behaviour;

// Behaviour types that data files may name.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;
    static void Register(std::string typeName, Factory factory);
    template <typename T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<Behaviour>(new T()); });
    }
    static std::unique_ptr<Behaviour> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
};

class Templates {
public:
    // Registers a template from code (replaces a file of the same name).
    static void Register(std::string name, Json description);
    static bool Exists(std::string_view name);
    // The template's description (registered or from data/templates), or null.
    static const Json* Find(std::string_view name);

    // Builds the template's tree in the scene, under `parent` or as a root. Awake runs
    // for the whole tree after it is built. Null (and a log line) when the template is
    // missing or malformed; unknown behaviour types are logged and skipped.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    static GameObject* InstantiateAt(std::string_view name, GameObject* parent, Vec3 localPosition, Vec3 localEuler);
    // Builds an object tree from a description.
    static GameObject* Build(const Json& description, GameObject* parent = nullptr);

    // Forgets loaded template and level files and everything registered from code
    // (templates and levels), so each test starts clean.
    static void ClearCache();
};

class Levels {
public:
    // Asks for the level to replace the current one at the end of this frame.
    static void Load(std::string name);
    // Replaces the current level now. False (and a log line) when it is missing.
    static bool LoadNow(const std::string& name);
    static bool IsLoading();
    static const std::string& Current();
    // Called by the engine at the end of a frame.
    static void ProcessPending();
    // A level registered from code (tests, placeholders).
    static void Register(std::string name, Json description);
    // Forgets the current and a pending level (Engine::Reset).
    static void Reset();
};

// Text resources by name from the content folder: "config/routes" reads
// data/config/routes.json (the name has no extension; ".json" then ".txt" are tried).
// Names must be plain relative paths inside the content folder.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);
    // Overrides a resource's text (tests, embedded defaults).
    static void SetText(std::string name, std::string text);
    static void ClearOverrides();
};

}  // namespace engine
