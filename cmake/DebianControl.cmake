# SPDX-License-Identifier: GPL-3.0-or-later
# zolt_cpack_from_debian_control(FILE): the packages' metadata, kept once in
# debian/control, where dpkg-buildpackage needs it, given to CPack: the
# source stanza's Source, Section, Priority and Maintainer for all packages,
# and each binary stanza's Depends, Recommends, Breaks, Replaces and
# Description for the component of its name. The substitution variables
# (${shlibs:Depends} and the like) are dh's; CPack finds the libraries with
# dpkg-shlibdeps itself.
function(zolt_cpack_from_debian_control file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} control)
  # Comments out, each with the line end before it.
  string(REGEX REPLACE "\n#[^\n]*" "" control "\n${control}")
  # CMake's lists are split at semicolons: each stands in for itself as a
  # control character meanwhile.
  string(ASCII 26 semicolon)
  string(REPLACE ";" "${semicolon}" control "${control}")
  # One more empty line ends the last stanza too.
  string(REPLACE "\n" ";" lines "${control}\n\n")
  set(field)
  set(fields)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z-]+):[ ]*(.*)$")
      set(field ${CMAKE_MATCH_1})
      list(APPEND fields ${field})
      set(value_${field} "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^ (.*)$")
      # A continuation; " ." is an empty line of a description.
      set(text "${CMAKE_MATCH_1}")
      if(text STREQUAL ".")
        set(text "")
      endif()
      if(value_${field} STREQUAL "")
        set(value_${field} "${text}")
      else()
        string(APPEND value_${field} "\n${text}")
      endif()
    elseif(line STREQUAL "" AND fields)
      foreach(name IN LISTS fields)
        string(REPLACE "${semicolon}" ";" value_${name} "${value_${name}}")
      endforeach()
      if(DEFINED value_Source)
        foreach(name Source Section Priority Maintainer)
          string(TOUPPER ${name} cpack_name)
          set(CPACK_DEBIAN_PACKAGE_${cpack_name} "${value_${name}}" PARENT_SCOPE)
        endforeach()
      else()
        string(TOUPPER ${value_Package} component)
        set(prefix CPACK_DEBIAN_${component})
        set(${prefix}_PACKAGE_NAME ${value_Package} PARENT_SCOPE)
        set(${prefix}_DESCRIPTION "${value_Description}" PARENT_SCOPE)
        foreach(name Depends Recommends Breaks Replaces)
          # One line, without dh's substitution variables.
          string(REGEX REPLACE "[ \n]*\\\${[^}]*}[ \n]*,?" "" relations "${value_${name}}")
          string(REGEX REPLACE "[ \n]+" " " relations "${relations}")
          string(REGEX REPLACE "^ +|[ ,]+$" "" relations "${relations}")
          if(relations)
            string(TOUPPER ${name} cpack_name)
            set(${prefix}_PACKAGE_${cpack_name} "${relations}" PARENT_SCOPE)
          endif()
        endforeach()
      endif()
      foreach(name IN LISTS fields)
        unset(value_${name})
      endforeach()
      set(fields)
    endif()
  endforeach()
endfunction()
