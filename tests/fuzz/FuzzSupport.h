#pragma once
// What every target that reaches the engine's log sets first: log lines and warnings go
// nowhere and the trace keeps nothing in memory, so that millions of inputs cost no more
// memory than one and a memory limit catches a real leak.
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace fwtest {

inline void quietEngine() {
    fw::setLogToStderr(false);
    fw::setWarningsToStderr(false);
    fw::Director::getInstance()->trace().setKeepInMemory(false);
}

}  // namespace fwtest
