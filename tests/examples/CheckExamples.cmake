# The test: builds the examples' sources, then checks that every header with an example
# line gave a source that holds it, so that an extraction gone wrong cannot pass as a
# clean build of nothing.
# cmake -DBUILD=<build dir> -DSOURCES=<source dir> -DPROBES=<probe dir> -P CheckExamples.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target frostwick_header_examples RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "a header's example does not compile (see above)")
endif()
file(GLOB_RECURSE headers RELATIVE ${SOURCES} ${SOURCES}/game/kit/*.h ${SOURCES}/engine/*.h)
set(checked 0)
foreach(header ${headers})
  file(STRINGS ${SOURCES}/${header} example REGEX "^//   [^#]")
  if(NOT example)
    continue()
  endif()
  string(MAKE_C_IDENTIFIER ${header} id)
  file(STRINGS ${PROBES}/${id}.cpp compiled REGEX "^#line [0-9]+ \"${header}\"")
  if(NOT compiled)
    message(FATAL_ERROR "${header} has an example, but its source ${id}.cpp holds none of it")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
message(STATUS "${checked} header examples compiled")
