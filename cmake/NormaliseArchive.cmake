# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once a package is packed, so that who builds it, on what file
# system and with what umask shows nowhere in it. CPack writes the .deb's
# own members with modes from the umask, and lists the zip's members in the
# order the file system gives them, with the builder's user and group; this
# gives every member the same owner, mode and time, and sorts the zip.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(type ar)
else()
  set(type zip)
endif()
# The ar normaliser is one that strip-nondeterminism runs only when asked.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_ZOLT_STRIP_NONDETERMINISM} --normalizers=+ar --type ${type}
      --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
