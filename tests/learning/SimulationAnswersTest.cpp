// The simulation answers document: how a stored answer is read, what the reader refuses, and a task
// done on the shipped radio panel judged against it.

#include "learning/SimulationAnswers.h"

#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

using namespace RadioTest;

namespace {

// Collects the messages of level Error and above that are logged while the object lives. The
// observer holds a raw pointer to it, so it must stay where it was built: a copy would receive
// nothing and would remove the same observer a second time.
class LoggedErrors {
public:
    LoggedErrors()
    {
        m_id = Engine::Log::addObserver(
            [](void* self, Engine::LogLevel level, std::string_view message) {
                // The message arrives as a view, so its text is copied into a string that outlives
                // the call.
                if (level >= Engine::LogLevel::Error)
                    static_cast<LoggedErrors*>(self)->lines.emplace_back(message);
            },
            this);
    }
    // Without this the log would go on calling the observer with a pointer to an object that is
    // gone.
    ~LoggedErrors() { Engine::Log::removeObserver(m_id); }
    // All messages are joined into one text, so a single search covers them, and the same text is
    // printed when a check fails.
    std::string all() const
    {
        std::string text;
        for (auto const& l : lines)
            text += l + "\n";
        return text;
    }
    std::vector<std::string> lines;

private:
    int m_id { 0 };
};

// Answer 7: the USA plan with the squelch at threshold (0.5), or the international plan with the
// squelch anywhere from 0.3 to 0.7. Answer 8: no way given. Answer 9: one way with no conditions.
std::string const kDocument = R"XML(<?xml version="1.0" encoding="utf-8"?>
<SimulationAnswers xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <SimulationAnswer idAnswer="7">
    <posibleAnswers>
      <PosibleAnswer>
        <conditions>
          <Condition xsi:type="CurrentTableCondition"><tableType>USA</tableType></Condition>
          <Condition xsi:type="SQLCondition"><minLevel>0.5</minLevel><maxLevel>0.5</maxLevel><startLevel>0.2</startLevel></Condition>
        </conditions>
      </PosibleAnswer>
      <PosibleAnswer>
        <conditions>
          <Condition xsi:type="CurrentTableCondition"><tableType>Int</tableType></Condition>
          <Condition xsi:type="SQLCondition"><minLevel>0.3</minLevel><maxLevel>0.7</maxLevel></Condition>
        </conditions>
      </PosibleAnswer>
    </posibleAnswers>
  </SimulationAnswer>
  <SimulationAnswer idAnswer="8"/>
  <SimulationAnswer idAnswer="9"><posibleAnswers><PosibleAnswer/></posibleAnswers></SimulationAnswer>
</SimulationAnswers>
)XML";

// The file name given here is only a label for the error messages; the text itself comes from the
// caller. The refusal cases below check that the label appears in what is logged.
std::unique_ptr<SimulationAnswer> readFrom(std::string const& text, char const* id) { return SimulationAnswers::read(text, "SimulationAnswers.xml", id); }

// Only the first occurrence is changed, and in a copy, so kDocument stays whole. If `from` does
// not occur, find gives npos and replace throws std::out_of_range, so a case that no longer fits
// the document fails instead of testing the unchanged text.
std::string replaced(std::string text, std::string const& from, std::string const& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

}

TEST(SimulationAnswersDocument, AStoredAnswerReadsWithItsWaysAndConditions)
{
    auto answer = readFrom(kDocument, "7");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->idAnswer, 7);
    ASSERT_EQ(answer->posibleAnswers.size(), 2u);
    auto const& first = answer->posibleAnswers[0]->conditions;
    ASSERT_EQ(first.size(), 2u);
    // A cast to a reference throws when the condition is of another class, so the class is checked
    // along with the value.
    EXPECT_EQ(dynamic_cast<CurrentTableCondition const&>(*first[0]).tableType, "USA");
    auto const& squelch = dynamic_cast<SQLCondition const&>(*first[1]);
    EXPECT_FLOAT_EQ(squelch.minLevel, 0.5f);
    EXPECT_FLOAT_EQ(squelch.maxLevel, 0.5f);
    EXPECT_FLOAT_EQ(squelch.startLevel, 0.2f);
    // An answer without any way is still read as an answer; it is the judging that later finds it
    // incorrect.
    EXPECT_TRUE(readFrom(kDocument, "8")->posibleAnswers.empty());
}

