# Writes OUT: the usage example at the top of HEADER (its opening comment's lines that start
# with "//   "), compiled as written; its own #include lines go first. The example is the body of a member function of an
# activity with `p`, a touch point, in scope; `#line` sends every error back to the header.
# A header without an example gives an empty source.
# cmake -DHEADER=game/kit/X.h -DSOURCE=/abs/game/kit/X.h -DOUT=probe.cpp -P ExtractExample.cmake
file(READ "${SOURCE}" text)
# Semicolons and brackets would cut or join CMake list items: carry them through as words.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "[" "@OPEN@" text "${text}")
string(REPLACE "]" "@CLOSE@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(includes "")
set(body "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^#pragma once")
    continue()
  endif()
  if(NOT line MATCHES "^//")
    break()  # the opening comment is over
  endif()
  if(line MATCHES "^//   (#include .*)$")
    string(APPEND includes "${CMAKE_MATCH_1}\n")  # what else the example uses
  elseif(line MATCHES "^//   (.*)$")
    string(APPEND body "#line ${number} \"${HEADER}\"\n        ${CMAKE_MATCH_1}\n")
  endif()
endforeach()

if(body STREQUAL "")
  set(probe "// ${HEADER} shows no example.\n")
else()
  set(probe "// Generated from ${HEADER}: its example, compiled as written.
#include \"${HEADER}\"
#include \"game/shell/ActivityView.h\"
${includes}
#pragma GCC diagnostic ignored \"-Wunused-variable\"
#pragma GCC diagnostic ignored \"-Wunused-but-set-variable\"

namespace {

struct Example : ActivityView {
    bool buildContent() override { return true; }
    [[maybe_unused]] void example(fw::Vec2 p) {
        (void)p;
${body}    }
};

}  // namespace
")
endif()
string(REPLACE "@SEMICOLON@" ";" probe "${probe}")
string(REPLACE "@OPEN@" "[" probe "${probe}")
string(REPLACE "@CLOSE@" "]" probe "${probe}")
file(WRITE "${OUT}" "${probe}")
