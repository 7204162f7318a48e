#pragma once
// Level 8: the story book. The title bar shows two story titles at a time, with arrows to
// page through the pairs; tapping a title opens that story on its first page, and the
// arrows at the bottom turn its pages. The texts come from "Story.plist". Once every one of
// the five stories has been opened the scene celebrates, once.
//
// An arrow is enabled at opacity exactly 255 and disabled, dimmed, at 150; it also ignores
// taps while its press bounce runs.
//
// Reading "Story.plist": the stories are the entries "Story1" … "StoryN", N the number of
// root entries. Only the first kStoryCapacity − 1 (99) are read, so the story arrays are
// never overrun; a missing or malformed "Story%d" among them is skipped with a log line and
// its title and pages stay empty, the others keeping their numbers. A missing page key is
// an empty page. An unreadable file leaves every text empty; the book still works. A title
// or page that is not a string stays empty, one longer than 4096 bytes is cut there, each
// kind of fault with one warning.
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/Plist.h"
#include "engine/text/Label.h"
#include "game/activities/gifts/StoryLayout.h"
#include "game/shell/ActivityView.h"

class StoryView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<StoryView>(); }
    static StoryView* create() { return fw::createNode<StoryView>(); }
    std::string className() const override { return "StoryView"; }

    struct StoryText {
        std::string title;
        std::array<std::string, story::kPagesPerStory> pages;  // "Page1" first
    };
    // Fills `stories` (entry i from "Story%d" with i) from a story file's root dictionary.
    static void readStories(const fw::Value& root, std::array<StoryText, story::kStoryCapacity>& stories);

    // Shows page pageIndex + 1 of selectedStory and sets the page arrows for it.
    void showPage();

    std::array<bool, story::kShownStories + 1> storyOpened{};
    bool celebrated = false;
    int pageIndex = 0;  // 0 = "Page1"
    int selectedStory = 1;
    std::array<StoryText, story::kStoryCapacity> stories{};  // 1… used

    fw::Label* leftTitleLabel = nullptr;
    fw::Label* rightTitleLabel = nullptr;
    fw::Label* pageLabel = nullptr;
    fw::Sprite* background = nullptr;
    fw::Sprite* pageNextButton = nullptr;
    fw::Sprite* pagePrevButton = nullptr;
    fw::Sprite* titleNextButton = nullptr;
    fw::Sprite* titlePrevButton = nullptr;
    fw::Sprite* leftTitleButton = nullptr;
    fw::Sprite* rightTitleButton = nullptr;

protected:
    bool buildContent() override;
    void onTouchBegan(fw::Vec2 p) override;

private:
    void addTitleBar();
    void addPage();
    void addTitleArrows();
    fw::Sprite* addArrow(const std::string& file, fw::Vec2 position, bool mirrored, bool enabled);
    fw::Label* addLabel(const std::string& text, float size, fw::Color3B colour, fw::Vec2 design);

    // The text of page `page` (0-based) of story `n`; empty outside the arrays.
    const std::string& pageText(int n, int page) const;
    const std::string& titleText(int n) const;
    // The two stories shown for a whichStory; {0, 0} outside 2…4.
    static story::TitlePair pairOf(int which);
    void highlightPair(int which);
    void showPairTitles(int which);
    void showTitle(fw::Label* label, const std::string& title);

    bool tapPageArrows(fw::Vec2 p);
    void tapTitleArrows(fw::Vec2 p);
    void tapTitleButtons(fw::Vec2 p);
    void openStory(int n, bool left);
    void checkAllOpened();
};
