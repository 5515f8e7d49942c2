/*
 * Builds objects of registered classes from elements of an XML document. A schema is set up first
 * and says which classes a document may name, which members are attributes and which values get an
 * extra check. XmlObjectDocument parses its text once, in the constructor; read() then runs an
 * ObjectReader that descends through objects, members and list items and sets each field through
 * the type registry. Findings go into one shared message list and reading carries on where it can,
 * so one pass reports many faults. Any error makes read() drop the object, while warnings leave it
 * usable.
 */
#include "engine/scene/XmlObjectReader.h"

#include "engine/scene/StrictXml.h"
#include "engine/scene/ValueText.h"

#include "engine/core/TextParsing.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <unordered_map>

namespace Engine {

namespace {

    // Compared as an exact string with the URI bound to a prefix; the prefix itself may be any
    // name.
    constexpr char const* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

    // Message text from pieces; GCC 12 warns, wrongly, of an overlapping copy in long chains of
    // operator+ that start with a literal.
    std::string cat(std::initializer_list<std::string_view> pieces)
    {
        std::string out;
        for (std::string_view piece : pieces)
            out += piece;
        return out;
    }

    // The namespace a prefix stands for at `n`, or null when no element up to the root binds it.
    char const* namespaceOf(pugi::xml_node n, std::string_view prefix)
    {
        // The search goes from the element outwards, so the nearest declaration wins, as XML
        // scoping requires. It ends at the document node, which is not an element.
        std::string declaration = "xmlns:" + std::string(prefix);
        for (; n && n.type() == pugi::node_element; n = n.parent())
            if (pugi::xml_attribute a = n.attribute(declaration.c_str()))
                return a.value();
        return nullptr;
    }

}

std::string DocumentMessage::text() const
{
    std::string out;
    if (!file.empty()) {
        out += file;
        if (line > 0) {
            out += ':';
            out += std::to_string(line);
        }
        out += ": ";
    }
    if (!path.empty())
        out += path + ": ";
    out += severity == Severity::Error ? "error: " : "warning: ";
    out += message;
    return out;
}

// type() looks names up through m_types, so that member must be initialised before m_root. The
// registry is held by pointer and has to outlive the schema.
XmlObjectSchema::XmlObjectSchema(TypeRegistry const& types, std::string documentName, std::string rootClass)
    : m_types(&types)
    , m_documentName(std::move(documentName))
    , m_root(&type(rootClass))
{
    computeKnown();
}

// For names written in the program, which must be registered; the assert guards that. Names taken
// from a document go through find() on the registry instead, where null is an expected answer.
TypeInfo const& XmlObjectSchema::type(std::string_view name) const
{
    TypeInfo const* t = m_types->find(name);
    assert(t && "the schema names a class that is not registered");
    return *t;
}

// Lets documents name further classes once the owner is known, typically derived classes, which
// computeKnown() does not discover by itself. Repeated calls for one owner add to its list. While
// the owner cannot be reached from the root, its inclusions have no effect.
XmlObjectSchema& XmlObjectSchema::include(std::string_view owner, std::vector<std::string> const& classes)
{
    auto& list = m_inclusions[&type(owner)];
    for (auto const& c : classes)
        list.push_back(&type(c));
    computeKnown();
    return *this;
}

XmlObjectSchema& XmlObjectSchema::attribute(std::string_view owner, std::string_view member)
{
    FieldInfo const* f = type(owner).findField(member);
    assert(f && "the schema names a member that is not registered");
    // Marks are kept by the address of the FieldInfo, here and in m_checks, so the registry must
    // not move its fields while a schema uses them.
    m_attributes.insert(f);
    return *this;
}

XmlObjectSchema& XmlObjectSchema::check(std::string_view owner, std::string_view member, Check check)
{
    FieldInfo const* f = type(owner).findField(member);
    assert(f && "the schema names a member that is not registered");
    // A second check for the same member replaces the first.
    m_checks[f] = std::move(check);
    return *this;
}

// The member is kept by name and not looked up, because it need not be a registered field.
// readObject() asks about it only when the class has no field of that name, to give a more precise
// warning.
XmlObjectSchema& XmlObjectSchema::notRead(std::string_view owner, std::string member)
{
    m_notRead.emplace(&type(owner), std::move(member));
    return *this;
}

bool XmlObjectSchema::isNotRead(TypeInfo const& type, std::string_view member) const
{
    // Walks up the base classes, so a mark on a base also holds for the classes derived from it.
    for (TypeInfo const* t = &type; t; t = t->base())
        for (auto const& [owner, name] : m_notRead)
            if (owner == t && name == member)
                return true;
    return false;
}

// Null when the field has no check. The pointer refers into m_checks, so it is meant for immediate
// use.
XmlObjectSchema::Check const* XmlObjectSchema::checkFor(FieldInfo const& field) const
{
    auto it = m_checks.find(&field);
    return it == m_checks.end() ? nullptr : &it->second;
}

std::vector<std::string> XmlObjectSchema::knownClassNames() const
{
    std::vector<std::string> out;
    for (TypeInfo const* t : m_known)
        out.push_back(t->name());
    // Sorted by name because m_known holds pointers, whose order says nothing useful to a reader.
    std::sort(out.begin(), out.end());
    return out;
}

// Recomputes from scratch the set of classes a document may name. Starting at the root, it follows
// base classes, the target classes of object fields and the inclusions, until nothing new turns
// up.
void XmlObjectSchema::computeKnown()
{
    m_known.clear();
    std::vector<TypeInfo const*> pending { m_root };
    auto add = [&](TypeInfo const* t) {
        // A class is queued only when it was newly inserted, so classes that refer to each other
        // do not loop for ever. Null covers a class without a base and a target that is not
        // registered.
        if (t && m_known.insert(t).second)
            pending.push_back(t);
    };
    // The root is already in the pending list, so it goes into the set directly; add() would queue
    // it twice.
    m_known.insert(m_root);
    while (!pending.empty()) {
        TypeInfo const* t = pending.back();
        pending.pop_back();
        add(t->base());
        for (FieldInfo const& f : t->ownFields())
            if (f.valueKind() == FieldKind::Object)
                add(m_types->find(f.target));
        if (auto it = m_inclusions.find(t); it != m_inclusions.end())
            for (TypeInfo const* included : it->second)
                add(included);
    }
}

bool ObjectReadResult::hasErrors() const
{
    return std::any_of(messages.begin(), messages.end(), [](DocumentMessage const& m) { return m.isError(); });
}

namespace {

