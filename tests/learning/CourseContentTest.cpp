// The course the trainer ships: enough of it, every chapter and lesson named in both languages,
// and every lesson's page present, readable and drawable in both.

#include "learning/LessonPage.h"

#include "app/db/GameDBM.h"

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the Lessons table. The resource carries no language or chapter folder, so the same
// row leads to both the English and the Spanish page.
struct ShippedLesson {
    int chapter;
    int lesson;
    std::string resource;
};

// Opened read-only, so no check can alter the shipped course. Each call makes a connection of its
// own.
SQLite::Database shipped() { return SQLite::Database(Engine::Paths::resourceRoot() / GameDBM::dbName, SQLite::OPEN_READONLY); }

// Returns the first column of the first row. It suits count(*) queries, which give exactly one row
// even when nothing matches; a query without rows would make getColumn throw.
int count(std::string const& sql)
{
    auto db = shipped();
    SQLite::Statement q(db, sql);
    q.executeStep();
    return q.getColumn(0).getInt();
}

std::vector<ShippedLesson> lessons()
{
    auto db = shipped();
    SQLite::Statement q(db, "SELECT OrderChapter, OrderLesson, Resource FROM Lessons ORDER BY OrderChapter, OrderLesson");
    std::vector<ShippedLesson> out;
    while (q.executeStep())
        out.push_back({ q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getString() });
    return out;
}

// The characters the trainer's fonts are baked with (Latin, general punctuation, arrows and
// geometric shapes): anything else would be drawn as a question mark.
bool drawable(char32_t c)
{
    // A line feed is the only character below U+0020 let through, so a tab fails. The arrow U+2192
    // passes, while the euro sign U+20AC falls between two ranges and fails.
    return (c >= 0x20 && c <= 0x17F) || c == '\n' || (c >= 0x2010 && c <= 0x205E) || (c >= 0x2190 && c <= 0x21FF)
        || (c >= 0x25A0 && c <= 0x25FF);
}

// Turns UTF-8 into code points so that drawable judges whole characters instead of bytes. It
// expects well-formed text.
std::vector<char32_t> codepoints(std::string const& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE2 two, 0xF0 three.
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3
            : c >= 0xE0                      ? 2
                                             : 1;
        // The mask drops the length bits of the lead byte. For C3 B3, extra is 1 and the mask
        // 0x1F, leaving 3; the loop then makes 3 * 64 + 0x33 = 243, which is U+00F3, "ó".
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The second condition keeps a sequence cut short at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}

TEST(ShippedCourse, HasSixChaptersAndTwentyFiveLessonsAtLeastNumberedWithoutGaps)
{
    // Lower bounds, so the course can grow without touching this test.
    EXPECT_GE(count("SELECT count(*) FROM Chapters"), 6);
    EXPECT_GE(count("SELECT count(*) FROM Lessons"), 25);
    // A chapter's number must equal how many chapters have a number up to its own. With 1, 2, 4
    // the last has only three and is counted as wrong; with 1, 2, 2 both twos have three and are
    // counted too.
    EXPECT_EQ(count("SELECT count(*) FROM Chapters WHERE OrderChapter <> (SELECT count(*) FROM Chapters c2 WHERE c2.OrderChapter <= Chapters.OrderChapter)"), 0);
    // The same rank check, restarted within each chapter.
    EXPECT_EQ(count("SELECT count(*) FROM Lessons l WHERE OrderLesson <> (SELECT count(*) FROM Lessons l2 WHERE l2.OrderChapter = l.OrderChapter AND l2.OrderLesson <= l.OrderLesson)"), 0);
    // A chapter without lessons has no rows for the check above to find fault with, so it is
    // looked for separately.
    EXPECT_EQ(count("SELECT count(*) FROM Chapters c WHERE NOT EXISTS (SELECT 1 FROM Lessons l WHERE l.OrderChapter = c.OrderChapter)"), 0);
    // A fresh trainee starts every chapter at its first lesson, and none is locked.
    EXPECT_EQ(count("SELECT count(*) FROM Chapters WHERE LastLessonView <> 1 OR State <> 2"), 0);
}

TEST(ShippedCourse, EveryChapterAndLessonIsNamedInEnglishAndSpanish)
{
    // The language ids of the text tables: 1 is English, 2 is Spanish. NOT EXISTS catches a
    // missing row as well as one with an empty name.
    for (int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        EXPECT_EQ(count("SELECT count(*) FROM Chapters c WHERE NOT EXISTS (SELECT 1 FROM ChapterTexts t WHERE t.OrderChapter = c.OrderChapter AND t.IdLanguage = "
                      + std::to_string(language) + " AND t.Name <> '' AND t.Description <> '')"),
            0);
        EXPECT_EQ(count("SELECT count(*) FROM Lessons l WHERE NOT EXISTS (SELECT 1 FROM LessonTexts t WHERE t.OrderChapter = l.OrderChapter AND t.OrderLesson = l.OrderLesson AND t.IdLanguage = "
                      + std::to_string(language) + " AND t.Name <> '')"),
            0);
    }
    // The two languages are told apart: no Spanish name is left as the English one.
    EXPECT_EQ(count("SELECT count(*) FROM ChapterTexts e JOIN ChapterTexts s ON s.OrderChapter = e.OrderChapter AND e.IdLanguage = 1 AND s.IdLanguage = 2 WHERE e.Name = s.Name OR e.Description = s.Description"), 0);
}

TEST(ShippedCourse, EveryLessonHasAReadableDrawablePageInBothLanguages)
{
    auto all = lessons();
    // With no lessons the loop would check nothing and the test would pass.
    ASSERT_FALSE(all.empty());
    for (auto const& l : all) {
        std::string english, spanish;
        for (char const* code : { "EN", "ES" }) {
            // Chapter 2 with resource Lesson01 gives Lessons/EN/Chapter2/Lesson01 for English.
            std::string path = std::string("Lessons/") + code + "/Chapter" + std::to_string(l.chapter) + "/" + l.resource;
            SCOPED_TRACE(path);
            LessonPage page;
            // A page that fails to load, or has no blocks, ends the whole test, since the checks
            // below need its contents. The EXPECT checks let the remaining pages be examined.
            ASSERT_NO_THROW(page = LessonPage::load(path));
            ASSERT_FALSE(page.blocks.empty());
            EXPECT_EQ(page.blocks.front().kind, LessonBlock::Kind::Title);
            for (auto const& b : page.blocks) {
                if (b.kind == LessonBlock::Kind::Image) {
                    EXPECT_TRUE(Engine::Resources::exists(b.sprite, Engine::ResourceKind::Sprite)) << b.sprite;
                }
            }
            std::string text = page.plainText();
            for (char32_t c : codepoints(text))
                EXPECT_TRUE(drawable(c)) << "U+" << std::hex << static_cast<unsigned>(c);
            (std::string(code) == "EN" ? english : spanish) = text;
        }
        // Both texts are filled by now. Equal ones mean that a page was copied into the other
        // language without being translated.
        EXPECT_NE(english, spanish) << "chapter " << l.chapter << " lesson " << l.lesson << " is the same in both languages";
    }
}
