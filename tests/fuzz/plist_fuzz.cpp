// The property-list reader: any document gives a value tree (null when broken) that can be
// walked and converted without a fault.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "engine/storage/Plist.h"

namespace {
void walk(const fw::Value& v, int depth) {
    (void)v.asBool();
    (void)v.asDouble();
    (void)v.asInt();
    (void)v.asString();
    if (depth > 200) return;
    for (const auto& [key, child] : v.asDict()) walk(child, depth + 1);
    for (const auto& child : v.asArray()) walk(child, depth + 1);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fw::Value root = fw::plist::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    walk(root, 0);
    return 0;
}