    // One pass over one selected element; collects every finding.
    class ObjectReader {
    public:
        ObjectReader(XmlObjectDocument const& document, XmlObjectSchema const& schema, std::vector<DocumentMessage>& messages)
            : m_document(document)
            , m_schema(schema)
            , m_messages(messages)
        {
        }

        // Makes one object and fills it from the element's attributes and then its child elements.
        // It returns an empty object when no class can be settled on. A faulty member, by
        // contrast, only adds messages: the partly filled object is still returned, and read()
        // discards it because of the error.
        OwnedObject readObject(pugi::xml_node n, TypeInfo const& declared, std::string const& path, int depth)
        {
            // Bounds the recursion through readNested() and readList(), so a deeply nested
            // document ends in a message instead of exhausting the stack. The root is at depth 1,
            // so depth kMaxDepth itself is still allowed.
            if (depth > XmlObjectDocument::kMaxDepth) {
                error(n, path, "objects are nested more than " + std::to_string(XmlObjectDocument::kMaxDepth) + " deep");
                return {};
            }
            // Without an xsi:type the declared class is made. `named` records whether the document
            // chose the class, which decides the wording of the message for an abstract one.
            TypeInfo const* type = &declared;
            bool named = false;
            if (!schemaInstanceType(n, path, declared, type, named))
                return {};
            if (!type->isCreatable()) {
                if (named)
                    error(n, path, cat({ "'", type->name(), "' is abstract; name one of its concrete classes in xsi:type" }));
                else
                    error(n, path, cat({ "<", n.name(), "> needs xsi:type naming a class derived from '", declared.name(), "', which is abstract" }));
                return {};
            }
            OwnedObject object = type->create();
            readAttributes(n, *type, object, path);

            std::unordered_map<FieldInfo const*, int> given;
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_element)
                    continue;
                std::string childPath = path + "/" + c.name();
                FieldInfo const* f = type->findField(c.name());
                // The tests run from the most to the least specific: a member that belongs in an
                // attribute, one that is deliberately not read, then an unknown name. Each only
                // warns and skips the element, so the object can still be read.
                if (f && m_schema.isAttribute(*f)) {
                    warning(c, childPath, cat({ "'", f->name, "' is written as an attribute of <", n.name(), ">; element skipped" }));
                    continue;
                }
                if (!f && m_schema.isNotRead(*type, c.name())) {
                    warning(c, childPath, cat({ "'", c.name(), "' of ", type->name(), " is never read from a document; element skipped" }));
                    continue;
                }
                if (!f) {
                    warning(c, childPath, cat({ "'", type->name(), "' has no member '", c.name(), "'; element skipped" }));
                    continue;
                }
                if (auto it = given.find(f); it != given.end())
                    warning(c, childPath, cat({ "'", f->name, "' is given again (first at line ", std::to_string(it->second), "); the later element is used" }));
                given[f] = m_document.lineOf(c);
                // An empty result means that this member is not set; the loop goes on so that
                // faults in the following members are found too.
                std::optional<Value> value = readMember(c, *f, childPath, depth);
                if (value && object.get())
                    type->setField(object.get(), *f, std::move(*value));
            }
            return object;
        }

