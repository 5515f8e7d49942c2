#include "LearningTestSupport.h"

#include "learning/LearningScenes.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdlib>

namespace LearningTest {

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

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vhf-learning-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* made = ::mkdtemp(buffer.data());
    if (!made)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = made;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void LearningRun::SetUp()
{
    Engine::Paths::setDataFolder(data.path());
    GameDBM::resetInstance();
    Engine::Advertising::reset();
    ::setenv("LC_ALL", "en_GB.UTF-8", 1);
    m_logObserver = Engine::Log::addObserver(
        [](void* self, Engine::LogLevel level, std::string_view message) {
            if (level >= Engine::LogLevel::Warning)
                static_cast<LearningRun*>(self)->warnings.emplace_back(message);
        },
        this);
}

void LearningRun::TearDown()
{
    runner.reset();
    runtime.reset();
    Engine::Log::removeObserver(m_logObserver);
    GameDBM::resetInstance();
    Engine::Paths::setDataFolder({});
    ::unsetenv("LC_ALL");
}

void LearningRun::launch(std::string const& sql)
{
    GameDBM& db = GameDBM::Instance(GameManager::kExpectedDatabaseVersion);
    if (!sql.empty()) {
        SQLite::Database live(db.dbPath(), SQLite::OPEN_READWRITE);
        live.exec(sql);
    }
    runtime = std::make_unique<Engine::Runtime>();
    runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
    registerMainMenuScene(*runtime);
    registerLearningScenes(*runtime);
    runtime->scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
    runner->step();
}

void LearningRun::frames(int n) { runner->runFrames(n); }

void LearningRun::open(std::string const& scene)
{
    ASSERT_TRUE(runtime->scenes().loadScene(scene));
    frames(3);
}

void LearningRun::click(std::string const& name)
{
    Engine::GameObject* object = runtime->find(name);
    ASSERT_NE(object, nullptr) << "no active object " << name;
    auto* button = object->getComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    button->click();
    frames(3);
}

std::map<std::string, std::string> LearningRun::inspect(std::string const& name)
{
    std::map<std::string, std::string> out;
    Engine::GameObject* object = runtime->find(name);
    if (!object)
        return out;
    for (auto const& component : object->components()) {
        Engine::Description lines;
        component->describe(lines);
        for (auto& [key, value] : lines)
            out[key] = value;
    }
    return out;
}

int LearningRun::storedLastLesson(int chapter)
{
    SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
    SQLite::Statement q(live, "SELECT LastLessonView FROM Chapters WHERE OrderChapter = ?");
    q.bind(1, chapter);
    if (!q.executeStep())
        return -1;
    return q.getColumn(0).getInt();
}

void LearningRun::execLive(std::string const& sql)
{
    SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READWRITE);
    live.exec(sql);
}

}
