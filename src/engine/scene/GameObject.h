#pragma once
// A named scene object: a transform, behaviours, an active flag, a tag and a layer.
// Objects live in the one Scene; a parent owns its children.

#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class SendOptions { RequireReceiver, DontRequireReceiver };

class GameObject {
public:
    // Creates an object in the scene, as a root or under `parent` (local pose at identity).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* Parent() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activation runs OnEnable/OnDisable (and first Awake) down the hierarchy.
    void SetActive(bool active);

    // What a cache of the object trees must see, in three counts. TreeVersion (read on a
    // topmost object) changes with its own tree: an object or behaviour made in it,
    // marked for destruction, activated or deactivated, enabled or disabled, moved to
    // another parent (both trees) or among its siblings. DeletionVersion changes when an
    // object or behaviour anywhere is deleted (or changes without an object to tell).
    // HierarchyVersion changes with both. Poses are not counted. A cache of one tree is
    // current while its top is still a top and its TreeVersion and the DeletionVersion
    // are unchanged, whatever happens in the other trees.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }
    static uint64_t DeletionVersion() { return deletionVersion_; }
    static void MarkHierarchyChanged() {
        ++hierarchyVersion_;
        ++deletionVersion_;
    }
    uint64_t TreeVersion() const { return treeVersion_; }
    // Marks the tree that holds `object` (its topmost ancestor's count).
    static void MarkTreeChanged(GameObject& object);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer on this object and every descendant.
    void SetLayerRecursive(int layer);

    // Kept when a level is replaced (roots only; a child follows its root).
    void SetSurviveLevelLoad(bool keep) { surviveLevelLoad_ = keep; }
    bool SurviveLevelLoad() const { return surviveLevelLoad_; }

    // Behaviours.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Behaviour* AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
        Behaviour* raw = behaviour.get();
        Attach(std::move(behaviour));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& b : behaviours_)
            if (!b->destroyed_)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (!b->destroyed_)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.Children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then each parent.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    // Room for this many more children and behaviours, for a builder that knows how many
    // come: each list then takes one allocation instead of one per doubling.
    void ReserveMore(size_t children, size_t behaviours);

    // Calls by name. Send: every behaviour of this object; a required receiver that is
    // missing is logged. Broadcast: this object and all descendants. Inactive objects
    // receive nothing. Returns true when at least one behaviour handled it.
    bool SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendOptions options = SendOptions::RequireReceiver);
    bool BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendOptions options = SendOptions::DontRequireReceiver);

    // Finds.
    // A child by path "a/b/c" below this object (inactive included).
    GameObject* FindChild(std::string_view path) const;
    // The first object in the scene with this exact name (active ones only, or all).
    static GameObject* Find(std::string_view name, bool includeInactive = false);
    // The first object with this exact name in this object's hierarchy: the object
    // itself first, then its descendants depth first (active ones only, or all).
    GameObject* FindInHierarchy(std::string_view name, bool includeInactive = true);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

    // True once Destroy or DestroyImmediate was called on it or an ancestor.
    bool IsDestroyed() const { return destroying_; }
    // Made on first use (most objects are never held by a handle); empty once the object
    // is torn down.
    const AliveToken& AliveTokenOf() const {
        if (!alive_ && !tornDown_) alive_ = MakeAliveToken();
        return alive_;
    }
    Ref<GameObject> Handle() { return Ref<GameObject>(this); }

private:
    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t deletionVersion_ = 0;
    static inline uint64_t treeStamp_ = 0;  // stamps are unique across trees
    uint64_t treeVersion_ = 0;
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void ActivationChanged(bool nowActiveInHierarchy);
    bool Deliver(std::string_view name, const MessageArg& arg);
    bool DeliverDown(std::string_view name, const MessageArg& arg);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.Children())
            c->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool surviveLevelLoad_ = false;
    bool destroying_ = false;
    bool tornDown_ = false;  // out of the scene; freed at the end of the frame
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;
    mutable AliveToken alive_;
};

// Destroys at the end of the frame (children and behaviours with it).
void Destroy(GameObject* object);
void Destroy(Behaviour* behaviour);
// Destroys now: OnDisable and OnDestroy run before it returns (when called from inside
// another destruction, right after that one) and handles read as empty at once. The
// memory itself is freed at the end of the frame, so a behaviour may destroy its own
// object from inside one of its callbacks.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Behaviour* behaviour);

}  // namespace engine
