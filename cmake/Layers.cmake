# The trainer's targets, one per layer or concern, and the two checks that keep the tree to them
# (docs/architecture.md):
#
#   vhf_add_layer(name DIRS dir... [PUBLIC target...] [PRIVATE target...])
#       A static library of the .cpp files directly in each listed folder (relative to the calling
#       CMakeLists.txt; "." is the folder itself). Subfolders are not taken: each is listed, so that a
#       new folder is a decision. Every library gets the source root as its include path and the
#       project's warnings. Link PRIVATE what only the .cpp files use, PUBLIC what the headers use.
#
#       With VHF_CHECK_HEADERS (on in the ci preset), every header of the listed folders is also
#       compiled on its own, as the only include of a generated source (target <name>_headers), so
#       that a header that does not include what it uses fails the build.
#
#   vhf_check_every_source_built()
#       Called once at the end of the top-level CMakeLists.txt. Fails the configure, naming the
#       folder, when a folder holds a .cpp that no target builds, and when a folder's sources are
#       split over several targets (test and benchmark folders may hold several programs). Folders
#       of a part switched off (VHF_BUILD_DESKTOP, VHF_BUILD_TESTS, VHF_BUILD_BENCH) are not asked,
#       nor build trees (the build folder, any folder holding a CMakeCache.txt, build/). It also writes the list of built sources to ${CMAKE_BINARY_DIR}/vhf_built_sources.txt.
#
# The include order of the layers is checked apart, by cmake/CheckLayers.cmake, at every build and
# as the CTest test "layering".

