/*
 * Gives names to strings and numbers that have to agree with data outside the C++ code. Code uses
 * the constant while the scenes and the database hold the value, so a value can change only
 * together with the data that carries it. All entries are compile-time constants and need neither
 * set-up nor an instance. Two arrays at the end repeat the label keys and the query ids so that
 * code can walk them as lists; scene names, tags, numbers and help pages are in neither.
 */
#pragma once

#include <array>
#include <string_view>

// The fixed names every screen shares with the scenes and the database: scene names, tags and
// object names, database query ids, label keys and the help pages of the simulator.
struct Constants {
    // Scenes
    static constexpr std::string_view MAIN_MENU_SCENE = "MainMenu";
    // registerSceneFileWithApplicationState takes its scene name as a std::string, and a
    // string_view does not turn into one by itself: write
    // std::string(Constants::LEARN_HOME_SCENE).
    static constexpr std::string_view LEARN_HOME_SCENE = "LearnHome";
    static constexpr std::string_view LESSON_SCENE = "Lesson";
    static constexpr std::string_view EVALUATION_SCENE = "Evaluation";
    static constexpr std::string_view EVALUATION_END_SCENE = "EvaluationEnd";
    static constexpr std::string_view SIMULATION_HOME_SCENE = "SimulationHome";
    // A different scene from SIMULATION_HOME_SCENE. The constant has no _SCENE ending, so a search
    // for that ending passes it by.
    static constexpr std::string_view SIMULATION = "Simulation";

    // Tags and object names
    static constexpr std::string_view GO_GAMEMANAGER = "GOGameManager";
    // Ends in _LBL like the label keys but belongs to the tags and object names, so LABEL_KEYS
    // leaves it out.
    static constexpr std::string_view POINTER_LBL = "pointer";
    static constexpr std::string_view CANVAS_DISPLAY = "CanvasDisplay";
    // Comparing string_views goes by characters and respects case: "colliderfront" would match
    // neither this value nor the next.
    static constexpr std::string_view COLLIDER_FRONT = "ColliderFront";
    static constexpr std::string_view COLLIDER_BACK = "ColliderBack";
    static constexpr std::string_view GPS_BUTTON = "GPSButton";

    // Numbers
    static constexpr int FIRST_CHAPTER = 1; // order of the first chapter
    static constexpr int CQUESTIONS = 5; // questions per quiz
    // A lower bound and not an exact count: launches one to three stay below it, while the fourth,
    // the fifth and later ones reach it.
    static constexpr int RATE_APP_QUANTITY = 4; // launches from which the grade screen may ask for a rating

