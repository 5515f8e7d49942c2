/*
 * Keeps a tree of objects in which each one is owned by its parent's child list or, without a
 * parent, by the runtime's root list. Changes to flags or parents first bring the cached hierarchy
 * state up to date, then pass the affected components to the runtime through syncComponents. The
 * runtime is also told of structure changes, and of each component added.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

namespace Engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : m_runtime(&runtime)
    , m_name(std::move(name))
    , m_transform(*this)
    , m_id(runtime.nextObjectId())
{
}

GameObject::~GameObject()
{
    // Runs while the components and children still exist, since members are destroyed only after
    // this body.
    m_life.end();
}

void GameObject::refreshActiveInHierarchy()
{
    // Without recursion: a tree made in code may be far deeper than any scene file.
    std::vector<GameObject*> pending { this };
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        // Reads the parent's cached state, so a parent must be updated before its children;
        // pushing them only after the store below ensures that.
        bool active = o->m_activeSelf && (!o->m_parent || o->m_parent->m_activeInHierarchy);
        if (o != this && active == o->m_activeInHierarchy)
            continue; // the subtree below already agrees
        o->m_activeInHierarchy = active;
        for (auto const& child : o->m_children)
            pending.push_back(child.get());
    }
}

void GameObject::setActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    m_runtime->structureChanged();
    if (m_parent && !m_parent->activeInHierarchy())
        return; // nothing below changes while a parent is inactive
    // The whole subtree is refreshed before any component is synced, so hooks read the settled
    // state and not a half-updated one.
    refreshActiveInHierarchy();
    syncComponents();
}

void GameObject::syncComponents()
{
    // Snapshot: hooks may add components or children.
    std::vector<Component*> components;
    for (auto const& c : m_components)
        components.push_back(c.get());
    for (Component* c : components)
        m_runtime->syncComponent(*c);
    // Copied only now, so children added by the component hooks above are included. Those switched
    // off themselves are skipped below, as their state does not depend on this object.
    std::vector<GameObject*> children;
    for (auto const& child : m_children)
        children.push_back(child.get());
    for (GameObject* child : children)
        if (child->m_activeSelf)
            child->syncComponents();
}

GameObject& GameObject::createChild(std::string name)
{
    auto child = std::make_unique<GameObject>(*m_runtime, std::move(name));
    child->m_parent = this;
    // A new object's own flag starts true, so its hierarchy state is simply that of its parent.
    child->m_activeInHierarchy = m_activeInHierarchy;
    m_runtime->structureChanged();
    GameObject& ref = *child;
    m_children.push_back(std::move(child));
    return ref;
}

void GameObject::setParent(GameObject* parent)
{
    if (parent == m_parent)
        return;
    for (GameObject* p = parent; p; p = p->m_parent)
        assert(p != this && "an object cannot become its own descendant");
    // Must be read before the move, to tell at the end whether the components need syncing.
    bool wasActive = activeInHierarchy();
    auto& from = m_parent ? m_parent->m_children : m_runtime->rootList(*this);
    auto it = std::find_if(from.begin(), from.end(), [this](auto const& p) { return p.get() == this; });
    assert(it != from.end());
    m_runtime->structureChanged();
    // Ownership is taken out before the erase; erasing an entry that still held this object would
    // delete it in the middle of the call.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(self));
    else
        m_runtime->rootList(*this).push_back(std::move(self));
    m_transform.moved();
    refreshActiveInHierarchy();
    if (wasActive != activeInHierarchy())
        syncComponents();
}

std::size_t GameObject::siblingIndex() const
{
    auto const& list = m_parent ? m_parent->m_children : m_runtime->rootList(*this);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return i;
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index)
{
    auto& list = m_parent ? m_parent->m_children : m_runtime->rootList(*this);
    std::size_t current = siblingIndex();
    m_runtime->structureChanged();
    auto self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts positions after removal: in A, B, C, moving A to 5 leaves B, C, clamps to 2
    // and gives B, C, A.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject* GameObject::findChild(std::string_view name, bool includeInactive)
{
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (o.m_name == name) {
            found = &o;
            return false;
        }
        return true;
    },
        includeInactive);
    return found;
}

GameObject* GameObject::directChild(std::string_view name) const
{
    for (auto const& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component)
{
    // The owner is set and the component stored before the runtime sees it, because
    // Component::getComponent goes through the owner. The reference stays valid if hooks add more
    // components, as the list holds pointers.
    component->m_owner = this;
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_runtime->registerComponent(ref);
    m_runtime->syncComponent(ref);
    return ref;
}

// Only the root's flag counts, so a child moved under another root takes on that root's
// persistence.
bool GameObject::isPersistent() const
{
    GameObject const* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_kept;
}

}
