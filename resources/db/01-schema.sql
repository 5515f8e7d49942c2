-- The trainer's database: settings and progress of the one trainee, and the course content in
-- both languages. Flags and counters that the application reads as integers are NOT NULL with a
-- default, so a missing value can never reach the reader as NULL.

PRAGMA foreign_keys = ON;

CREATE TABLE DBVersion (
    Version INTEGER NOT NULL
);

CREATE TABLE Languages (
    IdLanguage INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Code TEXT NOT NULL UNIQUE
);

-- The single trainee row. Language and QualitySettings hold -1 until a choice is stored.
CREATE TABLE User (
    IdUser INTEGER PRIMARY KEY CHECK (IdUser = 1),
    Language INTEGER NOT NULL DEFAULT -1,
    FirstTimeView INTEGER NOT NULL DEFAULT 1,
    QualitySettings INTEGER NOT NULL DEFAULT -1,
    RecommendedByCentre INTEGER NOT NULL DEFAULT 0,
    User INTEGER NOT NULL DEFAULT 0,
    AppRate INTEGER NOT NULL DEFAULT 0,
    RunQty INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Labels (
    Key TEXT NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    PRIMARY KEY (Key, IdLanguage)
);

-- Guided scenarios (situations) 0 to 22: the resolved flag is progress, the texts are content.
CREATE TABLE Scenarios (
    IdScenario INTEGER PRIMARY KEY,
    Resolved INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ScenarioTexts (
    IdScenario INTEGER NOT NULL REFERENCES Scenarios (IdScenario),
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Title TEXT NOT NULL DEFAULT '',
    Summary TEXT NOT NULL DEFAULT '',
    TxtInitial TEXT NOT NULL DEFAULT '',
    TxtOK TEXT NOT NULL DEFAULT '',
    TxtError TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (IdScenario, IdLanguage)
);

-- The failure text of one way of failing a scenario, by its cause ("time": the countdown ran out;
-- "answer": a wrong answer to the question; "call", "reply", "channel": a wrong call, a wrong answer
-- to a call, a call proposing the wrong working channel; "decline": a proposed channel declined;
-- "squelch", "scan", "dualwatch": the squelch, a scan or the dual watch not as asked; "voice": a
-- station's message not followed to its end; "talkover": the PTT pressed on the channel while a
-- station speaks). A cause without a row shows the scenario's TxtError.
CREATE TABLE ScenarioFailTexts (
    IdScenario INTEGER NOT NULL REFERENCES Scenarios (IdScenario),
    Cause TEXT NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    PRIMARY KEY (IdScenario, Cause, IdLanguage)
);

-- One row per objective line of a scenario step, shown in LineOrder.
CREATE TABLE ScenarioObjectives (
    IdScenario INTEGER NOT NULL REFERENCES Scenarios (IdScenario),
    Step INTEGER NOT NULL,
    LineOrder INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    PRIMARY KEY (IdScenario, Step, LineOrder, IdLanguage)
);

CREATE TABLE ScenarioQuestions (
    IdScenarioQuestion INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Title TEXT NOT NULL,
    PRIMARY KEY (IdScenarioQuestion, IdLanguage)
);

CREATE TABLE ScenarioOptions (
    IdScenarioQuestion INTEGER NOT NULL,
    OptionOrder INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    Correct INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdScenarioQuestion, OptionOrder, IdLanguage)
);

-- Chapters are keyed by their order number. State: 1 locked, 2 available, 3 finished.
CREATE TABLE Chapters (
    OrderChapter INTEGER PRIMARY KEY CHECK (OrderChapter >= 1),
    State INTEGER NOT NULL DEFAULT 2,
    LastLessonView INTEGER NOT NULL DEFAULT 1 CHECK (LastLessonView >= 1)
);

CREATE TABLE ChapterTexts (
    OrderChapter INTEGER NOT NULL REFERENCES Chapters (OrderChapter),
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Name TEXT NOT NULL,
    Description TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (OrderChapter, IdLanguage)
);

-- Resource names the lesson's content template under Lessons/<code>/Chapter<n>/.
CREATE TABLE Lessons (
    OrderChapter INTEGER NOT NULL REFERENCES Chapters (OrderChapter),
    OrderLesson INTEGER NOT NULL CHECK (OrderLesson >= 1),
    Resource TEXT NOT NULL,
    PRIMARY KEY (OrderChapter, OrderLesson)
);

CREATE TABLE LessonTexts (
    OrderChapter INTEGER NOT NULL,
    OrderLesson INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Name TEXT NOT NULL,
    PRIMARY KEY (OrderChapter, OrderLesson, IdLanguage),
    FOREIGN KEY (OrderChapter, OrderLesson) REFERENCES Lessons (OrderChapter, OrderLesson)
);

-- Type: 1 selection, 2 true/false, 3 simulation, 4 order, 5 connection. A question belongs to a
-- chapter's evaluation, to either trivia pool, or to several of them. Marked is the answered mark
-- that keeps a question out of the next draw; Marked and Failed are the trainee's progress.
CREATE TABLE Questions (
    IdQuestion INTEGER PRIMARY KEY,
    Type INTEGER NOT NULL CHECK (Type BETWEEN 1 AND 5),
    OrderChapter INTEGER REFERENCES Chapters (OrderChapter),
    InSkipperTrivia INTEGER NOT NULL DEFAULT 0,
    InProfessionalTrivia INTEGER NOT NULL DEFAULT 0,
    Marked INTEGER NOT NULL DEFAULT 0,
    Failed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE QuestionTexts (
    IdQuestion INTEGER NOT NULL REFERENCES Questions (IdQuestion),
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    Description TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (IdQuestion, IdLanguage)
);

CREATE TABLE SelectionAnswers (
    IdQuestion INTEGER NOT NULL REFERENCES Questions (IdQuestion),
    OptionOrder INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    Correct INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdQuestion, OptionOrder, IdLanguage),
    UNIQUE (IdQuestion, IdLanguage, Text)
);

CREATE TABLE TrueFalseAnswers (
    IdQuestion INTEGER PRIMARY KEY REFERENCES Questions (IdQuestion),
    IsTrue INTEGER NOT NULL DEFAULT 0
);

-- IdAnswer names the entry of the SimulationAnswers resource that checks the radio.
CREATE TABLE SimulationAnswers (
    IdQuestion INTEGER PRIMARY KEY REFERENCES Questions (IdQuestion),
    IdAnswer TEXT NOT NULL
);

-- Items stored in their correct order.
CREATE TABLE OrderAnswers (
    IdQuestion INTEGER NOT NULL REFERENCES Questions (IdQuestion),
    Position INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Text TEXT NOT NULL,
    PRIMARY KEY (IdQuestion, Position, IdLanguage)
);

CREATE TABLE ConnectionAnswers (
    IdQuestion INTEGER NOT NULL REFERENCES Questions (IdQuestion),
    PairOrder INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Origin TEXT NOT NULL,
    Destination TEXT NOT NULL,
    PRIMARY KEY (IdQuestion, PairOrder, IdLanguage),
    UNIQUE (IdQuestion, IdLanguage, Origin)
);

-- Score bands (0 to 100, both ends included). Grade: 1 excellent, 2 good, 3 bad.
CREATE TABLE Grades (
    MinScore INTEGER NOT NULL,
    MaxScore INTEGER NOT NULL,
    IdLanguage INTEGER NOT NULL REFERENCES Languages (IdLanguage),
    Grade INTEGER NOT NULL,
    Comment TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (MinScore, IdLanguage),
    CHECK (MinScore <= MaxScore)
);