    private:
        void error(pugi::xml_node n, std::string const& path, std::string message)
        {
            m_messages.push_back({ DocumentMessage::Severity::Error, m_document.fileName(), m_document.lineOf(n), path, std::move(message) });
        }
        void warning(pugi::xml_node n, std::string const& path, std::string message)
        {
            m_messages.push_back({ DocumentMessage::Severity::Warning, m_document.fileName(), m_document.lineOf(n), path, std::move(message) });
        }

        // Finds xsi:type on `n` and turns it into the class to make. False after an error.
        bool schemaInstanceType(pugi::xml_node n, std::string const& path, TypeInfo const& declared, TypeInfo const*& type, bool& named)
        {
            // The attribute is recognised by its namespace, not by the letters "xsi": with xmlns:i
            // bound to the schema instance URI, i:type counts as well.
            pugi::xml_attribute found;
            for (pugi::xml_attribute a : n.attributes()) {
                std::string_view name = a.name();
                auto colon = name.find(':');
                // A plain "type" without a prefix is not looked at here; it may be an ordinary
                // member written as an attribute.
                if (colon == std::string_view::npos || name.substr(colon + 1) != "type")
                    continue;
                std::string_view prefix = name.substr(0, colon);
                // xmlns:type="..." has the right local name but declares a prefix called "type".
                if (prefix == "xmlns")
                    continue;
                char const* uri = namespaceOf(n, prefix);
                if (!uri) {
                    error(n, path, "the namespace prefix '" + std::string(prefix) + "' of '" + std::string(name) + "' is not declared (xmlns:" + std::string(prefix) + "=\"" + kSchemaInstanceNamespace + "\")");
                    return false;
                }
                // A "type" attribute from some other namespace is not ours and is passed over.
                if (std::strcmp(uri, kSchemaInstanceNamespace) != 0)
                    continue;
                // Two prefixes may be bound to the same namespace, so a:type and b:type can both
                // match under different names.
                if (found) {
                    error(n, path, "xsi:type is given twice");
                    return false;
                }
                found = a;
            }
            if (!found)
                return true;
            named = true;
            std::string_view className = trimSpaces(found.value());
            // Three tests follow: the class is registered, the schema lets documents name it, and
            // it derives from the declared class. `type` is changed only after all of them pass,
            // so a failed call leaves the caller's value alone.
            TypeInfo const* t = m_schema.types().find(className);
            if (!t) {
                error(n, path, "xsi:type names '" + std::string(className) + "', which is not a class of " + m_schema.documentName());
                return false;
            }
            if (!m_schema.knows(*t)) {
                error(n, path, "xsi:type names '" + t->name() + "', which " + m_schema.documentName() + " may not name");
                return false;
            }
            // The field's setter expects the declared class or one derived from it, so an
            // unrelated class must not get through.
            if (!t->isA(declared)) {
                error(n, path, "xsi:type names '" + t->name() + "', which is not a kind of '" + declared.name() + "'");
                return false;
            }
            type = t;
            return true;
        }

