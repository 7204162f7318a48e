// The command line: any arguments (the input split at NUL bytes) give options within their
// limits or an error message, never a fault.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"frostwick"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (words.size() < 64 && (!word.empty() || size == 0)) words.push_back(word);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string error;
    auto options = fw::parseOptions(static_cast<int>(words.size()), argv.data(), error);
    if (!options) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (options->seconds && !(*options->seconds >= 0 && *options->seconds <= fw::kMaxRunSeconds)) std::abort();
    // A size given is whole and positive; none given is 0 by 0 (the window then picks one).
    const bool noSize = options->windowWidth == 0 && options->windowHeight == 0;
    if (!noSize && (options->windowWidth <= 0 || options->windowHeight <= 0)) std::abort();
    return 0;
}
