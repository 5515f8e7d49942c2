# The command line and the script driver refuse what they cannot use, with a reason and exit
# status 2, and never run on as if all were well. Inputs: TRAINER, RESOURCES (the build's
# resource root), WORK (a scratch folder of this test), DESKTOP (ON when the trainer has a window).

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/folder")
set(ENV{VHF_TRAINER_DATA} "${WORK}/data")

set(failed FALSE)
# expect(NAME EXIT PATTERN [INPUT file] [OUT pattern] COMMAND args...): the run exits with EXIT,
# its standard error matches PATTERN and its standard output OUT.
function(expect name exit_code pattern)
    cmake_parse_arguments(ARG "" "INPUT;OUT" "COMMAND" ${ARGN})
    if(ARG_INPUT)
        set(input INPUT_FILE "${ARG_INPUT}")
    endif()
    execute_process(COMMAND "${TRAINER}" ${ARG_COMMAND} ${input}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    if(NOT "${rc}" STREQUAL "${exit_code}" OR NOT err MATCHES "${pattern}" OR (ARG_OUT AND NOT out MATCHES "${ARG_OUT}"))
        message(SEND_ERROR "${name}: exit ${rc} (expected ${exit_code}), standard error:\n${err}\n(expected to match '${pattern}')\nstandard output:\n${out}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

expect("a folder as script" 2 "script '[^']*folder' is not a file \\(a folder\\)"
    COMMAND --headless --script "${WORK}/folder")
expect("a device as script" 2 "script '/dev/zero' is not a file \\(a device or pipe\\)"
    COMMAND --headless --script /dev/zero)
expect("an endless line on standard input" 2 "script:1: line longer than 4096 characters"
    INPUT /dev/zero COMMAND --headless --script -)
expect("frames with trailing letters" 2 "--frames needs a whole number of 1 or more, not '12abc'"
    COMMAND --headless --scene RadioBench --frames 12abc)
expect("no frames" 2 "--frames needs a whole number"
    COMMAND --headless --scene RadioBench --frames -3)
expect("negative frames" 2 "--frames needs a whole number of 1 or more, not '-5'"
    COMMAND --headless --scene RadioBench --frames -5)
expect("headless with nothing to run" 2 "^vhf-trainer: --headless needs --script FILE[^\n]*\n$"
    COMMAND --headless)
expect("headless and window together" 2 "--headless and --window cannot be used together"
    COMMAND --headless --window --script "${WORK}/menu.script")
# A misspelt scene: the trainer names the ones it has, and so does the help.
# The scenes made for testing come after the trainee's, apart, as in the help.
expect("a scene name in the wrong case" 2 "no scene named 'radiobench'; the scenes are: [^;\n]*MainMenu[^;\n]*RadioBench[^;\n]*; scenes for testing: [^;\n]*UiTest\n"
    COMMAND --headless --scene radiobench)
file(WRITE "${WORK}/misspelt.script" "scene radiobench\n")
expect("a misspelt scene in a script" 2 "script:1: no scene named 'radiobench'; the scenes are: [^\n]*RadioBench"
    COMMAND --headless --script "${WORK}/misspelt.script")
expect("the help lists the scenes" 0 "^$" OUT "usage: vhf-trainer.*\nscenes: [^\n]*MainMenu[^\n]*RadioBench"
    COMMAND --help)
# The trainee's scenes on one line, the scenes for testing apart on the next.
expect("the help lists the scenes for testing apart" 0 "^$"
    OUT "\nscenes: Evaluation EvaluationEnd LearnHome Lesson MainMenu RadioBench Simulation SimulationHome\nscenes for testing: EngineTest RatingPromptTest RenderTest UiTest\n"
    COMMAND --help)
expect("the version" 0 "^$" OUT "^vhf-trainer [0-9]+\\.[0-9]+\\.[0-9]+\n$"
    COMMAND --version)
# A window script run headless: its screenshot says what it needs, and nothing is written.
file(WRITE "${WORK}/shot.script" "scene RadioBench\nscreenshot ${WORK}/shot.png\n")
expect("a screenshot in a headless script" 2 "script:2: screenshot needs a window: run the script with --window"
    COMMAND --headless --script "${WORK}/shot.script")
if(EXISTS "${WORK}/shot.png")
    message(SEND_ERROR "a headless screenshot wrote a file")
    set(failed TRUE)
endif()

# Numbers of script commands: out of the command's range, or not whole where a whole number is
# meant, each stops the script at its line with the range, never wrapped or cut to fit.
set(number_cases
    "seed -1|seed: N must be a whole number from 0 to 4294967295, not '-1'"
    "seed 1.5|seed: N must be a whole number from 0 to 4294967295, not '1.5'"
    "scenario 2.5|scenario: ID \\(-1 for free practice\\) must be a whole number from -1 to 2147483647, not '2.5'"
    "scenario -2|scenario: ID \\(-1 for free practice\\) must be a whole number from -1 to 2147483647, not '-2'"
    "question 1.5|question: ID must be a whole number from 0 to 2147483647, not '1.5'"
    "web wait 1e308|web: SECONDS must be a number from 0 to 3600, not '1e308'"
    "drag Anything 1e308 0|drag: DX must be a number from -1000000 to 1000000, not '1e308'"
    "pointer down 0 -1e39|pointer: Y must be a number from -1000000 to 1000000, not '-1e39'"
    "wait nan|'nan' is not a number"
    "wait 35791394.1|wait is at most 35791394 seconds \\(the frames the runner can count\\), not '35791394.1'")
# expect_second_lines(FILE FIRST START CASE...): each CASE "LINE|MESSAGE" is the second line of the
# script FILE, after FIRST; the script stops there (status 2) and its standard error ends with
# "script:2: MESSAGE" (from its start when START is "^").
function(expect_second_lines file first start)
    foreach(one_case IN LISTS ARGN)
        string(REPLACE "|" ";" parts "${one_case}")
        list(GET parts 0 line)
        list(GET parts 1 message)
        file(WRITE "${WORK}/${file}" "${first}\n${line}\n")
        expect("script numbers: ${line}" 2 "${start}script:2: ${message}\n$" COMMAND --headless --script "${WORK}/${file}")
    endforeach()
    set(failed ${failed} PARENT_SCOPE)
endfunction()
expect_second_lines(number.script "# a number" "^" ${number_cases})
expect_second_lines(transmit.script "scene RadioBench" ""
    "transmit voice Sirena 1e400 44 156800000 6|transmit: DISTANCE_NM must be a number from 0 to 10800, not '1e400'"
    "transmit voice Sirena 5 44 1.568e8 6|transmit: FREQ_HZ must be a whole number from 1 to 2147483647, not '1.568e8'")

# A data folder that is a file: the menu comes up with the reason and what to do, never empty; the
# terminal says it in one line, the trainee's words without a tag of ours (the log file, which
# cannot be made there, is the folder's problem and not said again).
file(WRITE "${WORK}/not-a-folder" "x")
set(ENV{VHF_TRAINER_DATA} "${WORK}/not-a-folder")
# As a trainee runs it: with the log file, which the tests otherwise leave out.
unset(ENV{VHF_TRAINER_TEST})
file(WRITE "${WORK}/menu.script" "scene MainMenu\ninspect GameManager\nprint StartupProblem\n")
expect("a data folder that is a file" 0 "^\\[error\\] The data folder [^\n]*not-a-folder is a file, not a folder[^\n]*\n$"
    OUT "startupProblem: The data folder [^\n]*is a file, not a folder[^\n]*VHF_TRAINER_DATA.*Message: The data folder"
    COMMAND --headless --script "${WORK}/menu.script")
set(ENV{VHF_TRAINER_TEST} 1)
set(ENV{VHF_TRAINER_DATA} "${WORK}/data")

# A copy of the resources whose bench scene is broken: the load fails, and says where.
file(COPY "${RESOURCES}/" DESTINATION "${WORK}/resources")
file(WRITE "${WORK}/resources/scenes/RadioBench.xml" "<Scene>\n<GameObject name=\"\"/>\n</Scene>\n")
set(ENV{VHF_TRAINER_RESOURCES} "${WORK}/resources")
file(WRITE "${WORK}/bench.script" "log off\nscene RadioBench\ninspect VHF\n")
expect("a scene that fails in a script" 2 "script:2: scene 'RadioBench' failed to load: scenes/RadioBench.xml:2: <GameObject> needs a name"
    COMMAND --headless --script "${WORK}/bench.script")
expect("a scene that fails on the command line" 2 "scene 'RadioBench' failed to load: scenes/RadioBench.xml:2:"
    COMMAND --headless --scene RadioBench)
expect("a scene that fails before a script" 2 "scene 'RadioBench' failed to load"
    COMMAND --headless --scene RadioBench --script "${WORK}/bench.script")

# A lesson page of 100,000 <b> inside one another: the lesson screen shows its page "not
# available" and the log names the file and line, where reading it would have exhausted the stack.
string(REPEAT "<b>" 100000 open)
string(REPEAT "</b>" 100000 close)
file(WRITE "${WORK}/resources/Lessons/EN/Chapter1/Lesson01.xml"
    "<?xml version=\"1.0\"?>\n<LessonPage>\n<Title>Deep</Title>\n<Paragraph>${open}deep${close}</Paragraph>\n</LessonPage>\n")
file(WRITE "${WORK}/lesson.script" "scene MainMenu\nwait 0.1\nscene LearnHome\nwait 0.1\nclick IndexButton1\nclick Lesson1\nwait 0.1\ninspect LessonScreen\n")
expect("a lesson nested too deep" 0 "Lesson: Lessons/EN/Chapter1/Lesson01:4: <b> and <color> are nested more than 16 deep in a text"
    OUT "title: Chapter 1 Lesson 1\npage: not available\n" COMMAND --headless --script "${WORK}/lesson.script")

if(DESKTOP)
    # A display that no server answers: the trainer says so at once and exits with 1, rather than
    # running on where nobody can see it.
    set(display "$ENV{DISPLAY}")
    set(ENV{DISPLAY} ":65000")
    unset(ENV{WAYLAND_DISPLAY})
    unset(ENV{SDL_VIDEODRIVER})
    expect("a display without a server" 1 "cannot open a window: no display server answers at DISPLAY=:65000"
        COMMAND --scene RadioBench --frames 1)
    set(ENV{DISPLAY} "${display}")
    # On a real display, an interactive run keeps the sound library's own chatter off the terminal
    # (on a machine without a sound card it would print a screenful before our one line).
    if(display)
        execute_process(COMMAND "${TRAINER}" --scene RadioBench --frames 1
            OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
        if(NOT rc STREQUAL "0" OR err MATCHES "ALSA lib" OR NOT err MATCHES "audio: ")
            message(SEND_ERROR "an interactive run: exit ${rc}, standard error:\n${err}")
            set(failed TRUE)
        endif()
    endif()
endif()

if(failed)
    message(FATAL_ERROR "bad input was not refused as it should be")
endif()
file(REMOVE_RECURSE "${WORK}")
