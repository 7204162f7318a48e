// The trace writer: an event whose name, keys and texts are any bytes is written as one
// line that a strict JSON reader takes, whose texts are well-formed UTF-8 and read back
// as written when they were well-formed.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/Trace.h"
#include "engine/text/Utf8.h"
#include "tests/support/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pieces split at 0x1E: the event's name, then key, text, key, text …
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1E) pieces.emplace_back();
        else pieces.back() += static_cast<char>(data[i]);
    }
    std::vector<fw::TraceField> fields;
    for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
        fields.emplace_back(pieces[i], pieces[i + 1]);
        fields.emplace_back("n" + std::to_string(i), static_cast<double>(pieces[i + 1].size()) / 3.0);
    }
    std::ostringstream out;
    fw::Trace trace;
    trace.setKeepInMemory(false);
    trace.setStream(&out);
    trace.emit(pieces[0], fields);
    std::string line = out.str();
    if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1) std::abort();
    line.pop_back();
    if (fw::utf8::sanitize(line) != line) std::abort();
    auto json = fwtest::parseJson(line);
    if (!json || json->kind != fwtest::Json::Kind::Object) std::abort();
    // A repeated key reads back as its last value; only a key given once is checked. Keys
    // count as the same when they are written the same (broken bytes all become U+FFFD).
    auto uses = [&](const std::string& key) {
        size_t n = key == "t" || key == "f" || key == "ev" || (!key.empty() && key[0] == 'n');
        for (size_t k = 1; k + 1 < pieces.size(); k += 2) n += fw::jsonEscape(pieces[k]) == fw::jsonEscape(key);
        return n;
    };
    if (fw::utf8::sanitize(pieces[0]) == pieces[0] && uses("ev") == 1 && (*json)["ev"].text != pieces[0]) std::abort();
    for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
        const std::string& key = pieces[i];
        const std::string& text = pieces[i + 1];
        bool plain = fw::utf8::sanitize(key) == key && fw::utf8::sanitize(text) == text;
        if (plain && uses(key) == 1 && (*json)[key].text != text) std::abort();
    }
    return 0;
}
