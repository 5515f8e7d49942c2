#pragma once

#include <pugixml.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Why a text is refused as an XML document, and where.
struct XmlFault {
    int line { 1 }; // from 1
    std::string message;
};

// The one way the trainer's readers turn a text into an XML tree: scenes and prefabs, scenarios and
// dialogs, lesson pages, simulation answers and the query catalogue. pugixml alone lets through much
// that XML forbids and that any other XML tool refuses; these refuse it first, so that a file loads
// here only if it is well-formed XML 1.0:
// - a second byte-order mark after the first (one at the start is taken);
// - bytes that are not UTF-8, and code points XML does not allow (control characters, encoded
//   surrogates, U+FFFE, U+FFFF), written out or as character references (&#0; would cut a value short);
// - an XML declaration that is malformed, not at the very start, or names an encoding other than
//   UTF-8 (the only one read);
// - a DOCTYPE, and with it any entity declaration ("DOCTYPE declarations are not allowed");
// - two hyphens inside a comment, or a comment that ends in a hyphen;
// - a reference other than &amp; &lt; &gt; &quot; &apos; and character references, a bare '&',
//   '<' in an attribute value, "]]>" in text;
// - an attribute given twice on one element, attributes not parted by blanks;
// - names of elements, attributes and processing instructions holding a character XML does not
//   allow in names (U+00D7 or U+00F7, a combining mark at the start...);
// - text, a CDATA section or a second element outside the root element;
// - and everything pugixml refuses itself (tags that do not match, a missing root element...).
// Every message but the DOCTYPE one starts "not well-formed XML: ". On a fault the tree is empty.
//
// `buffer` is parsed in place: node names and values point into it, so it must outlive `xml`.
std::optional<XmlFault> loadStrictXml(pugi::xml_document& xml, std::span<char> buffer, unsigned flags = pugi::parse_default);
// The same on a copy of `text` that the document holds.
std::optional<XmlFault> loadStrictXml(pugi::xml_document& xml, std::string_view text, unsigned flags = pugi::parse_default);

}
