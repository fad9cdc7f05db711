# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the zip is packed. CPack lists the members in the order
# the file system gives them, with the builder's user and group; this sorts
# them and gives every member the same owner, modes and time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_ZOLT_STRIP_NONDETERMINISM} --type zip
      --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
