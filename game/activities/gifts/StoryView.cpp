/*
 * Loads the book's texts once, then drives the page and the title bar from three values:
 * whichStory picks the pair of titles on show, selectedStory the open story and pageIndex its
 * page. A touch passes through the page arrows, the title arrows and the title buttons, and then
 * the check for the finale. Paging through the titles leaves the open story alone; only openStory
 * changes selectedStory. The stories must be read before the labels are made, because the labels
 * take their first strings from them.
 */
#include "game/activities/gifts/StoryView.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/text/LabelFit.h"
#include "game/kit/Button.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/kit/Sound.h"
#include "game/shell/GameState.h"

using namespace story;

namespace {

constexpr const char* kFont = "crackregular.ttf";
constexpr const char* kPlainTitle = "Story_TitleBtn1.png";
constexpr const char* kChosenTitle = "Story_TitleBtn2.png";

// pageText and titleText return references, so their empty answer has to be a string that outlives
// the call.
const std::string kNoText;

bool isShownStory(int n) { return n >= 1 && n <= kShownStories; }

}  // namespace

namespace {

// Far more than a page of the book holds (the game's longest text has 75 bytes): a longer
// text is a broken file and would cost the book seconds to lay out.
constexpr size_t kLongestText = 4096;

// A title or page: a string, cut to kLongestText bytes at a character boundary; anything
// else reads as empty. Each kind of fault is warned of once.
std::string storyText(const fw::Value& v) {
    // Null stands for a missing key, which is normal for the later pages of a short story, so it
    // raises no warning.
    if (v.isNull()) return {};
    if (v.type() != fw::Value::Type::String) {
        fw::warnOnce("Story.plist has a title or page that is not a string; it stays empty");
        return {};
    }
    std::string text = v.asString();
    if (text.size() > kLongestText) {
        fw::warnOnce("Story.plist has a text longer than %zu bytes; it is cut there", kLongestText);
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut moves back to
        // that character's first byte and the split character is dropped whole. With a three-byte
        // character at 4095 to 4097, cut goes from 4096 to 4095 and the text keeps 4095 bytes.
        size_t cut = kLongestText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

}  // namespace

void StoryView::readStories(const fw::Value& root, std::array<StoryText, kStoryCapacity>& stories) {
    if (!root.isDict()) {
        if (!root.isNull()) fw::warnOnce("Story.plist holds no dictionary of stories: the book's pages stay empty");
        fw::log("Story.plist could not be read: the book's pages stay empty");
        return;
    }
    const int count = static_cast<int>(root.asDict().size());
    // Index 0 is unused, so the last usable index is one below the capacity: 5 root entries give
    // 5, 120 give 99. The number of entries sets the bound, so the keys have to run on from Story1
    // without a gap for the last one to be reached.
    const int last = std::min(count, kStoryCapacity - 1);
    if (count > last) fw::log("Story.plist holds %d stories; only the first %d are read", count, last);
    for (int i = 1; i <= last; ++i) {
        const std::string key = kit::numbered("Story%d", i);
        const fw::Value& entry = root[key];
        if (!entry.isDict()) {
            if (!entry.isNull()) fw::warnOnce("Story.plist has a story that is not a dictionary; it stays empty");
            fw::log("Story.plist has no story \"%s\"; it stays empty", key.c_str());
            continue;
        }
        StoryText& text = stories[i];
        text.title = storyText(entry["Title"]);
        for (int page = 0; page < kPagesPerStory; ++page)
            text.pages[page] = storyText(entry[kit::numbered("Page%d", page + 1)]);
        fw::log("Len of ans %s", text.pages[0].c_str());
    }
}

bool StoryView::buildContent() {
    // Pair 2 holds stories 1 and 2, in step with the titles addTitleBar puts up and with the back
    // arrow that addTitleArrows starts disabled.
    whichStory = kFirstPair;
    background = kit::addBackground(this, "StoryView_Bg.png");
    kit::addSnowfall(this);

    readStories(fw::plist::readFile("Story.plist"), stories);
    addTitleBar();
    addPage();
    addTitleArrows();
    // Nothing here is video-locked: the frame's every-frame check stays idle.
    scheduleUpdate();
    return true;
}

fw::Label* StoryView::addLabel(const std::string& text, float size, fw::Color3B colour, fw::Vec2 design) {
    // No box: the texts keep their own line breaks, left and top aligned, centred on the point.
    fw::Label* label = fw::Label::createWithTTF(text, kFont, size);
    label->setColor(colour);
    kit::scaleToWindow(label);
    label->setPosition(kit::toLayer(design));
    addChild(label);
    return label;
}

fw::Sprite* StoryView::addArrow(const std::string& file, fw::Vec2 position, bool mirrored, bool enabled) {
    fw::Sprite* arrow = fw::Sprite::create(file);
    kit::scaleToWindow(arrow);
    arrow->setPosition(position);
    arrow->setFlippedX(mirrored);
    kit::setEnabled(arrow, enabled);
    addChild(arrow);
    return arrow;
}

void StoryView::addTitleBar() {
    auto titleButton = [this](const char* file, fw::Vec2 design, float shift) {
        fw::Sprite* button = fw::Sprite::create(file);
        kit::scaleToWindow(button, kTitleButtonScale);
        button->setPosition(kit::toLayer(design) + fw::Vec2{shift, 0});
        addChild(button);
        return button;
    };
    // Story 1 starts out as the chosen one, matching selectedStory and the page addPage shows. Its
    // storyOpened flag is still false, so it too has to be tapped before the finale.
    leftTitleButton = titleButton(kChosenTitle, kLeftTitleButton, kLeftTitleButtonShift);
    rightTitleButton = titleButton(kPlainTitle, kRightTitleButton, kRightTitleButtonShift);
    leftTitleLabel = addLabel(titleText(1), kTitleFontSize, fw::Color3B::white(), kLeftTitleLabel);
    rightTitleLabel = addLabel(titleText(2), kTitleFontSize, fw::Color3B::white(), kRightTitleLabel);
    // addLabel knows nothing of the button's width, so both titles go through showTitle to be
    // fitted to it.
    showTitle(leftTitleLabel, titleText(1));
    showTitle(rightTitleLabel, titleText(2));
}

// Added last, after the page and its arrows.
void StoryView::addTitleArrows() {
    const fw::Vec2 down{0, kTitleArrowShift};
    titleNextButton = addArrow("StoryView_NxtPrevBtn.png", kit::toLayer(kTitleNextButton) + down, true, true);
    titlePrevButton = addArrow("StoryView_NxtPrevBtn.png", kit::toLayer(kTitlePrevButton) + down, false, false);
}

void StoryView::addPage() {
    pageLabel = addLabel(pageText(1, 0), kPageFontSize, fw::Color3B::black(), kPagePositions[1][1]);
    pageLabel->setMaxLineWidth(kPageTextWidth);
    pageNextButton = addArrow("StoryView_NxtPrev.png", kit::toLayer(kPageNextButton), true, true);
    pagePrevButton = addArrow("StoryView_NxtPrev.png", kit::toLayer(kPagePrevButton), false, false);
}

const std::string& StoryView::pageText(int n, int page) const {
    if (n < 1 || n >= kStoryCapacity || page < 0 || page >= kPagesPerStory) return kNoText;
    return stories[n].pages[page];
}

const std::string& StoryView::titleText(int n) const {
    // Story 0 counts as outside, so the {0, 0} of pairOf comes out as two empty titles.
    if (n < 1 || n >= kStoryCapacity) return kNoText;
    return stories[n].title;
}

TitlePair StoryView::pairOf(int which) {
    if (which < kFirstPair || which > kLastPair) return {0, 0};
    return kTitlePairs[which];
}

// ---- pages ---------------------------------------------------------------------------

void StoryView::showPage() {
    // Both arrows are switched on first and the one at an end is then switched off, so a middle
    // page needs no case of its own. In story 2, with three pages, index 0 disables the back arrow
    // and index 2 the forward one.
    kit::setEnabled(pageNextButton, true);
    kit::setEnabled(pagePrevButton, true);
    // Keeps the lookup in kPagePositions inside its table; the text already on the page stays.
    if (pageIndex < 0 || pageIndex >= kPagesPerStory || !isShownStory(selectedStory)) return;
    const int lastPage = isLongStory(selectedStory) ? kLongStoryPages : kShortStoryPages;
    if (pageIndex == 0) kit::setEnabled(pagePrevButton, false);
    if (pageIndex == lastPage - 1) kit::setEnabled(pageNextButton, false);
    pageLabel->setString(pageText(selectedStory, pageIndex));
    pageLabel->setPosition(kit::toLayer(kPagePositions[selectedStory][pageIndex + 1]));
}

// ---- touches -------------------------------------------------------------------------

void StoryView::onTouchBegan(fw::Vec2 p) {
    // No handler ends the touch for the others, and tapTitleButtons works with the pair that
    // tapTitleArrows may just have changed.
    tapPageArrows(p);
    tapTitleArrows(p);
    tapTitleButtons(p);
    checkAllOpened();
}

bool StoryView::tapPageArrows(fw::Vec2 p) {
    if (kit::isReady(pageNextButton, p)) {
        kit::press(pageNextButton, kPressRest);
        // The index needs no limit here, because showPage disables this arrow on the story's last
        // page.
        ++pageIndex;
        showPage();
        return true;
    }
    if (kit::isReady(pagePrevButton, p)) {
        kit::press(pagePrevButton, kPressRest);
        --pageIndex;
        showPage();
        return true;
    }
    return false;
}

void StoryView::highlightPair(int which) {
    const TitlePair pair = pairOf(which);
    // The highlight follows the story number and not the side, because story 4 is in two pairs: on
    // the right in pair 3, on the left in pair 4. With story 1 open, pair 3 shows both buttons
    // plain.
    leftTitleButton->setTexture(pair.left == selectedStory ? kChosenTitle : kPlainTitle);
    rightTitleButton->setTexture(pair.right == selectedStory ? kChosenTitle : kPlainTitle);
}

void StoryView::showPairTitles(int which) {
    const TitlePair pair = pairOf(which);
    showTitle(leftTitleLabel, titleText(pair.left));
    showTitle(rightTitleLabel, titleText(pair.right));
}

void StoryView::showTitle(fw::Label* label, const std::string& title) {
    // The string goes in first, since the scale is worked out from the width of the text the label
    // now holds.
    label->setString(title);
    kit::scaleToWindow(label, fw::scaleToFitWidth(label->getTextSize().width, kTitleTextWidth));
}

void StoryView::tapTitleArrows(fw::Vec2 p) {
    if (kit::isReady(titleNextButton, p)) {
        // A step forward makes a step back possible, so the opposite arrow comes on first. From
        // pair 2, one tap shows pair 3 with both arrows on; the next shows pair 4 and disables
        // this one.
        kit::setEnabled(titlePrevButton, true);
        ++whichStory;
        if (whichStory <= kLastPair) {
            highlightPair(whichStory);
            showPairTitles(whichStory);
        }
        if (whichStory >= kLastPair) kit::setEnabled(titleNextButton, false);
        kit::press(titleNextButton, kPressRest);
    } else if (kit::isReady(titlePrevButton, p)) {
        kit::setEnabled(titleNextButton, true);
        kit::press(titlePrevButton, kPressRest);
        --whichStory;
        if (whichStory >= kFirstPair) {
            highlightPair(whichStory);
            showPairTitles(whichStory);
        }
        if (whichStory <= kFirstPair) kit::setEnabled(titlePrevButton, false);
    }
}

void StoryView::tapTitleButtons(fw::Vec2 p) {
    const TitlePair pair = pairOf(whichStory);
    if (leftTitleButton->getBoundingBox().containsPoint(p))
        openStory(pair.left, true);
    else if (rightTitleButton->getBoundingBox().containsPoint(p))
        openStory(pair.right, false);
}

void StoryView::openStory(int n, bool left) {
    // Turns away the 0 that pairOf gives for a whichStory outside its range.
    if (!isShownStory(n)) return;
    leftTitleButton->setTexture(left ? kChosenTitle : kPlainTitle);
    rightTitleButton->setTexture(left ? kPlainTitle : kChosenTitle);
    particleLayer->showParticle(background->getPosition(), true, 0);
    pageIndex = 0;
    // Even a short story has three pages, so the first page has a next one and showPage's test for
    // the last page is not needed.
    kit::setEnabled(pageNextButton, true);
    kit::setEnabled(pagePrevButton, false);
    selectedStory = n;
    // Opening a story is what counts for the finale, not reading it to the end. Tapping the open
    // story again just returns it to its first page.
    storyOpened[n] = true;
    pageLabel->setString(pageText(n, 0));
    pageLabel->setPosition(kit::toLayer(kPagePositions[n][1]));
}

void StoryView::checkAllOpened() {
    if (celebrated) return;
    for (int n = 1; n <= kShownStories; ++n)
        if (!storyOpened[n]) return;
    celebrated = true;
    kit::celebrate(*this);
}