        // Goes by the fields rather than by the attributes: for the class and each of its bases,
        // it looks up those fields that the schema marks as attributes.
        void readAttributes(pugi::xml_node n, TypeInfo const& type, OwnedObject& object, std::string const& path)
        {
            for (TypeInfo const* t = &type; t; t = t->base())
                for (FieldInfo const& f : t->ownFields()) {
                    if (!m_schema.isAttribute(f))
                        continue;
                    pugi::xml_attribute a = n.attribute(f.name.c_str());
                    if (!a)
                        continue;
                    // attribute() returns just the first match, so repeats are found by counting.
                    // A repeated attribute is an error and sets nothing, unlike a repeated
                    // element, which only warns.
                    int count = 0;
                    for (pugi::xml_attribute other : n.attributes())
                        count += f.name == other.name();
                    if (count > 1) {
                        error(n, path, "the attribute '" + f.name + "' is given " + std::to_string(count) + " times");
                        continue;
                    }
                    std::string where = path + "/@" + f.name;
                    // Passes the attribute's own line, which can lie below the line of the start
                    // tag's name when the tag is spread over several lines.
                    std::optional<Value> value = simpleValue(f, f.kind, a.value(), m_document.lineOf(n, a), where);
                    if (value)
                        type.setField(object.get(), f, std::move(*value));
                }
        }

        // Chooses the way to read a member by its kind; the kinds not listed are plain text
        // values. An empty result tells readObject() to leave the field unset.
        std::optional<Value> readMember(pugi::xml_node c, FieldInfo const& f, std::string const& path, int depth)
        {
            switch (f.kind) {
            case FieldKind::List:
                return readList(c, f, path, depth);
            case FieldKind::Object:
                return readNested(c, f, path, depth);
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                error(c, path, cat({ "'", f.name, "' refers to a scene object, which this document cannot write" }));
                return std::nullopt;
            default: {
                std::optional<std::string> text = textOf(c, path);
                if (!text)
                    return std::nullopt;
                return simpleValue(f, f.kind, *text, m_document.lineOf(c), path);
            }
            }
        }

        std::optional<Value> readNested(pugi::xml_node c, FieldInfo const& f, std::string const& path, int depth)
        {
            TypeInfo const* declared = m_schema.types().find(f.target);
            if (!declared) {
                error(c, path, cat({ "'", f.name, "' holds a class the reader does not know" }));
                return std::nullopt;
            }
            // The field's target is only the declared class; xsi:type on the element may pick a
            // derived one. The depth grows by one here and for list items, which keeps the limit
            // in readObject() effective.
            OwnedObject made = readObject(c, *declared, path, depth + 1);
            if (!made.get())
                return std::nullopt;
            return Value { std::move(made) };
        }

        // The element name that each item of the list must carry. For objects it is the declared
        // class's name, even when an item is of a derived class: the item keeps that element name
        // and gives its real class in xsi:type.
        std::string itemElementName(FieldInfo const& f) const
        {
            switch (f.itemKind) {
            case FieldKind::Object:
                if (TypeInfo const* t = m_schema.types().find(f.target))
                    return t->name();
                return "?";
            case FieldKind::String:
                return "string";
            case FieldKind::Int:
                return "int";
            case FieldKind::Bool:
                return "boolean";
            case FieldKind::Float:
                return "float";
            case FieldKind::Double:
                return "double";
            case FieldKind::Enum:
                return f.enumeration ? f.enumeration->name : "?";
            case FieldKind::Custom:
                return f.valueType ? f.valueType->name : "?";
            default:
                return fieldKindName(f.itemKind);
            }
        }

