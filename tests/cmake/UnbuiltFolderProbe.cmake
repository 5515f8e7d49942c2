# A new folder of sources that no target builds fails the configure, naming the folder: a copy of
# the tree with an uncompilable radio/dsc/Probe.cpp and tests/radio/states/ProbeTest.cpp is
# configured and must be refused before anything compiles. Build trees in the tree are not asked:
# the probe's own build folder (out/, inside the copy) and another build tree there (tools/old/,
# holding a CMakeCache.txt), both full of CMake's compiler-check sources.
#
#   cmake -DSOURCE=<source root> -DBINARY=<build folder> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DDESKTOP=ON|OFF -P UnbuiltFolderProbe.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
get_filename_component(binary "${BINARY}" REALPATH)
foreach(top IN LISTS tops)
    # The resources are not read at configure time but for the shipped database's SQL sources.
    # Build trees (build/, or any folder a build was configured in, such as out/) are not copied:
    # the copy would take every object file along, and this probe's own build folder with it.
    if(top MATCHES "^(build.*|\\..*|resources)$" OR EXISTS "${SOURCE}/${top}/CMakeCache.txt")
        continue()
    endif()
    if(NOT IS_DIRECTORY "${SOURCE}/${top}")
        file(COPY "${SOURCE}/${top}" DESTINATION "${WORK}")
        continue()
    endif()
    # Build trees are never copied: the build folder may be in the tree (out/, or deeper), and this
    # copy is inside it; another build tree is any folder holding a CMakeCache.txt.
    get_filename_component(path "${SOURCE}/${top}" REALPATH)
    if(path STREQUAL binary OR EXISTS "${path}/CMakeCache.txt")
        continue()
    endif()
    string(FIND "${binary}/" "${path}/" inside)
    file(GLOB_RECURSE caches "${path}/*/CMakeCache.txt")
    if(inside EQUAL -1 AND NOT caches)
        file(COPY "${SOURCE}/${top}" DESTINATION "${WORK}")
        continue()
    endif()
    set(trees "${binary}")
    foreach(cache IN LISTS caches)
        get_filename_component(tree "${cache}" DIRECTORY)
        list(APPEND trees "${tree}")
    endforeach()
    file(GLOB_RECURSE files RELATIVE "${path}" "${path}/*")
    foreach(file IN LISTS files)
        set(keep TRUE)
        foreach(tree IN LISTS trees)
            string(FIND "${path}/${file}" "${tree}/" at)
            if(at EQUAL 0)
                set(keep FALSE)
                break()
            endif()
        endforeach()
        if(keep)
            get_filename_component(folder "${WORK}/${top}/${file}" DIRECTORY)
            file(COPY "${path}/${file}" DESTINATION "${folder}")
        endif()
    endforeach()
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
