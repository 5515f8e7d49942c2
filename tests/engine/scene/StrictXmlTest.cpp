// The one XML loader of every document reader: what it refuses that pugixml alone lets through,
// what it keeps, and every shipped XML file read with it.

#include "engine/scene/StrictXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// An element with `count` attributes a0, a1, ... and then `extra` ones.
std::string manyAttributes(int count, std::string const& extra = {})
{
    std::string text = "<a>\n<b";
    // The names run from a0 to a(count-1) without a repeat, so a duplicate can come only from
    // `extra`. With a count of 40 the last name is a39, the one repeated in the "far into many"
    // case.
    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    // `extra` goes in as it stands and must bring its own leading blank, or the text would be
    // refused for attributes run together instead.
    return text + extra + "/></a>";
}

// Loads the text through both overloads, read-only view and writable span, and expects them to
// agree. An empty result means the text was accepted; the callers decide which outcome they
// wanted.
std::optional<Engine::XmlFault> load(std::string const& text)
{
    pugi::xml_document xml;
    auto fault = Engine::loadStrictXml(xml, std::string_view(text));
    // In place, the same answer.
    std::string copy = text;
    // Parsing in place works in the caller's buffer, so it gets a copy and `text` stays intact for
    // the failure messages. The copy is declared before the document and so outlives it.
    pugi::xml_document inPlace;
    // The span covers size() characters, without the string's terminating NUL.
    auto again = Engine::loadStrictXml(inPlace, std::span<char>(copy.data(), copy.size()));
    EXPECT_EQ(fault.has_value(), again.has_value()) << text;
    if (fault) {
        // An empty pugixml document has a null first child, which converts to false.
        EXPECT_FALSE(xml.first_child()) << "a refused text leaves no tree";
        EXPECT_EQ(fault->line, again->line);
        EXPECT_EQ(fault->message, again->message);
    }
    return fault;
}

}

