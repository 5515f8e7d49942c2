# A new folder of sources that no target builds fails the configure, naming the folder: a copy of
# the tree with an uncompilable radio/dsc/Probe.cpp and tests/radio/states/ProbeTest.cpp is
# configured and must be refused before anything compiles. Build trees in the tree are not asked:
# the probe's own build folder (out/, inside the copy) and another build tree there (tools/old/,
# holding a CMakeCache.txt), both full of CMake's compiler-check sources.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -DGENERATOR=<generator> -DDESKTOP=ON|OFF
#         -P UnbuiltFolderProbe.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(top IN LISTS tops)
    # The resources are not read at configure time but for the shipped database's SQL sources.
    # Build trees (build/, or any folder a build was configured in, such as out/) are not copied:
    # the copy would take every object file along, and this probe's own build folder with it.
    if(top MATCHES "^(build.*|\\..*|resources)$" OR EXISTS "${SOURCE}/${top}/CMakeCache.txt")
        continue()
    endif()
    file(COPY "${SOURCE}/${top}" DESTINATION "${WORK}")
endforeach()
file(COPY "${SOURCE}/resources/db" DESTINATION "${WORK}/resources")

file(WRITE "${WORK}/radio/dsc/Probe.cpp" "this is not C++\n")
file(WRITE "${WORK}/tests/radio/states/ProbeTest.cpp" "neither is this\n")
file(WRITE "${WORK}/tools/old/CMakeCache.txt" "# an earlier build\n")
file(WRITE "${WORK}/tools/old/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp" "int main() {}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${WORK}" -B "${WORK}/out" -G "${GENERATOR}" "-DVHF_BUILD_DESKTOP=${DESKTOP}"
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
foreach(folder out tools/old)
    string(FIND "${err}" "  ${folder}/" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the configure took the build tree ${folder}/ for sources:\n${err}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
