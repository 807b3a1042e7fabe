# Writes the source of the sources' commit and branch (apps/vevo/src/core/build_id.hpp). The build
# runs it at every build, as
#   cmake -DGIT=<git or nothing> -DSOURCE_DIR=<checkout> -DOUTPUT=<source> -P VevoBuildId.cmake
# and it rewrites the source only when what it holds changes: a build after a new commit
# recompiles that file alone, and one on the same commit nothing. Outside a git checkout, or
# without git, both are empty.
include(${CMAKE_CURRENT_LIST_DIR}/VevoGeneratedFiles.cmake)
set(hash "")
set(branch "")
if(GIT)
  execute_process(COMMAND ${GIT} rev-parse --short=9 HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT} branch --show-current WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
# A branch name may hold a double quote, never a backslash.
string(REPLACE "\"" "\\\"" branch "${branch}")
vevo_write_if_changed(${OUTPUT}
  "// Written by the build (cmake/VevoBuildId.cmake); the next build after a new commit rewrites it.\n"
  "#include \"core/build_id.hpp\"\n\n"
  "namespace Tavrin::Selvo::Vevo::BuildId\n{\n\n"
  "const char* commitHash()\n{\n    return \"${hash}\";\n}\n\n"
  "const char* branch()\n{\n    return \"${branch}\";\n}\n\n"
  "} // namespace Tavrin::Selvo::Vevo::BuildId\n")
