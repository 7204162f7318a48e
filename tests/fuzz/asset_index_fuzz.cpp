// The asset index reader: any index text gives entries (malformed lines skipped), each
// with no line break inside and none from a comment line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/FileUtils.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto index = fw::FileUtils::parseIndex(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [name, entry] : index) {
        if (name.find('\n') != std::string::npos || entry.path.find('\n') != std::string::npos) std::abort();
        if (!name.empty() && name[0] == '#') std::abort();  // comment lines are skipped
    }
    return 0;
}
