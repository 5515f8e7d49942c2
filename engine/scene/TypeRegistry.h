#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Value.h"

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class TypeRegistry;

// An enumeration known to the readers by the names of its values.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;

    std::optional<int> valueOf(std::string_view valueName) const;
    // "A, B or C", for error messages.
    std::string allowedNames() const;
};

// A value type with its own text form (an exact decimal, a clip by resource name); the parser
// returns nothing for a text that is not a value of the type, and may throw when the value
// cannot be had (a missing resource). Readers report both at the value's line.
struct ValueTypeInfo {
    std::string name;
    std::function<std::optional<std::any>(std::string_view)> parse;
};

// One settable member of a registered class, found by name.
struct FieldInfo {
    std::string name;
    FieldKind kind { FieldKind::Int };
    FieldKind itemKind { FieldKind::Int }; // for List
    // The C++ type the value must be or derive from: the component class of a ComponentRef, the
    // declared class of an Object, the enumeration of an Enum, the value type of a Custom.
    std::type_index target { typeid(void) };
    EnumInfo const* enumeration { nullptr };
    ValueTypeInfo const* valueType { nullptr };
    TypeInfo const* owner { nullptr };
    // A reference the component cannot work without: readers refuse a file that leaves it out
    // or empty.
    bool required { false };
    // Takes the object as a pointer to `owner`'s class; use TypeInfo::setField to set through a
    // derived class.
    std::function<void(void* object, Value&& value)> set;

    // The kind of one value: itemKind for a list, else kind.
    FieldKind valueKind() const { return kind == FieldKind::List ? itemKind : kind; }
};

// A registered class: its name, its base, how to make one, and its fields.
class TypeInfo {
public:
    std::string const& name() const { return m_name; }
    TypeInfo const* base() const { return m_base; }
    std::type_index cppType() const { return m_cppType; }
    // Abstract types (and those without an empty constructor) are never made by a reader.
    bool isCreatable() const { return m_create && !m_abstract; }
    bool isComponent() const { return m_toComponent != nullptr; }
    // This class or one of its registered bases is `cppType`.
    bool isA(std::type_index cppType) const;
    bool isA(TypeInfo const& other) const { return isA(other.cppType()); }

    // A new default-made instance; only for creatable types.
    OwnedObject create() const;
    // The component inside an instance of a component type.
    Component* asComponent(void* object) const;
    // The same object seen as `cppType` (this class or a registered base), or null.
    void* upcast(void* object, std::type_index cppType) const;

    // The field with this name, on this class or its bases (nearest first).
    FieldInfo const* findField(std::string_view name) const;
    // Sets a field of this class or of a base on an object of this class.
    void setField(void* object, FieldInfo const& field, Value&& value) const;
    std::vector<FieldInfo> const& ownFields() const { return m_fields; }

private:
    friend class TypeRegistry;
    friend class OwnedObject;
    template <class T>
    friend class TypeBuilder;

    explicit TypeInfo(std::type_index cppType)
        : m_cppType(cppType)
    {
    }

    std::string m_name;
    std::type_index m_cppType;
    TypeInfo const* m_base { nullptr };
    bool m_abstract { false };
    void* (*m_create)() { nullptr };
    void (*m_destroy)(void*) { nullptr };
    void* (*m_toBase)(void*) { nullptr };
    Component* (*m_toComponent)(void*) { nullptr };
    std::vector<FieldInfo> m_fields;
};

namespace Detail {

    template <class T>
    struct IsVector : std::false_type {
    };
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {
        using Item = T;
    };

    template <class T>
    constexpr bool isComponentPtr = std::is_pointer_v<T>&& std::is_base_of_v<Component, std::remove_pointer_t<T>>;

    template <class T>
    struct IsWeakRef : std::false_type {
    };
    template <class T>
    struct IsWeakRef<WeakRef<T>> : std::true_type {
        using Target = T;
    };

    template <class T>
    struct IsOwningPtr : std::false_type {
    };
    template <class T>
    struct IsOwningPtr<std::unique_ptr<T>> : std::true_type {
        using Target = T;
    };
    template <class T>
    struct IsOwningPtr<std::shared_ptr<T>> : std::true_type {
        using Target = T;
    };

