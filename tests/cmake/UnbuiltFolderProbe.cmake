# A new folder of sources that no target builds fails the configure, naming the folder: a copy of
# the tree with an uncompilable radio/dsc/Probe.cpp and tests/radio/states/ProbeTest.cpp is
# configured and must be refused before anything compiles.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -DGENERATOR=<generator> -DDESKTOP=ON|OFF
#         -P UnbuiltFolderProbe.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(top IN LISTS tops)
    # The resources are not read at configure time but for the shipped database's SQL sources.
    if(top MATCHES "^(build.*|\\..*|resources)$")
        continue()
    endif()
    file(COPY "${SOURCE}/${top}" DESTINATION "${WORK}")
endforeach()
file(COPY "${SOURCE}/resources/db" DESTINATION "${WORK}/resources")

file(WRITE "${WORK}/radio/dsc/Probe.cpp" "this is not C++\n")
file(WRITE "${WORK}/tests/radio/states/ProbeTest.cpp" "neither is this\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${WORK}" -B "${WORK}/build" -G "${GENERATOR}" "-DVHF_BUILD_DESKTOP=${DESKTOP}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${err}")
if(result EQUAL 0)
    message(FATAL_ERROR "the configure took a tree with folders no target builds:\n${out}${err}")
endif()
foreach(folder radio/dsc tests/radio/states)
    string(FIND "${err}" "  ${folder}/ holds sources that no target builds" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the configure failed without naming ${folder}/:\n${err}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
