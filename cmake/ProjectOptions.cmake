# Warnings and sanitizers shared by every target of the project.
add_library(vhf_project_options INTERFACE)
target_compile_options(vhf_project_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wsuggest-override)
if(VHF_WARNINGS_AS_ERRORS)
    target_compile_options(vhf_project_options INTERFACE -Werror)
endif()
# GCC 12, optimising, inlines the standard library's string copies far enough to warn -Wrestrict
# about overlaps that cannot happen (sizes near 2^63 in <bits/char_traits.h>); GCC 13 no longer
# does. Optimised builds of that compiler leave that one warning out, so that a newcomer's first
# build prints no false alarms; unoptimised builds (the ci preset, warnings as errors) keep it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(vhf_project_options INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict>)
endif()
if(VHF_SANITIZE)
    target_compile_options(vhf_project_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(vhf_project_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# vhf_add_subdirectories(): adds every direct subfolder of the current folder that has a CMakeLists.txt.
macro(vhf_add_subdirectories)
    file(GLOB _vhf_children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
    foreach(_vhf_child ${_vhf_children})
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${_vhf_child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_vhf_child}/CMakeLists.txt")
            add_subdirectory(${_vhf_child})
        endif()
    endforeach()
endmacro()