    // How a member of type M is described and filled from a Value.
    template <class M>
    struct ValueTraits {
        static constexpr FieldKind kind()
        {
            if constexpr (std::is_same_v<M, bool>)
                return FieldKind::Bool;
            else if constexpr (std::is_same_v<M, int>)
                return FieldKind::Int;
            else if constexpr (std::is_same_v<M, float>)
                return FieldKind::Float;
            else if constexpr (std::is_same_v<M, double>)
                return FieldKind::Double;
            else if constexpr (std::is_same_v<M, std::string>)
                return FieldKind::String;
            else if constexpr (std::is_same_v<M, glm::vec2>)
                return FieldKind::Vec2;
            else if constexpr (std::is_same_v<M, glm::vec3>)
                return FieldKind::Vec3;
            else if constexpr (std::is_same_v<M, glm::vec4>)
                return FieldKind::Vec4;
            else if constexpr (std::is_enum_v<M>)
                return FieldKind::Enum;
            else if constexpr (std::is_same_v<M, GameObject*> || std::is_same_v<M, WeakRef<GameObject>>)
                return FieldKind::ObjectRef;
            else if constexpr (isComponentPtr<M>)
                return FieldKind::ComponentRef;
            else if constexpr (IsWeakRef<M>::value)
                return FieldKind::ComponentRef;
            else if constexpr (IsOwningPtr<M>::value)
                return FieldKind::Object;
            else if constexpr (IsVector<M>::value)
                return FieldKind::List;
            else
                return FieldKind::Custom;
        }

        static std::type_index target()
        {
            if constexpr (isComponentPtr<M>)
                return typeid(std::remove_pointer_t<M>);
            else if constexpr (IsWeakRef<M>::value && !std::is_same_v<M, WeakRef<GameObject>>)
                return typeid(typename IsWeakRef<M>::Target);
            else if constexpr (IsOwningPtr<M>::value)
                return typeid(typename IsOwningPtr<M>::Target);
            else if constexpr (IsVector<M>::value)
                return ValueTraits<typename IsVector<M>::Item>::target();
            else if constexpr (std::is_enum_v<M> || kind() == FieldKind::Custom)
                return typeid(M);
            else
                return typeid(void);
        }

        static M from(Value&& value)
        {
            auto& v = value.data;
            // A registered value type wins over what the C++ type alone would say (a clip or a
            // sprite held by shared_ptr and written as a resource name).
            if constexpr (!IsVector<M>::value && std::is_copy_constructible_v<M> && !std::is_arithmetic_v<M> && !std::is_enum_v<M>)
                if (auto* any = std::get_if<std::any>(&v))
                    return std::any_cast<M>(std::move(*any));
            if constexpr (std::is_same_v<M, WeakRef<GameObject>>) {
                GameObject* o = std::get<GameObject*>(v);
                return o ? o->ref() : WeakRef<GameObject>();
            } else if constexpr (std::is_same_v<M, GameObject*>) {
                return std::get<GameObject*>(v);
            } else if constexpr (isComponentPtr<M>) {
                // The readers check the component's registered class before setting it.
                return static_cast<M>(std::get<Component*>(v));
            } else if constexpr (IsWeakRef<M>::value) {
                using C = typename IsWeakRef<M>::Target;
                auto* c = static_cast<C*>(std::get<Component*>(v));
                return c ? c->template refAs<C>() : M();
            } else if constexpr (IsOwningPtr<M>::value) {
                using X = typename IsOwningPtr<M>::Target;
                OwnedObject& owned = std::get<OwnedObject>(v);
                if (!owned.get())
                    return M();
                void* seen = owned.type()->upcast(owned.get(), typeid(X));
                assert(seen && "the reader made an object that is not of the member's class");
                owned.release();
                return M(static_cast<X*>(seen));
            } else if constexpr (IsVector<M>::value) {
                M out;
                for (Value& item : std::get<Value::List>(v))
                    out.push_back(ValueTraits<typename IsVector<M>::Item>::from(std::move(item)));
                return out;
            } else if constexpr (std::is_enum_v<M>) {
                return static_cast<M>(std::get<int>(v));
            } else if constexpr (kind() == FieldKind::Custom) {
                // A registered class held by value (a transition in an animator's list).
                if constexpr (std::is_class_v<M> && std::is_move_constructible_v<M>)
                    if (auto* owned = std::get_if<OwnedObject>(&v)) {
                        void* seen = owned->type()->upcast(owned->get(), typeid(M));
                        assert(seen && "the reader made an object that is not of the member's class");
                        return M(std::move(*static_cast<M*>(seen)));
                    }
                return std::any_cast<M>(std::get<std::any>(v));
            } else {
                return std::get<M>(v);
            }
        }
    };

    template <class M>
    struct SetterArg;
    template <class C, class P>
    struct SetterArg<void (C::*)(P)> {
        using Class = C;
        using Type = std::remove_cvref_t<P>;
    };
    template <class C, class P>
    struct SetterArg<void (C::*)(P) noexcept> {
        using Class = C;
        using Type = std::remove_cvref_t<P>;
    };

}