        // Reads all items before deciding: one bad item withholds the whole list, yet the items
        // after it are still examined for their own faults. A wrapper without items gives an empty
        // list, not an empty result, so the field is still set.
        std::optional<Value> readList(pugi::xml_node wrapper, FieldInfo const& f, std::string const& path, int depth)
        {
            std::string itemName = itemElementName(f);
            Value::List items;
            bool failed = false;
            int index = 0;
            for (pugi::xml_node item : wrapper.children()) {
                if (item.type() != pugi::node_element)
                    continue;
                if (itemName != item.name()) {
                    warning(item, path + "/" + item.name(), "the items of '" + f.name + "' are <" + itemName + "> elements; element skipped");
                    continue;
                }
                // Counts from 1, as XPath does, and counts only elements with the right name: a
                // skipped element between two items leaves them as [1] and [2].
                std::string itemPath = path + "/" + itemName + "[" + std::to_string(++index) + "]";
                if (f.itemKind == FieldKind::Object) {
                    TypeInfo const* declared = m_schema.types().find(f.target);
                    OwnedObject made = declared ? readObject(item, *declared, itemPath, depth + 1) : OwnedObject();
                    if (!made.get()) {
                        failed = true;
                        continue;
                    }
                    items.push_back(Value { std::move(made) });
                } else if (f.itemKind == FieldKind::List || f.itemKind == FieldKind::ObjectRef || f.itemKind == FieldKind::ComponentRef) {
                    error(item, itemPath, cat({ "'", f.name, "' holds items this document cannot write" }));
                    failed = true;
                } else {
                    std::optional<std::string> text = textOf(item, itemPath);
                    // Uses itemKind, since f.kind is List here and parseValueText() refuses that.
                    std::optional<Value> v = text ? simpleValue(f, f.itemKind, *text, m_document.lineOf(item), itemPath) : std::nullopt;
                    if (!v) {
                        failed = true;
                        continue;
                    }
                    items.push_back(std::move(*v));
                }
            }
            if (failed)
                return std::nullopt;
            return Value { std::move(items) };
        }

        // Adds the error when the element has child elements, and places it at the first of them,
        // where the unexpected content begins.
        std::optional<std::string> textOf(pugi::xml_node n, std::string const& path)
        {
            std::optional<std::string> text = XmlObjectDocument::valueText(n);
            if (!text) {
                std::string message = "<";
                message += n.name();
                message += "> holds a value, not elements";
                error(n.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; }), path, std::move(message));
            }
            return text;
        }

        // The common end of the road for attributes, text members and simple list items: parse the
        // text, then run the schema's check. It takes a line number instead of a node because an
        // attribute has a line of its own.
        std::optional<Value> simpleValue(FieldInfo const& f, FieldKind kind, std::string_view text, int line, std::string const& path)
        {
            auto fail = [&](std::string message) {
                m_messages.push_back({ DocumentMessage::Severity::Error, m_document.fileName(), line, path, std::move(message) });
                return std::nullopt;
            };
            ParsedValue parsed;
            // A value type's own parser may throw; caught here, the exception becomes a message
            // with line and path instead of ending the whole read.
            try {
                parsed = parseValueText(kind, text, f);
            } catch (std::exception const& ex) {
                return fail(std::string(ex.what()) + " for '" + f.name + "'");
            }
            if (!parsed.ok())
                return fail(parsed.error + " for '" + f.name + "'");
            // The check returns the reason for refusing, or an empty string to accept. For a list
            // it runs once per simple item, not on the list as a whole; nested objects do not pass
            // through here.
            if (XmlObjectSchema::Check const* check = m_schema.checkFor(f)) {
                std::string why = (*check)(parsed.value);
                if (!why.empty())
                    return fail(why);
            }
            // The move is needed: a Value can hold an OwnedObject and so cannot be copied, and
            // returning a member of a local does not move by itself.
            return std::move(parsed.value);
        }

        XmlObjectDocument const& m_document;
        XmlObjectSchema const& m_schema;
        std::vector<DocumentMessage>& m_messages;
    };

}

