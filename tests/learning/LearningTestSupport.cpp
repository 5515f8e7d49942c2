/*
 * Replaces the shipped course with a small known one and reads progress back from the live
 * database. The SQL is handed to the launch step before the main menu starts; the query then shows
 * what the run has stored.
 */
#include "LearningTestSupport.h"

#include "app/db/GameDBM.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace LearningTest {

// Dependent rows are deleted before chapters, and questions are detached first so none points at a
// removed chapter. Chapter 5 stores 7 as its last lesson though it has two.
char const* const kFixtureCourse = R"SQL(
DELETE FROM LessonTexts; DELETE FROM Lessons; DELETE FROM ChapterTexts;
UPDATE Questions SET OrderChapter = NULL;
DELETE FROM Chapters;
INSERT INTO Chapters (OrderChapter, State, LastLessonView) VALUES (1, 2, 1), (2, 2, 1), (3, 1, 1), (4, 2, 1), (5, 3, 7);
INSERT INTO ChapterTexts (OrderChapter, IdLanguage, Name, Description) VALUES
    (1, 1, 'Radio basics', 'First chapter'), (1, 2, 'Nociones de radio', 'Primer capítulo'),
    (2, 1, 'Channels', 'Second chapter'), (2, 2, 'Canales', 'Segundo capítulo'),
    (3, 1, 'DSC', 'Locked chapter'), (3, 2, 'LSD', 'Capítulo bloqueado'),
    (4, 1, 'Empty', 'No lessons yet'), (4, 2, 'Vacío', 'Aún sin lecciones'),
    (5, 1, 'Distress', 'Last chapter'), (5, 2, 'Socorro', 'Último capítulo');
INSERT INTO Lessons (OrderChapter, OrderLesson, Resource) VALUES
    (1, 1, 'Lesson01'), (1, 2, 'Lesson02'), (1, 3, 'Lesson03'),
    (2, 1, 'Lesson01'), (2, 2, 'NoSuchPage'),
    (3, 1, 'Lesson01'),
    (5, 1, 'Lesson01'), (5, 2, 'Lesson02');
INSERT INTO LessonTexts (OrderChapter, OrderLesson, IdLanguage, Name)
    SELECT OrderChapter, OrderLesson, 1, 'Lesson ' || OrderChapter || '.' || OrderLesson FROM Lessons
    UNION ALL SELECT OrderChapter, OrderLesson, 2, 'Lección ' || OrderChapter || '.' || OrderLesson FROM Lessons;
)SQL";

int LearningRun::storedLastLesson(int chapter)
{
    // A separate read-only connection reads the file itself; -1 means no such chapter.
    SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
    SQLite::Statement q(live, "SELECT LastLessonView FROM Chapters WHERE OrderChapter = ?");
    q.bind(1, chapter);
    if (!q.executeStep())
        return -1;
    return q.getColumn(0).getInt();
}

}
