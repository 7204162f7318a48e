// The settings reader: any file text reads as values or as corrupt, and what it reads
// survives being written and read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto values = fw::Settings::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!values) return 0;
    std::string again = "frostwick-settings 1\n";
    for (const auto& [key, value] : *values) {
        if (key.empty() || key.find_first_of("\t\n") != std::string::npos) std::abort();
        again += "bool\t" + key + "\t" + (value ? "true" : "false") + "\n";
    }
    auto reread = fw::Settings::parse(again);
    if (!reread || *reread != *values) std::abort();
    return 0;
}