// Records where each line starts, then parses a private copy of the text. A failed parse does not
// throw from here; it is stored, and read() reports it.
XmlObjectDocument::XmlObjectDocument(std::string_view text, std::string fileName)
    : m_file(std::move(fileName))
{
    m_lineStarts.assign(1, 0);
    char const* const begin = text.data();
    char const* const end = begin + text.size();
    for (char const* at = begin; at != end && (at = static_cast<char const*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))); ++at)
        m_lineStarts.push_back(static_cast<std::size_t>(at - begin) + 1);
    // The parser gets this writable copy, not the caller's text. The buffer has to stay in place
    // as long as the tree, because lineOf() compares attribute value pointers with it.
    m_buffer.assign(text.begin(), text.end());
    // A text element holding only blanks keeps them (a name may be a space), while the blanks
    // between elements are dropped.
    unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata_single;
    auto refuse = [&](int line, std::string message) {
        m_parseError = { DocumentMessage::Severity::Error, m_file, line, {}, std::move(message) };
        // Clears whatever was parsed before the fault, so no partial tree remains.
        m_xml.reset();
    };
    if (auto fault = loadStrictXml(m_xml, std::span<char>(m_buffer), flags)) {
        refuse(fault->line, std::move(fault->message));
        return;
    }
    if (!m_xml.document_element())
        refuse(1, "the document has no root element");
}

// Gives the first match in document order, or a null node when nothing matches or the match is an
// attribute. pugixml reports a malformed expression by throwing, unless it is built without
// exceptions.
pugi::xml_node XmlObjectDocument::selectFirst(char const* xpath, pugi::xpath_variable_set* variables) const
{
    if (!ok())
        return {};
    pugi::xpath_query query(xpath, variables);
    return query.evaluate_node(m_xml).node();
}

std::vector<pugi::xml_node> XmlObjectDocument::selectAll(char const* xpath, pugi::xpath_variable_set* variables) const
{
    std::vector<pugi::xml_node> out;
    if (!ok())
        return out;
    pugi::xpath_query query(xpath, variables);
    pugi::xpath_node_set nodes = query.evaluate_node_set(m_xml);
    // A node set need not come in document order, so it is sorted; callers get the elements as
    // they stand in the file.
    nodes.sort();
    for (pugi::xpath_node const& n : nodes)
        if (n.node())
            out.push_back(n.node());
    return out;
}

// Expects an element of this same document, since line numbers are worked out from its own text.
// Check hasErrors() on the result: the object is empty after any error, wherever in the tree it
// arose.
ObjectReadResult XmlObjectDocument::read(pugi::xml_node element, std::string const& path, XmlObjectSchema const& schema) const
{
    ObjectReadResult result;
    if (!ok()) {
        result.messages.push_back(m_parseError);
        return result;
    }
    if (!element || element.type() != pugi::node_element) {
        result.messages.push_back({ DocumentMessage::Severity::Error, m_file, 0, path, "no such element" });
        return result;
    }
    ObjectReader reader(*this, schema, result.messages);
    result.object = reader.readObject(element, schema.rootClass(), path, 1);
    if (result.hasErrors())
        result.object.reset();
    return result;
}

// Joins text and CDATA pieces and passes over comments, so "a", a comment and "b" give "ab". An
// empty element gives an empty string; nullopt is kept for an element with child elements.
std::optional<std::string> XmlObjectDocument::valueText(pugi::xml_node element)
{
    std::string text;
    for (pugi::xml_node c : element.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            text += c.value();
        else if (c.type() == pugi::node_element)
            return std::nullopt;
    }
    return text;
}

int XmlObjectDocument::lineAt(std::ptrdiff_t offset) const
{
    if (offset < 0)
        return 1;
    auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - m_lineStarts.begin());
}

int XmlObjectDocument::lineOf(pugi::xml_node node) const
{
    return lineAt(node.offset_debug());
}

int XmlObjectDocument::lineOf(pugi::xml_node owner, pugi::xml_attribute attribute) const
{
    char const* value = attribute.value();
    // A value inside the buffer gives its own position. One stored elsewhere, such as pugixml's
    // shared empty string for a missing attribute, has none, and the owner's line is used.
    if (value >= m_buffer.data() && value < m_buffer.data() + m_buffer.size())
        return lineAt(value - m_buffer.data());
    return lineOf(owner);
}

}
