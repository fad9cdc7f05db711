# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has installed what it packs into its stage, before it
# packs. A folder made there has the mode that the install asks for less the
# builder's umask (027 takes away the others' read and search), and the .deb
# keeps folders' modes: so every folder gets the same mode here.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
  DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The compilers' and linker's names and versions in each program's .comment
# section tell a player nothing, and Debian's own packages drop them.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
  list(FILTER programs INCLUDE REGEX "/bin/[^/]+$")
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_ZOLT_OBJCOPY} --remove-section=.comment ${program}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
