/*
 * Puts a strict check in front of pugixml, which accepts some text that is not well-formed XML.
 * loadStrictXml empties the caller's document, runs a Scanner over the text and hands the text to
 * pugixml only if the scan found no fault. The scanner goes through the text twice: first for
 * valid UTF-8 and permitted characters, then for markup, where the handlers share one read offset,
 * the element depth and whether a root was seen. The order matters, because the second pass
 * decodes names without testing their bytes again. A fault travels as a thrown XmlFault inside the
 * scanner and leaves it as a return value.
 */
#include "engine/scene/StrictXml.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace Engine {

namespace {

    // Shared by the scanner's faults and pugixml's own, so that both read alike to the user.
    constexpr std::string_view kNotWellFormed = "not well-formed XML: ";

    // A Unicode scalar value that XML allows in a document (tab, line breaks, no other control
    // character, no surrogate, no non-character U+FFFE or U+FFFF).
    bool isXmlChar(std::uint32_t c)
    {
        // DEL (U+007F) and U+0080 to U+009F pass, since XML 1.0 permits them although they are
        // control characters too.
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
            || (c >= 0x10000 && c <= 0x10FFFF);
    }

    // Whether a character outside ASCII may begin a name, or stand further in one. ASCII is left
    // to pugixml, which judges it as XML does; beyond it pugixml takes any byte.
    bool isNameStart(std::uint32_t c)
    {
        // The gaps are deliberate parts of the rule: é (U+00E9) may begin a name, while × (U+00D7)
        // and ÷ (U+00F7), which sit among the accented letters, may not.
        return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
            || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF)
            || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
    }
    // Adds what may follow but not begin a name, such as the combining acute accent U+0301.
    bool isNameChar(std::uint32_t c) { return isNameStart(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040); }

    std::string codePointName(std::uint32_t c)
    {
        char buffer[16];
        // Pads to four digits and grows beyond that: 0xB gives U+000B, 0x1F600 gives U+1F600. Even
        // eight hex digits take 11 bytes with the terminator, so the buffer suffices.
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
        return buffer;
    }

    // Character classes looked up by byte: the loops over every character of a document stay
    // quick even in a build without optimisation.
    struct CharacterClass {
        bool of[256] {};
    };
    // Runs at compile time for the tables below. The cast to unsigned char matters here and at
    // each lookup: where char is signed, a byte from 0x80 up would otherwise be a negative index.
    constexpr CharacterClass characters(std::string_view members)
    {
        CharacterClass c;
        for (char m : members)
            c.of[static_cast<unsigned char>(m)] = true;
        return c;
    }
    constexpr CharacterClass kBlank = characters(" \t\n\r");
    // The characters that end a name in a tag; what lies between is left for pugixml to judge.
    constexpr CharacterClass kEndsName = characters(" \t\n\r/>=<\"'");

    bool isBlank(char c) { return kBlank.of[static_cast<unsigned char>(c)]; }

    // Changes ASCII letters only and ignores the locale, so "UTF-8" and "Utf-8" both compare equal
    // to "utf-8" and bytes beyond ASCII stay as they are.
    std::string lower(std::string_view s)
    {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }

    // Shown in messages: at most a few characters of what the file holds.
    std::string excerpt(std::string_view s) { return std::string(s.substr(0, 24)); }

    // One pass over the whole text for what pugixml accepts and XML does not. It stops at the
    // first fault; anything it cannot make sense of is left for pugixml, which refuses it.
    class Scanner {
    public:
        explicit Scanner(std::string_view text)
            : m_text(text)
            , m_p(text.data())
            , m_n(text.size())
        {
        }

        // Counted only when a fault is told.
        int lineAt(std::size_t offset) const
        {
            char const* const end = m_p + std::min(offset, m_n);
            int line = 1;
            for (char const* at = m_p; at != end && (at = static_cast<char const*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))); ++at)
                ++line;
            return line;
        }

        std::optional<XmlFault> run()
        {
            try {
                checkEncoding();
                scan();
            } catch (XmlFault& fault) {
                return std::move(fault);
            }
            return std::nullopt;
        }

    private:
        // Leaves the scan by throwing, so callers need no return path after it. Pass false for
        // `wellFormedness` when the text is legal XML that is refused by choice, as with DOCTYPE;
        // the message then lacks the "not well-formed" prefix.
        [[noreturn]] void fail(std::size_t at, std::string const& message, bool wellFormedness = true) const
        {
            throw XmlFault { lineAt(at), wellFormedness ? std::string(kNotWellFormed) + message : message };
        }

        // The length is tested before the bytes, so a match that would run past the end is simply
        // false and callers may ask near the end of the text.
        bool startsAt(std::size_t at, std::string_view s) const { return at + s.size() <= m_n && std::memcmp(m_p + at, s.data(), s.size()) == 0; }

        void checkEncoding() const
        {
            auto const* bytes = reinterpret_cast<unsigned char const*>(m_p);
            std::size_t const size = m_n;
            for (std::size_t k = 0; k < size;) {
                // Eight bytes at a time while all are printable ASCII (0x20 to 0x7F).
                for (std::uint64_t w; k + 8 <= size; k += 8) {
                    std::memcpy(&w, bytes + k, 8);
                    // The first test finds a byte with its top bit set, the second a byte below
                    // 0x20: subtracting 0x20 from a tab (0x09) wraps round and sets the top bit.
                    // Either way the block is left to the byte-wise code below, which accepts tabs
                    // and line breaks and moves on one character before blocks are tried again.
                    if ((w & 0x8080808080808080u) != 0 || ((w - 0x2020202020202020u) & ~w & 0x8080808080808080u) != 0)
                        break;
                }
                if (k == size)
                    break;
                unsigned char b = bytes[k];
                if (b >= 0x20 && b < 0x80) {
                    ++k;
                    continue;
                }
                if (b < 0x80) {
                    if (!isXmlChar(b))
                        fail(k, "control character " + codePointName(b) + " is not allowed in XML");
                    ++k;
                    continue;
                }
                // The lead byte tells the length of the sequence. 0x80 to 0xBF can only continue a
                // sequence, so one found here gets length 0 and is refused.
                std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3
                    : b >= 0xC0                                ? 2
                                                               : 0;
                // Keeps the payload bits of the lead byte; each following byte adds six. For é,
                // written C3 A9: 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 is 0xE9.
                std::uint32_t c = b & (length == 4 ? 0x07u : length == 3 ? 0x0Fu
                                                                         : 0x1Fu);
                // The size test comes before any following byte is read, so a sequence cut off by
                // the end of the text is refused without reading past it.
                bool ok = length > 0 && b <= 0xF4 && k + length <= size;
                for (std::size_t m = 1; ok && m < length; ++m) {
                    unsigned char next = bytes[k + m];
                    ok = (next & 0xC0) == 0x80;
                    c = (c << 6) | (next & 0x3Fu);
                }
                // The smallest value that needs each length, indexed by length. It refuses
                // overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and belongs in one
                // byte. Length 0 does not reach the lookup, because `ok` is already false.
                std::uint32_t const shortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
                if (!ok || c < shortest[length])
                    fail(k, "the file is not valid UTF-8 here");
                // Tested apart from isXmlChar, which would refuse these as well, to give a clearer
                // message. ED A0 80, for instance, decodes to U+D800.
                if (c >= 0xD800 && c <= 0xDFFF)
                    fail(k, "an encoded surrogate (" + codePointName(c) + ") is not a character");
                if (!isXmlChar(c))
                    fail(k, "character " + codePointName(c) + " is not allowed in XML");
                k += length;
            }
        }

        // Dispatches on the character at m_at. Each handler either moves m_at past the construct
        // it read or throws, which is what makes the loop end. Elements still open at the end, or
        // a text with no root at all, are not faults here; pugixml judges them.
        void scan()
        {
            std::size_t const n = m_n;
            m_at = startsAt(0, "\xEF\xBB\xBF") ? 3 : 0;
            // An editor that added its mark to a file that had one already.
            if (m_at == 3 && startsAt(m_at, "\xEF\xBB\xBF"))
                fail(m_at, "a second byte-order mark follows the first; a file may begin with one only");
            // The character after "<?xml" decides: "<?xml-stylesheet" has a hyphen there and is an
            // ordinary processing instruction.
            if (startsAt(m_at, "<?xml") && m_at + 5 < n && (isBlank(m_p[m_at + 5]) || m_p[m_at + 5] == '?'))
                declaration();
            while (m_at < n) {
                // The plain text between markup, the bulk of a document, in one quick loop.
                if (m_depth > 0) {
                    // Skips to the next character that can matter inside an element. Outside the
                    // root this shortcut must not run, because there each non-blank character is a
                    // fault.
                    std::size_t k = m_at;
                    while (k < n && m_p[k] != '<' && m_p[k] != '&' && m_p[k] != ']')
                        ++k;
                    m_at = k;
                    if (m_at == n)
                        break;
                }
                char c = m_p[m_at];
                if (c == '<') {
                    // A '<' as the last character gets '\0' here and so goes to startTag, which
                    // reports that it starts no element.
                    char next = m_at + 1 < n ? m_p[m_at + 1] : '\0';
                    if (next == '!') {
                        if (startsAt(m_at, "<!--"))
                            comment();
                        else if (startsAt(m_at, "<![CDATA["))
                            cdata();
                        else if (startsAt(m_at, "<!DOCTYPE"))
                            fail(m_at, "DOCTYPE declarations are not allowed", false);
                        else
                            fail(m_at, "'" + excerpt(m_text.substr(m_at, 9)) + "' is neither a comment nor a CDATA section");
                    } else if (next == '?') {
                        processingInstruction();
                    } else if (next == '/') {
                        endTag();
                    } else {
                        startTag();
                    }
                } else if (c == '&') {
                    // Even a valid reference counts as text, so outside the root it is refused
                    // before its form is looked at.
                    outsideRootIsText(m_at);
                    m_at = reference(m_at);
                } else if (c == ']' && startsAt(m_at, "]]>")) {
                    fail(m_at, "']]>' is not allowed in text; write ]]&gt;");
                } else {
                    // Inside an element only a lone ']' gets this far; outside the root, blanks
                    // pass and any other character is a fault.
                    if (!isBlank(c))
                        outsideRootIsText(m_at);
                    ++m_at;
                }
            }
        }

        void outsideRootIsText(std::size_t at) const
        {
            if (m_depth == 0)
                fail(at, m_rootSeen ? "text after the root element" : "text before the root element");
        }

        // Finds `end` at or after `from` and returns its offset, not the offset behind it; callers
        // add its length. If it is missing, the fault is placed at `start`, where the construct
        // opens, since the end of the file would tell the reader little.
        std::size_t closing(std::size_t from, std::string_view end, std::size_t start, char const* what) const
        {
            std::size_t at = m_text.find(end, from);
            if (at == std::string_view::npos)
                fail(start, std::string(what) + " is not closed");
            return at;
        }

        void comment()
        {
            std::size_t start = m_at;
            // The first "--" after the opening must be the one that closes the comment. Searching
            // from start + 4 keeps the opening's own hyphens out, so "<!-->" is not a complete
            // comment. In "<!-- a --->" the first pair is followed by '-' rather than '>' and is
            // refused.
            std::size_t hyphens = closing(start + 4, "--", start, "a comment");
            if (hyphens + 2 >= m_n || m_p[hyphens + 2] != '>')
                fail(hyphens, "two hyphens (--) inside a comment, which XML forbids; write them apart or reword");
            m_at = hyphens + 3;
        }

        void cdata()
        {
            if (m_depth == 0)
                fail(m_at, "a CDATA section outside the root element");
            // Jumps over the content unread, as '<' and '&' are plain characters in a CDATA
            // section.
            m_at = closing(m_at + 9, "]]>", m_at, "a CDATA section") + 3;
        }

        void processingInstruction()
        {
            std::size_t start = m_at;
            std::size_t k = start + 2;
            while (k < m_n && !isBlank(m_p[k]) && m_p[k] != '?')
                ++k;
            std::string_view target = m_text.substr(start + 2, k - start - 2);
            // The name is reserved in any letter case, so "<?XML ...?>" is refused as well. A
            // proper declaration at the start of the file has been consumed before this handler
            // can see it.
            if (lower(target) == "xml")
                fail(start, "an XML declaration may stand only at the very start of the file");
            checkName(start, target);
            // Searches from the end of the target, so that "<?go?>", with nothing after the
            // target, still closes.
            m_at = closing(k, "?>", start, "a processing instruction") + 2;
        }

        // <?xml version="1.x" encoding="UTF-8" standalone="yes"?>, encoding and standalone optional.
        void declaration()
        {
            std::size_t const start = m_at;
            std::size_t const end = closing(start + 5, "?>", start, "the XML declaration");
            std::string_view body = m_text.substr(start + 5, end - start - 5);
            // Throws through fail, so the code after a call to it may rely on the condition just
            // tested.
            auto bad = [&](std::string const& why) { fail(start, "the XML declaration " + why); };
            struct Pseudo {
                std::string_view name;
                std::string_view value;
            };
            // The pairs are collected first and judged afterwards, so syntax faults are reported
            // before faults of order or value. The views point into the scanned text.
            std::vector<Pseudo> given;
            std::size_t k = 0;
            while (true) {
                // Remembers where the blanks began; if none were skipped, two pairs touch, as in
                // version="1.0"encoding="UTF-8".
                std::size_t blanks = k;
                while (k < body.size() && isBlank(body[k]))
                    ++k;
                if (k == body.size())
                    break;
                if (k == blanks)
                    bad("needs a blank before '" + excerpt(body.substr(k)) + "'");
                std::size_t nameStart = k;
                while (k < body.size() && !isBlank(body[k]) && body[k] != '=')
                    ++k;
                std::string_view name = body.substr(nameStart, k - nameStart);
                while (k < body.size() && isBlank(body[k]))
                    ++k;
                if (k == body.size() || body[k] != '=')
                    bad("gives '" + excerpt(name) + "' without a value");
                ++k;
                while (k < body.size() && isBlank(body[k]))
                    ++k;
                if (k == body.size() || (body[k] != '"' && body[k] != '\''))
                    bad("gives " + std::string(name) + " without quotes");
                char quote = body[k];
                std::size_t valueEnd = body.find(quote, k + 1);
                if (valueEnd == std::string_view::npos)
                    bad("leaves the value of " + std::string(name) + " unclosed");
                given.push_back({ name, body.substr(k + 1, valueEnd - k - 1) });
                k = valueEnd + 1;
            }
            // In this order, version required, the others optional.
            if (given.empty() || given[0].name != "version")
                bad("needs version=\"1.0\" first");
            char const* order[] = { "version", "encoding", "standalone" };
            // `next` moves forward only, which enforces order and uniqueness together. With
            // version then standalone it goes 0, 1, skips to 2 and ends at 3. An encoding after
            // that, or a second version, finds no match, reaches 3 and is refused.
            std::size_t next = 0;
            for (Pseudo const& p : given) {
                while (next < 3 && p.name != order[next])
                    ++next;
                if (next == 3)
                    bad("may hold only version, encoding and standalone, in that order, not '" + excerpt(p.name) + "'");
                if (next == 0) {
                    std::string_view v = p.value;
                    // Takes "1." followed by one or more digits: "1.0" and "1.1" pass, "1." and
                    // "2.0" do not.
                    bool ok = v.size() > 2 && v.substr(0, 2) == "1." && std::all_of(v.begin() + 2, v.end(), [](char c) { return c >= '0' && c <= '9'; });
                    if (!ok)
                        bad("gives version '" + excerpt(v) + "'; the files are XML 1.0");
                } else if (next == 1) {
                    if (lower(p.value) != "utf-8")
                        bad("names the encoding '" + excerpt(p.value) + "'; the files are read as UTF-8 only");
                } else if (p.value != "yes" && p.value != "no") {
                    bad("gives standalone '" + excerpt(p.value) + "'; yes or no expected");
                }
                ++next;
            }
            m_at = end + 2;
        }

        // A name of an element, attribute or processing instruction at `at`, whose characters
        // beyond ASCII must be ones XML allows in names (the text is known to be valid UTF-8).
        void checkName(std::size_t at, std::string_view name) const
        {
            // Steps by whole characters: ASCII bytes are passed over, longer sequences decoded. It
            // relies on checkEncoding having run, and on names being cut at ASCII characters, so
            // that no sequence is split.
            for (std::size_t k = 0; k < name.size();) {
                auto const b = static_cast<unsigned char>(name[k]);
                if (b < 0x80) {
                    ++k;
                    continue;
                }
                std::size_t const length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3
                                                                     : 2;
                std::uint32_t c = b & (length == 4 ? 0x07u : length == 3 ? 0x0Fu
                                                                         : 0x1Fu);
                for (std::size_t m = 1; m < length && k + m < name.size(); ++m)
                    c = (c << 6) | (static_cast<unsigned char>(name[k + m]) & 0x3Fu);
                // Offset 0 applies the stricter rule for a first character, later offsets the
                // wider one.
                if (!(k == 0 ? isNameStart(c) : isNameChar(c)))
                    fail(at, "the name '" + excerpt(name) + "' holds " + codePointName(c) + ", which XML does not allow " + (k == 0 ? "to begin a name" : "in a name"));
                k += length;
            }
        }

        // Reads a whole tag, from '<' to '>' or '/>', checking names, blanks, quotes, duplicates
        // and references on the way. Depth grows for '>' only, since an element closed by '/>' has
        // no content and no end tag.
        void startTag()
        {
            std::size_t const start = m_at;
            std::size_t k = start + 1;
            while (k < m_n && !kEndsName.of[static_cast<unsigned char>(m_p[k])])
                ++k;
            std::string_view element(m_p + start + 1, k - start - 1);
            if (element.empty())
                fail(start, "'<' starts no element; write &lt; in text");
            if (m_depth == 0 && m_rootSeen)
                fail(start, "<" + excerpt(element) + "> follows the root element; a document has exactly one root element");
            checkName(start + 1, element);
            // The attribute names of this tag: a few in a list kept from tag to tag, looked through
            // one by one; past that, all of them in a set of this tag's own, so that a tag of
            // thousands of attributes is checked in time proportional to their number.
            std::vector<std::string_view>& names = m_attributeNames;
            names.clear();
            std::unordered_set<std::string_view> many;
            while (true) {
                // Noted before the blanks are skipped, because the need for one depends on what
                // follows: an attribute requires it, while '>' and '/>' do not.
                bool blank = k < m_n && isBlank(m_p[k]);
                while (k < m_n && isBlank(m_p[k]))
                    ++k;
                if (k >= m_n)
                    fail(start, "the tag <" + excerpt(element) + "> is not closed");
                if (m_p[k] == '>') {
                    m_rootSeen = true;
                    ++m_depth;
                    m_at = k + 1;
                    return;
                }
                if (startsAt(k, "/>")) {
                    m_rootSeen = true;
                    m_at = k + 2;
                    return;
                }
                std::size_t nameStart = k;
                while (k < m_n && !kEndsName.of[static_cast<unsigned char>(m_p[k])])
                    ++k;
                std::string_view name(m_p + nameStart, k - nameStart);
                // Reached by a stray character that ends names, such as a '/' without '>' or a
                // quote; without this test the loop would stand still on it.
                if (name.empty())
                    fail(k, "unexpected '" + excerpt(m_text.substr(k, 1)) + "' in the tag <" + excerpt(element) + ">");
                if (!blank)
                    fail(nameStart, "attribute '" + excerpt(name) + "' of <" + excerpt(element) + "> needs a blank before it");
                checkName(nameStart, name);
                bool twice = false;
                if (names.size() < kAttributesLookedThrough) {
                    twice = std::find(names.begin(), names.end(), name) != names.end();
                    names.push_back(name);
                } else {
                    // Entered from the 17th attribute on. The first such attribute copies the
                    // sixteen listed names into the set; after that the list stays as it is and
                    // the set alone is asked, with insert reporting a name it already holds.
                    if (many.empty())
                        many.insert(names.begin(), names.end());
                    twice = !many.insert(name).second;
                }
                if (twice)
                    fail(nameStart, "attribute '" + excerpt(name) + "' is given twice on <" + excerpt(element) + ">");
                while (k < m_n && isBlank(m_p[k]))
                    ++k;
                if (k >= m_n || m_p[k] != '=')
                    fail(nameStart, "attribute '" + excerpt(name) + "' of <" + excerpt(element) + "> has no value");
                ++k;
                while (k < m_n && isBlank(m_p[k]))
                    ++k;
                if (k >= m_n || (m_p[k] != '"' && m_p[k] != '\''))
                    fail(nameStart, "the value of attribute '" + excerpt(name) + "' is not in quotes");
                char const quote = m_p[k++];
                while (k < m_n && m_p[k] != quote) {
                    if (m_p[k] == '<')
                        fail(k, "'<' is not allowed in the value of attribute '" + excerpt(name) + "'; write &lt;");
                    // A reference is checked and stepped over whole. A '>' or the other kind of
                    // quote is ordinary inside a value.
                    k = m_p[k] == '&' ? reference(k) : k + 1;
                }
                if (k >= m_n)
                    fail(nameStart, "the value of attribute '" + excerpt(name) + "' is not closed");
                ++k;
            }
        }

        void endTag()
        {
            std::size_t end = closing(m_at + 2, ">", m_at, "an end tag");
            // Whether the name matches its start tag is pugixml's to judge.
            if (m_depth > 0)
                --m_depth;
            m_at = end + 1;
        }

        // Checks the reference at `at` ('&'); returns the offset after it.
        std::size_t reference(std::size_t at) const
        {
            if (at + 1 < m_n && m_p[at + 1] == '#')
                return characterReference(at);
            std::size_t k = at + 1;
            auto isNameChar = [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
            };
            while (k < m_n && isNameChar(m_p[k]))
                ++k;
            if (k == at + 1 || k >= m_n || m_p[k] != ';')
                fail(at, "a bare '&' is not allowed; write &amp;");
            std::string_view name = m_text.substr(at + 1, k - at - 1);
            // With DOCTYPE refused, a document cannot declare entities of its own, so the five
            // built into XML are all there can be.
            if (name != "amp" && name != "lt" && name != "gt" && name != "quot" && name != "apos")
                fail(at, "'&" + excerpt(name) + ";' is no entity XML knows; use &amp; &lt; &gt; &quot; &apos; or a character reference");
            return k + 1;
        }

        // &#DIGITS; or &#xHEX; naming a character XML allows.
        std::size_t characterReference(std::size_t at) const
        {
            std::size_t k = at + 2;
            // Only a lower-case x marks hex. "&#X41;" stops at the X with no digits read and is
            // refused.
            bool const hex = k < m_n && m_p[k] == 'x';
            if (hex)
                ++k;
            std::size_t const first = k;
            std::uint64_t value = 0;
            for (; k < m_n; ++k) {
                char ch = m_p[k];
                int d = ch >= '0' && ch <= '9' ? ch - '0' : hex && ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : hex && ch >= 'A' && ch <= 'F'                                       ? ch - 'A' + 10
                                                                                          : -1;
                if (d < 0)
                    break;
                // Capped just above the last Unicode value, so a reference of any length cannot
                // overflow and stays out of range once it is. For &#x41; the steps are 4, then 4 *
                // 16 + 1 = 65.
                value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d), 0x110000);
            }
            // The reference as written, with the character that ended it, cut at 16 characters so
            // that endless digits do not fill the message.
            std::string written(m_text.substr(at, std::min<std::size_t>(k - at + 1, 16)));
            if (k == first || k >= m_n || m_p[k] != ';')
                fail(at, "'" + written + "' is not a character reference (&#65; or &#x41;)");
            auto c = static_cast<std::uint32_t>(value);
            if (!isXmlChar(c)) {
                std::string what = c >= 0xD800 && c <= 0xDFFF ? "a lone surrogate" : c > 0x10FFFF ? "beyond Unicode"
                                                                                                  : codePointName(c) + ", which XML does not allow";
                fail(at, "character reference '" + written + "' is " + what);
            }
            return k + 1;
        }

        static constexpr std::size_t kAttributesLookedThrough = 16;

        // Not owned: the text must outlive the scanner and stay unchanged while it runs.
        std::string_view m_text;
        char const* m_p; // the text's characters and their count, for the loops over every one
        std::size_t m_n;
        // A member so that its storage is reused from tag to tag; startTag clears it, and the
        // names point into the text.
        std::vector<std::string_view> m_attributeNames;
        // Offset of the next unread character.
        std::size_t m_at { 0 };
        // Elements open at m_at; 0 means outside the root, before or after it.
        int m_depth { 0 };
        // Set at the end of the first start tag. It tells text before the root from text after it
        // and exposes a second root.
        bool m_rootSeen { false };
    };

    // Turns pugixml's result into this file's kind of fault. On failure the document is emptied,
    // because pugixml can leave the part it had read in the tree.
    std::optional<XmlFault> afterScan(pugi::xml_document& xml, Scanner const& scanner, pugi::xml_parse_result const& result)
    {
        if (!result) {
            xml.reset();
            return XmlFault { scanner.lineAt(result.offset < 0 ? 0 : static_cast<std::size_t>(result.offset)), std::string(kNotWellFormed) + result.description() };
        }
        return std::nullopt;
    }

}

// Parses in the caller's buffer: pugixml rewrites it and the document points into it, so the
// buffer must outlive the document. The scan has to come first, while the text is still as
// written.
std::optional<XmlFault> loadStrictXml(pugi::xml_document& xml, std::span<char> buffer, unsigned flags)
{
    xml.reset();
    Scanner scanner(std::string_view(buffer.data(), buffer.size()));
    if (auto fault = scanner.run())
        return fault;
    return afterScan(xml, scanner, xml.load_buffer_inplace(buffer.data(), buffer.size(), flags, pugi::encoding_utf8));
}

std::optional<XmlFault> loadStrictXml(pugi::xml_document& xml, std::string_view text, unsigned flags)
{
    // Emptied before the scan, so that a fault found there does not leave the caller with an
    // earlier document's content.
    xml.reset();
    Scanner scanner(text);
    if (auto fault = scanner.run())
        return fault;
    // load_buffer works on a copy of its own, so `text` is left unchanged and need not outlive
    // this call.
    return afterScan(xml, scanner, xml.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8));
}

}
