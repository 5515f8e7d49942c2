# The trainer's short sound cues, synthesised with sox at build time:
#
#   vhf_sound_cues(OUT var FOLDER dir [PREFIX text] [WHAT text] CUES "Name|sox effects" ...)
#
# Makes FOLDER/<PREFIX><Name>.wav from each cue (mono, 16 bits, 22050 Hz; the effects are sox's
# after `-n`, as "synth 0.25 sine 880 fade q 0.005 0.25 0.08 gain -10") and sets `var` to the list
# of files, for a custom target to depend on. WHAT names the cues in the build's messages.
include_guard(GLOBAL)

find_program(SOX_EXECUTABLE sox REQUIRED)

function(vhf_sound_cues)
    cmake_parse_arguments(ARG "" "OUT;FOLDER;PREFIX;WHAT" "CUES" ${ARGN})
    if(NOT ARG_OUT OR NOT ARG_FOLDER OR NOT ARG_CUES)
        message(FATAL_ERROR "vhf_sound_cues needs OUT, FOLDER and CUES")
    endif()
    set(files "")
    foreach(cue IN LISTS ARG_CUES)
        string(REPLACE "|" ";" cue_parts "${cue}")
        list(GET cue_parts 0 cue_name)
        list(GET cue_parts 1 cue_effects)
        separate_arguments(cue_effects UNIX_COMMAND "${cue_effects}")
        set(cue_file "${ARG_FOLDER}/${ARG_PREFIX}${cue_name}.wav")
        add_custom_command(OUTPUT "${cue_file}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_FOLDER}"
            COMMAND "${SOX_EXECUTABLE}" -n -r 22050 -c 1 -b 16 "${cue_file}" ${cue_effects}
            COMMENT "Making the ${ARG_WHAT} sound ${cue_name}"
            VERBATIM)
        list(APPEND files "${cue_file}")
    endforeach()
    set(${ARG_OUT} ${files} PARENT_SCOPE)
endfunction()