// Adds fields to a class being registered; returned by TypeRegistry::add.
//
//   registry.add<VHFDevice, BaseDeviceGPSFeed>("VHFDevice")
//       .field("antennaHeigth", &VHFDevice::antennaHeigth)
//       .field("goDisplay", &VHFDevice::goDisplay)          // WeakRef<GameObject>
//       .colour("dimmerColors", &VHFDevice::dimmerColors);  // std::vector<glm::vec4>
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& type)
        : m_registry(registry)
        , m_type(type)
    {
    }

    // A data member (of T or of a base of T). Its C++ type decides the kind (a registered value
    // type first, whatever its C++ type): bool, int, float,
    // double, std::string, glm::vec2/3/4, a registered enumeration or value type,
    // GameObject* or WeakRef<GameObject> (object reference), C* or WeakRef<C> with C a component
    // class (component reference), std::unique_ptr<X> or std::shared_ptr<X> with X registered
    // (owned nested object), a registered class held by value (nested object; register it
    // first), or a std::vector of one of these.
    template <class C, class M>
    TypeBuilder& field(std::string name, M C::*member)
    {
        static_assert(std::is_base_of_v<C, T>);
        return add<M>(std::move(name), [member](void* object, Value&& value) {
            static_cast<T*>(object)->*member = Detail::ValueTraits<M>::from(std::move(value));
        });
    }

    // A data member of a part the object keeps its scene-set members in, reached through
    // `Part& T::part()` (or a base's): the scene file names it as a member of the object itself.
    //   registry.add<ScenarioManager, Component>("ScenarioManager")
    //       .field("panelOptions", &ScenarioManager::panels, &ScenarioPanels::panelOptions);
    template <class C, class Part, class M>
    TypeBuilder& field(std::string name, Part& (C::*part)(), M Part::*member)
    {
        static_assert(std::is_base_of_v<C, T>);
        return add<M>(std::move(name), [part, member](void* object, Value&& value) {
            (static_cast<T*>(object)->*part)().*member = Detail::ValueTraits<M>::from(std::move(value));
        });
    }

    // A member written through its setter, `void T::setX(P)`; P decides the kind as for field.
    template <class S>
    TypeBuilder& property(std::string name, S setter)
    {
        using Arg = typename Detail::SetterArg<S>::Type;
        static_assert(std::is_base_of_v<typename Detail::SetterArg<S>::Class, T>);
        return add<Arg>(std::move(name), [setter](void* object, Value&& value) {
            (static_cast<T*>(object)->*setter)(Detail::ValueTraits<Arg>::from(std::move(value)));
        });
    }

    // A component reference to a C (written and checked as a WeakRef<C> field) handed to
    // `assign(T& object, WeakRef<C> const& target)`, for a member that holds its reference in a form
    // of its own.
    template <class C, class Assign>
    TypeBuilder& reference(std::string name, Assign assign)
    {
        static_assert(std::is_base_of_v<Component, C>);
        return add<WeakRef<C>>(std::move(name), [assign](void* object, Value&& value) {
            assign(*static_cast<T*>(object), Detail::ValueTraits<WeakRef<C>>::from(std::move(value)));
        });
    }

    // A glm::vec4 (or list of them) written as a colour.
    template <class C, class M>
    TypeBuilder& colour(std::string name, M C::*member)
    {
        field(std::move(name), member);
        FieldInfo& f = m_type.m_fields.back();
        if (f.kind == FieldKind::List)
            f.itemKind = FieldKind::Colour;
        else
            f.kind = FieldKind::Colour;
        assert(f.valueKind() == FieldKind::Colour || !"colour() needs a glm::vec4 member");
        return *this;
    }
    template <class S>
    TypeBuilder& colourProperty(std::string name, S setter)
    {
        property(std::move(name), setter);
        FieldInfo& f = m_type.m_fields.back();
        assert(f.kind == FieldKind::Vec4 || !"colourProperty() needs a glm::vec4 setter");
        f.kind = FieldKind::Colour;
        return *this;
    }

    // The field added last is a reference the component needs: a scene file must give it, and
    // not empty.
    TypeBuilder& required()
    {
        assert(!m_type.m_fields.empty() && "required() follows the field it marks");
        FieldInfo& f = m_type.m_fields.back();
        assert((f.kind == FieldKind::ObjectRef || f.kind == FieldKind::ComponentRef) && "only a single reference can be required");
        f.required = true;
        return *this;
    }

    // Readers never make this class itself, only its registered subclasses.
    TypeBuilder& abstract()
    {
        m_type.m_abstract = true;
        return *this;
    }

    TypeInfo const& info() const { return m_type; }

