// The postcard's two text lines and the pop-up in which they are typed: a tap on either line
// opens the pop-up with both fields; when a field lets go of the keyboard its text goes onto
// the card.
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/LanguageTexts.h"
#include "game/activities/gifts/InvitationView.h"
#include "game/kit/Button.h"
#include "game/kit/Hit.h"
#include "game/kit/Place.h"

using namespace invitation;
namespace act = fw::act;

namespace {

// `at` is already in layer coordinates; callers convert design points first. The line starts out
// showing the prompt, which copyToCard later replaces with the typed text.
fw::Label* addCardLine(fw::Node* parent, fw::Vec2 at, fw::Size box) {
    fw::Label* line = fw::Label::createWithTTF(fw::translatedText(kTapToAddText), kCardFont, kCardFontSize, box,
                                               fw::TextHAlignment::Left, fw::TextVAlignment::Top);
    line->setColor(kCardTextColour);
    kit::scaleToWindow(line);
    line->setPosition(at);
    parent->addChild(line);
    return line;
}

}  // namespace

// ---- building -----------------------------------------------------------------------------

void InvitationView::addCardLines() {
    nameLabel = addCardLine(this, kit::toLayer(kNameLabelPosition), {});
    // The shift is added outside toLayer, so it stays 30 and 3 points whatever the window size.
    messageLabel = addCardLine(this, kit::toLayer(kMessageLabelPosition) + kMessageLabelShift, kMessageBox);
}

void InvitationView::addPopup() {
    // The pop-up grows from the middle of the window.
    popupLayer = fw::Layer::create();
    // With its middle anchor in force and placed at the window's centre, the layer covers the same
    // area as one at the origin, so its children can use ordinary positions while scaling works
    // from the middle.
    popupLayer->setIgnoreAnchorPoint(false);
    popupLayer->setAnchorPoint({0.5f, 0.5f});
    popupLayer->setPosition(kit::toLayer(kit::kScreenCentre));
    // Scale is the pop-up's only open or closed state: it stays in the scene throughout, and
    // touchTextParts reads this value.
    popupLayer->setScale(0);
    addChild(popupLayer);

    kit::addPicture(popupLayer, "transparent.png", kit::kScreenCentre);
    popupBackground = kit::addPicture(popupLayer, "AddText_Popup.png", kPopupPosition);
    popupCloseButton = kit::addPicture(popupLayer, "btn_close.png", kPopupClosePosition);

    nameField = addField(fw::translatedText("Type Name"), kNameFieldPosition, kNameFieldArea, kNameMaxLength);
    nameField->addEventListener(
        [this](fw::TextField* sender, fw::TextFieldEvent type) { nameFieldEvent(sender, type); });

    messageField = addField("", kMessageFieldPosition, kMessageFieldArea, kMessageMaxLength);
    messageField->setContentSize(kMessageFieldArea);
    messageField->getTextRenderer()->setContentSize(kMessageFieldArea);
    // Lines wrap at 370, inside the 470-wide text area.
    messageField->getTextRenderer()->setMaxLineWidth(kMessageWrapWidth);
    messageField->addEventListener(
        [this](fw::TextField* sender, fw::TextFieldEvent type) { messageFieldEvent(sender, type); });

    for (size_t i = 0; i < kPopupSocks.size(); ++i)
        kit::addPicture(popupLayer, kit::numbered("IV_sock%d.png", static_cast<int>(i + 1)), kPopupSocks[i]);
}

// Adds the field to popupLayer, which must therefore exist first. The length limit is 14 for the
// name and 50 for the message.
fw::TextField* InvitationView::addField(const std::string& placeholder, fw::Vec2 position, fw::Size area,
                                        int maxLength) {
    fw::TextField* field = fw::TextField::create(placeholder, kCardFont, kFieldFontSize);
    field->setTextAreaSize(area);
    field->setTextHorizontalAlignment(fw::TextHAlignment::Left);
    field->setTextVerticalAlignment(fw::TextVAlignment::Center);
    field->setTouchAreaEnabled(true);
    field->setTouchSize(kFieldTouchSize);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(maxLength);
    // The fields keep their own size whatever the window.
    field->setPosition(kit::toLayer(position));
    popupLayer->addChild(field);
    return field;
}

