#pragma once
// Reading the running scene's dump (the same JSON the script's `dump` writes) in scenario
// tests, to check how a level ends.
//
//   fwtest::Json dump = fwtest::dumpRunningScene(h);
//   EXPECT_TRUE(fwtest::celebrationShown(dump));   // menu folded out, level button pulsing
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "tests/support/Json.h"

namespace fwtest {

// The running scene as its dump; a null Json when the dump is not valid JSON.
fwtest::Json dumpRunningScene(fw::GameRunner& h);
// Every node of the dump showing `texture`, depth first.
std::vector<const fwtest::Json*> nodesWithTexture(const fwtest::Json& dump, const std::string& texture);
// The settings panel's Home, Level map and More apps buttons stand out of the corner at
// x = 150, 240, 330 and the level-map button runs its pulse.
bool celebrationShown(const fwtest::Json& dump);

}  // namespace fwtest
