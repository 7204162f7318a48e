#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "tests/engine/text/TextTestSupport.h"

using namespace fw;
using fwtest::TextRunner;

namespace {

// Every event of a field, as text, in order.
struct EventLog {
    // The listener keeps a pointer to this log, so the log must stay where it is for as long as
    // the field can raise events.
    std::vector<std::string> events;
    void listenTo(TextField* field, const std::string& name) {
        field->addEventListener([this, name](TextField*, TextFieldEvent type) {
            // Indexed by the enum's number, so the order here must match that of TextFieldEvent.
            const char* kinds[] = {"attach", "detach", "insert", "delete"};
            events.push_back(name + ":" + kinds[static_cast<int>(type)]);
        });
    }
};

// Every field gets the same placeholder, "Type Name", and a length limit, which is switched on
// separately from setting its value.
TextField* makeField(int maxLength) {
    TextField* field = TextField::create("Type Name", "crackregular.ttf", 50);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(maxLength);
    return field;
}

}  // namespace

TEST(TextField, MaximumLengthCountsCharactersAndNeverCutsOne) {
    TextRunner th;
    struct Case {
        int max;
        std::vector<std::string> typed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {3, {"a", "é", "😀", "b"}, "aé😀"},  // the fourth character is refused
        {3, {"aé😀b"}, "aé😀"},               // one insertion: only what fits goes in
        {2, {"a", "😀😀"}, "a😀"},
        {14, {"Rudolph the red-nosed"}, "Rudolph the re"},
        {5, {"ab\xff\xc3", "c\x01\td"}, "abcd"},  // malformed bytes and control characters dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TextField* field = makeField(c.max);
        for (const std::string& text : c.typed) field->insertText(text);
        EXPECT_EQ(field->getString(), c.expected);
    }
}

TEST(TextField, InsertBeyondTheMaximumIsRejectedAndDeleteRemovesWholeCharacters) {
    TextRunner th;
    TextField* field = makeField(3);
    EventLog log;
    log.listenTo(field, "f");
    field->insertText("é😀z");
    field->insertText("x");
    EXPECT_EQ(field->getString(), "é😀z");
    EXPECT_EQ(log.events, std::vector<std::string>{"f:insert"}) << "a refused insertion is no event";

    const std::vector<std::string> afterEachDelete = {"é😀", "é", ""};
    for (const std::string& expected : afterEachDelete) {
        field->deleteBackward();
        EXPECT_EQ(field->getString(), expected);
    }
    field->deleteBackward();  // nothing left: no event
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "f:delete"), 3);

    field->onInsert = [](const std::string& text) { return text != "no"; };
    field->insertText("no");
    field->insertText("ok");
    EXPECT_EQ(field->getString(), "ok");
    EXPECT_EQ(field->getTextRenderer()->getString(), "ok");
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->getTextRenderer()->getString(), "Type Name") << "the placeholder shows again";
}

TEST(TextField, TouchAttachesTheKeyboardAndTypingReachesTheAttachedField) {
    TextRunner th;
    TextField* name = makeField(14);
    TextField* message = makeField(50);
    name->setTextAreaSize({470, 70});
    message->setTextAreaSize({470, 170});
    for (TextField* f : {name, message}) {
        f->setTouchAreaEnabled(true);
        f->setTouchSize({200, 100});
    }
    name->setPosition(483, 480);
    message->setPosition(543, 268);
    th.scene->addChild(name);
    th.scene->addChild(message);
    th.runner.step();
    EventLog log;
    log.listenTo(name, "name");
    log.listenTo(message, "message");
    int detachCalls = 0;
    name->onDetach = [&] { ++detachCalls; };
    TextInput& input = TextInput::instance();

    th.runner.tap({483 - 200, 480});  // inside the text area, outside the touch area
    EXPECT_EQ(input.attached(), nullptr);
    th.runner.tap({483, 480});
    th.runner.tap({483 + 90, 480 + 40});  // again, while attached: no second attach
    EXPECT_EQ(input.attached(), name);
    input.type("Noëlle");
    input.erase(2);
    input.enter();
    EXPECT_EQ(name->getString(), "Noël");
    EXPECT_EQ(input.attached(), nullptr);
    EXPECT_EQ(detachCalls, 1);

    th.runner.tap({483, 480});
    th.runner.tap({543, 268});  // the message field takes the keyboard from the name field
    input.type("Dear Santa");
    th.runner.tap({100, 700});  // a tap elsewhere closes the keyboard
    input.type(" lost");
    EXPECT_EQ(message->getString(), "Dear Santa");
    EXPECT_EQ(log.events, (std::vector<std::string>{"name:attach", "name:insert", "name:delete", "name:delete",
                                                    "name:detach", "name:attach", "name:detach", "message:attach",
                                                    "message:insert", "message:detach"}));
}