    // Database query ids (QUERY_LANGNAME, QUERY_FTV_SIMUL, QUERY_QUALITY, QUERY_HASRATEDAPP and
    // QUERY_RUNQTY are declared for the catalogue but run by no screen)
    static constexpr std::string_view QUERY_CHECK_DB_VERSION = "QueryCheckDBVersion";
    // From here to QUERY_SAVE_CHAPTER_STATUS the ids come in pairs, a GET followed by its SAVE. A
    // change to the data behind one of them has to be checked against its partner.
    static constexpr std::string_view QUERY_GET_USER = "QueryGetUser";
    static constexpr std::string_view QUERY_SAVE_USER = "QuerySaveUser";
    static constexpr std::string_view QUERY_GET_SCENARIOS_STATUS = "QueryGetScenariosStatus";
    static constexpr std::string_view QUERY_SAVE_SCENARIO_STATUS = "QuerySaveScenarioStatus";
    static constexpr std::string_view QUERY_GET_QUESTIONS_STATUS = "QueryGetQuestionsStatus";
    static constexpr std::string_view QUERY_SAVE_QUESTION_STATUS = "QuerySaveQuestionStatus";
    static constexpr std::string_view QUERY_GET_CHAPTERS_STATUS = "QueryGetChaptersStatus";
    static constexpr std::string_view QUERY_SAVE_CHAPTER_STATUS = "QuerySaveChapterStatus";
    // The value "QueryLanguage" is also the beginning of "QueryLanguageName", so an id has to be
    // matched whole and not by its first letters.
    static constexpr std::string_view QUERY_LANG = "QueryLanguage";
    static constexpr std::string_view QUERY_LANGNAME = "QueryLanguageName";
    // A separate id from QUERY_LANG in spite of the similar name. Its value starts with "QGet",
    // and that of QUERY_LOAD_SETTINGS with "QLoad", so a filter on the prefix "Query" would miss
    // these two.
    static constexpr std::string_view QUERY_GET_LANG = "QGetLanguage";
    // Run by storeLanguage in Configuration.cpp with one parameter, IDLANGUAGE, which carries the
    // number of the chosen language. The parameter's name is written there and not here, so
    // renaming it in the query means changing that file too.
    static constexpr std::string_view QUERY_UPDATE_LANG = "QueryUpdateLanguage";
    static constexpr std::string_view QUERY_LOAD_SETTINGS = "QLoadSettings";
    static constexpr std::string_view QUERY_FTV_SIMUL = "QueryFTVSimulation";
    static constexpr std::string_view QUERY_QUALITY = "QueryQuality";
    static constexpr std::string_view QUERY_HASRATEDAPP = "QueryHasRatedApp";
    static constexpr std::string_view QUERY_RUNQTY = "QueryRunQty";
    // The write side of QUERY_RUNQTY. The updates for HASRATEDAPP, FTV_SIMUL and QUALITY follow
    // below, also apart from their reading ids. As no screen runs those four reading ids,
    // searching for them does not lead to the places where the values are used.
    static constexpr std::string_view QUERY_UPDATE_RUNQTY = "QueryUpdateRunQty";
    static constexpr std::string_view QUERY_LABELS = "QueryLabels";
    static constexpr std::string_view QUERY_UPDATE_HASRATEDAPP = "QueryUpdateHasRatedApp";
    static constexpr std::string_view QUERY_UPDATE_FTV_SIMUL = "QueryUpdateFTVSimulation";
    static constexpr std::string_view QUERY_UPDATE_QUALITY = "QueryUpdateQuality";
    static constexpr std::string_view QUERY_RECOMMENDED_BY_CENTRE = "QueryRecommendedByCentre";
    static constexpr std::string_view QUERY_UPDATE_RECOMMENDED_BY_CENTRE = "QueryUpdateRecommendedByCentre";
    static constexpr std::string_view QUERY_SCENE_TITLE = "QuerySceneTitle";
    static constexpr std::string_view QUERY_SCENE_DESC = "QuerySceneDesc";
    static constexpr std::string_view QUERY_SCENE_STATUS = "QuerySceneStatus";
    static constexpr std::string_view QUERY_SCENE_TEXTS = "QuerySceneTexts";
    static constexpr std::string_view QUERY_SCENE_FAIL_TEXTS = "QuerySceneFailTexts";
    static constexpr std::string_view QUERY_SCENE_RESOLVED = "QuerySceneResolved";
    static constexpr std::string_view QUERY_OBJECTIVES = "QueryObjectives";
    static constexpr std::string_view QUERY_SCENE_QUESTION = "QuerySceneQuestion";
    static constexpr std::string_view QUERY_SCENE_OPTION = "QuerySceneOption";
    static constexpr std::string_view QUERY_CHAPTERS = "QueryChapters";
    static constexpr std::string_view QUERY_LESSON_BY_CHAPTER = "QueryLessonByChapter";
    static constexpr std::string_view QUERY_UPDATE_LLVIEW = "QueryUpdateLLView";
    static constexpr std::string_view QUERY_BY_CHAPTER = "QueryByChapter";
    // Its value "QueryForTrivia" is the beginning of the next one, "QueryForTriviaSkipper". A text
    // search for the first finds both, so check which one a hit belongs to before changing it.
    static constexpr std::string_view QUERY_FOR_TRIVIA = "QueryForTrivia";
    static constexpr std::string_view QUERY_FOR_TRIVIA_SKIPPER = "QueryForTriviaSkipper";
    static constexpr std::string_view QUERY_UPDATE_NOT_ANSWERED_CHAPTER = "QueryUpdateNotAnsweredChapter";
    static constexpr std::string_view QUERY_UPDATE_NOT_ANSWERED_ALL = "QueryUpdateNotAnsweredAll";
    static constexpr std::string_view QUERY_UPDATE_ANSWERED = "QueryUpdateAnswered";
    // The five answer ids from here to QUERY_CONNECTION_ANSWER stand for separate queries. One
    // more kind of answer with its own query needs a constant here and a line in QUERY_IDS, whose
    // size then goes from 49 to 50.
    static constexpr std::string_view QUERY_SELECTION_ANSWER = "QuerySelectionAnswer";
    static constexpr std::string_view QUERY_TRUE_FALSE_ANSWER = "QueryTrueFalseAnswer";
    static constexpr std::string_view QUERY_SIMULATION_ANSWER = "QuerySimulationAnswer";
    static constexpr std::string_view QUERY_ORDER_ANSWER = "QueryOrderAnswer";
    static constexpr std::string_view QUERY_CONNECTION_ANSWER = "QueryConnectionAnswer";
    // The last id here and the last entry of QUERY_IDS. One entry more than the array's size does
    // not compile, but a size raised without a new entry does: the spare element is then an empty
    // string_view, which a walk over the ids would take for an id.
    static constexpr std::string_view QUERY_GRADE = "QueryGrade";