function(vhf_add_layer name)
    cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_DIRS)
        message(FATAL_ERROR "vhf_add_layer(${name}): list its folders with DIRS")
    endif()
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        get_filename_component(path "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(NOT IS_DIRECTORY "${path}")
            message(FATAL_ERROR "vhf_add_layer(${name}): no folder '${dir}' in ${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
        file(GLOB found CONFIGURE_DEPENDS "${path}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC vhf_project_options ${ARG_PUBLIC})
        if(ARG_PRIVATE)
            target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
        endif()
    else()
        # Headers only.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE vhf_project_options ${ARG_PUBLIC})
    endif()
    if(VHF_CHECK_HEADERS)
        _vhf_check_headers(${name} ${ARG_DIRS})
        if(ARG_PRIVATE)
            target_link_libraries(${name}_headers PRIVATE ${ARG_PRIVATE})
        endif()
    endif()
endfunction()

# Every header of the folders `dirs` compiled alone: one generated source per header, holding only
# its include, built with the target's own flags and include paths.
function(_vhf_check_headers name)
    set(sources "")
    foreach(dir IN LISTS ARGN)
        get_filename_component(path "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        file(GLOB headers CONFIGURE_DEPENDS "${path}/*.h")
        foreach(header IN LISTS headers)
            file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${header}")
            set(source "${CMAKE_BINARY_DIR}/header-check/${relative}.cpp")
            set(text "#include \"${relative}\"\n")
            # Written only when it changes, so that a configure does not rebuild them all.
            if(EXISTS "${source}")
                file(READ "${source}" old)
            else()
                set(old "")
            endif()
            if(NOT old STREQUAL text)
                file(WRITE "${source}" "${text}")
            endif()
            list(APPEND sources "${source}")
        endforeach()
    endforeach()
    if(sources)
        add_library(${name}_headers OBJECT ${sources})
        target_link_libraries(${name}_headers PRIVATE ${name})
    endif()
endfunction()

# Every target made under `dir` (a source folder), its subfolders included.
function(_vhf_collect_targets dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        _vhf_collect_targets("${child}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The .cpp files (relative to `root`) under `dir`, leaving out build trees (the real path
# `binary`, any folder holding a CMakeCache.txt, build/ at the top) and hidden folders.
function(_vhf_collect_sources root dir binary out)
    set(files "")
    file(GLOB entries LIST_DIRECTORIES true "${dir}/*")
    foreach(entry IN LISTS entries)
        get_filename_component(name "${entry}" NAME)
        if(IS_DIRECTORY "${entry}")
            get_filename_component(real "${entry}" REALPATH)
            if(name MATCHES "^\\." OR real STREQUAL binary OR EXISTS "${entry}/CMakeCache.txt"
                    OR entry STREQUAL "${root}/build")
                continue()
            endif()
            _vhf_collect_sources("${root}" "${entry}" "${binary}" more)
            list(APPEND files ${more})
        elseif(name MATCHES "\\.cpp$")
            file(RELATIVE_PATH relative "${root}" "${entry}")
            list(APPEND files "${relative}")
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The folders (relative to `root`) that hold a .cpp file no target builds, given `built`, the
# built sources relative to `root`; `skipped` are folders not asked (with all they hold). Build
# trees hold no sources of ours and are not asked: `binary` (the build folder, wherever it is), any
# folder holding a CMakeCache.txt, and build/ at the top, where the presets put theirs.
function(vhf_find_unbuilt_folders root built skipped binary out)
    get_filename_component(binary "${binary}" REALPATH)
    _vhf_collect_sources("${root}" "${root}" "${binary}" files)
    set(unbuilt "")
    foreach(file IN LISTS files)
        if(file IN_LIST built)
            continue()
        endif()
        set(asked TRUE)
        foreach(skip IN LISTS skipped)
            string(LENGTH "${skip}/" length)
            string(SUBSTRING "${file}" 0 ${length} head)
            if(head STREQUAL "${skip}/")
                set(asked FALSE)
            endif()
        endforeach()
        if(asked)
            get_filename_component(folder "${file}" DIRECTORY)
            list(APPEND unbuilt "${folder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES unbuilt)
    list(SORT unbuilt)
    set(${out} ${unbuilt} PARENT_SCOPE)
endfunction()

function(vhf_check_every_source_built)
    _vhf_collect_targets("${CMAKE_SOURCE_DIR}" targets)
    set(built "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.cpp$")
                continue()
            endif()
            get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
            file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
            file(RELATIVE_PATH inBuild "${CMAKE_BINARY_DIR}" "${path}")
            # Sources outside the tree, or generated in the build folder, are no folder of ours.
            if(relative MATCHES "^\\.\\." OR (NOT inBuild MATCHES "^\\.\\." AND NOT CMAKE_BINARY_DIR STREQUAL CMAKE_SOURCE_DIR))
                continue()
            endif()
            list(APPEND built "${relative}")
            get_filename_component(folder "${relative}" DIRECTORY)
            string(MAKE_C_IDENTIFIER "${folder}" key)
            set_property(GLOBAL APPEND PROPERTY _VHF_FOLDER_TARGETS_${key} ${target})
            set_property(GLOBAL APPEND PROPERTY _VHF_BUILT_FOLDERS "${folder}")
        endforeach()
    endforeach()

    set(problems "")
    # A folder is one target's: a second target taking some of its sources splits it. Test and benchmark
    # folders may hold several programs (a fixture library and its launcher, several benchmarks).
    get_property(folders GLOBAL PROPERTY _VHF_BUILT_FOLDERS)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        get_property(owners GLOBAL PROPERTY _VHF_FOLDER_TARGETS_${key})
        list(REMOVE_DUPLICATES owners)
        list(LENGTH owners count)
        if(count GREATER 1 AND NOT folder MATCHES "^(bench|tests)(/|$)")
            string(REPLACE ";" ", " owners "${owners}")
            list(APPEND problems "  ${folder}/ is split over several targets (${owners}): give it to one")
        endif()
    endforeach()

    set(skipped "")
    if(NOT VHF_BUILD_DESKTOP)
        list(APPEND skipped platform/desktop tests/platform/desktop bench/desktop)
    endif()
    if(NOT VHF_BUILD_TESTS)
        list(APPEND skipped tests)
    endif()
    if(NOT VHF_BUILD_BENCH)
        list(APPEND skipped bench)
    endif()
    vhf_find_unbuilt_folders("${CMAKE_SOURCE_DIR}" "${built}" "${skipped}" "${CMAKE_BINARY_DIR}" unbuilt)
    foreach(folder IN LISTS unbuilt)
        list(APPEND problems "  ${folder}/ holds sources that no target builds: add the folder to a vhf_add_layer(... DIRS ...) (or a test or benchmark) in the CMakeLists.txt above it, and to its layer in docs/architecture.md")
    endforeach()

    list(JOIN built "\n" listing)
    file(WRITE "${CMAKE_BINARY_DIR}/vhf_built_sources.txt" "${listing}\n")
    if(problems)
        list(JOIN problems "\n" text)
        message("${text}")
        message(FATAL_ERROR "Every source folder belongs to exactly one target; the folders above do not")
    endif()
endfunction()
