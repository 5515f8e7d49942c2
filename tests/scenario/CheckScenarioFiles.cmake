# `vhf-trainer --check-scenarios FILE` on an author's own files: each run exits with the status
# given and prints the finding given, whole, with its file and line. Inputs: TRAINER, FIXTURES
# (tests/scenario/fixtures).

set(failed FALSE)
# expect(FILE EXIT LINE...): checking FIXTURES/FILE exits with EXIT and prints every LINE whole, in
# that order, other lines between allowed; a LINE is a finding after "FIXTURES/FILE:", or the
# summary that starts "checked".
function(expect file exit_code)
    execute_process(COMMAND "${TRAINER}" --check-scenarios "${FIXTURES}/${file}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    set(rest "${out}")
    set(missing)
    foreach(line IN LISTS ARGN)
        if(NOT line MATCHES "^checked ")
            set(line "${FIXTURES}/${file}:${line}")
        endif()
        string(FIND "${rest}" "${line}\n" at)
        if(at EQUAL -1)
            set(missing "${line}")
            break()
        endif()
        string(LENGTH "${line}\n" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${rest}" ${at} -1 rest)
    endforeach()
    if(NOT "${rc}" STREQUAL "${exit_code}" OR missing)
        message(SEND_ERROR "${file}: exit ${rc} (expected ${exit_code})\nexpected line not found (in order): '${missing}'\nstandard output:\n${out}standard error:\n${err}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

# What keeps a document that reads cleanly from being played as written.
set(s "Scenarios/Scenario[@idScenario=")
expect(check/UnplayableScenarios.xml 1
    "8: ${s}'1']/scenarioSteps/ScenarioStep[1]: error: the first step does not wait for the start button: give it one condition, a ButtonStartPressedCondition, or it runs while the intro is still shown"
    "27: ${s}'2']/scenarioSteps/ScenarioStep[1]/_actions/Action[1]/stationName: error: no station of the sea scene is named 'Coast Station'\; the voice message would be skipped (the stations: Albatros, Coast Radio, Nordic Star, Sirena)"
    "30: ${s}'2']/scenarioSteps/ScenarioStep[1]/_actions/Action[2]/stationName: error: no station of the sea scene is named 'coast radio'\; the call would never be sent (the stations: Albatros, Coast Radio, Nordic Star, Sirena)"
    "52: ${s}'3']/scenarioSteps/ScenarioStep[2]/_actions/Action[2]/fileName: error: the voice clip 'SirenaCallsAuroraAgain.wav' is missing for EN and ES (no Audio/FX/05 - Simulation/CommunicationsEN/SirenaCallsAuroraAgain.wav among the trainer's resources)\; the station would not speak"
    "55: ${s}'3']/scenarioSteps/ScenarioStep[2]/_actions/Action[3]: error: no fileName is given, so the station has no voice clip to speak"
    "66: ${s}'4']/scenarioSteps/ScenarioStep[1]: warning: the first step has conditions besides its ButtonStartPressedCondition\; they are never prepared (the first step's conditions are not initialised) and hold the start back\; move them to the next step"
    "78: ${s}'5']/scenarioSteps/ScenarioStep[1]: error: the first step does not wait for the start button: give it one condition, a ButtonStartPressedCondition, or it runs while the intro is still shown"
    "checked ${FIXTURES}/check/UnplayableScenarios.xml: 5 scenarios and 0 dialogs read, 6 errors, 1 warning")
expect(check/UnplayableDialogs.xml 1
    "10: NPCDialogs/NPCDialog[@DialogID='3']/_actions/Action[1]/fileName: error: the voice clip 'FlyingDutchmanHails.wav' is missing for EN and ES (no Audio/FX/05 - Simulation/CommunicationsEN/FlyingDutchmanHails.wav among the trainer's resources)\; the station would not speak"
    "11: NPCDialogs/NPCDialog[@DialogID='3']/_actions/Action[1]/stationName: error: no station of the sea scene is named 'Flying Dutchman'\; the voice message would be skipped (the stations: Albatros, Coast Radio, Nordic Star, Sirena)")

# Documents that are not well-formed XML, each refused at the line of its one fault.
set(xml "error: not well-formed XML:")
expect(malformed/BadDeclaration.xml 1 "1: ${xml} the XML declaration may hold only version, encoding and standalone, in that order, not 'encodign'")
expect(malformed/InvalidUtf8.xml 1 "2: ${xml} the file is not valid UTF-8 here")
expect(malformed/NulReference.xml 1 "5: ${xml} character reference '&#0\;' is U+0000, which XML does not allow")
expect(malformed/ElementAfterRoot.xml 1 "15: ${xml} <Scenario> follows the root element\; a document has exactly one root element")
expect(malformed/HyphensInComment.xml 1 "2: ${xml} two hyphens (--) inside a comment, which XML forbids\; write them apart or reword")

if(failed)
    message(FATAL_ERROR "the scenario check did not report what it should")
endif()