    // Label keys: a scene text whose tag equals a key shows that label
    static constexpr std::string_view TITLE_LEARN_LBL = "TitleLearnlbl";
    // Each key's value has to be unique. If two constants held the same string, one tag would
    // stand for both labels and LABEL_KEYS would list that key twice.
    static constexpr std::string_view TITLE_TRIVIA_LBL = "TitleTrivialbl";
    static constexpr std::string_view TITLE_SIMUL_LBL = "TitleSimullbl";
    static constexpr std::string_view RESUME_LEARN_LBL = "ResumeLearnlbl";
    static constexpr std::string_view RESUME_TRIVIA_LBL = "ResumeTrivialbl";
    // The constant says RESUMEN while the key says "Resume". Scene tags carry the key, so look for
    // "ResumeSimullbl" when tracing this label into a scene.
    static constexpr std::string_view RESUMEN_SIMUL_LBL = "ResumeSimullbl";
    // The capital S is part of the key. "Chapslbl" would be another key and would not match.
    static constexpr std::string_view CHAPS_LBL = "ChapSlbl";
    static constexpr std::string_view SCORE_LBL = "Scorelbl";
    static constexpr std::string_view LIVES_LBL = "Liveslbl";
    static constexpr std::string_view GRADE_LBL = "Gradelbl";
    static constexpr std::string_view BACK_LBL = "Backlbl";
    static constexpr std::string_view LASTLV_LBL = "Lastlvlbl";
    static constexpr std::string_view EVAL_LBL = "Evallbl";
    static constexpr std::string_view INDEX_LBL = "Indexlbl";
    static constexpr std::string_view CONT_LBL = "Contlbl";
    // A key of its own beside the three for single chapter states further down, STATE_LOCK_LBL,
    // STATE_AVAIL_LBL and STATE_FINISH_LBL. Changing this one leaves those three as they are.
    static constexpr std::string_view STATE_LBL = "Statelbl";
    // The value has no "lbl" ending, and neither do "MsgExit", "DescripSimulHome" or
    // "btnTryAgain". To tell whether a tag is a label key, look it up in LABEL_KEYS and do not
    // judge by its ending.
    static constexpr std::string_view LEARN_BUTTON_LBL = "LearnButton";
    static constexpr std::string_view COMMENT_GRADE_LBL = "CommentGradelbl";
    // Not the same key as LANGUAGE further down: this one is "Langlbl", that one "Languagelbl".
    static constexpr std::string_view LANG_LBL = "Langlbl";
    static constexpr std::string_view START_TRIVIA_LBL = "StartTrivlbl";
    // The keys "1" to "11" are strings and not numbers. A scene text tagged with a bare number in
    // that range shows the label of that key, so such tags are not free for other uses. Sorted as
    // strings, "10" and "11" come before "2".
    static constexpr std::string_view ONE_LBL = "1";
    static constexpr std::string_view TWO_LBL = "2";
    static constexpr std::string_view THREE_LBL = "3";
    static constexpr std::string_view FOUR_LBL = "4";
    static constexpr std::string_view FIVE_LBL = "5";
    static constexpr std::string_view SIX_LBL = "6";
    static constexpr std::string_view SEVEN_LBL = "7";
    static constexpr std::string_view EIGHT_LBL = "8";
    static constexpr std::string_view NINE_LBL = "9";
    static constexpr std::string_view TEN_LBL = "10";
    // The run of number keys stops here, so a text tagged "12" matches no key. A twelfth needs a
    // constant after this one and a line after ELEVEN_LBL in LABEL_KEYS.
    static constexpr std::string_view ELEVEN_LBL = "11";
    static constexpr std::string_view OP_NO_DIALOG_LBL = "OpNoDialoglbl";
    static constexpr std::string_view OP_YES_DIALOG_LBL = "OpYesDialoglbl";
    // The key is "Chooslbl", without the e of the constant's name. The tag in a scene has to equal
    // it letter by letter.
    static constexpr std::string_view CHOOSE_LBL = "Chooslbl";
    // The _LBL ending matters for this key and the next: some platform headers, those of Windows
    // among them, define TRUE and FALSE as macros, which would replace a constant of that bare
    // name.
    static constexpr std::string_view TRUE_LBL = "Truelbl";
    static constexpr std::string_view FALSE_LBL = "Falselbl";
    static constexpr std::string_view BEGIN_EVALTEXT_LBL = "BeginEvalTextlbl";
    static constexpr std::string_view MSG_EXIT = "MsgExit";
    static constexpr std::string_view NEW_TEST_LBL = "NewTestlbl";
    static constexpr std::string_view MSG_TRIVIA_LBL = "MsgTrivialbl";
    static constexpr std::string_view MSG_EVAL_CHAP_LBL = "MsgEvalChaplbl";
    static constexpr std::string_view CORRECT_LBL = "Correctlbl";
    static constexpr std::string_view INCORRECT_LBL = "Incorrectlbl";
    static constexpr std::string_view VALIDATE_LBL = "Validatelbl";
    static constexpr std::string_view LOADING_LBL = "Loadinglbl";
    static constexpr std::string_view START_SIMUL_LBL = "StartSimullbl";
    static constexpr std::string_view BACK_SIMUL_LBL = "BackSimullbl";
    static constexpr std::string_view FRONT_SIMUL_LBL = "FrontSimullbl";
    // The constant speaks of situations while the key is "Scenelbl". It is a label key and has
    // nothing to do with the scene names at the top.
    static constexpr std::string_view SITUATIONS_LBL = "Scenelbl";
    static constexpr std::string_view HELP_SIMUL_LBL = "HelpSimullbl";
    static constexpr std::string_view TAP_TO_CONT_LBL = "TapToContlbl";
    // Easy to mix up with the next key: this one is "Descriptlbl" and that one "DescripSimulHome",
    // without the t and without the ending.
    static constexpr std::string_view DESCIPT_LBL = "Descriptlbl";
    static constexpr std::string_view DESCRIP_SIMUL_HOME = "DescripSimulHome";
    static constexpr std::string_view SELECT_TOPIC_LBL = "SelectTopiclbl";
    static constexpr std::string_view SKIPPER_TOPIC_LBL = "SkipperTopiclbl";
    static constexpr std::string_view PROFESSIONAL_TOPIC_LBL = "ProfessionalTopiclbl";
    static constexpr std::string_view RECOMMENDATION_QUESTION_LBL = "RecommendationQuestionlbl";
    static constexpr std::string_view SELECT_SCHOOL_LBL = "SelectSchoollbl";
    static constexpr std::string_view THANK_YOU_LBL = "ThankYoulbl";
    static constexpr std::string_view SEND_LBL = "Sendlbl";
    static constexpr std::string_view RETURN_LBL = "Returnlbl";
    static constexpr std::string_view CANCEL_EVAL_LBL = "CancelEvallbl";
    static constexpr std::string_view CHAPTER_LBL = "Chapterlbl";
    static constexpr std::string_view LESSON_LBL = "Lessonlbl";
    static constexpr std::string_view DROPCOUNTRY_LBL = "DropCountrylbl";
    static constexpr std::string_view DROPSCHOOL_LBL = "DropSchoollbl";
    // From here to lblRateEmailContent the constant and its key are spelled the same, so one
    // search finds the uses in code and in scenes. For the other label keys the two spellings
    // differ, and each needs a search of its own.
    static constexpr std::string_view LblSimUITime = "LblSimUITime";
    static constexpr std::string_view LblSimUISPD = "LblSimUISPD";
    static constexpr std::string_view LblSimUIHDG = "LblSimUIHDG";
    static constexpr std::string_view LblSimUIDate = "LblSimUIDate";
    static constexpr std::string_view btnTryAgain = "btnTryAgain";
    static constexpr std::string_view lblAppRateTitle = "lblAppRateTitle";
    static constexpr std::string_view lblAppRateContent = "lblAppRateContent";
    static constexpr std::string_view lblAppRateIloveIt = "lblAppRateIloveIt";
    // "Inprove" is how the key is spelled. A new spelling has to reach the constant's value, the
    // scene tags and the stored label together, or the text no longer finds its label.
    static constexpr std::string_view lblAppRateNeedsInprove = "lblAppRateNeedsInprove";
    static constexpr std::string_view lblAppRateNoThanks = "lblAppRateNoThanks";
    static constexpr std::string_view lblRateEmailSubject = "lblRateEmailSubject";
    static constexpr std::string_view lblRateEmailContent = "lblRateEmailContent";
    // From here to SPANISH the constants have no _LBL ending, though their values keep it. They
    // are label keys all the same and stand in LABEL_KEYS.
    static constexpr std::string_view CONFIGURATION = "Configlbl";
    // The key is "Graphicslbl", not a form of the word quality. The setting itself goes through
    // QUERY_UPDATE_QUALITY.
    static constexpr std::string_view QUALITY = "Graphicslbl";
    static constexpr std::string_view HIGH_QUALITY = "HighQualitylbl";
    static constexpr std::string_view MEDIUM_QUALITY = "MediumQualitylbl";
    static constexpr std::string_view LOW_QUALITY = "LowQualitylbl";
    static constexpr std::string_view LANGUAGE = "Languagelbl";
    // The key of a label, not the language setting. Configuration stores the number of
    // Language::LanguageSettings::English, and this string plays no part in that.
    static constexpr std::string_view ENGLISH = "Englishlbl";
    static constexpr std::string_view SPANISH = "Spanishlbl";
    // The chapter card's state, by chapter state
    static constexpr std::string_view STATE_LOCK_LBL = "StateLocklbl";
    static constexpr std::string_view STATE_AVAIL_LBL = "StateAvaillbl";
    static constexpr std::string_view STATE_FINISH_LBL = "StateFinishlbl";
    // The main menu's own texts: the about panel, the exit button, the title's tagline
    static constexpr std::string_view ABOUT_LBL = "Aboutlbl";
    static constexpr std::string_view ABOUT_TEXT_LBL = "AboutTextlbl";
    static constexpr std::string_view EXIT_LBL = "Exitlbl";
    static constexpr std::string_view MENU_TAGLINE_LBL = "MenuTaglinelbl";
    // The page shown for a lesson that cannot be shown
    static constexpr std::string_view LESSON_NOT_AVAILABLE_LBL = "LessonNotAvailablelbl";
    static constexpr std::string_view LESSON_NOT_AVAILABLE_TEXT_LBL = "LessonNotAvailableTextlbl";
    // The lesson screen's previous and next buttons
    static constexpr std::string_view PREVIOUS_LBL = "Prevlbl";
    // One more key follows, and with it the list reaches 98, the size of LABEL_KEYS. A new key
    // needs a line in the array and a size of 99. Declaring the constant alone compiles too, but a
    // walk over the array then misses the key.
    static constexpr std::string_view NEXT_LBL = "Nextlbl";
    // Said when a chapter or a trivia topic has no question to ask
    static constexpr std::string_view NO_QUESTIONS_LBL = "NoQuestionslbl";

