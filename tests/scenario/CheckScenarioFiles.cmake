# `vhf-trainer --check-scenarios FILE` on an author's own files: each run exits with the status
# given and prints the finding given, whole, with its file and line. Inputs: TRAINER, FIXTURES
# (tests/scenario/fixtures), SHIPPED (resources/Scenarios.xml, whose copies get one fault each) and
# WORK (a scratch folder).

set(failed FALSE)
# expect(FILE EXIT LINE...): checking FILE (FIXTURES/FILE unless FILE is an absolute path) exits
# with EXIT and prints every LINE whole, in that order, other lines between allowed; a LINE is a
# finding after "FILE:" (as " error: ..." for one without a line), or the summary that starts
# "checked".
function(expect file exit_code)
    if(IS_ABSOLUTE "${file}")
        set(path "${file}")
    else()
        set(path "${FIXTURES}/${file}")
    endif()
    execute_process(COMMAND "${TRAINER}" --check-scenarios "${path}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    set(rest "${out}")
    set(missing)
    foreach(line IN LISTS ARGN)
        if(NOT line MATCHES "^checked ")
            set(line "${path}:${line}")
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
        message(SEND_ERROR "${path}: exit ${rc} (expected ${exit_code})\nexpected line not found (in order): '${missing}'\nstandard output:\n${out}standard error:\n${err}")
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
    "checked ${FIXTURES}/check/UnplayableScenarios.xml: 5 scenarios and 0 dialogs read, 15 errors, 2 warnings")
expect(check/UnplayableDialogs.xml 1
    "10: NPCDialogs/NPCDialog[@DialogID='3']/_actions/Action[1]/fileName: error: the voice clip 'FlyingDutchmanHails.wav' is missing for EN and ES (no Audio/FX/05 - Simulation/CommunicationsEN/FlyingDutchmanHails.wav among the trainer's resources)\; the station would not speak"
    "11: NPCDialogs/NPCDialog[@DialogID='3']/_actions/Action[1]/stationName: error: no station of the sea scene is named 'Flying Dutchman'\; the voice message would be skipped (the stations: Albatros, Coast Radio, Nordic Star, Sirena)")

# What keeps an exercise from working as its author meant, one small document a fault.
set(a "check/authoring")
set(step2 "${s}'1']/scenarioSteps/ScenarioStep[2]")
expect(${a}/NoCondition.xml 0
    "12: ${step2}: warning: the step has no condition, so it is complete the moment it begins and the trainee has nothing to do in it\; give it a condition, or move its actions to the step before"
    "checked ${FIXTURES}/${a}/NoCondition.xml: 1 scenarios and 0 dialogs read, 0 errors, 1 warning")
set(endsAtOnce "the countdown would end the exercise as failed at its first tick\; give the seconds the trainee has, such as 300")
expect(${a}/NoTime.xml 1
    "5: ${s}'1']/timeLeft: error: timeLeft -5 is no time at all: ${endsAtOnce}"
    "23: ${s}'2']/timeLeft: error: timeLeft 0 is no time at all: ${endsAtOnce}"
    "40: ${s}'3']: error: no timeLeft is given, so ${endsAtOnce}")
expect(${a}/ObjectiveLine.xml 1
    "15: ${step2}/_approvalConditions/ApprovalCondition[1]/conditionOrder: error: objective line 9 is not on the objectives panel, whose lines are 0 to 3\; the condition would tick nothing")
set(noPlan "channel '99' is in none of the radio's plans (Int, USA, CAN)")
expect(${a}/NoSuchChannel.xml 1
    "17: ${step2}/_actions/Action[1]/channelNumber: error: ${noPlan}, so the radio can never be on it"
    "26: ${step2}/_actions/Action[2]/DSCTransmission/message/subSequentChannel/channelNumber: error: ${noPlan}"
    "34: ${s}'1']/scenarioSteps/ScenarioStep[3]/_approvalConditions/ApprovalCondition[1]/watchChannel: error: ${noPlan}, so the radio can never be on it"
    "checked ${FIXTURES}/${a}/NoSuchChannel.xml: 1 scenarios and 0 dialogs read, 3 errors, 0 warnings")
