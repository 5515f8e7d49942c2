/*
 * Grades the finished quiz when the screen starts, then waits for one of two buttons. Calculate
 * turns the number of correct answers into a score, GradeScore looks up the band of that score in
 * the database, and the band number selects colour, picture and sound. The quiz controller of the
 * previous screen supplies the counts, so it has to survive the scene change; ToMainMenu destroys
 * it, while TryAgain uses it to start again.
 */
#include "learning/EvaluationGradeGUIManager.h"

#include "learning/ConfettiEffect.h"
#include "learning/LearnController.h"
#include "learning/Quiz.h"
#include "learning/QuizController.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/RateApp.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr float kFxVolume = 0.7f;

Engine::Text* taggedText(Engine::Runtime& runtime, std::string_view tag)
{
    Engine::GameObject* object = runtime.findWithTag(tag);
    return object ? object->getComponent<Engine::Text>() : nullptr;
}

}

void EvaluationGradeGUIManager::wire(Engine::WeakRef<Engine::Button> const& button, void (EvaluationGradeGUIManager::*handler)())
{
    if (button)
        button->onClick.addListener([this, handler] { (this->*handler)(); });
}

void EvaluationGradeGUIManager::onCreate()
{
    qC = QuizController::instance();
    if (loadingPanel)
        loadingPanel->setActive(false);
    if (ratePanel)
        ratePanel->gameObject().setActive(false);
    wire(backButton, &EvaluationGradeGUIManager::ToMainMenu);
    wire(tryAgainButton, &EvaluationGradeGUIManager::TryAgain);
}

void EvaluationGradeGUIManager::onStart()
{
    audio = gameObject().getComponent<Engine::AudioSource>();
    if (confeti)
        confeti->pause();
    GameManager* gm = GameManager::instance();
    if (gm)
        Engine::applyLabelsByKeys(gameObject().runtime(), gm->labels,
            { std::string(Constants::BACK_LBL), std::string(Constants::NEW_TEST_LBL), std::string(Constants::GRADE_LBL) });
    // Without its database the trainer grades nothing (the start-up problem screen says why).
    if (gm && !gm->hasDatabase())
        return;
    // Returning before this point leaves grade at -1 and score at 0, the values describe then
    // reports.
    Calculate();
    if (gm)
        gm->showAdvertisement();
}

// If the query returns several rows, the last one wins. A database error is logged and not passed
// on; when no row was read before it, the caller gets -1 and an empty comment.
std::pair<int, std::string> EvaluationGradeGUIManager::GradeScore(int score)
{
    std::pair<int, std::string> result { -1, std::string() };
    try {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query(Constants::QUERY_GRADE, { { "QCORRECTANS", score } });
        while (rows.read())
            result = { rows.getInt(0), rows.getString(1) };
    } catch (std::exception const& e) {
        Engine::Log::error(std::string("quiz: the grade bands cannot be read: ") + e.what());
    }
    return result;
}

void EvaluationGradeGUIManager::Calculate()
{
    // Missing quiz data counts as 0 correct answers, and without a controller the number of
    // questions is 0 too.
    int correct = qC && qC->quiz ? qC->quiz->qQuestionsCorrect : 0;
    int count = qC ? qC->questionCount() : 0;
    score = Quiz::score(correct, count);
    // With 3 correct of 5 and a score of 60 the text reads "3 / 5 · 60%"; the two escaped bytes
    // are the middle dot in UTF-8.
    if (scoreText)
        scoreText->setText(std::to_string(correct) + " / " + std::to_string(count) + "  \xC2\xB7  " + std::to_string(score) + "%");
    auto [band, comment] = GradeScore(score);
    grade = band;
    m_comment = comment;
    Engine::Runtime& runtime = gameObject().runtime();
    Engine::Text* commentText = taggedText(runtime, Constants::COMMENT_GRADE_LBL);
    Engine::Text* gradeText = taggedText(runtime, Constants::GRADE_LBL);
    auto colour = [&](Engine::Color c) {
        if (commentText)
            commentText->color = c;
        if (gradeText)
            gradeText->color = c;
    };
    auto sound = [&](std::shared_ptr<Engine::AudioClip> const& clip) {
        if (audio && clip)
            audio->playOneShot(clip, kFxVolume);
    };
    switch (grade) {
    case 1:
        colour(excelColor);
        if (face)
            face->sprite = happyFace;
        if (confeti)
            confeti->play();
        sound(fxGradeExcelent);
        break;
    case 2:
        colour(goodColor);
        if (face)
            face->sprite = normalFace;
        sound(fxGradeGood);
        break;
    case 3:
        colour(badColor);
        if (face)
            face->sprite = badFace;
        sound(fxGradeBad);
        break;
    // Reached with -1 when no band was found, and with a band number other than 1 to 3. Colour and
    // picture then stay as they were, and no sound plays.
    default:
        Engine::Log::warning("quiz: no grade band holds the score " + std::to_string(score));
        break;
    }
    if (commentText)
        commentText->setText(comment);
    Engine::Analytics::customEvent("Trivia Result", { { "Grade", static_cast<long long>(grade) } });
}

// True means the prompt has used up the press, so both handlers return at once and the screen
// stays. A missing game manager or prompt panel counts as nothing to offer.
bool EvaluationGradeGUIManager::offerRating()
{
    GameManager* gm = GameManager::instance();
    if (!gm || !RateApp::offeredOnGrade(*gm, grade) || !ratePanel)
        return false;
    RateApp::offer(*ratePanel);
    return true;
}

void EvaluationGradeGUIManager::ToMainMenu()
{
    if (offerRating())
        return;
    Engine::Runtime& runtime = gameObject().runtime();
    // A course is removed only when the quiz was not a trivia one. The flag is read through qC, so
    // this has to come before the quiz controller is destroyed.
    if (qC && !qC->isTrivia)
        if (LearnController* course = LearnController::instance())
            runtime.destroy(course->gameObject());
    // The controller outlives scene loads, as its arrival on this screen shows; without this the
    // finished quiz would follow the player into the main menu.
    if (QuizController* quiz = QuizController::instance())
        runtime.destroy(quiz->gameObject());
    runtime.scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

void EvaluationGradeGUIManager::TryAgain()
{
    if (offerRating())
        return;
    if (!qC) {
        Engine::Log::error("quiz: no quiz to try again; back to the main menu");
        ToMainMenu();
        return;
    }
    // The topic of the finished quiz is passed on to the new one. If the quiz cannot start, the
    // player goes to the main menu.
    if (!qC->StartQuiz(loadingPanel.get(), qC->quizTopic()))
        ToMainMenu();
}

void EvaluationGradeGUIManager::describe(Engine::Description& out) const
{
    out.emplace_back("score", std::to_string(score));
    out.emplace_back("grade", std::to_string(grade));
    out.emplace_back("comment", m_comment);
    out.emplace_back("face", face ? face->sprite : std::string());
    out.emplace_back("ratePromptShown", ratePanel && ratePanel->gameObject().activeSelf() ? "true" : "false");
}