TEST(StrictXml, RefusesWhatXmlForbidsAtItsLine)
{
    // `line` counts from 1 and must match exactly, while `message` need only occur somewhere in
    // the fault's text.
    struct Case {
        char const* name;
        std::string text;
        int line;
        std::string message; // part of it
    };
    // Some literals are split in two because a hex escape takes in every hex digit after it:
    // "\x80a" would be read as one escape, so the "a" starts a new literal. The code points in the
    // messages are the decoded UTF-8: C3 97 gives U+00D7 and CC 80 gives U+0300.
    Case const cases[] = {
        // The declaration.
        { "version 2", "<?xml version=\"2.0\"?>\n<a/>", 1, "the XML declaration gives version '2.0'; the files are XML 1.0" },
        { "no version", "<?xml encoding=\"UTF-8\"?><a/>", 1, "needs version=\"1.0\" first" },
        { "unquoted version", "<?xml version=1.0?><a/>", 1, "gives version without quotes" },
        { "other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", 1, "names the encoding 'ISO-8859-1'; the files are read as UTF-8 only" },
        { "pseudo-attributes out of order", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>", 1, "needs version=\"1.0\" first" },
        { "unknown pseudo-attribute", "<?xml version=\"1.0\" lang=\"en\"?><a/>", 1, "may hold only version, encoding and standalone" },
        { "bad standalone", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", 1, "yes or no expected" },
        { "declaration not first", "\n<?xml version=\"1.0\"?><a/>", 2, "an XML declaration may stand only at the very start" },
        { "declaration after the root", "<a/>\n<?xml version=\"1.0\"?>", 2, "an XML declaration may stand only at the very start" },
        // Characters.
        { "invalid UTF-8", "<a>\n\xC3(</a>", 2, "not valid UTF-8" },
        { "Latin-1 byte", "<a>caf\xE9</a>", 1, "not valid UTF-8" },
        { "two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF<a/>", 1, "a second byte-order mark follows the first" },
        { "raw control character", "<a>\n\x01</a>", 2, "control character U+0001" },
        // Found as well inside a long run of plain text, which is scanned by the word.
        { "control character after plain text", "<a>0123456789abcdef0123456789\x1F</a>", 1, "control character U+001F" },
        { "bad byte after plain text", "<a>\n0123456789abcdef01234567\xFF</a>", 2, "not valid UTF-8" },
        { "NUL reference", "<a>\n&#0;</a>", 2, "character reference '&#0;' is U+0000, which XML does not allow" },
        { "NUL reference in an attribute", "<a\n b=\"&#x0;\"/>", 2, "'&#x0;'" },
        { "surrogate reference", "<a>&#xD800;</a>", 1, "a lone surrogate" },
        { "not a number", "<a>&#12a;</a>", 1, "is not a character reference" },
        // References.
        { "undeclared entity", "<a>\n&nbsp;</a>", 2, "'&nbsp;' is no entity XML knows" },
        { "bare ampersand", "<a>Q & A</a>", 1, "a bare '&' is not allowed; write &amp;" },
        { "bare ampersand in an attribute", "<a b=\"Q & A\"/>", 1, "a bare '&'" },
        { "'<' in an attribute", "<a b=\"1 < 2\"/>", 1, "'<' is not allowed in the value of attribute 'b'" },
        { "']]>' in text", "<a>]]></a>", 1, "']]>' is not allowed in text" },
        // Comments and markup.
        { "two hyphens in a comment", "<a>\n<!-- use --check -->\n</a>", 2, "two hyphens (--) inside a comment" },
        { "comment ending in a hyphen", "<!-- note ---><a/>", 1, "two hyphens (--) inside a comment" },
        { "comment not closed", "<a/><!-- note", 1, "a comment is not closed" },
        { "DOCTYPE", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", 2, "DOCTYPE declarations are not allowed" },
        { "attribute twice", "<a>\n<b c=\"1\" c=\"2\"/></a>", 2, "attribute 'c' is given twice on <b>" },
        { "attributes run together", "<a b=\"1\"c=\"2\"/>", 1, "needs a blank before it" },
        // Past the first few attributes of a tag the names are looked up in a set.
        { "attribute twice among many", manyAttributes(40, "\n a7=\"2\""), 3, "attribute 'a7' is given twice on <b>" },
        { "attribute twice far into many", manyAttributes(40, " a39=\"2\""), 2, "attribute 'a39' is given twice on <b>" },
        // Names: pugixml takes any byte beyond ASCII in one.
        { "multiplication sign in an element name", "<a>\n<x\xC3\x97y/></a>", 2, "the name 'x\xC3\x97y' holds U+00D7, which XML does not allow in a name" },
        { "division sign in an attribute name", "<a b\xC3\xB7=\"1\"/>", 1, "holds U+00F7" },
        { "combining mark at the start", "<\xCC\x80"
                                         "a/>",
            1, "holds U+0300, which XML does not allow to begin a name" },
        { "no-break space in a name", "<a\xC2\xA0"
                                      "b/>",
            1, "holds U+00A0" },
        { "processing instruction target", "<a><?p\xC3\x97 x?></a>", 1, "holds U+00D7" },
        // Outside the root element.
        { "element after the root", "<a/>\n<b/>", 2, "<b> follows the root element; a document has exactly one root element" },
        { "second root after a full one", "<a><x/></a>\n<a/>", 2, "follows the root element" },
        { "text after the root", "<a/>\ntail", 2, "text after the root element" },
        { "text before the root", "head<a/>", 1, "text before the root element" },
        { "reference after the root", "<a/>&amp;", 1, "text after the root element" },
        { "CDATA outside the root", "<![CDATA[x]]><a/>", 1, "a CDATA section outside the root element" },
        // What pugixml refuses by itself keeps its own words.
        { "tags that do not match", "<a>\n<b></a>", 2, "Start-end tags mismatch" },
        { "no root element", "<!-- only a comment -->", 1, "No document element found" },
    };
    for (Case const& c : cases) {
        // Names the case in every failure below, including those raised inside load().
        SCOPED_TRACE(c.name);
        auto fault = load(c.text);
        // Ends the whole test when a text is accepted, since the next lines read through `fault`;
        // the cases after it are then not run.
        ASSERT_TRUE(fault) << c.text;
        EXPECT_EQ(fault->line, c.line) << fault->message;
        EXPECT_NE(fault->message.find(c.message), std::string::npos) << fault->message;
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses. A DOCTYPE is legal XML that the loader turns down all the same, so its
        // message is not held to the "not well-formed" prefix.
        if (std::string_view(c.name) != "DOCTYPE") {
            // rfind with position 0 can match only at the start, so a result of 0 means the
            // message begins with the prefix.
            EXPECT_EQ(fault->message.rfind("not well-formed XML: ", 0), 0u) << fault->message;
        }
    }
}

TEST(StrictXml, KeepsEverythingWellFormedXmlAllows)
{
    // Several of these sit just beside a refused case. "]] ]>" has a blank inside, so it is not
    // the forbidden "]]>". "&#0;" is plain characters within a comment or CDATA. The two adjoining
    // CDATA sections together hold "]]>", the first ending in "]]" and the second starting with
    // ">". U+0300 is refused as the first character of a name but allowed later in one.
    std::string const texts[] = {
        "<a/>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a/>",
        "<?xml version='1.1' encoding='UTF-8' standalone='yes' ?><a/>",
        "<?xml version=\"1.0\"?><?xml-stylesheet href=\"s.css\"?><a/><?after it?>\n",
        "<!-- a - b -->\n<a><!----><!-- &#0; & <b> --></a>\n<!-- after -->\n",
        "<a b='say \"hi\"' c=\"it's\" d = \"1 &gt; 0 &amp;&lt;&quot;&apos;&#65;&#x42;\">&amp;&#x1F4FB;\xC3\xB1 > ]] ]></a>",
        "<a><![CDATA[ &#0; & < ]]]]><![CDATA[> ]]></a>",
        "<a:b xmlns:a=\"urn:x\"><c\n\tx=\"1\"\r\n/></a:b>",
        // Letters of any script in names, and the marks allowed after the first character.
        "<a\xC3\xB1o se\xC3\xB1"
        "al=\"1\" a\xC2\xB7"
        "b=\"2\" a\xCC\x80=\"3\"><\xE6\xB5\xB7/><\xF0\x90\x80\x80/></a\xC3\xB1o>",
        manyAttributes(200),
    };
    for (std::string const& text : texts) {
        SCOPED_TRACE(text);
        auto fault = load(text);
        // The streamed message is evaluated only when the expectation fails, so `fault` is read
        // only when it holds something.
        EXPECT_FALSE(fault) << fault->message;
    }
    // load() shows only that a text is accepted; this part checks that references are also
    // decoded, in attributes and in text.
    pugi::xml_document xml;
    ASSERT_FALSE(Engine::loadStrictXml(xml, std::string_view("<a b=\"&#65;&amp;\">x &lt; y</a>")));
    // Character 65 is "A" and &amp; gives "&", hence "A&".
    EXPECT_STREQ(xml.document_element().attribute("b").value(), "A&");
    EXPECT_STREQ(xml.document_element().text().get(), "x < y");
}

// Every XML file the trainer ships (scenes, prefabs, scenario and dialog documents, lessons, the
// answers and the queries) is well-formed, so any XML tool reads it as the trainer does.
TEST(StrictXml, EveryShippedXmlFileIsWellFormed)
{
    std::filesystem::path const root = VHF_SOURCE_RESOURCES;
    // Holds the first path component of each file found. A file directly under the root enters by
    // its own name, which is why Scenarios.xml and NPCDialogs.xml can be looked up like folders.
    std::set<std::string> folders;
    int files = 0;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string extension = entry.path().extension().string();
        // The extension includes its dot and is compared with case, so a file ending in ".XML"
        // would be passed over.
        if (!entry.is_regular_file() || (extension != ".xml" && extension != ".prefab"))
            continue;
        // Binary mode hands the loader the file's exact bytes, with no line-end translation on any
        // platform.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        pugi::xml_document xml;
        // The temporary string from str() lives until the end of this statement, long enough for
        // the call; the tree is not read afterwards.
        auto fault = Engine::loadStrictXml(xml, std::string_view(text.str()));
        EXPECT_FALSE(fault) << entry.path().string() << ":" << fault->line << ": " << fault->message;
        // Refused files are counted too, so the checks after the loop tell whether the walk found
        // the files, not whether they loaded.
        ++files;
        // For root/scenes/x.xml the relative path is scenes/x.xml and its first component is
        // "scenes".
        folders.insert(std::filesystem::relative(entry.path(), root).begin()->string());
    }
    // Without these checks a wrong or emptied root would pass, as the loop would have nothing to
    // refuse.
    for (char const* folder : { "scenes", "prefabs", "Lessons", "Common", "Scenarios.xml", "NPCDialogs.xml" })
        EXPECT_TRUE(folders.count(folder)) << "no XML file found under " << folder;
    // A lower bound rather than an exact count, so adding files does not break the test.
    EXPECT_GT(files, 100);
}
