#pragma once

#include <glm/glm.hpp>

#include <any>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class TypeInfo;

// What a registered field holds, as the document readers see it.
enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Colour, // a glm::vec4 written as a colour
    Enum, // by value name (TypeRegistry::addEnum)
    Custom, // a value type with its own text form (TypeRegistry::addValueType)
    ObjectRef, // another scene object
    ComponentRef, // a component of another scene object
    Object, // an owned nested instance of a registered class, possibly of a derived class
    List, // a list of one of the kinds above (FieldInfo::itemKind)
};

// The kind's name as documents and error messages spell it ("float", "object reference").
char const* fieldKindName(FieldKind kind);

// An instance made by a TypeInfo factory, owned here until a setter takes it over.
class OwnedObject {
public:
    OwnedObject() = default;
    OwnedObject(void* object, TypeInfo const& type)
        : m_object(object)
        , m_type(&type)
    {
    }
    OwnedObject(OwnedObject&& other) noexcept
        : m_object(other.m_object)
        , m_type(other.m_type)
    {
        other.m_object = nullptr;
    }
    OwnedObject& operator=(OwnedObject&& other) noexcept;
    OwnedObject(OwnedObject const&) = delete;
    OwnedObject& operator=(OwnedObject const&) = delete;
    ~OwnedObject() { reset(); }

    // Points at the most derived registered class (the one `type()` names).
    void* get() const { return m_object; }
    TypeInfo const* type() const { return m_type; }
    void* release();
    void reset();

private:
    void* m_object { nullptr };
    TypeInfo const* m_type { nullptr };
};

// A value handed to a field setter. The alternative follows the field's kind: bool, int (also
// enumerations), float, double, std::string, glm::vec2/3/4 (Vec4 and Colour), std::any (Custom),
// GameObject* (ObjectRef), Component* (ComponentRef), OwnedObject (Object), List (List).
struct Value {
    using List = std::vector<Value>;
    std::variant<std::monostate, bool, int, float, double, std::string, glm::vec2, glm::vec3, glm::vec4,
        std::any, GameObject*, Component*, OwnedObject, List>
        data;
};

}
