# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same bytes, wherever and whenever they are
# made: every time stamp comes from one epoch, and neither the source folder
# nor the build folder reaches a program, a page or an archive.

# The epoch: SOURCE_DATE_EPOCH when the caller sets it, else the time of the
# commit, else (in a tarball without git) the date of the newest NEWS entry.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZOLT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    # Only our own repository counts, not one that a tarball was unpacked in.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE not_git
      OUTPUT_VARIABLE git_dirs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\n" ";" git_dirs "${git_dirs}")
    list(POP_FRONT git_dirs git_top git_dir)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_dir)
    if(NOT not_git AND git_top STREQUAL source_dir)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE ZOLT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
      # A new commit or checkout brings a new epoch.
      if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
      endif()
    endif()
  endif()
  if(NOT ZOLT_SOURCE_DATE_EPOCH)
    file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS signature REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" news_date "${signature}")
    execute_process(COMMAND date -d "${news_date}" +%s
      OUTPUT_VARIABLE ZOLT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
  endif()
endif()
if(NOT ZOLT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No build time: SOURCE_DATE_EPOCH, git or the date in NEWS must give one")
endif()
message(STATUS "Build time (SOURCE_DATE_EPOCH): ${ZOLT_SOURCE_DATE_EPOCH}")

# The tools that stamp what they make read the epoch: every generated file's
# command (the manual page's date, strip's PE time stamp)... A file that changes with
# the epoch lets a generated file that holds it depend on it.
set(ZOLT_SOURCE_DATE_EPOCH_FILE ${PROJECT_BINARY_DIR}/source_date_epoch)
file(CONFIGURE OUTPUT ${ZOLT_SOURCE_DATE_EPOCH_FILE} CONTENT "${ZOLT_SOURCE_DATE_EPOCH}\n")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${ZOLT_SOURCE_DATE_EPOCH}")
# ... and CPack, which stamps every archive member with it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackEpoch.cmake.in CPackEpoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackEpoch.cmake)
# Before packing, every folder in the stage gets one mode; once packed,
# every archive's members get one owner, mode and order. Only packing needs
# strip-nondeterminism, not a build or an install.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
set(CPACK_ZOLT_STRIP_NONDETERMINISM ${STRIP_NONDETERMINISM})
set(CPACK_ZOLT_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseStage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseArchive.cmake)

# No folder in the programs: not in their debug information (which the build
# ID covers), nor in __FILE__. The build folder may lie inside the source one,
# so it is named last, which makes it the first that GCC tries. The debug
# information also names the folder that the compiler ran in: the build
# folder under Ninja, the target's own folder under Make. So each target's
# folder is named "build" there too (and is tried first), and both generators
# give the same bytes; GCC 12 has no option to name that folder alone.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
  -fdebug-prefix-map=$<TARGET_PROPERTY:BINARY_DIR>=build)

# moc's files include each header by its name, not by a path from the build
# folder up to the source, which would name the folders in between.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# A Windows program carries a link time in its header: the linker leaves it
# out, and the strip before packing writes the epoch there.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# Folders get the same mode whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