set(never "holds no level the trainee can set")
set(withinReach "so the condition never holds\; give a range within those levels, lowest first")
expect(${a}/Unreachable.xml 1
    "17: ${step2}/_approvalConditions/ApprovalCondition[1]/channelNumber: error: channel ' 16 ' is in none of the radio's plans (Int, USA, CAN), so the radio can never be on it\; the blanks around it are part of the text, which the trainer compares as written: write <channelNumber>16</channelNumber>"
    "18: ${step2}/_approvalConditions/ApprovalCondition[2]: error: the squelch range from 40 to -3 ${never} (the squelch goes from 0 to 10), ${withinReach}"
    "19: ${step2}/_approvalConditions/ApprovalCondition[3]: error: the plotter brightness range from 5 to 7 ${never} (the plotter's steps are 0.1, 0.2, 0.3, 0.4), ${withinReach}"
    "20: ${step2}/_approvalConditions/ApprovalCondition[4]: error: the radio dimmer range from 4 to 9 ${never} (the radio's dimmer levels are 0 to 3), ${withinReach}"
    "21: ${step2}/_approvalConditions/ApprovalCondition[5]: error: the squelch limit -1 is below the lowest squelch level, 0: the condition fails the exercise at once\; give a limit from 0 to 10"
    "28: ${step2}/_actions/Action[1]/watchChannel: error: ${noPlan}, so the radio can never be on it"
    "checked ${FIXTURES}/${a}/Unreachable.xml: 1 scenarios and 0 dialogs read, 6 errors, 0 warnings")
expect(${a}/NoSuchHelpPage.xml 1
    "13: ${step2}/helpIndex: error: help page 99 does not exist: the radio's help has pages 0 to 20 (-1 for no help button)")
expect(${a}/ApprovalNotLast.xml 1
    "17: ${step2}/_actions/Action[1]: error: the approval is not the step's last action: it ends the exercise 4 s after it starts, so the actions after it would never run"
    "36: ${s}'2']/scenarioSteps/ScenarioStep[2]/_actions/Action[1]: error: the approval is in a step before the last: it ends the exercise, so the steps after it would never be reached")
expect(${a}/NoApproval.xml 1
    "4: ${s}'1']: error: no step approves the exercise: give its last step an ApprovalAction as its last action, or the trainee can never pass it")
expect(${a}/VoiceHolds.xml 1
    "17: ${step2}/_actions/Action[1]: error: the voice holds its step (isBlockCom is true, as it is when not given): a voice stops the countdown and only the end of one that runs on starts it again, so the exercise would lose its time limit\; give it isBlockCom false, make it the step's last action and put a FinishedCommunicationCondition in the next step"
    "checked ${FIXTURES}/${a}/VoiceHolds.xml: 1 scenarios and 0 dialogs read, 1 error, 0 warnings")
set(unheard "so nothing waits for the end of the voice and the countdown it stops would never run again\; put a FinishedCommunicationCondition in the next step")
expect(${a}/VoiceNotAwaited.xml 1
    "17: ${step2}/_actions/Action[1]: error: the next step has no FinishedCommunicationCondition, ${unheard}"
    "50: ${s}'2']/scenarioSteps/ScenarioStep[2]/_actions/Action[2]: error: no step follows the voice, ${unheard}")
set(nineDigits "is not nine digits\; a station's number is nine digits, such as 224123450")
expect(${a}/BadMMSI.xml 1
    "17: ${step2}/_actions/Action[1]/item/mmsi: error: MMSI '12AB' ${nineDigits}"
    "21: ${step2}/_actions/Action[2]/message/addressee/addressee: error: MMSI '22400001' ${nineDigits}"
    "checked ${FIXTURES}/${a}/BadMMSI.xml: 1 scenarios and 0 dialogs read, 2 errors, 0 warnings")
expect(${a}/NoSuchQuestion.xml 1
    "17: ${step2}/_actions/Action[1]/idSimulationQuestion: error: question 999 is not in the trainer's database for EN and ES\; the trainee would get a blank question with no right option")

