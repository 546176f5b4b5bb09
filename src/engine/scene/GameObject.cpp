/*
 * Builds the object tree, keeps active state in step with the behaviours, and delivers calls by
 * name and searches over that tree. Create hands a new object to its parent or to the Scene, and
 * Attach does the same for a behaviour, registering it before its activation is looked at. Both
 * activation and messages go from an object down through its children, while ActiveInHierarchy
 * looks up through the parents. Changes to a tree stamp its topmost object, so caches can notice
 * them. Teardown callbacks belong to Scene; the destructor here only releases what is left.
 */
#include "engine/scene/GameObject.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Builds a line such as: SendMessage "Refresh" has no receiver on "Door".
void LogMissingReceiver(std::string_view call, std::string_view name, const GameObject& object) {
    std::string line(call);
    line += " \"";
    line += name;
    line += "\" has no receiver on \"";
    line += object.Name();
    line += "\"";
    Log::Warning(line);
}

GameObject* FindIn(GameObject& object, std::string_view name, bool includeInactive) {
    // An inactive object ends the descent, so its active children are not found either. Starting
    // from a root, this gives the same answer as ActiveInHierarchy without walking up the parents
    // for each object.
    if (!includeInactive && !object.ActiveSelf()) return nullptr;
    if (object.Name() == name) return &object;
    for (Transform* c : object.transform().Children())
        if (GameObject* found = FindIn(c->gameObject(), name, includeInactive)) return found;
    return nullptr;
}

GameObject* FirstTagged(GameObject& object, std::string_view tag) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.CompareTag(tag)) return &object;
    for (Transform* c : object.transform().Children())
        if (GameObject* found = FirstTagged(c->gameObject(), tag)) return found;
    return nullptr;
}

void CollectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf()) return;
    // A match does not stop the walk: tagged objects below a tagged one are collected too, parents
    // before children.
    if (object.CompareTag(tag)) out.push_back(&object);
    for (Transform* c : object.transform().Children()) CollectTagged(c->gameObject(), tag, out);
}

}  // namespace

// The fresh stamp differs from those given out earlier, so a new object cannot pass for an older
// tree's top in a cache.
GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) { treeVersion_ = ++treeStamp_; }

void GameObject::MarkTreeChanged(GameObject& object) {
    ++hierarchyVersion_;
    // Only the top is stamped, from one counter shared by all trees: with the counter at 7, a
    // change in one tree stores 8 in its top and a later change in another tree stores 9.
    object.transform().Root()->gameObject().treeVersion_ = ++treeStamp_;
}

GameObject::~GameObject() {
    MarkHierarchyChanged();
    tornDown_ = true;  // no handle made from here on reads it as alive
    alive_.reset();
    // Behaviours first (they may look at their children while they go), then children.
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    // Swapped into a local first, so code running while the behaviours are freed sees an empty
    // list, not one half destroyed.
    behaviours.swap(behaviours_);
    behaviours.clear();
    std::vector<std::unique_ptr<GameObject>> children;
    children.swap(ownedChildren_);
    // The plain pointers go before the children they point to are freed.
    transform_.children_.clear();
    children.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        MarkTreeChanged(*parent);
        raw->transform_.parent_ = &parent->transform_;
        raw->transform_.Touch();
        // Both lists need the child: children_ is what the walks follow, ownedChildren_ keeps it
        // alive.
        parent->transform_.children_.push_back(&raw->transform_);
        parent->ownedChildren_.push_back(std::move(owned));
    } else {
        Scene::Current().AddRoot(std::move(owned));
    }
    return raw;
}

void GameObject::ReserveMore(size_t children, size_t behaviours) {
    if (children > 0) {
        // reserve takes a total, hence the current size is added: 3 children and 5 more to come
        // ask for room for 8.
        transform_.children_.reserve(transform_.children_.size() + children);
        ownedChildren_.reserve(ownedChildren_.size() + children);
    }
    if (behaviours > 0) behaviours_.reserve(behaviours_.size() + behaviours);
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_.Parent();
    return p ? &p->gameObject() : nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    // A torn-down object may still have activeSelf_ set and no parent left to say otherwise.
    if (tornDown_) return false;
    for (const GameObject* o = this; o; o = o->Parent())
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    MarkTreeChanged(*this);
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so only the object's own flag changes and no
    // callbacks run.
    if (was != now) ActivationChanged(now);
}

void GameObject::ActivationChanged(bool nowActiveInHierarchy) {
    // Each behaviour re-reads the real state, so callbacks that toggle activity again
    // (or add behaviours and children) leave every flag consistent.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->RefreshActivation();
    for (size_t i = 0; i < transform_.children_.size(); ++i) {
        GameObject& child = transform_.children_[i]->gameObject();
        // A child switched off itself was inactive before and stays so, and with it everything
        // below it.
        if (child.activeSelf_) child.ActivationChanged(nowActiveInHierarchy);
    }
}

void GameObject::SetLayerRecursive(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children_) c->gameObject().SetLayerRecursive(layer);
}

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    if (!behaviour || behaviour->owner_) return;
    Behaviour* raw = behaviour.get();
    // The owner must be set before RefreshActivation, which may run callbacks that use it.
    // Registering comes first as well, since it gives the behaviour its place in the Start order.
    raw->owner_ = this;
    behaviours_.push_back(std::move(behaviour));
    MarkTreeChanged(*this);
    Scene::Current().Register(raw);
    raw->RefreshActivation();  // wakes now, waits for the batch to close, or for activation
}

bool GameObject::Deliver(std::string_view name, const MessageArg& arg) {
    if (!ActiveInHierarchy()) return false;
    bool handled = false;
    // Index loop: a receiver may add behaviours. Destroyed ones stay in place until the
    // end of the frame and are skipped.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        // Only behaviours already torn down are skipped; one merely queued by Destroy still
        // receives calls until the end of the frame.
        if (b->destroyed_) continue;
        if (b->HandleMessage(name, arg)) handled = true;
    }
    return handled;
}

bool GameObject::DeliverDown(std::string_view name, const MessageArg& arg) {
    if (!ActiveInHierarchy()) return false;
    bool handled = Deliver(name, arg);
    // Every child is tried even after one has handled the call. Each checks its activity anew, so
    // a receiver that deactivates this object keeps the call from its descendants.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        if (transform_.children_[i]->gameObject().DeliverDown(name, arg)) handled = true;
    return handled;
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg, SendOptions options) {
    bool handled = Deliver(name, arg);
    // An inactive object counts as having no receiver, so this is logged for it too.
    if (!handled && options == SendOptions::RequireReceiver) LogMissingReceiver("SendMessage", name, *this);
    return handled;
}

bool GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg, SendOptions options) {
    bool handled = DeliverDown(name, arg);
    if (!handled && options == SendOptions::RequireReceiver) LogMissingReceiver("BroadcastMessage", name, *this);
    return handled;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name, bool includeInactive) {
    for (auto& root : Scene::Current().Roots())
        if (GameObject* found = FindIn(*root, name, includeInactive)) return found;
    return nullptr;
}

GameObject* GameObject::FindInHierarchy(std::string_view name, bool includeInactive) {
    return FindIn(*this, name, includeInactive);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& root : Scene::Current().Roots())
        if (GameObject* found = FirstTagged(*root, tag)) return found;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (auto& root : Scene::Current().Roots()) CollectTagged(*root, tag, found);
    return found;
}

}  // namespace engine
