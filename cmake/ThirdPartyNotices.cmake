# SPDX-License-Identifier: GPL-3.0-or-later
# zolt_third_party_notices(OUTPUT FILE...): writes OUTPUT with the copyright
# file of each Debian package that holds one of the FILEs (the libraries
# linked into the programs, the tool that makes the installer), as the
# package gives it: the notices that must go with the programs made from
# them. Such files come only from Debian's packages, so a build elsewhere
# stops here.
function(zolt_third_party_notices output)
  set(paths)
  foreach(file IN LISTS ARGN)
    file(REAL_PATH "${file}" path)
    list(APPEND paths "${path}")
  endforeach()
  execute_process(COMMAND dpkg-query --search ${paths}
    RESULT_VARIABLE failed OUTPUT_VARIABLE owners ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "The notices of what the Windows programs are made from are taken "
      "from the Debian packages that hold it, and dpkg-query found none for ${paths}: ${error}")
  endif()
  string(REGEX MATCHALL "[^\n]+" owners "${owners}")
  set(packages)
  foreach(owner IN LISTS owners)
    # "package[:architecture]: path"
    string(REGEX REPLACE "[:,].*" "" package "${owner}")
    list(APPEND packages ${package})
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(SORT packages)
  # UTF-8 with a byte order mark and CRLF, for Notepad, as the read-me.
  string(ASCII 239 187 191 notices)
  string(APPEND notices "zolt ${PROJECT_VERSION} for Windows: the software of others in it

zolt.exe and zolt-rewrite.exe are linked with the MinGW-w64 runtime, its
winpthreads library and GCC's runtime libraries, and the installer is made
with NSIS. Their copyright notices and licences follow, each as the Debian
package that the build took it from gives it.
")
  foreach(package IN LISTS packages)
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
      message(FATAL_ERROR "${copyright} is missing: the Windows programs' notices need it")
    endif()
    file(READ ${copyright} text)
    string(APPEND notices "\n\n==== ${package} (${copyright}) ====\n\n${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright})
  endforeach()
  string(REPLACE "\n" "\r\n" notices "${notices}")
  # Written only when it changes, so that the packages are not made again.
  file(WRITE ${output}.new "${notices}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()
