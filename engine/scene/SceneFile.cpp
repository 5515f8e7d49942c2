/*
 * Turns scene and prefab XML into live game objects in two stages. Reader parses the text into a
 * tree of plain document structs, checks names, types, values and references against a
 * TypeRegistry, and throws a SceneFileError at the first problem, before the runtime is touched.
 * Builder then walks that tree twice, first creating objects and components, then setting their
 * fields. SceneDocument owns the checked tree and can be instantiated repeatedly; it points into
 * the registry, which must outlive it. The functions at the end combine loading, a check of the
 * document's kind and the build.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/StrictXml.h"
#include "engine/scene/ValueText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace Engine {

// The text reads "menu.xml:12: message", or "menu.xml: message" when the line is 0, as for a file
// that could not be loaded. The base class is initialised before the members, so `file` is still
// intact when the text is put together and is moved from only afterwards.
SceneFileError::SceneFileError(std::string file, int line, std::string const& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message)
    , m_file(std::move(file))
    , m_line(line)
    , m_message(message)
{
}

namespace {

    // Compared with the length of the loading list, which starts with the top file itself. The top
    // file plus 15 prefabs, each inside the one before, fill the list to 16, and a further level
    // is refused.
    constexpr int kMaxPrefabDepth = 16;
    // Objects nested deeper than this, prefab instances counted in, are refused: no panel or
    // scene comes near it, and every later walk over the tree stays shallow.
    constexpr int kMaxObjectDepth = 100;

    // DocValue and DocField contain each other through vectors. That works because std::vector
    // accepts, as a member, an element type that is completed later.
    struct DocObject;
    struct DocComponent;
    struct DocField;

    // A field's value as read: simple values are final, references hold a path until resolved.
    struct DocValue {
        Value value;
        // Used by the reference kinds only. After reading, an empty path means an explicit none.
        std::string path;
        int line { 0 };
        // Both are filled in by Reader::resolve and point into the document tree itself.
        // `component` is the address of a vector element, so no component may be added to or
        // removed from a DocObject once references are resolved.
        DocObject const* object { nullptr };
        DocComponent const* component { nullptr };
        std::vector<DocValue> items;
        // A nested object: its class and its fields.
        TypeInfo const* type { nullptr };
        std::vector<DocField> fields;
    };

    struct DocField {
        // Points into the registry's own field table and doubles as the field's identity in
        // comparisons. Types must therefore not gain fields while a document is alive. Null marks
        // the placeholder for a Transform element that set nothing.
        FieldInfo const* info { nullptr };
        DocValue value;
        int line { 0 };
    };

    struct DocComponent {
        TypeInfo const* type { nullptr };
        bool enabled { true };
        int line { 0 };
        std::vector<DocField> fields;
    };

    struct DocObject {
        std::string name;
        std::string tag { "Untagged" };
        bool active { true };
        int line { 0 };
        std::vector<DocField> transform;
        std::vector<DocComponent> components;
        // Held by pointer so that a DocObject keeps its address while its parent's list grows or a
        // prefab root is moved into another tree. Resolved references and the builder's maps
        // depend on these addresses.
        std::vector<std::unique_ptr<DocObject>> children;
        // Set on the root of a prefab instance: its references were resolved inside the prefab.
        bool fromPrefab { false };
    };

    // A copy of a simple value; references and lists are rebuilt from the document instead.
    Value copySimple(Value const& v)
    {
        // The two excluded alternatives still need a branch, since the visitor must compile for
        // whatever the variant holds. Builder::value makes lists and nested objects itself and
        // does not get here for them.
        return std::visit([](auto const& x) -> Value {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, OwnedObject> || std::is_same_v<X, Value::List>)
                return Value {};
            else
                return Value { x };
        },
            v.data);
    }

    bool isReference(FieldKind kind) { return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef; }

    // Reads one file into document objects. Each prefab instance gets a Reader of its own, with
    // its own buffer, line table and file name, so an error inside a prefab names the prefab's
    // file. The readers share just the registry and the list of files being loaded.
    class Reader {
    public:
        // `baseDepth`: how deep the objects of this file sit (a prefab instance's depth).
        Reader(TypeRegistry const& types, std::string fileName, std::vector<std::string>& loading, int baseDepth = 0)
            : m_types(types)
            , m_file(std::move(fileName))
            , m_loading(loading)
            , m_baseDepth(baseDepth)
        {
        }

        // References are resolved in a last pass, when the whole tree stands, so a path may name
        // an object further down in the file. The XML document lives only for this call; what is
        // kept from it has been copied into strings and values.
        void read(std::string_view text, SceneDocument::Kind& kind, std::vector<std::unique_ptr<DocObject>>& roots)
        {
            // Taken from the untouched text. The parser rewrites its own copy in place, but both
            // start out as the same bytes, so offsets into the buffer can be looked up in this
            // table.
            indexLines(text);
            // Parsed in place in a buffer of our own, so that attribute values point into it and
            // an error in one attribute of a long element names that attribute's line.
            m_buffer.assign(text.begin(), text.end());
            pugi::xml_document xml;
            if (auto fault = loadStrictXml(xml, std::span<char>(m_buffer)))
                fail(fault->line, fault->message);

            pugi::xml_node root = xml.document_element();
            if (std::strcmp(root.name(), "Scene") == 0)
                kind = SceneDocument::Kind::Scene;
            else if (std::strcmp(root.name(), "Prefab") == 0)
                kind = SceneDocument::Kind::Prefab;
            else
                fail(line(root), "the root element must be <Scene> or <Prefab>, not <" + std::string(root.name()) + ">");
            noAttributes(root);
            for (pugi::xml_node n : root.children()) {
                if (n.type() != pugi::node_element)
                    fail(line(n), "unexpected text in <" + std::string(root.name()) + ">");
                // The depth goes on from the including file. An instance at depth 5 starts its
                // reader with a base of 4, so the prefab's root is counted at 5 again and its
                // children at 6.
                roots.push_back(readObjectElement(n, m_baseDepth + 1));
            }
            // Both readPrefabInstance and instantiatePrefab take the first root without looking,
            // so this check is what lets them do so.
            if (kind == SceneDocument::Kind::Prefab && roots.size() != 1)
                fail(line(root), "a prefab holds exactly one <GameObject>, this one holds " + std::to_string(roots.size()));

            m_roots = &roots;
            for (auto& r : roots)
                resolveAll(*r);
        }

    private:
        // Since it is marked noreturn, functions such as parseBool and readObjectElement may end
        // in a call to it without a return statement.
        [[noreturn]] void fail(int lineNumber, std::string const& message) const { throw SceneFileError(m_file, lineNumber, message); }

        // Records where each line begins. For "ab\ncd" the table is 0, 3. It starts with 0, so it
        // is never empty, even for empty text.
        void indexLines(std::string_view text)
        {
            m_lineStarts.assign(1, 0);
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n')
                    m_lineStarts.push_back(i + 1);
        }
        int lineAt(std::ptrdiff_t offset) const
        {
            if (offset < 0)
                return 1;
            auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<std::size_t>(offset));
            return static_cast<int>(it - m_lineStarts.begin());
        }
        int line(pugi::xml_node n) const { return lineAt(n.offset_debug()); }

        int line(pugi::xml_node owner, pugi::xml_attribute a) const
        {
            char const* value = a.value();
            // A value parsed in place starts inside the buffer, so its distance from the beginning
            // is its offset in the file. A pointer from elsewhere, such as a constant empty
            // string, falls back to the line of the element.
            if (value >= m_buffer.data() && value < m_buffer.data() + m_buffer.size())
                return lineAt(value - m_buffer.data());
            return line(owner);
        }

        void noAttributes(pugi::xml_node n) const
        {
            if (pugi::xml_attribute a = n.first_attribute())
                fail(line(n), "<" + std::string(n.name()) + "> takes no attribute '" + a.name() + "'");
        }

        // Exact spellings only: "True" or " true" is an error, not false.
        bool parseBool(pugi::xml_node n, pugi::xml_attribute a) const
        {
            std::string_view v = a.value();
            if (v == "true" || v == "1")
                return true;
            if (v == "false" || v == "0")
                return false;
            fail(line(n, a), "bad value '" + std::string(v) + "' for '" + a.name() + "' (true or false expected)");
        }

        // `depth`: 1 for a root object of the scene, counted on through prefab instances.
        std::unique_ptr<DocObject> readObjectElement(pugi::xml_node n, int depth)
        {
            // Checked before descending, so the limit also bounds this reader's recursion and the
            // later walks in resolveAll and Builder. Depth 100 is accepted, 101 is not.
            if (depth > kMaxObjectDepth)
                fail(line(n), "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
            if (std::strcmp(n.name(), "GameObject") == 0)
                return readObject(n, depth);
            if (std::strcmp(n.name(), "PrefabInstance") == 0)
                return readPrefabInstance(n, depth);
            fail(line(n), "expected <GameObject> or <PrefabInstance>, found <" + std::string(n.name()) + ">");
        }

        // Overwrites only what the element states, so a prefab instance without a tag keeps the
        // prefab's. `extra` names one more attribute to let through, which the caller has already
        // read.
        void readObjectAttributes(pugi::xml_node n, DocObject& o, char const* extra)
        {
            for (pugi::xml_attribute a : n.attributes()) {
                std::string_view name = a.name();
                if (name == "name")
                    o.name = a.value();
                else if (name == "tag")
                    o.tag = a.value();
                else if (name == "active")
                    o.active = parseBool(n, a);
                else if (!extra || name != extra)
                    fail(line(n, a), "<" + std::string(n.name()) + "> has no attribute '" + std::string(name) + "' (name, tag, active" + (extra ? std::string(", ") + extra : std::string()) + ")");
            }
            // Asks whether the attribute was written, not just whether the name is empty. An
            // instance may leave it out and keep the prefab root's name, but may not blank it.
            if (n.attribute("name") && o.name.empty())
                fail(line(n, n.attribute("name")), "<" + std::string(n.name()) + "> needs a name, not an empty one");
            if (o.name.find('/') != std::string::npos)
                fail(line(n), "object name '" + o.name + "' contains '/', which separates names in reference paths");
        }

        void readTransform(pugi::xml_node n, DocObject& o)
        {
            if (!o.transform.empty())
                fail(line(n), "a second <Transform> on '" + o.name + "'");
            TypeInfo const* transform = m_types.find("Transform");
            if (!transform)
                fail(line(n), "this registry has no Transform type");
            readFields(n, *transform, o.transform);
            if (o.transform.empty())
                o.transform.push_back({}); // marks that the element was given, for the duplicate check
        }

        // Child elements are told apart by name: objects and prefab instances recurse, Transform
        // is handled apart, and whatever else appears is taken as a component type. Components and
        // children go into separate lists, each in file order, and that is the order in which they
        // are created.
        std::unique_ptr<DocObject> readObject(pugi::xml_node n, int depth)
        {
            auto o = std::make_unique<DocObject>();
            o->line = line(n);
            if (!n.attribute("name"))
                fail(line(n), "<GameObject> needs a name");
            readObjectAttributes(n, *o, nullptr);
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_element)
                    fail(line(c), "unexpected text in <GameObject name=\"" + o->name + "\">");
                std::string_view element = c.name();
                if (element == "GameObject" || element == "PrefabInstance")
                    o->children.push_back(readObjectElement(c, depth + 1));
                else if (element == "Transform")
                    readTransform(c, *o);
                else
                    o->components.push_back(readComponent(c));
            }
            return o;
        }

        // Reads the prefab afresh and puts its root in the instance's place, so the rest of the
        // code sees one ordinary tree. Two instances of one prefab get separate document objects,
        // and references inside each lead to its own copies.
        std::unique_ptr<DocObject> readPrefabInstance(pugi::xml_node n, int depth)
        {
            std::string path = n.attribute("prefab").value();
            if (path.empty())
                fail(line(n), "<PrefabInstance> needs a prefab path");
            // The list holds the chain of files now being read, not those read so far. A prefab
            // that includes itself through another is caught, while the same prefab used twice
            // side by side is fine, because its path is removed after each use.
            if (std::find(m_loading.begin(), m_loading.end(), path) != m_loading.end())
                fail(line(n), "prefab '" + path + "' includes itself");
            if (static_cast<int>(m_loading.size()) >= kMaxPrefabDepth)
                fail(line(n), "prefabs nested more than " + std::to_string(kMaxPrefabDepth) + " deep");

            std::string text;
            try {
                text = Resources::loadPrefab(path);
            } catch (std::exception const& ex) {
                fail(line(n), ex.what());
            }
            SceneDocument::Kind kind {};
            std::vector<std::unique_ptr<DocObject>> roots;
            // Must be on the list while the nested reader runs, or a cycle would go unnoticed. If
            // that reader throws, the entry stays behind, but the whole parse and its list are
            // given up as well.
            m_loading.push_back(path);
            Reader(m_types, path, m_loading, depth - 1).read(text, kind, roots);
            m_loading.pop_back();
            if (kind != SceneDocument::Kind::Prefab)
                fail(line(n), "'" + path + "' is a scene, not a prefab");

            // The instance element may rename, retag, (de)activate and move the prefab's root.
            std::unique_ptr<DocObject> o = std::move(roots.front());
            o->fromPrefab = true;
            o->line = line(n);
            readObjectAttributes(n, *o, "prefab");
            // Collected apart from the prefab's own transform fields. Read straight into
            // o->transform, a position given by both would be reported as given twice.
            std::vector<DocField> transform;
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_element || std::strcmp(c.name(), "Transform") != 0)
                    fail(line(c), "<PrefabInstance> may hold only a <Transform>");
                if (!transform.empty())
                    fail(line(c), "a second <Transform> on '" + o->name + "'");
                TypeInfo const* type = m_types.find("Transform");
                readFields(c, *type, transform);
                if (transform.empty())
                    transform.push_back({});
            }
            // Overridden transform fields replace the prefab's, the rest are kept.
            for (DocField& f : transform) {
                if (!f.info)
                    continue;
                auto same = std::find_if(o->transform.begin(), o->transform.end(), [&](DocField const& g) { return g.info == f.info; });
                if (same != o->transform.end())
                    *same = std::move(f);
                else
                    o->transform.push_back(std::move(f));
            }
            return o;
        }

        // Refuses unknown names, registered classes that are not components, and abstract ones, so
        // Builder can create the type without asking again. `enabled` is read here and skipped by
        // readFields, which would otherwise look for a field of that name.
        DocComponent readComponent(pugi::xml_node n)
        {
            DocComponent c;
            c.line = line(n);
            c.type = m_types.find(n.name());
            if (!c.type)
                fail(line(n), "unknown type '" + std::string(n.name()) + "'");
            if (!c.type->isComponent())
                fail(line(n), "type '" + c.type->name() + "' is not a component");
            if (!c.type->isCreatable())
                fail(line(n), "type '" + c.type->name() + "' is abstract; name one of its subclasses");
            if (pugi::xml_attribute enabled = n.attribute("enabled"))
                c.enabled = parseBool(n, enabled);
            readFields(n, *c.type, c.fields, "enabled");
            checkRequired(c);
            return c;
        }

        // A component that cannot work without an object of the file (a radio without its main
        // screen) names it in the file: missing or empty, it is an error here, not a crash later.
        void checkRequired(DocComponent const& c) const
        {
            // Climbs through the base classes, so a field that a base marks as required is
            // demanded of each subclass too.
            for (TypeInfo const* t = c.type; t; t = t->base())
                for (FieldInfo const& f : t->ownFields()) {
                    if (!f.required)
                        continue;
                    auto given = std::find_if(c.fields.begin(), c.fields.end(), [&](DocField const& d) { return d.info == &f; });
                    if (given == c.fields.end())
                        fail(c.line, c.type->name() + " needs its field '" + f.name + "': the path of the object it works with");
                    // A path made of blanks was trimmed to nothing by readValue and counts as
                    // empty. Only references fill `path`, so `required` suits reference fields
                    // alone.
                    if (given->value.path.empty())
                        fail(given->line, "field '" + f.name + "' of " + c.type->name() + " may not be empty: it needs the path of the object it works with");
                }
        }

        // Serves components, the transform and nested objects alike. Simple values may be
        // attributes or child elements, while lists and objects must be elements. `out` must hold
        // this element's fields and no others, since it is used to find repeats and is sorted as a
        // whole at the end.
        void readFields(pugi::xml_node n, TypeInfo const& type, std::vector<DocField>& out, char const* reserved = nullptr)
        {
            for (pugi::xml_attribute a : n.attributes()) {
                if (reserved && std::strcmp(a.name(), reserved) == 0)
                    continue;
                int at = line(n, a);
                FieldInfo const& f = field(at, type, a.name(), out);
                if (f.kind == FieldKind::List)
                    fail(at, "field '" + f.name + "' of " + type.name() + " is a list: write it as an element with <item> children");
                if (f.kind == FieldKind::Object)
                    fail(at, "field '" + f.name + "' of " + type.name() + " is an object: write it as an element with its fields");
                out.push_back({ &f, readValue(f, f.kind, a.value(), at), at });
            }
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_element)
                    fail(line(c), "unexpected text in <" + std::string(n.name()) + ">");
                // Attributes have been read already, so a field given once as an attribute and
                // again as an element is caught as a repeat.
                FieldInfo const& f = field(line(c), type, c.name(), out);
                DocField df { &f, {}, line(c) };
                if (f.kind == FieldKind::List) {
                    df.value.line = line(c);
                    // With no items the field is still recorded, and an empty list is passed to
                    // the setter; that is different from leaving the field out.
                    for (pugi::xml_node item : c.children()) {
                        if (item.type() != pugi::node_element || std::strcmp(item.name(), "item") != 0)
                            fail(line(item), "list field '" + f.name + "' holds only <item> elements");
                        df.value.items.push_back(f.itemKind == FieldKind::Object ? readObjectValue(f, item) : readValue(f, f.itemKind, textOf(item), line(item)));
                    }
                } else if (f.kind == FieldKind::Object) {
                    df.value = readObjectValue(f, c);
                } else {
                    df.value = readValue(f, f.kind, textOf(c), line(c));
                }
                out.push_back(std::move(df));
            }
            // Fields are set in the order the type registered them, bases first, whatever the
            // order in the file: a drop-down's options come before its value, which they bound.
            std::stable_sort(out.begin(), out.end(), [](DocField const& a, DocField const& b) { return registrationOrder(a) < registrationOrder(b); });
        }

        // Sorts by how many bases the owning class has, then by place in its table. An Image's
        // color belongs to Graphic, which has one base, so it comes before sprite, whose owner has
        // two. The subtraction is valid because `info` points into that same contiguous table.
        static std::pair<int, std::ptrdiff_t> registrationOrder(DocField const& f)
        {
            if (!f.info)
                return { 0, 0 };
            int depth = 0;
            for (TypeInfo const* t = f.info->owner->base(); t; t = t->base())
                ++depth;
            return { depth, f.info - f.info->owner->ownFields().data() };
        }

        FieldInfo const& field(int at, TypeInfo const& type, std::string_view name, std::vector<DocField> const& given) const
        {
            FieldInfo const* f = type.findField(name);
            if (!f)
                fail(at, "type '" + type.name() + "' has no field '" + std::string(name) + "'");
            for (DocField const& g : given)
                if (g.info == f)
                    fail(at, "field '" + f->name + "' is given twice");
            return *f;
        }

        // Joins text and CDATA pieces, so "a" followed by a CDATA section "b" gives "ab". An empty
        // element gives an empty string, which for a reference means none.
        std::string textOf(pugi::xml_node n) const
        {
            std::string text;
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata)
                    fail(line(c), "<" + std::string(n.name()) + "> holds a value, not elements");
                text += c.value();
            }
            return text;
        }

        // An element whose attributes and children are the fields of the member's declared class.
        DocValue readObjectValue(FieldInfo const& f, pugi::xml_node n)
        {
            DocValue v;
            v.line = line(n);
            v.type = m_types.find(f.target);
            if (!v.type || !v.type->isCreatable())
                fail(v.line, "field '" + f.name + "' holds " + (v.type ? "the abstract class " + v.type->name() : std::string("an unregistered class")) + ", which scene files cannot make");
            // Works recursively, so a nested object may hold lists and further objects. No
            // attribute is reserved here: `enabled` is accepted only if the class registers such a
            // field.
            readFields(n, *v.type, v.fields);
            return v;
        }

        DocValue readValue(FieldInfo const& f, FieldKind kind, std::string_view text, int lineNumber) const
        {
            DocValue v;
            v.line = lineNumber;
            // A reference is just trimmed and kept, as its target may not have been read yet. "
            // Panel/Title " has its first and last characters at 2 and 12, so 11 characters are
            // taken.
            if (isReference(kind)) {
                auto first = text.find_first_not_of(" \t\r\n");
                auto last = text.find_last_not_of(" \t\r\n");
                v.path = first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
                return v;
            }
            ParsedValue parsed;
            try {
                parsed = parseValueText(kind, text, f);
            } catch (std::exception const& ex) {
                // A value type that loads a resource (a clip, a sprite) fails here, not half-way
                // through building.
                fail(lineNumber, std::string(ex.what()) + " for field '" + f.name + "'");
            }
            if (!parsed.ok())
                fail(lineNumber, parsed.error + " for field '" + f.name + "'");
            v.value = std::move(parsed.value);
            return v;
        }

        void resolveAll(DocObject& o)
        {
            // Skips the whole subtree. Its paths start at the prefab's own root and would be
            // looked up from the wrong roots here. Nothing is missed, as an instance element can
            // add only transform fields.
            if (o.fromPrefab)
                return;
            for (DocComponent& c : o.components)
                for (DocField& f : c.fields)
                    resolveField(f);
            for (auto& child : o.children)
                resolveAll(*child);
        }

        // Reaches the references inside lists and nested objects too. valueKind() gives the kind
        // of the single values, so the same lambda serves a list's items and a lone value.
        void resolveField(DocField& f)
        {
            auto one = [&](DocValue& v) {
                if (f.info->valueKind() == FieldKind::Object)
                    for (DocField& inner : v.fields)
                        resolveField(inner);
                else if (isReference(f.info->valueKind()))
                    resolve(*f.info, v);
            };
            if (f.info->kind == FieldKind::List)
                for (DocValue& item : f.value.items)
                    one(item);
            else
                one(f.value);
        }

        // For a component reference the first match in file order wins, subclasses included. On an
        // object with an Image and then a Button, a field of type Graphic gets the Image, and so
        // does one of type Component.
        void resolve(FieldInfo const& f, DocValue& v) const
        {
            if (v.path.empty())
                return; // an explicit none
            v.object = find(v.path, v.line);
            if (f.valueKind() == FieldKind::ObjectRef)
                return;
            bool anyComponent = f.target == std::type_index(typeid(Component));
            for (DocComponent const& c : v.object->components)
                if (anyComponent || c.type->isA(f.target)) {
                    v.component = &c;
                    return;
                }
            TypeInfo const* wanted = m_types.find(f.target);
            fail(v.line, "'" + v.path + "' has no " + (wanted ? wanted->name() : std::string("component of the type")) + " for field '" + f.name + "'");
        }

        // "A/B/C": the object C under B under the root A of this file.
        DocObject const* find(std::string const& path, int lineNumber) const
        {
            std::vector<std::unique_ptr<DocObject>> const* level = m_roots;
            DocObject const* found = nullptr;
            std::size_t start = 0;
            // With <= a trailing slash is not overlooked: "A/" leads to a second, empty step at
            // position 2, which matches no object and is reported. For "A/B" the start goes 0, 2,
            // 4 and the loop ends.
            while (start <= path.size()) {
                std::size_t end = path.find('/', start);
                if (end == std::string::npos)
                    end = path.size();
                std::string_view step(path.data() + start, end - start);
                DocObject const* match = nullptr;
                // Looks through all siblings even after a match, to notice a second one. Equal
                // names are allowed in a file as long as no reference has to choose between them.
                // A path may also lead into a prefab instance, by the name the instance gave it.
                for (auto const& o : *level)
                    if (o->name == step) {
                        if (match)
                            fail(lineNumber, "reference '" + path + "' is ambiguous: more than one object named '" + std::string(step) + "'" + (found ? " under '" + found->name + "'" : std::string()));
                        match = o.get();
                    }
                if (!match)
                    fail(lineNumber, "reference '" + path + "' leads nowhere: no object '" + std::string(step) + "'" + (found ? " under '" + found->name + "'" : std::string(" at the top of the file")));
                found = match;
                level = &match->children;
                start = end + 1;
            }
            return found;
        }

        TypeRegistry const& m_types;
        std::string m_file;
        std::vector<std::string>& m_loading;
        int m_baseDepth { 0 };
        std::vector<std::size_t> m_lineStarts;
        std::vector<char> m_buffer;
        std::vector<std::unique_ptr<DocObject>> const* m_roots { nullptr };
    };

    // Makes the runtime objects of a checked document.
    class Builder {
    public:
        explicit Builder(Runtime& runtime)
            : m_runtime(runtime)
        {
        }

        // Passes no `made` list to the recursive calls, so the list holds the roots alone. Each
        // root is entered as soon as it exists, so that a failure later in the build can still
        // find and remove it.
        GameObject& create(DocObject const& o, GameObject* parent, std::vector<GameObject*>* made = nullptr)
        {
            GameObject& go = parent ? parent->createChild(o.name) : m_runtime.createObject(o.name);
            if (made)
                made->push_back(&go);
            m_objects[&o] = &go;
            go.setTag(o.tag);
            for (DocComponent const& c : o.components) {
                // Ownership passes from the registry's holder to the game object. The untyped
                // address is kept beside the Component pointer because setField works on the
                // object as its own class, and the two addresses can differ under multiple
                // inheritance.
                void* instance = c.type->create().release();
                Component* component = c.type->asComponent(instance);
                go.addComponent(std::unique_ptr<Component>(component));
                m_components[&c] = { instance, component };
            }
            for (auto const& child : o.children)
                create(*child, &go);
            return go;
        }

        // Fields are set once every object exists, so references may point forwards in the file.
        void setFields(DocObject const& o)
        {
            // create must have run for every root first; at() throws for an object that was never
            // made.
            GameObject& go = *m_objects.at(&o);
            for (DocField const& f : o.transform)
                if (f.info)
                    m_transformType->setField(&go.transform(), *f.info, value(*f.info, f.info->kind, f.value));
            for (DocComponent const& c : o.components) {
                auto [object, component] = m_components.at(&c);
                for (DocField const& f : c.fields)
                    c.type->setField(object, *f.info, value(*f.info, f.info->kind, f.value));
                // Comes after the component's fields, so a disabled component is still fully set
                // up and can be enabled later.
                if (!c.enabled)
                    component->setEnabled(false);
            }
            for (auto const& child : o.children)
                setFields(*child);
            // Switched off last, when its components and its whole subtree have their values.
            // Nothing is called for an active object, as that is how new objects start.
            if (!o.active)
                go.setActive(false);
        }

        // Must be set before setFields. It is null if the registry has no Transform, and then the
        // reader has refused any Transform element, so it is not used.
        TypeInfo const* m_transformType { nullptr };

    private:
        // `kind` is passed apart from `f` so that one FieldInfo serves both a list and its items:
        // the list case calls back with itemKind. Reference lookups cannot miss, because targets
        // lie in the same document and have all been created by now.
        Value value(FieldInfo const& f, FieldKind kind, DocValue const& v) const
        {
            switch (kind) {
            case FieldKind::List: {
                Value::List items;
                for (DocValue const& item : v.items)
                    items.push_back(value(f, f.itemKind, item));
                return Value { std::move(items) };
            }
            case FieldKind::ObjectRef:
                return Value { v.object ? m_objects.at(v.object) : static_cast<GameObject*>(nullptr) };
            case FieldKind::ComponentRef:
                return Value { v.component ? m_components.at(v.component).second : static_cast<Component*>(nullptr) };
            case FieldKind::Object: {
                OwnedObject made = v.type->create();
                for (DocField const& inner : v.fields)
                    v.type->setField(made.get(), *inner.info, value(*inner.info, inner.info->kind, inner.value));
                return Value { std::move(made) };
            }
            default:
                return copySimple(v.value);
            }
        }

        Runtime& m_runtime;
        // Both maps are keyed by addresses in the document and serve a single instantiate call. A
        // second build uses a new Builder and gets objects of its own.
        std::unordered_map<DocObject const*, GameObject*> m_objects;
        std::unordered_map<DocComponent const*, std::pair<void*, Component*>> m_components;
    };

}

// Keeps the document structs out of the header. `types` is not owned.
struct SceneDocument::Impl {
    std::string file;
    Kind kind { Kind::Scene };
    TypeRegistry const* types { nullptr };
    std::vector<std::unique_ptr<DocObject>> roots;
};

SceneDocument::SceneDocument(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}
// Defaulted here, where Impl is complete, since destroying a unique_ptr needs the full type. A
// document that has been moved from holds no Impl and may only be destroyed or assigned to.
SceneDocument::SceneDocument(SceneDocument&&) noexcept = default;
SceneDocument& SceneDocument::operator=(SceneDocument&&) noexcept = default;
SceneDocument::~SceneDocument() = default;

SceneDocument::Kind SceneDocument::kind() const { return m_impl->kind; }
std::string const& SceneDocument::fileName() const { return m_impl->file; }

SceneDocument SceneDocument::parse(std::string_view text, std::string fileName, TypeRegistry const& types)
{
    auto impl = std::make_unique<Impl>();
    impl->file = fileName;
    impl->types = &types;
    // Starts with the file's own name, so a prefab that includes itself by that path is caught at
    // the first level. The name is copied here and into impl->file before the next statement moves
    // it away.
    std::vector<std::string> loading { fileName };
    Reader(types, std::move(fileName), loading).read(text, impl->kind, impl->roots);
    return SceneDocument(std::move(impl));
}

SceneDocument SceneDocument::load(std::string_view resourcePath, TypeRegistry const& types)
{
    std::string text;
    try {
        text = Resources::loadText(resourcePath);
    } catch (std::exception const& ex) {
        throw SceneFileError(std::string(resourcePath), 0, ex.what());
    }
    return parse(text, std::string(resourcePath), types);
}

// Leaves the document unchanged, so it can be called again for more copies. Returns the roots in
// file order; without a parent they are created at the top level of the runtime.
std::vector<GameObject*> SceneDocument::instantiate(Runtime& runtime, GameObject* parent) const
{
    Builder builder(runtime);
    builder.m_transformType = m_impl->types->find("Transform");
    std::vector<GameObject*> made;
    // Hooks wait until the whole tree is wired; a nested build (a scene being loaded) leaves
    // them to the scene manager.
    runtime.beginBuild();
    try {
        // All roots are created before any field is set, because a reference in the first root may
        // lead into the last.
        for (auto const& root : m_impl->roots)
            builder.create(*root, parent, &made);
        for (auto const& root : m_impl->roots)
            builder.setFields(*root);
    } catch (...) {
        // Only a setter of the system's own code can throw here; what was made goes without
        // ever having been announced to its components.
        for (GameObject* o : made) {
            o->setActive(false);
            runtime.destroy(*o);
        }
        // beginBuild needs its endBuild on both ways out. On this one it follows the cleanup, so
        // the objects are already inactive and handed over for destruction when the hooks are let
        // go.
        runtime.endBuild();
        throw;
    }
    runtime.endBuild();
    return made;
}

// The file is read and checked in full before the runtime is touched, so a mistake in it leaves
// the running scene as it was.
void loadSceneFile(Runtime& runtime, std::string_view resourcePath, TypeRegistry const& types)
{
    SceneDocument document = SceneDocument::load(resourcePath, types);
    if (document.kind() != SceneDocument::Kind::Scene)
        throw SceneFileError(std::string(resourcePath), 1, "this is a prefab, not a scene");
    document.instantiate(runtime);
}

// The result belongs to the runtime, not to the document, which ends with this call. The file is
// loaded and parsed each time; for many copies, keep a SceneDocument and instantiate that.
GameObject& instantiatePrefab(Runtime& runtime, std::string_view resourcePath, GameObject* parent, TypeRegistry const& types)
{
    SceneDocument document = SceneDocument::load(resourcePath, types);
    if (document.kind() != SceneDocument::Kind::Prefab)
        throw SceneFileError(std::string(resourcePath), 1, "this is a scene, not a prefab");
    return *document.instantiate(runtime, parent).front();
}

void registerSceneFile(SceneManager& scenes, std::string name, std::string resourcePath, TypeRegistry const& types)
{
    // Nothing is read here: the file is loaded when the scene manager runs this function, so its
    // errors appear then. The path is moved into the lambda, but the registry is captured by
    // reference and must live as long as the registration.
    scenes.registerScene(std::move(name), [path = std::move(resourcePath), &types](Runtime& runtime) {
        loadSceneFile(runtime, path, types);
    });
}

}