// ---- touches ------------------------------------------------------------------------------

void InvitationView::touchTextParts(fw::Vec2 p) {
    // Read once, so one touch can close or open the pop-up but not both. Only at exactly 1 does
    // the close button work, and then the card lines behind are ignored.
    const float scale = popupLayer->getScaleX();
    if (scale == 1.f && kit::isHit(popupCloseButton, p)) closePopup();
    // While it is closed or still opening, either line (re)opens it.
    if (scale != 1.f && (kit::isHit(nameLabel, p) || kit::isHit(messageLabel, p))) openPopup();
}

void InvitationView::openPopup() {
    kit::playClick();
    popupLayer->runAction(act::easeBackOut(act::scaleTo(kPopupSeconds, 1)));
    // voiceStep is shared with the praise for thumbnails and read when the timer fires, so the
    // latest value set within the delay is heard.
    voiceStep = 1;
    scheduleOnce([this] { sayVoiceStep(); }, kPopupVoiceDelay, "sayVoiceStep");
}

// Copies no text: that happens only when a field reports DetachWithIME.
void InvitationView::closePopup() {
    voiceStep = 2;
    scheduleOnce([this] { sayVoiceStep(); }, kPopupVoiceDelay, "sayVoiceStep");
    kit::playClick();
    // The first step of this action takes the scale off 1, which disables the close button and
    // lets the card lines reopen the pop-up.
    popupLayer->runAction(act::easeBackIn(act::scaleTo(kPopupSeconds, 0)));
}

// ---- the fields ---------------------------------------------------------------------------

void InvitationView::nameFieldEvent(fw::TextField* /*sender*/, fw::TextFieldEvent type) {
    if (type == fw::TextFieldEvent::AttachWithIME) fw::log("Clicked");
    if (type == fw::TextFieldEvent::DetachWithIME) copyToCard(nameField, nameLabel, nameText, nameEntered);
}

void InvitationView::messageFieldEvent(fw::TextField* /*sender*/, fw::TextFieldEvent type) {
    if (type == fw::TextFieldEvent::AttachWithIME) {
        fw::log("Clicked");
        liftPopup(+kKeyboardLift);
    }
    if (type == fw::TextFieldEvent::DetachWithIME) {
        // Undoes the lift made on attach. The shifts are relative, so each +200 needs its −200,
        // with the host giving the same keyboard answer both times; two lifts in a row would leave
        // the parts 400 too high.
        liftPopup(-kKeyboardLift);
        copyToCard(messageField, messageLabel, messageText, messageEntered);
    }
}

void InvitationView::liftPopup(float dy) {
    // The lift clears a phone's keyboard; where none comes up it would only push the
    // pop-up's top off the screen.
    if (!fw::Director::getInstance()->host().keyboardCoversScreenBottom()) return;
    // The socks and the transparent picture stay where they are. The casts give the list one
    // common element type.
    for (fw::Node* node : {static_cast<fw::Node*>(popupBackground), static_cast<fw::Node*>(popupCloseButton),
                           static_cast<fw::Node*>(nameField), static_cast<fw::Node*>(messageField)})
        node->setPositionY(node->getPositionY() + dy);
}

void InvitationView::copyToCard(fw::TextField* field, fw::Label* label, std::string& text, bool& entered) {
    // Stored before the empty test, so clearing a field also clears the saved text.
    text = field->getString();
    // An emptied line asks again; what was written once still counts.
    if (text.empty()) {
        label->setString(fw::translatedText(kTapToAddText));
        return;
    }
    // Never set back to false here. celebrateWhenComplete reads it at the end of a touch, so a
    // card completed by typing celebrates on the next touch.
    entered = true;
    label->setString(text);
}
