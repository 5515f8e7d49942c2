#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// A scene object: a name, a tag, an active flag, a transform, components and children.
// It owns its components and its children. Destroying one only marks it; the runtime removes it
// at the end of the frame.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(GameObject const&) = delete;
    GameObject& operator=(GameObject const&) = delete;

    std::string const& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string const& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    // Active itself and every parent active (kept up to date as flags and parents change, so
    // asking costs nothing however deep the object sits).
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Notifies the components below (enable/disable) and ends the routines of those deactivated.
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    Transform const& transform() const { return m_transform; }

    GameObject* parent() const { return m_parent; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject& child(std::size_t index) const { return *m_children.at(index); }
    std::vector<std::unique_ptr<GameObject>> const& children() const { return m_children; }
    // Creates a new child at the end of the child list.
    GameObject& createChild(std::string name);
    // Moves this object (and its ownership) under another parent, or to the scene root with null.
    void setParent(GameObject* parent);
    // Position among its siblings.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);

    // Depth-first search by name, this object included; inactive objects are found only when asked.
    GameObject* findChild(std::string_view name, bool includeInactive = true);
    // The direct child with this name.
    GameObject* directChild(std::string_view name) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its children depth-first; only active objects unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* getComponentInParent() const;
    std::vector<std::unique_ptr<Component>> const& components() const { return m_components; }

    bool isDestroyed() const { return m_destroyPending; }
    bool isPersistent() const;
    Runtime& runtime() const { return *m_runtime; }
    WeakRef<GameObject> ref() { return WeakRef<GameObject>(this, m_life); }
    std::uint64_t id() const { return m_id; }

    // Visits this object and all below it depth-first; the visitor returns false to stop.
    template <class F>
    bool visit(F&& visitor, bool includeInactive = true);

private:
    friend class Runtime;
    void syncComponents();
    // Recomputes the cached hierarchy state of this object and everything below it.
    void refreshActiveInHierarchy();

    Runtime* m_runtime;
    std::string m_name;
    std::string m_tag { "Untagged" };
    bool m_activeSelf { true };
    bool m_activeInHierarchy { true };
    bool m_destroyPending { false };
    bool m_kept { false }; // a root kept across scene loads
    GameObject* m_parent { nullptr };
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::uint64_t m_id;
    Lifetime m_life;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args)
{
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    addComponent(std::unique_ptr<Component>(std::move(component)));
    return ref;
}

template <class T>
T* GameObject::getComponent() const
{
    for (auto const& c : m_components)
        if (!c->m_destroyed)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const
{
    std::vector<T*> out;
    for (auto const& c : m_components)
        if (!c->m_destroyed)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (auto* t = getComponent<T>())
        return t;
    for (auto const& child : m_children) {
        if (!includeInactive && !child->m_activeSelf)
            continue;
        if (auto* t = child->getComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy())
        return out;
    for (auto* t : getComponents<T>())
        out.push_back(t);
    for (auto const& child : m_children) {
        if (!includeInactive && !child->m_activeSelf)
            continue;
        for (auto* t : child->getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const
{
    for (GameObject const* o = this; o; o = o->m_parent)
        if (auto* t = o->getComponent<T>())
            return t;
    return nullptr;
}

template <class F>
bool GameObject::visit(F&& visitor, bool includeInactive)
{
    if (!includeInactive && !m_activeSelf)
        return true;
    if (!visitor(*this))
        return false;
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->visit(visitor, includeInactive))
            return false;
    return true;
}

template <class T>
T* Component::getComponent() const
{
    return m_owner->getComponent<T>();
}

}