private:
    template <class M>
    TypeBuilder& add(std::string name, std::function<void(void*, Value&&)> set);

    TypeRegistry& m_registry;
    TypeInfo& m_type;
};

// Registered classes by name, with their fields: the one table that scene files (and any other
// document kind that maps elements onto members) read through. Registration is explicit: each
// document kind fills its registry in one function at start-up.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(TypeRegistry const&) = delete;
    TypeRegistry& operator=(TypeRegistry const&) = delete;

    // Registers T under `name`; Base (already registered) is its base class for the readers.
    // Names are unique in a registry.
    template <class T, class Base = void>
    TypeBuilder<T> add(std::string name);

    // Registers an enumeration's value names; do it before any field of that type.
    template <class E>
    void addEnum(std::string name, std::initializer_list<std::pair<char const*, E>> values);

    // Registers a value type read from text; do it before any field of that type.
    template <class V>
    void addValueType(std::string name, std::function<std::optional<V>(std::string_view)> parse);

    TypeInfo const* find(std::string_view name) const;
    TypeInfo const* find(std::type_index cppType) const;
    template <class T>
    TypeInfo const* find() const { return find(typeid(T)); }
    EnumInfo const* findEnum(std::type_index cppType) const;
    ValueTypeInfo const* findValueType(std::type_index cppType) const;
    std::vector<std::string> typeNames() const;

private:
    TypeInfo& insert(std::string name, std::type_index cppType);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_types;
    std::unordered_map<std::type_index, TypeInfo*> m_byCppType;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> m_enums;
    std::unordered_map<std::type_index, std::unique_ptr<ValueTypeInfo>> m_valueTypes;
};

template <class T, class Base>
TypeBuilder<T> TypeRegistry::add(std::string name)
{
    TypeInfo& type = insert(std::move(name), typeid(T));
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        type.m_base = find(typeid(Base));
        assert(type.m_base && "register the base class first");
        type.m_toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        type.m_create = []() -> void* { return new T(); };
        type.m_destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    if constexpr (std::is_base_of_v<Component, T>)
        type.m_toComponent = [](void* p) -> Component* { return static_cast<T*>(p); };
    return TypeBuilder<T>(*this, type);
}

template <class E>
void TypeRegistry::addEnum(std::string name, std::initializer_list<std::pair<char const*, E>> values)
{
    auto info = std::make_unique<EnumInfo>();
    info->name = std::move(name);
    for (auto const& [valueName, value] : values)
        info->values.emplace_back(valueName, static_cast<int>(value));
    m_enums[typeid(E)] = std::move(info);
}

template <class V>
void TypeRegistry::addValueType(std::string name, std::function<std::optional<V>(std::string_view)> parse)
{
    auto info = std::make_unique<ValueTypeInfo>();
    info->name = std::move(name);
    info->parse = [parse = std::move(parse)](std::string_view text) -> std::optional<std::any> {
        if (auto v = parse(text))
            return std::any(std::move(*v));
        return std::nullopt;
    };
    m_valueTypes[typeid(V)] = std::move(info);
}

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::add(std::string name, std::function<void(void*, Value&&)> set)
{
    using Traits = Detail::ValueTraits<M>;
    assert(!m_type.findField(name) && "a field of this name is already registered on the class or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Traits::kind();
    f.target = Traits::target();
    f.owner = &m_type;
    f.set = std::move(set);
    if (m_registry.findValueType(typeid(M))) {
        f.kind = FieldKind::Custom;
        f.target = typeid(M);
    }
    FieldKind valueKind = f.kind;
    if constexpr (Detail::IsVector<M>::value) {
        using Item = typename Detail::IsVector<M>::Item;
        static_assert(!Detail::IsVector<Item>::value, "lists of lists are not supported");
        f.itemKind = Detail::ValueTraits<Item>::kind();
        if (m_registry.findValueType(typeid(Item))) {
            f.itemKind = FieldKind::Custom;
            f.target = typeid(Item);
        }
        valueKind = f.itemKind;
    }
    // A class type that is not a value type but a registered class is a nested object held by value.
    if (valueKind == FieldKind::Custom && !m_registry.findValueType(f.target) && m_registry.find(f.target)) {
        valueKind = FieldKind::Object;
        (f.kind == FieldKind::List ? f.itemKind : f.kind) = FieldKind::Object;
    }
    if (valueKind == FieldKind::Enum) {
        f.enumeration = m_registry.findEnum(f.target);
        assert(f.enumeration && "register the enumeration before its fields");
    } else if (valueKind == FieldKind::Custom) {
        f.valueType = m_registry.findValueType(f.target);
        assert(f.valueType && "register the value type before its fields");
    }
    m_type.m_fields.push_back(std::move(f));
    return *this;
}

}