    // Help pages of the simulator: the four tutorials and their pages
    static constexpr std::string_view VHF_TUTORIAL = "VHF";
    // The tutorial's name is also part of its pages' values: "Tut", the name, a two-digit group,
    // an underscore and a two-digit page. Group 3, page 1 of "GPS" gives "TutGPS03_01".
    static constexpr std::string_view GPS_TUTORIAL = "GPS";
    static constexpr std::string_view GENERAL_TUTORIAL = "General";
    static constexpr std::string_view NAVIGATION_TUTORIAL = "Navigation";
    // The general tutorial has three groups of four, seven and four pages, 15 in all.
    static constexpr std::string_view TUTGENERAL01_01 = "TutGeneral01_01";
    static constexpr std::string_view TUTGENERAL01_02 = "TutGeneral01_02";
    static constexpr std::string_view TUTGENERAL01_03 = "TutGeneral01_03";
    static constexpr std::string_view TUTGENERAL01_04 = "TutGeneral01_04";
    static constexpr std::string_view TUTGENERAL02_01 = "TutGeneral02_01";
    static constexpr std::string_view TUTGENERAL02_02 = "TutGeneral02_02";
    static constexpr std::string_view TUTGENERAL02_03 = "TutGeneral02_03";
    static constexpr std::string_view TUTGENERAL02_04 = "TutGeneral02_04";
    static constexpr std::string_view TUTGENERAL02_05 = "TutGeneral02_05";
    static constexpr std::string_view TUTGENERAL02_06 = "TutGeneral02_06";
    static constexpr std::string_view TUTGENERAL02_07 = "TutGeneral02_07";
    static constexpr std::string_view TUTGENERAL03_01 = "TutGeneral03_01";
    static constexpr std::string_view TUTGENERAL03_02 = "TutGeneral03_02";
    static constexpr std::string_view TUTGENERAL03_03 = "TutGeneral03_03";
    static constexpr std::string_view TUTGENERAL03_04 = "TutGeneral03_04";
    // Three groups of two pages each, six in all.
    static constexpr std::string_view TUTNAVIGATION01_01 = "TutNavigation01_01";
    static constexpr std::string_view TUTNAVIGATION01_02 = "TutNavigation01_02";
    static constexpr std::string_view TUTNAVIGATION02_01 = "TutNavigation02_01";
    static constexpr std::string_view TUTNAVIGATION02_02 = "TutNavigation02_02";
    static constexpr std::string_view TUTNAVIGATION03_01 = "TutNavigation03_01";
    static constexpr std::string_view TUTNAVIGATION03_02 = "TutNavigation03_02";
    // Nine groups of a single page, so the part after the underscore stays 01 and only the group
    // number moves.
    static constexpr std::string_view TUTGPS01_01 = "TutGPS01_01";
    static constexpr std::string_view TUTGPS02_01 = "TutGPS02_01";
    static constexpr std::string_view TUTGPS03_01 = "TutGPS03_01";
    static constexpr std::string_view TUTGPS04_01 = "TutGPS04_01";
    static constexpr std::string_view TUTGPS05_01 = "TutGPS05_01";
    static constexpr std::string_view TUTGPS06_01 = "TutGPS06_01";
    static constexpr std::string_view TUTGPS07_01 = "TutGPS07_01";
    static constexpr std::string_view TUTGPS08_01 = "TutGPS08_01";
    static constexpr std::string_view TUTGPS09_01 = "TutGPS09_01";
    // The longest tutorial: groups 1 to 7 hold 3, 2, 2, 2, 3, 2 and 8 pages, which makes 22, and
    // the fourteen groups from 9 to 22 hold one each, 36 pages in all.
    static constexpr std::string_view TUTVHF01_01 = "TutVHF01_01";
    static constexpr std::string_view TUTVHF01_02 = "TutVHF01_02";
    static constexpr std::string_view TUTVHF01_03 = "TutVHF01_03";
    static constexpr std::string_view TUTVHF02_01 = "TutVHF02_01";
    static constexpr std::string_view TUTVHF02_02 = "TutVHF02_02";
    static constexpr std::string_view TUTVHF03_01 = "TutVHF03_01";
    static constexpr std::string_view TUTVHF03_02 = "TutVHF03_02";
    static constexpr std::string_view TUTVHF04_01 = "TutVHF04_01";
    static constexpr std::string_view TUTVHF04_02 = "TutVHF04_02";
    static constexpr std::string_view TUTVHF05_01 = "TutVHF05_01";
    static constexpr std::string_view TUTVHF05_02 = "TutVHF05_02";
    static constexpr std::string_view TUTVHF05_03 = "TutVHF05_03";
    static constexpr std::string_view TUTVHF06_01 = "TutVHF06_01";
    static constexpr std::string_view TUTVHF06_02 = "TutVHF06_02";
    // The largest group, with eight pages. As group sizes differ, code that steps through pages
    // cannot assume a fixed number per group.
    static constexpr std::string_view TUTVHF07_01 = "TutVHF07_01";
    static constexpr std::string_view TUTVHF07_02 = "TutVHF07_02";
    static constexpr std::string_view TUTVHF07_03 = "TutVHF07_03";
    static constexpr std::string_view TUTVHF07_04 = "TutVHF07_04";
    static constexpr std::string_view TUTVHF07_05 = "TutVHF07_05";
    static constexpr std::string_view TUTVHF07_06 = "TutVHF07_06";
    static constexpr std::string_view TUTVHF07_07 = "TutVHF07_07";
    static constexpr std::string_view TUTVHF07_08 = "TutVHF07_08";
    // Group numbers go from 07 to 09. A page name built by counting would give "TutVHF08_01",
    // which is not declared here, and a group's number is not its place in the list: group 9 is
    // the eighth.
    static constexpr std::string_view TUTVHF09_01 = "TutVHF09_01";
    // The leading zero in lower groups keeps string order equal to number order: "TutVHF09_01"
    // sorts before "TutVHF10_01", while "TutVHF9_01" would sort after it.
    static constexpr std::string_view TUTVHF10_01 = "TutVHF10_01";
    static constexpr std::string_view TUTVHF11_01 = "TutVHF11_01";
    static constexpr std::string_view TUTVHF12_01 = "TutVHF12_01";
    static constexpr std::string_view TUTVHF13_01 = "TutVHF13_01";
    static constexpr std::string_view TUTVHF14_01 = "TutVHF14_01";
    static constexpr std::string_view TUTVHF15_01 = "TutVHF15_01";
    static constexpr std::string_view TUTVHF16_01 = "TutVHF16_01";
    static constexpr std::string_view TUTVHF17_01 = "TutVHF17_01";
    static constexpr std::string_view TUTVHF18_01 = "TutVHF18_01";
    static constexpr std::string_view TUTVHF19_01 = "TutVHF19_01";
    static constexpr std::string_view TUTVHF20_01 = "TutVHF20_01";
    static constexpr std::string_view TUTVHF21_01 = "TutVHF21_01";
    // The last of 66 help pages: 15 general, 6 navigation, 9 GPS and 36 VHF. Unlike label keys and
    // query ids they are gathered in no array here, so a new page needs just its constant in this
    // struct.
    static constexpr std::string_view TUTVHF22_01 = "TutVHF22_01";