TEST(TextField, FieldInAClosedPopupOrRemovedFromTheSceneTakesNoInput) {
    TextRunner th;
    Layer* popup = Layer::create();
    popup->setScale(0);
    TextField* field = makeField(10);
    field->setTextAreaSize({300, 60});
    field->setPosition(512, 384);
    popup->addChild(field);
    th.scene->addChild(popup);
    th.runner.step();
    th.runner.tap({512, 384});
    EXPECT_EQ(TextInput::instance().attached(), nullptr) << "a pop-up scaled to nothing cannot be touched";

    popup->setScale(1);
    th.runner.tap({512, 384});
    ASSERT_EQ(TextInput::instance().attached(), field);
    bool detachHeard = false;
    field->onDetach = [&] { detachHeard = true; };
    popup->removeFromParent();
    th.runner.step();  // the field is freed with its pop-up
    EXPECT_EQ(TextInput::instance().attached(), nullptr);
    EXPECT_FALSE(detachHeard);
    TextInput::instance().type("still safe");
    TextInput::instance().erase(3);
    TextInput::instance().enter();
}

TEST(TextField, MessageLayoutKeepsItsRendererBoxAndWrapsNarrowerWhileTyping) {
    TextRunner th;
    REQUIRE_FONT(th);
    TextField* message = makeField(50);
    message->setTextAreaSize({470, 170});
    Label* renderer = message->getTextRenderer();
    renderer->setDimensions(370, 170);
    renderer->setContentSize({470, 170});
    message->insertText("Please bring snow, a sledge and a big red scarf");
    EXPECT_EQ(message->getContentSize(), Size(470, 170));
    EXPECT_EQ(renderer->getContentSize(), Size(470, 170)) << "typing must not resize the renderer";
    EXPECT_EQ(renderer->getPosition(), Vec2(235, 85));
    ASSERT_GT(renderer->getLines().size(), 1u);
    Label* measure = Label::createWithTTF("", "crackregular.ttf", 50);
    for (const std::string& line : renderer->getLines()) {
        measure->setString(line);
        EXPECT_LE(measure->getContentSize().width, 370) << line;
    }
}

TEST(TextField, LengthAndBackspaceCountUserPerceivedCharacters) {
    TextRunner th;
    // Drawn by this fixture's one font (DejaVu Sans); joined emoji, flags and skin tones are not.
    const std::string smile = "\U0001F600", snowflake = "\u2744", heart = "\u2764";
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string flag = "\U0001F1EB\U0001F1F7";
    const std::string tone = "\U0001F3FD";
    struct Case {
        int max;
        std::vector<std::string> typed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {3, {smile + "e\u0301" + snowflake + "x"}, smile + "e\u0301" + snowflake},
        {2, {"Zoe", "\u0301"}, "Zo\u0301"},   // the e never went in: the accent joins the o
        {3, {"Zoe", "\u0301"}, "Zoe\u0301"},  // an accent joins the last letter of a full field
        // What no font draws goes whole, never a part of it, and counts nothing.
        {2, {family + "a" + flag + "b"}, "ab"},
        {1, {smile + tone}, ""},
        {1, {smile, tone}, smile},  // typed piece by piece: the tone alone is refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TextField* field = makeField(c.max);
        for (const std::string& text : c.typed) field->insertText(text);
        EXPECT_EQ(field->getString(), c.expected);
        if (c.expected.empty()) continue;
        field->setString(c.expected + c.expected);
        EXPECT_EQ(field->getString(), c.expected) << "a text set from outside is cut the same way";
    }

    TextField* field = makeField(14);
    field->insertText("Zoe\u0301 " + smile + snowflake + heart);
    const std::vector<std::string> afterEachDelete = {"Zoe\u0301 " + smile + snowflake, "Zoe\u0301 " + smile,
                                                      "Zoe\u0301 ", "Zoe\u0301", "Zo"};
    for (const std::string& expected : afterEachDelete) {
        field->deleteBackward();
        EXPECT_EQ(field->getString(), expected);
    }
}

// The message field lifts the pop-up while it has the keyboard; a tap on the lifted name
// box closes it (which lowers the pop-up) and must still give the name the keyboard.
TEST(TextField, OneTapMovesTheKeyboardToAFieldThatTheOtherOnesDetachMoves) {
    TextRunner th;
    TextField* name = makeField(14);
    TextField* message = makeField(50);
    const Vec2 nameAt{483, 480}, messageAt{543, 268}, lift{0, 200};
    for (TextField* f : {name, message}) {
        f->setTextAreaSize({470, 70});
        f->setTouchAreaEnabled(true);
        f->setTouchSize({200, 100});
    }
    name->setPosition(nameAt);
    message->setPosition(messageAt);
    th.scene->addChild(name);
    th.scene->addChild(message);  // in front: it hears each touch first
    message->onAttach = [&] {
        name->setPosition(nameAt + lift);
        message->setPosition(messageAt + lift);
    };
    message->onDetach = [&] {
        name->setPosition(nameAt);
        message->setPosition(messageAt);
    };
    th.runner.step();
    TextInput& input = TextInput::instance();
    th.runner.tap(messageAt);
    ASSERT_EQ(input.attached(), message);
    th.runner.tap(nameAt + lift);
    EXPECT_EQ(input.attached(), name) << "the tap only closed the message's keyboard";
    EXPECT_EQ(name->getPosition(), nameAt);
    th.runner.tap(messageAt);  // and back, in one tap too
    EXPECT_EQ(input.attached(), message);
    th.runner.tap({100, 700});  // a tap on no field still closes the keyboard
    EXPECT_EQ(input.attached(), nullptr);
}
