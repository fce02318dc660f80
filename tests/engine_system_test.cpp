// The engine object itself: one counted object, its states, and a clear
// error when the backend cannot open.
#include "engine/hge.h"
#include "engine/sprite.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// While any reference is held, hgeCreate returns the same object with its states. After the last
// Release, a new object starts from defaults: FPS 0, width 800 and no backend.
TEST(EngineSystemTest, OneObjectForEveryReferenceAndAFreshOneAfterTheLast) {
    HGE* first = hgeCreate(HGE_VERSION);
    HGE* second = hgeCreate(HGE_VERSION);
    EXPECT_EQ(first, second);
    first->System_SetStateInt(HGE_FPS, 45);
    first->Release();
    EXPECT_EQ(second->System_GetStateInt(HGE_FPS), 45) << "still alive with one reference";
    second->Release();

    HGE* fresh = hgeCreate(HGE_VERSION);
    EXPECT_EQ(fresh->System_GetStateInt(HGE_FPS), 0);
    EXPECT_EQ(fresh->System_GetStateInt(HGE_SCREENWIDTH), 800);
    EXPECT_EQ(fresh->System_GetBackend(), nullptr);
    fresh->Release();
}

// Copying a sprite takes its own engine reference. After the test's Release and the original
// sprite's reset, the copy alone keeps the FPS of 45, and resetting the copy destroys the engine.
TEST(EngineSystemTest, EverySpriteCopyHoldsItsOwnReference) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetStateInt(HGE_FPS, 45);
    auto sprite = std::make_unique<hgeSprite>(0, 0, 0, 4, 4);
    auto copy = std::make_unique<hgeSprite>(*sprite);
    hge->Release();
    sprite.reset();

    HGE* again = hgeCreate(HGE_VERSION);
    EXPECT_EQ(again->System_GetStateInt(HGE_FPS), 45) << "the copy keeps the engine alive";
    again->Release();
    copy.reset();

    HGE* fresh = hgeCreate(HGE_VERSION);
    EXPECT_EQ(fresh->System_GetStateInt(HGE_FPS), 0) << "the last reference destroyed it";
    fresh->Release();
}

TEST(EngineSystemTest, StatesReadBackAsSet) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetStateBool(HGE_HIDEMOUSE, true);
    hge->System_SetStateInt(HGE_SCREENHEIGHT, 480);
    hge->System_SetStateString(HGE_TITLE, "bubblehive test");
    hge->System_SetStateString(HGE_GAMEDIR, "/opt/game/");
    EXPECT_TRUE(hge->System_GetStateBool(HGE_HIDEMOUSE));
    EXPECT_EQ(hge->System_GetStateInt(HGE_SCREENHEIGHT), 480);
    EXPECT_EQ(hge->System_GetStateString(HGE_TITLE), "bubblehive test");
    // A trailing slash on the game folder is dropped when it is stored: "/opt/game/" reads back as
    // "/opt/game".
    EXPECT_EQ(hge->System_GetStateString(HGE_GAMEDIR), "/opt/game");
    hge->Release();
}

TEST(EngineSystemTest, InitiateFailureKeepsTheBackendsReason) {
    // Width 0 makes the offscreen backend refuse to initiate, with a reason that mentions the
    // screen size and stays in the error message.
    const OffscreenEngine engine = StartOffscreenEngine({.width = 0});
    HGE* hge = engine.hge;
    EXPECT_NE(engine.error.find("screen size"), std::string::npos) << engine.error;
    EXPECT_FALSE(hge->Gfx_BeginScene()) << "nothing to draw on";

    testing::internal::CaptureStderr();
    // On the offscreen backend, the error box is the line "title: message" written to stderr.
    hge->System_ShowErrorBox("Error", hge->System_GetErrorMessage());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Error: " + hge->System_GetErrorMessage() + "\n");
    hge->Release();
}

TEST(EngineSystemTest, OffscreenClipboardAndUrl) {
    const OffscreenEngine engine = StartOffscreenEngine({.initiate = false});
    HGE* hge = engine.hge;
    // UTF-8 text round-trips through the offscreen clipboard, and OpenURL succeeds and records the
    // URL for LastURL to read back.
    hge->System_SetClipboardText("\xE5\x90\x8D name");
    EXPECT_EQ(hge->System_GetClipboardText(), "\xE5\x90\x8D name");
    EXPECT_TRUE(hge->System_OpenURL("https://example.org/"));
    EXPECT_EQ(engine.backend->LastURL(), "https://example.org/");
    hge->Release();
}

}  // namespace