# The same faults inside a copy of the shipped exercises, each put in at the first place the
# fragment stands: checking the copy exits 1 (0 for a warning) and tells the fault at that place's
# line (or, for LINE ANY, at some line) with its text.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${SHIPPED}" shipped)
# in_shipped(NAME FRAGMENT REPLACEMENT LINE|ANY EXIT TEXT)
function(in_shipped name fragment replacement where exit_code text)
    string(FIND "${shipped}" "${fragment}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${name}: '${fragment}' is not in ${SHIPPED}")
        set(failed TRUE PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${shipped}" 0 ${at} before)
    string(LENGTH "${fragment}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${shipped}" ${after} -1 rest)
    set(copy "${WORK}/${name}.xml")
    file(WRITE "${copy}" "${before}${replacement}${rest}")
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    execute_process(COMMAND "${TRAINER}" --check-scenarios "${copy}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    if(where STREQUAL "ANY")
        set(start "${copy}:")
    else()
        set(start "${copy}:${line}: ")
    endif()
    # The finding: a line that starts so and holds the text.
    set(found FALSE)
    set(scan "${out}")
    while(NOT found)
        string(FIND "${scan}" "${start}" from)
        if(from EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${scan}" ${from} -1 scan)
        string(FIND "${scan}" "\n" end)
        string(SUBSTRING "${scan}" 0 ${end} finding)
        string(FIND "${finding}" "${text}" holds)
        if(NOT holds EQUAL -1)
            set(found TRUE)
        endif()
        string(SUBSTRING "${scan}" 1 -1 scan)
    endwhile()
    if(NOT "${rc}" STREQUAL "${exit_code}" OR NOT found)
        message(SEND_ERROR "${name}: exit ${rc} (expected ${exit_code}); expected a finding at '${start}' saying '${text}'\nstandard output:\n${out}standard error:\n${err}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()
in_shipped(no-condition "</ScenarioStep>" "</ScenarioStep><ScenarioStep><_actions><Action xsi:type=\"ClearRxMemory\" /></_actions></ScenarioStep>" LINE 0
    "warning: the step has no condition")
in_shipped(negative-time "<timeLeft>" "<timeLeft>-" LINE 1 "error: timeLeft -")
in_shipped(objective-line "<conditionOrder>0</conditionOrder>" "<conditionOrder>9</conditionOrder>" LINE 1 "error: objective line 9 is not on the objectives panel")
in_shipped(no-such-channel "<channelNumber>16</channelNumber>" "<channelNumber>99</channelNumber>" LINE 1 "error: channel '99' is in none of the radio's plans")
in_shipped(no-such-help-page "<helpIndex>" "<helpIndex>99" LINE 1 "error: help page 99")
in_shipped(approval-not-last "<Action xsi:type=\"ApprovalAction\" />" "<Action xsi:type=\"ApprovalAction\" /><Action xsi:type=\"ClearRxMemory\" />" LINE 1
    "error: the approval is not the step's last action")
in_shipped(no-approval "<Action xsi:type=\"ApprovalAction\" />" "<Action xsi:type=\"ClearRxMemory\" />" ANY 1 "error: no step approves the exercise")
in_shipped(voice-holds "<isBlockCom>false</isBlockCom>" "<isBlockCom>true</isBlockCom>" LINE 1 "error: the voice holds its step")
in_shipped(voice-not-awaited "xsi:type=\"FinishedCommunicationCondition\"" "xsi:type=\"PTTPressedCondition\"" ANY 1
    "error: the next step has no FinishedCommunicationCondition")
in_shipped(bad-mmsi "<mmsiEmitter>" "<mmsiEmitter>12AB" LINE 1 "error: MMSI '12AB")
in_shipped(no-such-question "<idSimulationQuestion>" "<idSimulationQuestion>99" LINE 1 "error: question 99")

# What is not a document is refused before anything is read, and nothing waits: a pipe no one
# writes to, a device that never ends, a folder, and a file far larger than any document.
set(notPlain "not checked: it is")
execute_process(COMMAND mkfifo "${WORK}/pipe.xml" RESULT_VARIABLE made)
if(made EQUAL 0)
    expect("${WORK}/pipe.xml" 1 " error: ${notPlain} a pipe, not a plain file\; give the path of a scenario or dialog document")
else()
    message(SEND_ERROR "mkfifo could not make ${WORK}/pipe.xml")
    set(failed TRUE)
endif()
expect(/dev/zero 1 " error: ${notPlain} a device, not a plain file\; give the path of a scenario or dialog document")
expect("${WORK}" 1 " error: ${notPlain} a folder, not a plain file\; give the path of a scenario or dialog document")
string(REPEAT "<!-- padding -->\n" 65536 mebibyte)
file(WRITE "${WORK}/huge.xml" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
foreach(i RANGE 16)
    file(APPEND "${WORK}/huge.xml" "${mebibyte}")
endforeach()
expect("${WORK}/huge.xml" 1 " error: not checked: it is larger than 16 MiB, far beyond any scenario or dialog document")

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
