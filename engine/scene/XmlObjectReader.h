#pragma once

#include "engine/scene/TypeRegistry.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One finding of a document reader, with where it was found.
struct DocumentMessage {
    enum class Severity { Warning,
        Error };
    Severity severity { Severity::Error };
    std::string file;
    int line { 0 }; // 0 when the finding is about the whole file
    // The element it concerns, as a path from the document's root element:
    // "Scenarios/Scenario[@idScenario='3']/scenarioSteps/ScenarioStep[2]/_actions/Action[1]".
    std::string path;
    std::string message;

    bool isError() const { return severity == Severity::Error; }
    // "FILE:LINE: PATH: error: MESSAGE" (or "warning:"); parts that are empty are left out.
    std::string text() const;
};

// What one kind of XML object document may name and how it writes its members, on top of the
// type registry it is read with:
// - the class of the elements it is read for (the root class);
// - inclusion lists: classes that a class brings into the document besides its members' types;
// - members written as an attribute of their object's element instead of a child element;
// - checks on the values of single members (a file name that must not leave its folder).
//
// The classes a document may name (in xsi:type) are the root class, every class reachable from a
// known class through the types of its members, every class on the inclusion list of a known
// class, and the bases of every known class. Abstract classes among them can never be made.
class XmlObjectSchema {
public:
    // Why a value is refused, or an empty text when it is accepted.
    using Check = std::function<std::string(Value const& value)>;

    // `documentName` names the document kind in messages ("Scenarios"). The registry must outlive
    // the schema; `rootClass` must be registered.
    XmlObjectSchema(TypeRegistry const& types, std::string documentName, std::string rootClass);

    // Adds classes (all registered) to the inclusion list of `owner`.
    XmlObjectSchema& include(std::string_view owner, std::vector<std::string> const& classes);
    // Member `member` of `owner` (or of a class derived from it) is an attribute.
    XmlObjectSchema& attribute(std::string_view owner, std::string_view member);
    // Every value read for this member is checked first; a refused value is a read error.
    XmlObjectSchema& check(std::string_view owner, std::string_view member, Check check);
    // `member` of `owner` exists but is never read from a document (it is filled from elsewhere):
    // an element of that name is skipped with a warning that says so.
    XmlObjectSchema& notRead(std::string_view owner, std::string member);

    TypeRegistry const& types() const { return *m_types; }
    std::string const& documentName() const { return m_documentName; }
    TypeInfo const& rootClass() const { return *m_root; }

    // Whether the document may name this class (abstract or not).
    bool knows(TypeInfo const& type) const { return m_known.count(&type) > 0; }
    // The names of every class the document may name, sorted.
    std::vector<std::string> knownClassNames() const;

    bool isAttribute(FieldInfo const& field) const { return m_attributes.count(&field) > 0; }
    Check const* checkFor(FieldInfo const& field) const;
    // Whether `member` is one of the notRead members of `type` or of a base of it.
    bool isNotRead(TypeInfo const& type, std::string_view member) const;

private:
    TypeInfo const& type(std::string_view name) const;
    void computeKnown();

    TypeRegistry const* m_types;
    std::string m_documentName;
    TypeInfo const* m_root;
    std::map<TypeInfo const*, std::vector<TypeInfo const*>> m_inclusions;
    std::set<FieldInfo const*> m_attributes;
    std::map<FieldInfo const*, Check> m_checks;
    std::set<std::pair<TypeInfo const*, std::string>, std::less<>> m_notRead;
    std::set<TypeInfo const*> m_known;
};

// An object read from an element, or the errors that kept it from being made; warnings come either way.
struct ObjectReadResult {
    OwnedObject object; // empty whenever messages hold an error
    std::vector<DocumentMessage> messages;

    bool hasErrors() const;
    // The object as T (its class or a base of it), handed over; empty when nothing was read or
    // the object is not a T.
    template <class T>
    std::unique_ptr<T> take()
    {
        if (!object.get() || !object.type()->isA(typeid(T)))
            return nullptr;
        void* seen = object.type()->upcast(object.get(), typeid(T));
        object.release();
        return std::unique_ptr<T>(static_cast<T*>(seen));
    }
};

// An XML text parsed for reading objects out of it with the rules every object document of the
// trainer shares:
// - the text must be well-formed UTF-8 XML, as loadStrictXml judges it; a DOCTYPE (and with it
//   any entity declaration) is refused, and no external resource is ever fetched;
// - an element is read as an object of a class: each child element whose name is exactly that of
//   a member (of the class or its bases) sets it, in any order; a member without an element keeps
//   the value its object was made with; elements that name no member are skipped with a warning,
//   other attributes and text are skipped silently; a member given twice takes the later element,
//   with a warning;
// - simple values are the element's text: 32-bit integers, single and double numbers with a point
//   and optional exponent (finite, within range), exact decimals as their value type parses them,
//   booleans true/false/1/0, text as written, enumerations by value name;
// - a member of a class type is an element holding that class's members; the XML Schema instance
//   attribute xsi:type (its prefix bound to http://www.w3.org/2001/XMLSchema-instance) may name a
//   class derived from the declared one, which the schema must know; an abstract class is never made;
// - a list member is a wrapper element with one element per item, named after the item type (the
//   class's registered name, or string, int, boolean, float, double for simple items); other
//   elements inside the wrapper are skipped with a warning;
// - nesting deeper than kMaxDepth objects is refused.
// Errors do not stop the reading: every error of an element is reported, and then nothing is made.
class XmlObjectDocument {
public:
    static constexpr int kMaxDepth = 32;

    // Parses `text`; `fileName` names it in messages. Check ok() before selecting anything.
    XmlObjectDocument(std::string_view text, std::string fileName);
    XmlObjectDocument(XmlObjectDocument const&) = delete;
    XmlObjectDocument& operator=(XmlObjectDocument const&) = delete;

    bool ok() const { return m_parseError.message.empty(); }
    // Why the text is not a document that can be read (an error message), when !ok().
    DocumentMessage const& parseError() const { return m_parseError; }
    std::string const& fileName() const { return m_file; }
    pugi::xml_document const& xml() const { return m_xml; }

    // The first element in document order that `xpath` selects from the document node, or an
    // empty node. Values go in through `variables` ($id), never pasted into the expression.
    pugi::xml_node selectFirst(char const* xpath, pugi::xpath_variable_set* variables = nullptr) const;
    // Every element `xpath` selects, in document order.
    std::vector<pugi::xml_node> selectAll(char const* xpath, pugi::xpath_variable_set* variables = nullptr) const;

    // Reads `element` as an object of the schema's root class (or of the class its xsi:type names);
    // `path` names the element in messages.
    ObjectReadResult read(pugi::xml_node element, std::string const& path, XmlObjectSchema const& schema) const;

    // The text a simple value is read from: the element's text and CDATA sections, as written
    // (blanks included), or nothing when the element holds elements. Whoever looks at a value
    // beside the reader (a checker) reads it here, so both see the same text.
    static std::optional<std::string> valueText(pugi::xml_node element);

    // The line of a node, from 1.
    int lineOf(pugi::xml_node node) const;
    // The line of an attribute's value.
    int lineOf(pugi::xml_node owner, pugi::xml_attribute attribute) const;

private:
    int lineAt(std::ptrdiff_t offset) const;

    std::string m_file;
    std::vector<char> m_buffer; // parsed in place, so that attribute values point into it
    std::vector<std::size_t> m_lineStarts;
    pugi::xml_document m_xml;
    DocumentMessage m_parseError;
};

}