TEST(SimulationAnswersDocument, TheReaderRefusesWhatItMustNotMake)
{
    struct Case {
        char const* name;
        std::string text;
        char const* logged;
    };
    // Every case breaks the valid document in one place, so the refusal can be put down to that
    // change. The text looked for in the log shows that it was refused for that reason and not for
    // another.
    std::vector<Case> const cases = {
        { "a DTD with an external entity",
            replaced(kDocument, "<SimulationAnswers xmlns", "<!DOCTYPE SimulationAnswers [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n<SimulationAnswers xmlns"),
            "DOCTYPE" },
        { "a condition class outside the allow-list",
            replaced(kDocument, "xsi:type=\"CurrentTableCondition\"><tableType>USA", "xsi:type=\"CurrentChannelCondition\"><tableType>USA"),
            "CurrentChannelCondition" },
        { "the abstract condition", replaced(kDocument, "xsi:type=\"CurrentTableCondition\"><tableType>USA", "xsi:type=\"Condition\"><tableType>USA"), "Condition" },
        { "a condition without a type", replaced(kDocument, " xsi:type=\"CurrentTableCondition\"><tableType>USA", "><tableType>USA"), "Condition" },
        { "a level that is no number", replaced(kDocument, "<minLevel>0.5</minLevel>", "<minLevel>half</minLevel>"), "minLevel" },
        { "an id that is no number", replaced(kDocument, "idAnswer=\"7\"", "idAnswer=\"7x\" "), "idAnswer" },
        { "a second answer document after the root", kDocument + "<SimulationAnswers/>", "not well-formed XML: <SimulationAnswers> follows the root element" },
        { "a NUL written as a reference", replaced(kDocument, "<minLevel>0.5</minLevel>", "<minLevel>0.5&#0;</minLevel>"), "character reference '&#0;' is U+0000" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // A new collector for each case keeps the messages of one case from satisfying the next.
        LoggedErrors errors;
        // The id asked for follows the edited one. Asking for 7 in a document that holds 7x would
        // only report a missing answer and never get as far as the bad number.
        char const* id = c.text.find("7x") != std::string::npos ? "7x" : "7";
        EXPECT_FALSE(readFrom(c.text, id));
        EXPECT_NE(errors.all().find(c.logged), std::string::npos) << errors.all();
        EXPECT_NE(errors.all().find("SimulationAnswers.xml"), std::string::npos) << errors.all();
    }
    LoggedErrors missing;
    // 70 begins like the stored id 7, so this also shows that ids are compared whole.
    EXPECT_FALSE(readFrom(kDocument, "70"));
    EXPECT_NE(missing.all().find("holds no SimulationAnswer with idAnswer '70'"), std::string::npos) << missing.all();
}

TEST(SimulationAnswersDocument, TheShippedDocumentIsReadByName)
{
    LoggedErrors errors;
    // Unlike readFrom, load takes only the id and finds the document itself. The resource name in
    // the message shows which document was searched.
    EXPECT_FALSE(SimulationAnswers::load("no-such-answer"));
    EXPECT_NE(errors.all().find("Common/SimulationAnswers holds no SimulationAnswer"), std::string::npos) << errors.all();
}

class SimulationJudging : public RadioPanelFixture {
protected:
    // The given answer carries only the radio and the mark that it was answered. The conditions
    // belong to the stored answer, which tests them on that radio as it stands at the moment of
    // the call.
    bool judge(SimulationAnswer const& stored)
    {
        SimulationAnswer given;
        given.device = vhf;
        given.answered = true;
        return stored.correctAnswer(given);
    }
};

TEST_F(SimulationJudging, TheFirstWayThatHoldsOnTheRadioMakesItCorrect)
{
    auto stored = readFrom(kDocument, "7");
    ASSERT_TRUE(stored);
    powerOn();
    vhf->channels().setChannelsTable("Int");
    // 0.6 lies within the 0.3 to 0.7 of the international way but misses the 0.5 of the USA way,
    // so only the second way can hold.
    vhf->reception().SQLLevel(0.6f);
    // The first way (USA plan) is false, the second holds.
    EXPECT_FALSE(stored->posibleAnswers[0]->conditions[0]->evaluate(*vhf));
    EXPECT_TRUE(judge(*stored));

    vhf->reception().SQLLevel(0.8f); // neither way holds
    EXPECT_FALSE(judge(*stored));
    // Now the first way holds: the USA plan, with a squelch band that runs from 0.5 to 0.5 and so
    // accepts just this level. The second way fails on the plan, although 0.5 is within its band.
    vhf->channels().setChannelsTable("USA");
    vhf->reception().SQLLevel(0.5f);
    EXPECT_TRUE(judge(*stored));

    EXPECT_FALSE(judge(*readFrom(kDocument, "8"))); // no way stored
    EXPECT_TRUE(judge(*readFrom(kDocument, "9"))); // a way with no conditions always holds

    SimulationAnswer withoutRadio; // never dereferenced: incorrect
    EXPECT_FALSE(stored->correctAnswer(withoutRadio));
}
