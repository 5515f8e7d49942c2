// The object reader's rules on a small document kind of its own: stored answers with lists of
// choices, each a list of conditions picked by xsi:type, an id attribute on a base class, and
// simple lists.

#include "engine/scene/XmlObjectReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ReaderTest {

// The constructor is protected, so a Condition exists only as part of a subclass. A document
// therefore has to name the subclass with xsi:type. The virtual destructor lets the owning lists
// delete through this base and makes dynamic_cast possible.
struct Condition {
    virtual ~Condition() = default;

protected:
    Condition() = default;
};
struct LevelCondition final : Condition {
    double minLevel { 0 };
    double maxLevel { 1 };
};
struct TableCondition final : Condition {
    std::string tableType;
};
// Registered, but no class of the answers document brings it in.
struct RadioCondition final : Condition {
    int level { 0 };
};
struct Choice {
    std::vector<std::unique_ptr<Condition>> conditions;
};
// The id is declared here and not in StoredAnswer, so reading it shows that rules given for a base
// class reach its subclasses.
struct Answer {
    virtual ~Answer() = default;
    int idAnswer { 0 };
};
struct StoredAnswer final : Answer {
    std::vector<std::unique_ptr<Choice>> choices;
    std::vector<int> codes;
    // std::vector<bool> packs its items and gives no bool& to them, which makes it a different
    // case from the vector of int above.
    std::vector<bool> flags;
};

}

using namespace ReaderTest;

namespace {

// Holds the registered classes and the schema built from them. types is declared first, so it
// exists before the schema is made and is destroyed after it.
struct Answers {
    Engine::TypeRegistry types;
    std::unique_ptr<Engine::XmlObjectSchema> schema;

    Answers()
    {
        types.add<Condition>("Condition").abstract();
        types.add<LevelCondition, Condition>("LevelCondition").field("minLevel", &LevelCondition::minLevel).field("maxLevel", &LevelCondition::maxLevel);
        types.add<TableCondition, Condition>("TableCondition").field("tableType", &TableCondition::tableType);
        types.add<RadioCondition, Condition>("RadioCondition").field("level", &RadioCondition::level);
        types.add<Choice>("Choice").field("conditions", &Choice::conditions);
        types.add<Answer>("Answer").field("idAnswer", &Answer::idAnswer);
        types.add<StoredAnswer, Answer>("StoredAnswer").field("choices", &StoredAnswer::choices).field("codes", &StoredAnswer::codes).field("flags", &StoredAnswer::flags);
        // The schema comes after the registrations it draws on. It starts from StoredAnswer, under
        // a root element called Answers.
        schema = std::make_unique<Engine::XmlObjectSchema>(types, "Answers", "StoredAnswer");
        // A list of Condition does not bring in every registered subclass. The ones allowed are
        // named along with Choice, which leaves RadioCondition out although it is registered. The
        // attribute rule is set on Answer and holds for StoredAnswer too.
        schema->include("Choice", { "LevelCondition", "TableCondition" }).attribute("Answer", "idAnswer");
    }

    // Parses the text, picks one StoredAnswer by its id and reads it. An id that matches nothing
    // gives an empty result, with neither object nor messages. The document ends with this call
    // while the result lives on.
    Engine::ObjectReadResult read(std::string const& text, std::string const& id)
    {
        Engine::XmlObjectDocument document(text, "answers.xml");
        EXPECT_TRUE(document.ok()) << document.parseError().text();
        pugi::xpath_variable_set variables;
        // As a string variable the id is compared with the attribute as text, so "012" does not
        // equal "12". A number variable would make them equal.
        variables.add("id", pugi::xpath_type_string);
        variables.set("id", id.c_str());
        pugi::xml_node element = document.selectFirst("Answers/StoredAnswer[@idAnswer = $id]", &variables);
        if (!element)
            return {};
        return document.read(element, "Answers/StoredAnswer", *schema);
    }
};

std::string const kAnswers = "<Answers xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                             "<StoredAnswer idAnswer=\"12\">\n"
                             "<idAnswer>99</idAnswer>\n"
                             "<codes><int>3</int><int>-4</int></codes>\n"
                             "<flags><boolean>true</boolean><boolean>0</boolean></flags>\n"
                             "<choices>\n"
                             "<Choice><conditions><Condition xsi:type=\"LevelCondition\"><maxLevel>0.75</maxLevel><minLevel>0.25</minLevel></Condition></conditions></Choice>\n"
                             "<Choice><conditions><Condition xsi:type=\"TableCondition\"><tableType>USA</tableType></Condition></conditions></Choice>\n"
                             "<Choice/>\n"
                             "</choices>\n"
                             "</StoredAnswer>\n"
                             "</Answers>\n";

}

