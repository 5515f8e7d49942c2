#pragma once

#include <memory>

namespace Engine {

// A liveness token owned by a scene object or component; WeakRefs watch it.
class Lifetime {
public:
    Lifetime()
        : m_token(std::make_shared<char>(0))
    {
    }
    std::weak_ptr<char> watch() const { return m_token; }
    void end() { m_token.reset(); }

private:
    std::shared_ptr<char> m_token;
};

// A non-owning reference that reads as null once its target is destroyed. Anything kept
// across frames refers to scene objects and components through one of these.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target, Lifetime const& life)
        : m_target(target)
        , m_token(life.watch())
    {
    }
    template <class U>
    WeakRef(WeakRef<U> const& other)
        : m_target(other.m_target)
        , m_token(other.m_token)
    {
    }

    T* get() const { return m_token.expired() ? nullptr : m_target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(WeakRef const& other) const { return get() == other.get(); }

private:
    template <class U>
    friend class WeakRef;
    T* m_target { nullptr };
    std::weak_ptr<char> m_token;
};

}
