#include "learning/LearningSceneTypes.h"

#include "learning/ButtonDimmer.h"
#include "learning/LearnController.h"
#include "learning/LearnHomeGUIController.h"
#include "learning/LessonGUIController.h"
#include "learning/Marker.h"
#include "learning/PagedListMarkers.h"
#include "learning/PanelChapter.h"
#include "learning/SampleButton.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

void registerLearningSceneTypes(Engine::TypeRegistry& r)
{
    r.add<LearnController, Engine::Component>("LearnController");
    r.add<LearnHomeGUIController, Engine::Component>("LearnHomeGUIController")
        .field("chapterPanel", &LearnHomeGUIController::chapterPanel)
        .field("chapterCardPrefab", &LearnHomeGUIController::chapterCardPrefab)
        .field("evaluationPanel", &LearnHomeGUIController::evaluationPanel)
        .field("sampleButtonPrefab", &LearnHomeGUIController::sampleButtonPrefab)
        .field("contentPanel", &LearnHomeGUIController::contentPanel)
        .field("panelBackChapter", &LearnHomeGUIController::panelBackChapter)
        .field("canvas", &LearnHomeGUIController::canvas)
        .field("chaptersContainer", &LearnHomeGUIController::chaptersContainer)
        .field("pagedList", &LearnHomeGUIController::pagedList)
        .field("beginEvalText", &LearnHomeGUIController::beginEvalText)
        .field("loadingPanel", &LearnHomeGUIController::loadingPanel)
        .field("indexTitle", &LearnHomeGUIController::indexTitle)
        .field("backButton", &LearnHomeGUIController::backButton)
        .field("backChapterButton", &LearnHomeGUIController::backChapterButton)
        .field("evaluationStartButton", &LearnHomeGUIController::evaluationStartButton)
        .field("evaluationCancelButton", &LearnHomeGUIController::evaluationCancelButton);
    r.add<LessonGUIController, Engine::Component>("LessonGUIController")
        .field("outsidePanel", &LessonGUIController::outsidePanel)
        .field("btnNext", &LessonGUIController::btnNext)
        .field("btnPrev", &LessonGUIController::btnPrev)
        .field("scrollBar", &LessonGUIController::scrollBar)
        .field("zoomInbtn", &LessonGUIController::zoomInbtn)
        .field("zoomOutbtn", &LessonGUIController::zoomOutbtn)
        .field("titleLesson", &LessonGUIController::titleLesson)
        .field("backButton", &LessonGUIController::backButton)
        .field("zoomStep", &LessonGUIController::zoomStep);
    r.add<PanelChapter, Engine::Component>("PanelChapter")
        .field("chapSelect", &PanelChapter::chapSelect)
        .field("chapterState", &PanelChapter::chapterState)
        .field("chapterTitle", &PanelChapter::chapterTitle)
        .field("description", &PanelChapter::description)
        .field("lastLessonViewed", &PanelChapter::lastLessonViewed)
        .field("evaluationButton", &PanelChapter::evaluationButton)
        .field("indexButton", &PanelChapter::indexButton)
        .field("continueButton", &PanelChapter::continueButton)
        .field("evaluationText", &PanelChapter::evaluationText)
        .field("indexText", &PanelChapter::indexText)
        .field("continueText", &PanelChapter::continueText);
    r.add<SampleButton, Engine::Component>("SampleButton")
        .field("button", &SampleButton::button)
        .field("nameLabel", &SampleButton::nameLabel);
    r.add<Marker, Engine::Component>("Marker")
        .field("number", &Marker::number)
        .colour("activeColor", &Marker::activeColor)
        .colour("unactiveColor", &Marker::unactiveColor)
        .colour("textActiveColor", &Marker::textActiveColor)
        .colour("textUnactiveColor", &Marker::textUnactiveColor);
    r.add<PagedListMarkers, Engine::Component>("PagedListMarkers")
        .field("markerPrefab", &PagedListMarkers::markerPrefab)
        .field("markersContainer", &PagedListMarkers::markersContainer);
    r.add<ButtonDimmer, Engine::Component>("ButtonDimmer").field("disabledAlpha", &ButtonDimmer::disabledAlpha);
}