TEST(XmlObjectReader, AnAnswerDocumentReadsThroughItsSchema)
{
    Answers answers;
    // Answer comes in as the base of StoredAnswer, Choice and Condition through the lists that
    // hold them, and the two subclasses through include().
    EXPECT_EQ(answers.schema->knownClassNames(), (std::vector<std::string> { "Answer", "Choice", "Condition", "LevelCondition", "StoredAnswer", "TableCondition" }));

    Engine::ObjectReadResult read = answers.read(kAnswers, "12");
    // take() moves the object out as its base class; the messages stay in the result and are
    // checked at the end.
    auto answer = read.take<Answer>();
    ASSERT_TRUE(answer);
    auto const& stored = static_cast<StoredAnswer const&>(*answer);
    EXPECT_EQ(stored.idAnswer, 12); // the attribute, from the base class
    EXPECT_EQ(stored.codes, (std::vector<int> { 3, -4 }));
    EXPECT_EQ(stored.flags, (std::vector<bool> { true, false }));
    ASSERT_EQ(stored.choices.size(), 3u);
    // A dynamic_cast to a reference throws if the reader made the wrong subclass, and at() throws
    // on an empty list, so either mistake fails the test instead of reading a wrong object.
    auto const& level = dynamic_cast<LevelCondition const&>(*stored.choices[0]->conditions.at(0));
    EXPECT_EQ(level.minLevel, 0.25);
    EXPECT_EQ(level.maxLevel, 0.75);
    EXPECT_EQ(dynamic_cast<TableCondition const&>(*stored.choices[1]->conditions.at(0)).tableType, "USA");
    EXPECT_TRUE(stored.choices[2]->conditions.empty());
    // The id written as an element is no member: it is an attribute.
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].text(), "answers.xml:3: Answers/StoredAnswer/idAnswer: warning: 'idAnswer' is written as an attribute of <StoredAnswer>; element skipped");
}

TEST(XmlObjectReader, TheIdIsBoundAsTextNeverPastedIntoTheExpression)
{
    Answers answers;
    // Pasted between quotes, the first id would make the condition true for every answer. The
    // others differ from "12" by a blank, a leading zero or by being empty, so trimming or
    // comparing as numbers would show.
    for (char const* id : { "12' or '1'='1", "12 ", "012", "" }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(answers.read(kAnswers, id).object.get());
    }
}

TEST(XmlObjectReader, AClassNoKnownClassBringsInAndABadAttributeAreErrors)
{
    Answers answers;
    std::string text = kAnswers;
    // The search text includes the closing quote but 14 characters are replaced, exactly the name,
    // so the quote stays. The new name has the same length.
    text.replace(text.find("TableCondition\""), 14, "RadioCondition");
    Engine::ObjectReadResult foreign = answers.read(text, "12");
    // An error deep in a list gives up the whole answer, not just the item that caused it.
    EXPECT_FALSE(foreign.object.get());
    ASSERT_TRUE(foreign.hasErrors());
    EXPECT_EQ(foreign.messages.back().text(), "answers.xml:8: Answers/StoredAnswer/choices/Choice[2]/conditions/Condition[1]: error: xsi:type names 'RadioCondition', which Answers may not name");

    std::string badId = "<Answers>\n<StoredAnswer\n idAnswer=\"1x\"/></Answers>";
    Engine::XmlObjectDocument document(badId, "answers.xml");
    // The element is taken straight from the tree, because the read() helper would look it up by
    // the very id that is malformed here.
    Engine::ObjectReadResult read = document.read(document.xml().document_element().first_child(), "Answers/StoredAnswer", *answers.schema);
    EXPECT_FALSE(read.object.get());
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].text(), "answers.xml:3: Answers/StoredAnswer/@idAnswer: error: bad value '1x' (a whole number expected) for 'idAnswer'");
}