    // Every label key above, in declaration order.
    static constexpr std::array<std::string_view, 98> LABEL_KEYS = {
        TITLE_LEARN_LBL,
        TITLE_TRIVIA_LBL,
        TITLE_SIMUL_LBL,
        RESUME_LEARN_LBL,
        RESUME_TRIVIA_LBL,
        RESUMEN_SIMUL_LBL,
        CHAPS_LBL,
        SCORE_LBL,
        LIVES_LBL,
        GRADE_LBL,
        BACK_LBL,
        LASTLV_LBL,
        EVAL_LBL,
        INDEX_LBL,
        CONT_LBL,
        STATE_LBL,
        LEARN_BUTTON_LBL,
        COMMENT_GRADE_LBL,
        LANG_LBL,
        START_TRIVIA_LBL,
        ONE_LBL,
        TWO_LBL,
        THREE_LBL,
        FOUR_LBL,
        FIVE_LBL,
        SIX_LBL,
        SEVEN_LBL,
        EIGHT_LBL,
        NINE_LBL,
        TEN_LBL,
        ELEVEN_LBL,
        OP_NO_DIALOG_LBL,
        OP_YES_DIALOG_LBL,
        CHOOSE_LBL,
        TRUE_LBL,
        FALSE_LBL,
        BEGIN_EVALTEXT_LBL,
        MSG_EXIT,
        NEW_TEST_LBL,
        MSG_TRIVIA_LBL,
        MSG_EVAL_CHAP_LBL,
        CORRECT_LBL,
        INCORRECT_LBL,
        VALIDATE_LBL,
        LOADING_LBL,
        START_SIMUL_LBL,
        BACK_SIMUL_LBL,
        FRONT_SIMUL_LBL,
        SITUATIONS_LBL,
        HELP_SIMUL_LBL,
        TAP_TO_CONT_LBL,
        DESCIPT_LBL,
        DESCRIP_SIMUL_HOME,
        SELECT_TOPIC_LBL,
        SKIPPER_TOPIC_LBL,
        PROFESSIONAL_TOPIC_LBL,
        RECOMMENDATION_QUESTION_LBL,
        SELECT_SCHOOL_LBL,
        THANK_YOU_LBL,
        SEND_LBL,
        RETURN_LBL,
        CANCEL_EVAL_LBL,
        CHAPTER_LBL,
        LESSON_LBL,
        DROPCOUNTRY_LBL,
        DROPSCHOOL_LBL,
        LblSimUITime,
        LblSimUISPD,
        LblSimUIHDG,
        LblSimUIDate,
        btnTryAgain,
        lblAppRateTitle,
        lblAppRateContent,
        lblAppRateIloveIt,
        lblAppRateNeedsInprove,
        lblAppRateNoThanks,
        lblRateEmailSubject,
        lblRateEmailContent,
        CONFIGURATION,
        QUALITY,
        HIGH_QUALITY,
        MEDIUM_QUALITY,
        LOW_QUALITY,
        LANGUAGE,
        ENGLISH,
        SPANISH,
        STATE_LOCK_LBL,
        STATE_AVAIL_LBL,
        STATE_FINISH_LBL,
        ABOUT_LBL,
        ABOUT_TEXT_LBL,
        EXIT_LBL,
        MENU_TAGLINE_LBL,
        LESSON_NOT_AVAILABLE_LBL,
        LESSON_NOT_AVAILABLE_TEXT_LBL,
        PREVIOUS_LBL,
        NEXT_LBL,
        NO_QUESTIONS_LBL,
    };
    // Every query id above, in declaration order.
    static constexpr std::array<std::string_view, 49> QUERY_IDS = {
        QUERY_CHECK_DB_VERSION,
        QUERY_GET_USER,
        QUERY_SAVE_USER,
        QUERY_GET_SCENARIOS_STATUS,
        QUERY_SAVE_SCENARIO_STATUS,
        QUERY_GET_QUESTIONS_STATUS,
        QUERY_SAVE_QUESTION_STATUS,
        QUERY_GET_CHAPTERS_STATUS,
        QUERY_SAVE_CHAPTER_STATUS,
        QUERY_LANG,
        QUERY_LANGNAME,
        QUERY_GET_LANG,
        QUERY_UPDATE_LANG,
        QUERY_LOAD_SETTINGS,
        QUERY_FTV_SIMUL,
        QUERY_QUALITY,
        QUERY_HASRATEDAPP,
        QUERY_RUNQTY,
        QUERY_UPDATE_RUNQTY,
        QUERY_LABELS,
        QUERY_UPDATE_HASRATEDAPP,
        QUERY_UPDATE_FTV_SIMUL,
        QUERY_UPDATE_QUALITY,
        QUERY_RECOMMENDED_BY_CENTRE,
        QUERY_UPDATE_RECOMMENDED_BY_CENTRE,
        QUERY_SCENE_TITLE,
        QUERY_SCENE_DESC,
        QUERY_SCENE_STATUS,
        QUERY_SCENE_TEXTS,
        QUERY_SCENE_FAIL_TEXTS,
        QUERY_SCENE_RESOLVED,
        QUERY_OBJECTIVES,
        QUERY_SCENE_QUESTION,
        QUERY_SCENE_OPTION,
        QUERY_CHAPTERS,
        QUERY_LESSON_BY_CHAPTER,
        QUERY_UPDATE_LLVIEW,
        QUERY_BY_CHAPTER,
        QUERY_FOR_TRIVIA,
        QUERY_FOR_TRIVIA_SKIPPER,
        QUERY_UPDATE_NOT_ANSWERED_CHAPTER,
        QUERY_UPDATE_NOT_ANSWERED_ALL,
        QUERY_UPDATE_ANSWERED,
        QUERY_SELECTION_ANSWER,
        QUERY_TRUE_FALSE_ANSWER,
        QUERY_SIMULATION_ANSWER,
        QUERY_ORDER_ANSWER,
        QUERY_CONNECTION_ANSWER,
        QUERY_GRADE,
    };
};
