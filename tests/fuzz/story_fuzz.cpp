// The story book's file, read as the book reads it: any bytes give stories whose titles and
// pages are within the length limit, never a fault, whatever the nesting, the sizes or the
// types in the file.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/Plist.h"
#include "game/activities/gifts/StoryView.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::array<StoryView::StoryText, story::kStoryCapacity> stories{};
    StoryView::readStories(fw::plist::parse(bytes, "Story.plist"), stories);
    for (const auto& s : stories) {
        if (s.title.size() > 4096) std::abort();
        for (const auto& page : s.pages) {
            if (page.size() > 4096) std::abort();
        }
    }
    if (!stories[0].title.empty()) std::abort();  // entry 0 is never a story
    return 0;
}
