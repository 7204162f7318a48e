#pragma once
// Level 10: a postcard to Santa. A blank card lies on the table; the panel at the left
// offers four kinds of decoration (borders, lettering, characters, cliparts). Choosing a
// kind swaps the panel for that kind's thumbnails, three a page; a thumbnail puts its
// picture on the card, and every second one is locked behind a rewarded video. Two lines on
// the card open a pop-up where the name and the message are typed. Once all four kinds are
// used and both texts written, the scene celebrates.
//
// The class is told in two files:
//   InvitationView.cpp  the card, the two side panels, the thumbnails and their locks,
//                       the voices and the celebration;
//   InvitationText.cpp  the two card lines, the pop-up and its two text fields.
#include <array>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "game/activities/gifts/InvitationLayout.h"
#include "game/kit/Sound.h"
#include "game/kit/picker/PickerRules.h"
#include "game/shell/ActivityView.h"

class InvitationView : public ActivityView {
public:
    InvitationView();
    static fw::Scene* createScene() { return ActivityView::createSceneOf<InvitationView>(); }
    static InvitationView* create() { return fw::createNode<InvitationView>(); }
    std::string className() const override { return "InvitationView"; }

    // Plays the line voiceStep selects, cutting off the one before: 1 the pop-up opens,
    // 2 it closes, 4 and 5 praise; 6–8 only stop the line playing.
    void sayVoiceStep();
    // Shows page slotPage of the kind chosen.
    void showPage();
    // The fields' keyboard events.
    void nameFieldEvent(fw::TextField* sender, fw::TextFieldEvent type);
    void messageFieldEvent(fw::TextField* sender, fw::TextFieldEvent type);

    // Pages, locks, the thumbnail touched last and which kinds were used (the same rules as
    // the dress-up scenes' item picker, three thumbnails a page). No kind is chosen until
    // kindChosen.
    picker::PickerRules rules;
    bool kindChosen = false;
    bool nameEntered = false, messageEntered = false;
    bool celebrated = false;
    int voiceStep = 0;
    kit::VoiceOver voice;
    std::string nameText, messageText;

    fw::Layer* kindPanel = nullptr;
    std::array<fw::Sprite*, invitation::kKinds + 1> kindButtons{};
    fw::Layer* thumbnailPanel = nullptr;
    fw::Sprite* thumbnailPanelIcon = nullptr;
    fw::Sprite* thumbnailPanelClose = nullptr;
    std::array<fw::Sprite*, invitation::kThumbs + 1> thumbnails{};
    std::array<fw::Sprite*, invitation::kThumbs + 1> thumbnailLocks{};
    fw::Sprite* pageNextButton = nullptr;
    fw::Sprite* pagePrevButton = nullptr;
    // The card's picture of each kind (index = kind).
    std::array<fw::Sprite*, invitation::kKinds + 1> cardPictures{};

    fw::Label* nameLabel = nullptr;
    fw::Label* messageLabel = nullptr;
    fw::Layer* popupLayer = nullptr;
    fw::Sprite* popupBackground = nullptr;
    fw::Sprite* popupCloseButton = nullptr;
    fw::TextField* nameField = nullptr;
    fw::TextField* messageField = nullptr;

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override { return "1 Let us design a postcard and send it to Santa.mp3"; }
    std::vector<fw::Node*> photoHiddenNodes() override { return {kindPanel, thumbnailPanel}; }
    bool hasVideoLocks() const override { return true; }
    void unlockRecordedItem() override;
    void onTouchBegan(fw::Vec2 p) override;

private:
    // Building (InvitationView.cpp).
    void addCard();
    void addKindPanel();
    void addCardPictures();
    void addThumbnailPanel();
    void addThumbnails();

    // The panels and thumbnails (InvitationView.cpp).
    bool thumbnailPanelInPlace() const;
    void touchThumbnails(fw::Vec2 p);
    void applyThumbnail(int item);
    void touchThumbnailPanelButtons(fw::Vec2 p);
    void closeThumbnailPanel();
    void touchKindButtons(fw::Vec2 p);
    void chooseKind(int kind);
    void turnPage(int delta);
    void celebrateWhenComplete();

    // The card's lines and the pop-up (InvitationText.cpp).
    void addCardLines();
    void addPopup();
    fw::TextField* addField(const std::string& placeholder, fw::Vec2 position, fw::Size area, int maxLength);
    void touchTextParts(fw::Vec2 p);
    void openPopup();
    void closePopup();
    void liftPopup(float dy);
    void copyToCard(fw::TextField* field, fw::Label* label, std::string& text, bool& entered);
};
