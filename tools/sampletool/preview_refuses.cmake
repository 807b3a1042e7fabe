# Runs vevo_sample_preview with ARGS (separated by |) and fails unless it ends with a non-zero
# status, writes no picture and says EXPECT on stderr.
#   cmake -DPREVIEW=<program> -DOUT=<png> -DARGS=<args> -DEXPECT=<text> -P preview_refuses.cmake
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE "${OUT}")
execute_process(COMMAND "${PREVIEW}" "${OUT}" ${ARGS} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "vevo_sample_preview ${ARGS} succeeded")
endif()
if(EXISTS "${OUT}")
  message(FATAL_ERROR "vevo_sample_preview ${ARGS} wrote ${OUT}")
endif()
string(FIND "${errors}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "vevo_sample_preview ${ARGS} said:\n${errors}\nnot: ${EXPECT}")
endif()
