# The layering check refuses, with file and line: SDL included under engine/, a lower layer
# including a higher one, a folder under no layer, and a simulator prefab naming a learning type or
# nesting a learning prefab. It passes the same tree without them; the scene types are those the
# application core and the learning module really register.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -P LayeringProbe.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/docs")
file(COPY "${SOURCE}/docs/architecture.md" DESTINATION "${WORK}/docs")
file(WRITE "${WORK}/engine/core/Fine.h" "#pragma once\n#include \"engine/core/Log.h\"\n#include <string>\n")
file(WRITE "${WORK}/radio/model/Fine.h" "#pragma once\n#include \"engine/core/DateTime.h\"\n")
file(COPY "${SOURCE}/app/AppSceneTypes.cpp" DESTINATION "${WORK}/app")
file(COPY "${SOURCE}/learning/LearningSceneTypes.cpp" DESTINATION "${WORK}/learning")
# The simulator's help pages use the page markers, which the application core registers.
file(WRITE "${WORK}/resources/prefabs/simulation/Fine.xml"
    "<Prefab>\n<GameObject name=\"Help\">\n  <PagedListMarkers/>\n  <Marker/>\n</GameObject>\n</Prefab>\n")

function(check expectFailure)
    execute_process(COMMAND ${CMAKE_COMMAND} "-DROOT=${WORK}" -P "${SOURCE}/cmake/CheckLayers.cmake"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(output "${out}${err}" PARENT_SCOPE)
    if(expectFailure AND result EQUAL 0)
        message(FATAL_ERROR "the layering check passed a tree it must refuse:\n${out}${err}")
    elseif(NOT expectFailure AND NOT result EQUAL 0)
        message(FATAL_ERROR "the layering check refused a tree that keeps to the layers:\n${out}${err}")
    endif()
endfunction()

check(FALSE)

file(WRITE "${WORK}/engine/core/Probe.cpp" "// probe\n#include <SDL2/SDL.h>\n")
file(WRITE "${WORK}/radio/model/Probe.h" "#pragma once\n\n#include \"radio/model/Fine.h\"\n#include \"dsc/DSCInstall.h\"\n")
file(WRITE "${WORK}/radio/dsc/Probe.cpp" "#include \"radio/model/Fine.h\"\n")
file(WRITE "${WORK}/resources/prefabs/simulation/Probe.xml"
    "<Prefab>\n<GameObject name=\"Probe\">\n  <Marker/>\n  <ButtonDimmer disabledAlpha=\"0.5\"/>\n"
    "  <PrefabInstance prefab=\"prefabs/learning/ChapterCard.xml\"/>\n</GameObject>\n</Prefab>\n")
check(TRUE)
message("${output}")
foreach(expected
        "engine/core/Probe.cpp:2: includes SDL2/...: only platform/desktop/ may include SDL, OpenGL, epoxy or ImGui"
        "radio/model/Probe.h:4: includes dsc/DSCInstall.h, of layer dsc, above its own layer radio-model"
        "radio/dsc/Probe.cpp:1: its folder radio/dsc/ is in no layer of docs/architecture.md"
        "resources/prefabs/simulation/Probe.xml:4: names the type ButtonDimmer, registered by layer learning (learning/LearningSceneTypes.cpp), above its own layer scenario"
        "resources/prefabs/simulation/Probe.xml:5: names the prefab prefabs/learning/ChapterCard.xml, of layer learning, above its own layer scenario")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the layering check did not say: ${expected}")
    endif()
endforeach()
string(FIND "${output}" "Probe.xml:3" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "the layering check refused a page marker, which the application core registers:\n${output}")
endif()
