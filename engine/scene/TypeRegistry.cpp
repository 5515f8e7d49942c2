/*
 * Looks up registered classes, enumerations and value types, and makes, converts and fills objects
 * known only as void pointers. TypeRegistry::insert creates the TypeInfo that a TypeBuilder then
 * fills, so registration comes before lookup. Each TypeInfo links to its base, and type checks,
 * field searches and pointer conversions walk that chain from the derived class upwards.
 * OwnedObject holds a created instance until it is released or destroyed through its type.
 */
#include "engine/scene/TypeRegistry.h"

namespace Engine {

char const* fieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "int";
    case FieldKind::Float:
        return "float";
    case FieldKind::Double:
        return "double";
    case FieldKind::String:
        return "string";
    case FieldKind::Vec2:
        return "vec2";
    case FieldKind::Vec3:
        return "vec3";
    case FieldKind::Vec4:
        return "vec4";
    case FieldKind::Colour:
        return "colour";
    case FieldKind::Enum:
        return "enumeration";
    case FieldKind::Custom:
        return "value";
    case FieldKind::ObjectRef:
        return "object reference";
    case FieldKind::ComponentRef:
        return "component reference";
    case FieldKind::Object:
        return "object";
    case FieldKind::List:
        return "list";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new kind is left out.
    return "?";
}

OwnedObject& OwnedObject::operator=(OwnedObject&& other) noexcept
{
    if (this != &other) {
        reset();
        m_object = other.m_object;
        m_type = other.m_type;
        other.m_object = nullptr;
    }
    return *this;
}

// The caller takes over deletion. m_type stays set, but reset() then does nothing because the
// pointer is null.
void* OwnedObject::release()
{
    void* object = m_object;
    m_object = nullptr;
    return object;
}

void OwnedObject::reset()
{
    // A void pointer cannot be deleted directly, so the type's own function casts it back to the
    // class that was created.
    if (m_object && m_type && m_type->m_destroy)
        m_type->m_destroy(m_object);
    m_object = nullptr;
}

std::optional<int> EnumInfo::valueOf(std::string_view valueName) const
{
    for (auto const& [n, v] : values)
        if (n == valueName)
            return v;
    return std::nullopt;
}

std::string EnumInfo::allowedNames() const
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With three values, i = 1 adds ", " and i = 2 adds " or ", giving "A, B or C"; two give
        // "A or B", and an empty list gives "".
        if (i > 0)
            out += i + 1 == values.size() ? " or " : ", ";
        out += values[i].first;
    }
    return out;
}

bool TypeInfo::isA(std::type_index cppType) const
{
    for (TypeInfo const* t = this; t; t = t->m_base)
        if (t->m_cppType == cppType)
            return true;
    return false;
}

OwnedObject TypeInfo::create() const
{
    assert(isCreatable() && "this registered type cannot be made by a reader");
    return OwnedObject(m_create(), *this);
}

Component* TypeInfo::asComponent(void* object) const
{
    assert(m_toComponent && "not a component type");
    return m_toComponent(object);
}

void* TypeInfo::upcast(void* object, std::type_index cppType) const
{
    for (TypeInfo const* t = this; t; t = t->m_base) {
        if (t->m_cppType == cppType)
            return object;
        if (!t->m_toBase)
            return nullptr;
        // Converting to a base can change the address under multiple inheritance, so the pointer
        // must pass through each level in turn.
        object = t->m_toBase(object);
    }
    return nullptr;
}

// The result points into a type's field vector, so adding another field to that type may
// invalidate it.
FieldInfo const* TypeInfo::findField(std::string_view name) const
{
    for (TypeInfo const* t = this; t; t = t->m_base)
        for (auto const& f : t->m_fields)
            if (f.name == name)
                return &f;
    return nullptr;
}

void TypeInfo::setField(void* object, FieldInfo const& field, Value&& value) const
{
    // The setter casts its pointer to the owner's class, so an inherited field needs the converted
    // address, not the original one.
    void* seen = upcast(object, field.owner->cppType());
    assert(seen && "the field belongs to a class this type does not derive from");
    field.set(seen, std::move(value));
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index cppType)
{
    assert(!m_types.count(name) && "a type of this name is already registered");
    assert(!m_byCppType.count(cppType) && "this class is already registered");
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(cppType));
    info->m_name = name;
    // Taken before the unique_ptr moves into the map. The TypeInfo itself stays put on the heap,
    // so this reference, m_byCppType and each field's owner remain valid.
    TypeInfo& ref = *info;
    m_types.emplace(std::move(name), std::move(info));
    m_byCppType[cppType] = &ref;
    return ref;
}

TypeInfo const* TypeRegistry::find(std::string_view name) const
{
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second.get();
}

TypeInfo const* TypeRegistry::find(std::type_index cppType) const
{
    auto it = m_byCppType.find(cppType);
    return it == m_byCppType.end() ? nullptr : it->second;
}

EnumInfo const* TypeRegistry::findEnum(std::type_index cppType) const
{
    auto it = m_enums.find(cppType);
    return it == m_enums.end() ? nullptr : it->second.get();
}

ValueTypeInfo const* TypeRegistry::findValueType(std::type_index cppType) const
{
    auto it = m_valueTypes.find(cppType);
    return it == m_valueTypes.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::typeNames() const
{
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted, not in registration order.
    for (auto const& [name, type] : m_types)
        out.push_back(name);
    return out;
}

}
