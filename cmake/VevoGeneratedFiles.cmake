# vevo_write_if_changed(<path> <content>...)
# Writes a file made at configure time, its content the arguments joined as file(WRITE) joins them,
# only when that content differs from what is there: a configure after a build then leaves every
# target that depends on the file up to date.
function(vevo_write_if_changed path)
  set(content "")
  math(EXPR last "${ARGC} - 1")
  if(last GREATER_EQUAL 1)
    # Each argument by its index: a list of ARGN would split the texts at their semicolons.
    foreach(i RANGE 1 ${last})
      string(APPEND content "${ARGV${i}}")
    endforeach()
  endif()
  if(EXISTS "${path}")
    file(READ "${path}" existing)
    if(existing STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()
