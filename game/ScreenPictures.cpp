// The pictures each screen shows in its first second. Kept as the screens are by
// tests/game/shell/screen_pictures_test.cpp, which prints a screen's new list when it changes.
#include <cstring>

#include "engine/core/Director.h"
#include "game/shell/ScreenTable.h"

namespace game {

namespace {

// One row of the lookup in picturesShownFirst. It owns nothing: both members refer to constants
// with static storage, so a row can be copied freely and a span taken from it stays valid after
// the lookup returns.
struct ScreenPictures {
    // Matched by content with strcmp, so it must spell the name the caller passes exactly,
    // capitals included.
    const char* className;
    // The length comes from the array the row is built from, so a name added to a list needs no
    // count changed elsewhere.
    std::span<const char* const> pictures;
};

// The names here and in the lists below stand in byte order: digits before capitals, capitals
// before underscores, underscores before small letters, and 10 before 2. The lookup does not rely
// on that order, but warmPicturesOf requests the pictures in it, and keeping it makes a changed
// list easy to compare. Of the Setting_ pictures, only Setting_4.png is listed for this screen.
constexpr const char* kMainScreen[] = {
    "MS_Char.png", "MS_CharFace.png", "MS_EyeClose1.png", "MS_EyeClose2.png", "MS_EyeClose3.png",
    "MS_EyeClose4.png", "MS_PlayBtn1.png", "MS_PlayBtn2.png", "MS_Title.png", "MainScreen_Bg.png",
    "Setting_4.png", "particle_snowflake.png", "video.png"
};
// The numbering is uneven: LS_Lvl 1, 2, 4, 5 and 8 come in parts (LS_Lvl2_1 to LS_Lvl2_7, for
// example), the others as a single file. LS_Lvl runs to 12 while LS_LvlNumber stops at 10, so
// neither range can be derived from the other.
constexpr const char* kLevelScreen[] = {
    "LS_Char1_1.png", "LS_Char1_2.png", "LS_Char2_1.png", "LS_Char2_2.png", "LS_Char3_1.png", "LS_Char3_2.png",
    "LS_Char4_1.png", "LS_Char4_2.png", "LS_Lvl10.png", "LS_Lvl11.png", "LS_Lvl12.png", "LS_Lvl1_1.png",
    "LS_Lvl1_2.png", "LS_Lvl1_3.png", "LS_Lvl1_4.png", "LS_Lvl1_5.png", "LS_Lvl2_1.png", "LS_Lvl2_2.png",
    "LS_Lvl2_3.png", "LS_Lvl2_4.png", "LS_Lvl2_5.png", "LS_Lvl2_6.png", "LS_Lvl2_7.png", "LS_Lvl3.png",
    "LS_Lvl4_1.png", "LS_Lvl4_2.png", "LS_Lvl4_3.png", "LS_Lvl4_4.png", "LS_Lvl4_5.png", "LS_Lvl4_6.png",
    "LS_Lvl5_1.png", "LS_Lvl5_2.png", "LS_Lvl6.png", "LS_Lvl7.png", "LS_Lvl8_1.png", "LS_Lvl8_2.png",
    "LS_Lvl8_3.png", "LS_Lvl8_4.png", "LS_Lvl9.png", "LS_LvlNumber1.png", "LS_LvlNumber10.png",
    "LS_LvlNumber2.png", "LS_LvlNumber3.png", "LS_LvlNumber4.png", "LS_LvlNumber5.png", "LS_LvlNumber6.png",
    "LS_LvlNumber7.png", "LS_LvlNumber8.png", "LS_LvlNumber9.png", "LS_Video.png", "LevelScreen_Bg.png",
    "Setting_2.png", "Setting_4.png", "particle_snowflake.png"
};
// Two spellings are mixed, ShopView_ and shopview_, and the capitals are part of the name:
// changing one to match the other gives a different string. shopview_ListItem runs from 1 to 7 and
// shopview_ShopItem from 1 to 13, in the order 1, 10 to 13, 2 to 9.
constexpr const char* kShopView[] = {
    "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png",
    "ShopView_BasketBack.png", "ShopView_BasketFront.png", "ShopView_BasketShadow.png", "ShopView_Bg.png",
    "ShopView_Santa.png", "particle_snowflake.png", "shopview_List.png", "shopview_ListItem1.png",
    "shopview_ListItem2.png", "shopview_ListItem3.png", "shopview_ListItem4.png", "shopview_ListItem5.png",
    "shopview_ListItem6.png", "shopview_ListItem7.png", "shopview_ShopItem1.png", "shopview_ShopItem10.png",
    "shopview_ShopItem11.png", "shopview_ShopItem12.png", "shopview_ShopItem13.png", "shopview_ShopItem2.png",
    "shopview_ShopItem3.png", "shopview_ShopItem4.png", "shopview_ShopItem5.png", "shopview_ShopItem6.png",
    "shopview_ShopItem7.png", "shopview_ShopItem8.png", "shopview_ShopItem9.png", "shopview_Table.png"
};
// This list and kGiftView are the two without particle_snowflake.png. KitchenTool,
// KitchenTool_BowlIndgre and Kitchen_SingleCookie each run from 1 to 8; the spelling "Indgre"
// belongs to the names and has to be kept.
constexpr const char* kCookieView[] = {
    "Blender1.png", "BowlMixer1.png", "CookieBaked.png", "CookieColor.png", "CookieRaw.png",
    "CookieView_Bg.png", "CreamCorn.png", "KitchenEggBreak1.png", "KitchenEggStir.png", "KitchenEggYellow1.png",
    "KitchenEggYellow2.png", "KitchenEggYellow3.png", "KitchenTool1.png", "KitchenTool2.png",
    "KitchenTool3.png", "KitchenTool4.png", "KitchenTool5.png", "KitchenTool6.png", "KitchenTool7.png",
    "KitchenTool8.png", "KitchenTool_BowlIndgre1.png", "KitchenTool_BowlIndgre2.png",
    "KitchenTool_BowlIndgre3.png", "KitchenTool_BowlIndgre4.png", "KitchenTool_BowlIndgre5.png",
    "KitchenTool_BowlIndgre6.png", "KitchenTool_BowlIndgre7.png", "KitchenTool_BowlIndgre8.png",
    "KitchenTool_BowlYellow.png", "KitchenTool_Egg.png", "KitchenTool_EmptyBowl1.png",
    "KitchenTool_EmptyBowl2.png", "KitchenTool_Throw1.png", "Kitchen_CookieSpoon.png", "Kitchen_ServePlate.png",
    "Kitchen_SingleCookie1.png", "Kitchen_SingleCookie2.png", "Kitchen_SingleCookie3.png",
    "Kitchen_SingleCookie4.png", "Kitchen_SingleCookie5.png", "Kitchen_SingleCookie6.png",
    "Kitchen_SingleCookie7.png", "Kitchen_SingleCookie8.png", "Kitchen_cookiePlate.png", "MainBowlBack.png",
    "MainBowlFront.png", "Oven.png", "OvenDoor.png", "OvenPlate.png", "PlateCookieColorPaste.png",
    "PluckerChamcho1.png", "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png",
    "Setting_Camera.png", "commonHint_arrow.png", "spoon_Color.png"
};
// Numbered groups are written out name by name, such as HomeClean_LaundryObj1 to 11 and
// HomeClean_SnowDust1 to 6. No pattern is expanded here, so one more object shown at the start
// needs its own entry.
constexpr const char* kHomeCleanView[] = {
    "HomeCleanView_Basket1.png", "HomeCleanView_Basket2.png", "HomeCleanView_Bg.png",
    "HomeCleanView_DustRemover.png", "HomeCleanView_FloorCleaner.png", "HomeCleanView_SnowRemover.png",
    "HomeCleanView_Trash1.png", "HomeCleanView_Trash2.png", "HomeClean_FloorDirt1.png",
    "HomeClean_FloorDirt2.png", "HomeClean_FloorDust1.png", "HomeClean_FloorDust2.png",
    "HomeClean_FloorDust3.png", "HomeClean_LaundryObj1.png", "HomeClean_LaundryObj10.png",
    "HomeClean_LaundryObj11.png", "HomeClean_LaundryObj2.png", "HomeClean_LaundryObj3.png",
    "HomeClean_LaundryObj4.png", "HomeClean_LaundryObj5.png", "HomeClean_LaundryObj6.png",
    "HomeClean_LaundryObj7.png", "HomeClean_LaundryObj8.png", "HomeClean_LaundryObj9.png",
    "HomeClean_SnowDust1.png", "HomeClean_SnowDust2.png", "HomeClean_SnowDust3.png", "HomeClean_SnowDust4.png",
    "HomeClean_SnowDust5.png", "HomeClean_SnowDust6.png", "HomeClean_TrashObj1.png", "HomeClean_TrashObj2.png",
    "HomeClean_TrashObj3.png", "HomeClean_TrashObj4.png", "HomeClean_TrashObj5.png", "HomeClean_TrashObj6.png",
    "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png",
    "commonHint_arrow.png", "dot.png", "particle_snowflake.png"
};
// The thumbnails come in full runs (BGThumb and ScarfThumb 1 to 19, MainThumb 1 to 9), while each
// "Use" group has a single picture, such as ScarfUse12. If the screen opens with another item,
// that one name has to change too. The side panels and the pager picture are the same files that
// kCrystalBallView lists, hence their CrystalBall names.
constexpr const char* kSnowmanView[] = {
    "CrystalBView_NxtPrev.png", "CrystalBallView_Lpanel.png", "CrystalBallView_Rpanel.png", "Setting_1.png",
    "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png", "SnowmanView_BGThumb1.png",
    "SnowmanView_BGThumb10.png", "SnowmanView_BGThumb11.png", "SnowmanView_BGThumb12.png",
    "SnowmanView_BGThumb13.png", "SnowmanView_BGThumb14.png", "SnowmanView_BGThumb15.png",
    "SnowmanView_BGThumb16.png", "SnowmanView_BGThumb17.png", "SnowmanView_BGThumb18.png",
    "SnowmanView_BGThumb19.png", "SnowmanView_BGThumb2.png", "SnowmanView_BGThumb3.png",
    "SnowmanView_BGThumb4.png", "SnowmanView_BGThumb5.png", "SnowmanView_BGThumb6.png",
    "SnowmanView_BGThumb7.png", "SnowmanView_BGThumb8.png", "SnowmanView_BGThumb9.png", "SnowmanView_Bg6.png",
    "SnowmanView_BgFront.png", "SnowmanView_ClothUse7.png", "SnowmanView_EyeUse2.png",
    "SnowmanView_HandUse15.png", "SnowmanView_HatUse1.png", "SnowmanView_MainThumb1.png",
    "SnowmanView_MainThumb2.png", "SnowmanView_MainThumb3.png", "SnowmanView_MainThumb4.png",
    "SnowmanView_MainThumb5.png", "SnowmanView_MainThumb6.png", "SnowmanView_MainThumb7.png",
    "SnowmanView_MainThumb8.png", "SnowmanView_MainThumb9.png", "SnowmanView_MouthUse18.png",
    "SnowmanView_NoseUse5.png", "SnowmanView_ObjectUse1.png", "SnowmanView_ScarfThumb1.png",
    "SnowmanView_ScarfThumb10.png", "SnowmanView_ScarfThumb11.png", "SnowmanView_ScarfThumb12.png",
    "SnowmanView_ScarfThumb13.png", "SnowmanView_ScarfThumb14.png", "SnowmanView_ScarfThumb15.png",
    "SnowmanView_ScarfThumb16.png", "SnowmanView_ScarfThumb17.png", "SnowmanView_ScarfThumb18.png",
    "SnowmanView_ScarfThumb19.png", "SnowmanView_ScarfThumb2.png", "SnowmanView_ScarfThumb3.png",
    "SnowmanView_ScarfThumb4.png", "SnowmanView_ScarfThumb5.png", "SnowmanView_ScarfThumb6.png",
    "SnowmanView_ScarfThumb7.png", "SnowmanView_ScarfThumb8.png", "SnowmanView_ScarfThumb9.png",
    "SnowmanView_ScarfUse12.png", "SnowmanView_Snowman.png", "particle_snowflake.png", "toolVideo.png"
};
// GiftCollect_Fan runs from 1 to 8 and GiftCollect_Gift from 1 to 4, but GiftCollect_Plane has
// only number 1. A picture that first appears later does not belong here, as it would be requested
// and held before the screen shows it.
constexpr const char* kGiftCollectView[] = {
    "GiftCollectView_Bg.png", "GiftCollectView_Cart.png", "GiftCollect_Fan1.png", "GiftCollect_Fan2.png",
    "GiftCollect_Fan3.png", "GiftCollect_Fan4.png", "GiftCollect_Fan5.png", "GiftCollect_Fan6.png",
    "GiftCollect_Fan7.png", "GiftCollect_Fan8.png", "GiftCollect_Gift1.png", "GiftCollect_Gift2.png",
    "GiftCollect_Gift3.png", "GiftCollect_Gift4.png", "GiftCollect_Plane1.png", "Setting_1.png",
    "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png", "particle_snowflake.png"
};
// The shortest list. Five of its nine names are the Setting_ set, which each list has in full
// except those of MainScreen and LevelScreen.
constexpr const char* kTreeFallView[] = {
    "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png",
    "TreeFallView_Bg.png", "TreeFallView_Car.png", "TreeFallView_Tree.png", "particle_snowflake.png"
};
// The DV_AllThumbs numbers are 1 to 24, 43 to 69 and 140 to 142, so one counted loop could not
// replace them. Numbers 140 and 141 also occur in kCrystalBallView.
constexpr const char* kDecorView[] = {
    "DV_AllThumbs1.png", "DV_AllThumbs10.png", "DV_AllThumbs11.png", "DV_AllThumbs12.png", "DV_AllThumbs13.png",
    "DV_AllThumbs14.png", "DV_AllThumbs140.png", "DV_AllThumbs141.png", "DV_AllThumbs142.png",
    "DV_AllThumbs15.png", "DV_AllThumbs16.png", "DV_AllThumbs17.png", "DV_AllThumbs18.png",
    "DV_AllThumbs19.png", "DV_AllThumbs2.png", "DV_AllThumbs20.png", "DV_AllThumbs21.png", "DV_AllThumbs22.png",
    "DV_AllThumbs23.png", "DV_AllThumbs24.png", "DV_AllThumbs3.png", "DV_AllThumbs4.png", "DV_AllThumbs43.png",
    "DV_AllThumbs44.png", "DV_AllThumbs45.png", "DV_AllThumbs46.png", "DV_AllThumbs47.png",
    "DV_AllThumbs48.png", "DV_AllThumbs49.png", "DV_AllThumbs5.png", "DV_AllThumbs50.png", "DV_AllThumbs51.png",
    "DV_AllThumbs52.png", "DV_AllThumbs53.png", "DV_AllThumbs54.png", "DV_AllThumbs55.png",
    "DV_AllThumbs56.png", "DV_AllThumbs57.png", "DV_AllThumbs58.png", "DV_AllThumbs59.png", "DV_AllThumbs6.png",
    "DV_AllThumbs60.png", "DV_AllThumbs61.png", "DV_AllThumbs62.png", "DV_AllThumbs63.png",
    "DV_AllThumbs64.png", "DV_AllThumbs65.png", "DV_AllThumbs66.png", "DV_AllThumbs67.png",
    "DV_AllThumbs68.png", "DV_AllThumbs69.png", "DV_AllThumbs7.png", "DV_AllThumbs8.png", "DV_AllThumbs9.png",
    "DV_Tree.png", "DecorView_Bg.png", "DecorView_Lpanel.png", "DecorView_Rpanel.png", "Next.png", "Prev.png",
    "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png",
    "buttons_panel.png", "icon_balls.png", "icon_candies.png", "icon_candle.png", "icon_cookie.png",
    "icon_gift.png", "icon_gingerbread.png", "icon_lights.png", "icon_socks.png", "icon_star.png",
    "panel_btn1.png", "panel_btn2.png", "panel_btn3.png", "panel_btn4.png", "panel_btn5.png",
    "particle_snowflake.png", "santa_sleigh.png", "snowflakes.png", "toolVideo.png"
};
// GiftView_Light runs from 1 to 8, whereas GiftView_GiftItem7, GiftView_box1_1 and
// GiftView_boxThread1 are listed without any neighbours. transparent.png is shared with
// kInvitationView.
constexpr const char* kGiftView[] = {
    "GV_SantaEyes.png", "GV_SantaFace.png", "GV_SantaSpecs.png", "GiftView_Bell.png", "GiftView_Bg.png",
    "GiftView_Carpet.png", "GiftView_GiftItem7.png", "GiftView_Gifts.png", "GiftView_Light1.png",
    "GiftView_Light2.png", "GiftView_Light3.png", "GiftView_Light4.png", "GiftView_Light5.png",
    "GiftView_Light6.png", "GiftView_Light7.png", "GiftView_Light8.png", "GiftView_SantaBody.png",
    "GiftView_SantaHand.png", "GiftView_Shiner.png", "GiftView_Window.png", "GiftView_box1_1.png",
    "GiftView_boxThread1.png", "GiftView_replay.png", "Setting_1.png", "Setting_2.png", "Setting_3.png",
    "Setting_4.png", "Setting_Camera.png", "transparent.png"
};
// Much of this list follows from CrystalBallLayout.h and goes stale when that changes.
// CBV_BallUse3, CBV_BottomsUse1 and CBV_InsideObjectUse24 are the start images in kParts.
// CBV_InsideObjectThumb 1 to 26 matches the 26 slots and their start pattern, and CBV_BallThumb 1
// to 10 the ten balls. DV_AllThumbs 126 to 141 matches the blank pattern with its offset of 115
// for slots 11 to 26: 115 + 11 = 126 and 115 + 26 = 141.
constexpr const char* kCrystalBallView[] = {
    "CBV_BallThumb1.png", "CBV_BallThumb10.png", "CBV_BallThumb2.png", "CBV_BallThumb3.png",
    "CBV_BallThumb4.png", "CBV_BallThumb5.png", "CBV_BallThumb6.png", "CBV_BallThumb7.png",
    "CBV_BallThumb8.png", "CBV_BallThumb9.png", "CBV_BallUse3.png", "CBV_BottomsUse1.png",
    "CBV_InsideObjectThumb1.png", "CBV_InsideObjectThumb10.png", "CBV_InsideObjectThumb11.png",
    "CBV_InsideObjectThumb12.png", "CBV_InsideObjectThumb13.png", "CBV_InsideObjectThumb14.png",
    "CBV_InsideObjectThumb15.png", "CBV_InsideObjectThumb16.png", "CBV_InsideObjectThumb17.png",
    "CBV_InsideObjectThumb18.png", "CBV_InsideObjectThumb19.png", "CBV_InsideObjectThumb2.png",
    "CBV_InsideObjectThumb20.png", "CBV_InsideObjectThumb21.png", "CBV_InsideObjectThumb22.png",
    "CBV_InsideObjectThumb23.png", "CBV_InsideObjectThumb24.png", "CBV_InsideObjectThumb25.png",
    "CBV_InsideObjectThumb26.png", "CBV_InsideObjectThumb3.png", "CBV_InsideObjectThumb4.png",
    "CBV_InsideObjectThumb5.png", "CBV_InsideObjectThumb6.png", "CBV_InsideObjectThumb7.png",
    "CBV_InsideObjectThumb8.png", "CBV_InsideObjectThumb9.png", "CBV_InsideObjectUse24.png",
    "CrystalBView_MainThumb1.png", "CrystalBView_MainThumb2.png", "CrystalBView_MainThumb3.png",
    "CrystalBView_NxtPrev.png", "CrystalBallView_Bg.png", "CrystalBallView_Lpanel.png",
    "CrystalBallView_Rpanel.png", "DV_AllThumbs126.png", "DV_AllThumbs127.png", "DV_AllThumbs128.png",
    "DV_AllThumbs129.png", "DV_AllThumbs130.png", "DV_AllThumbs131.png", "DV_AllThumbs132.png",
    "DV_AllThumbs133.png", "DV_AllThumbs134.png", "DV_AllThumbs135.png", "DV_AllThumbs136.png",
    "DV_AllThumbs137.png", "DV_AllThumbs138.png", "DV_AllThumbs139.png", "DV_AllThumbs140.png",
    "DV_AllThumbs141.png", "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png",
    "Setting_Camera.png", "particle_snowflake.png", "toolVideo.png"
};
// StoryView_NxtPrev.png and StoryView_NxtPrevBtn.png are two different pictures, not a repeated
// entry. Six of the eleven names are common ones: the Setting_ set and the snowflake.
constexpr const char* kStoryView[] = {
    "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png", "Setting_Camera.png",
    "StoryView_Bg.png", "StoryView_NxtPrev.png", "StoryView_NxtPrevBtn.png", "Story_TitleBtn1.png",
    "Story_TitleBtn2.png", "particle_snowflake.png"
};
// The three SV_ thumbnails carry the numbers 1, 10 and 11, each from a differently named group, so
// they are not the remains of one longer run.
constexpr const char* kSocksView[] = {
    "SV_BallThumb1.png", "SV_Socks1Thumb10.png", "SV_Socks2Thumb11.png", "Setting_1.png", "Setting_2.png",
    "Setting_3.png", "Setting_4.png", "Setting_Camera.png", "SocksView_Bg.png", "particle_snowflake.png"
};
// thumbtext_ runs from 1 to 9, while border_, char_, clipart_ and text_ are present with number 1
// only. Next.png and Prev.png are the same files as in kDecorView.
constexpr const char* kInvitationView[] = {
    "AddText_Popup.png", "IV_Icon1.png", "IV_Icon2.png", "IV_Icon3.png", "IV_Icon4.png", "IV_Lines.png",
    "IV_Stamps.png", "IV_sock1.png", "IV_sock2.png", "InvitationView_Bg.png", "Invitation_panel.png",
    "Next.png", "Prev.png", "Setting_1.png", "Setting_2.png", "Setting_3.png", "Setting_4.png",
    "Setting_Camera.png", "bg_card.png", "border_1.png", "btn_close.png", "char_1.png", "clipart_1.png",
    "particle_snowflake.png", "text_1.png", "thumbtext_1.png", "thumbtext_2.png", "thumbtext_3.png",
    "thumbtext_4.png", "thumbtext_5.png", "thumbtext_6.png", "thumbtext_7.png", "thumbtext_8.png",
    "thumbtext_9.png", "toolVideo.png", "transparent.png"
};

}  // namespace

// Compares the name with each row in turn and returns a view into the matching constant array, so
// the caller may keep the result without copying it. className must point to a terminated string,
// because strcmp reads it; null is not allowed.
std::span<const char* const> picturesShownFirst(const char* className) {
    // There is one row for each of the fourteen class names in the screen table; LoadingScreen has
    // none. A new screen needs both its list above and a row here, or nothing is requested for it
    // in advance.
    static const ScreenPictures kLists[] = {
        {"MainScreen", kMainScreen},
        {"LevelScreen", kLevelScreen},
        {"ShopView", kShopView},
        {"CookieView", kCookieView},
        {"HomeCleanView", kHomeCleanView},
        {"SnowmanView", kSnowmanView},
        {"GiftCollectView", kGiftCollectView},
        {"TreeFallView", kTreeFallView},
        {"DecorView", kDecorView},
        {"GiftView", kGiftView},
        {"CrystalBallView", kCrystalBallView},
        {"StoryView", kStoryView},
        {"SocksView", kSocksView},
        {"InvitationView", kInvitationView},
    };
    // The first match wins, so a second row for the same class would never be reached.
    for (const ScreenPictures& list : kLists)
        if (std::strcmp(list.className, className) == 0) return list.pictures;
    // An unknown name is not an error: warmPicturesOf then loops zero times and returns an empty
    // vector.
    return {};
}

// Requests each picture of the screen's list from the texture cache and hands the results to the
// caller. The vector is what keeps these handles, so it has to outlive the moment the screen takes
// the pictures into use; ignoring the return value drops them at once.
std::vector<fw::TexturePtr> warmPicturesOf(const char* className) {
    std::vector<fw::TexturePtr> held;
    fw::TextureCache& cache = fw::Director::getInstance()->textureCache();
    // Without decoding ahead, no name is requested. The result is then as empty as for a screen
    // without a list, and a caller cannot tell the two apart.
    if (!cache.decodesAhead()) return held;
    // What get returns is stored as it comes, so entry i of the result belongs to name i of the
    // list.
    for (const char* name : picturesShownFirst(className)) held.push_back(cache.get(name));
    return held;
}

}  // namespace game
