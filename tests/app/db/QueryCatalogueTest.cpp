// The query catalogue: what a document gives for each id, and the shipped one read once.

#include "tests/support/AppTestSupport.h"

#include "app/db/QueryCatalogue.h"

#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <fstream>

// Parses small XML documents into a QueryCatalogue, looks up SQL by id, and then checks how the
// shared catalogue is cached. queries() keeps every <Query> in document order, repeats included,
// while sql() returns the first match or an empty string. shipped() depends on the resource root,
// which is state of the whole process, so the test that changes it has to put it back.
TEST(QueryCatalogue, GivesTheTextOfTheFirstQueryOfAnId)
{
    std::string deep;
    // 100,000 nested elements would exhaust the stack of a reader that calls itself once for each
    // level.
    for (int i = 0; i < 100'000; ++i)
        deep += "<x>";
    deep += "SELECT 4";
    for (int i = 0; i < 100'000; ++i)
        deep += "</x>";
    auto const catalogue = QueryCatalogue::parse("<Querys>\n"
                                                 "<Query id=\"A\">SELECT <b>1</b><![CDATA[ WHERE 1 < 2]]></Query>\n"
                                                 "<Query id=\"A\">SELECT 2</Query>\n"
                                                 "<Query>SELECT 3</Query>\n"
                                                 "<Query id=\"\">SELECT empty</Query>\n"
                                                 "<Other id=\"B\">SELECT 5</Other>\n"
                                                 "<Query id=\"Deep\">"
            + deep + "</Query>\n</Querys>",
        "q.xml");
    struct Case {
        char const* id;
        std::string sql;
    } const cases[] = {
        { "A", "SELECT 1 WHERE 1 < 2" }, // every text inside, in order; the first of two
        { "", "SELECT empty" }, // only a query that names the empty id
        { "B", "" }, // not a <Query>
        { "Nothing", "" },
        { "Deep", "SELECT 4" }, // read without running out of stack
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(catalogue.sql(c.id), c.sql);
    }
    std::vector<std::string> ids;
    for (auto const& query : catalogue.queries())
        ids.push_back(query.id);
    // A <Query> without an id is listed with an empty one, yet sql("") skips it and returns
    // "SELECT empty", the text of the query that names the empty id.
    EXPECT_EQ(ids, (std::vector<std::string> { "A", "A", "", "", "Deep" }));

    // A different root element gives an empty catalogue, not an error.
    EXPECT_TRUE(QueryCatalogue::parse("<Other><Query id=\"A\">SELECT 1</Query></Other>", "q.xml").queries().empty());
    try {
        QueryCatalogue::parse("<Querys>\n<Query id=\"A\" id=\"B\"/></Querys>", "q.xml");
        ADD_FAILURE() << "read";
    } catch (std::runtime_error const& e) {
        // The message starts with the name passed to parse and the line of the element, here 2
        // because of the newline after the root tag.
        EXPECT_STREQ(e.what(), "q.xml:2: not well-formed XML: attribute 'id' is given twice on <Query>");
    }
}

TEST(QueryCatalogue, TheShippedOneIsParsedOnceAndAgainOnlyWhenItsFileChanges)
{
    auto first = QueryCatalogue::shipped();
    EXPECT_EQ(QueryCatalogue::shipped(), first) << "every query shares one parse";
    EXPECT_FALSE(first->sql("QueryLanguage").empty());

    // Another resource root, then its file rewritten.
    AppTest::TempFolder root;
    std::filesystem::create_directories(root.path() / "Common");
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before shipped() reads it.
    std::ofstream(root.path() / "Common" / "Querys.xml") << "<Querys><Query id=\"QueryLanguage\">SELECT 1</Query></Querys>";
    Engine::Paths::setResourceRoot(root.path());
    auto other = QueryCatalogue::shipped();
    EXPECT_EQ(other->sql("QueryLanguage"), "SELECT 1");
    EXPECT_EQ(QueryCatalogue::shipped(), other);
    // The new text is also one character longer, so the two versions differ in size and not only
    // in write time.
    std::ofstream(root.path() / "Common" / "Querys.xml") << "<Querys><Query id=\"QueryLanguage\">SELECT 22</Query></Querys>";
    EXPECT_EQ(QueryCatalogue::shipped()->sql("QueryLanguage"), "SELECT 22");
    // An empty path brings back the default root, which later tests in the same process rely on.
    Engine::Paths::setResourceRoot({});
    EXPECT_EQ(QueryCatalogue::shipped()->sql("QueryLanguage"), first->sql("QueryLanguage"));
}
