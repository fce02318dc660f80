// The name box on its own: its size rules, text conversion, editing
// primitives, blinking, and what its drawing covers. Typing, keys and the
// clipboard are played through replays in name_box_replay_test.cpp.
#include "text/text_box.h"
#include "engine/hge.h"
#include "offscreen_engine.h"
#include "text/text_input_routing.h"
#include "text/utf16.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextBoxTest : public ::testing::Test {
protected:
    // The box is drawn into a 200 × 40 offscreen screen, wide enough for the 160-pixel box plus
    // its one-pixel frame at x 19 to 180.
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 40;
    // White background, so any pixel that differs from it counts as ink the box drew.
    static constexpr DWORD kBackground = 0xFFFFFFFF;

    void SetUp() override {
        const OffscreenEngine engine = StartOffscreenEngine({.width = kWidth, .height = kHeight});
        // hge and backend are taken before the error check, so TearDown still has the engine to
        // stop when SetUp ends at the ASSERT.
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
        routing = std::make_unique<TextInputRouting>();
        InstallInputHook(*routing);
    }
    void TearDown() override {
        // The routing is dropped first and the engine stopped after it, the reverse of the order
        // SetUp made them in.
        routing.reset();
        StopOffscreenEngine(hge);
    }
    // Feeds each UTF-16 unit to InsertChar directly, without the engine's event path, so one unit
    // counts as one character toward the box's limit.
    void Type(TextBox& box, std::u16string_view text) {
        for (const char16_t c : text) {
            box.InsertChar(c);
        }
    }
    // Draws the box alone on a white screen.
    void Draw(TextBox& box, float x, float y) {
        ASSERT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(kBackground);
        box.Render(x, y);
        hge->Gfx_EndScene();
    }
    DWORD Pixel(int x, int y) {
        SDL_Surface* surface = backend->Surface();
        // Rows are reached through the surface's pitch, since SDL may pad a row past width times
        // four bytes.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const DWORD*>(row)[x];
    }

    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
    std::unique_ptr<TextInputRouting> routing;
};

// A size of 0 gives a 12-pixel font and a box 12 high, while the width stays 160; the caret is a
// tenth of the size wide, so 12 gives 1.2 and 20 gives 2.0.
TEST_F(TextBoxTest, SizeZeroMakesABoxOfTwelveWithACaretOnePointTwoWide) {
    TextBox box(0, *routing);
    EXPECT_EQ(box.height, 12.0f);
    EXPECT_EQ(box.width, 160.0f);
    EXPECT_EQ(box.font->GetSize(), 12.0f);
    EXPECT_EQ(box.caretSprite->GetWidth(), 1.2f);
    EXPECT_EQ(box.caretSprite->GetHeight(), 12.0f);
    EXPECT_EQ(box.frameW, 160.0f);
    EXPECT_EQ(box.frameH, 12.0f);
    EXPECT_EQ(box.font->GetColor(0), 0xFF000000u);
    EXPECT_EQ(routing->hge, hge) << "the routing is installed in the running engine";

    TextBox big(20, *routing);
    EXPECT_EQ(big.caretSprite->GetWidth(), 2.0f);
}

TEST_F(TextBoxTest, InsertStopsAtTenAndGetTextGivesCodePage936) {
    TextBox box(12, *routing);
    // Eleven characters are typed; the eleventh is refused, so the text holds ten and the caret
    // stops at 10.
    Type(box, u"禾岚珠霁星禾岚珠霁星禾");
    EXPECT_EQ(box.text, u"禾岚珠霁星禾岚珠霁星");
    EXPECT_EQ(box.caret, 10);
    const std::string& ansi = box.GetText();
    // GetText converts to code page 936, two bytes for each of these characters, so ten of them
    // give 20 bytes.
    EXPECT_EQ(ansi.size(), 20u) << "ten Chinese characters are twenty bytes";
    EXPECT_EQ(ansi.substr(0, 4), "\xBA\xCC\xE1\xB0");

    // ÿ is not in code page 936: GB18030 gives it four bytes; a lone
    // surrogate is no character.
    TextBox latin(12, *routing);
    Type(latin, u"Ab\u00FF");
    EXPECT_EQ(latin.GetText(), "Ab\x81\x30\x8B\x37");
    // InsertChar accepts the lone unit, and GetText writes it as a single '?'.
    latin.InsertChar(static_cast<char16_t>(0xD800));
    EXPECT_EQ(latin.GetText(), "Ab\x81\x30\x8B\x37?");
}

TEST_F(TextBoxTest, DeleteSelectionWorksFromEitherSide) {
    TextBox box(12, *routing);
    Type(box, u"ABCDE");
    // Dragged right: anchor 1, end 3.
    box.anchor = 1;
    box.end = box.caret = 3;
    box.DeleteSelection();
    EXPECT_EQ(box.text, u"ADE");
    EXPECT_EQ(box.caret, 1);

    // Dragged left: anchor 3, end 1.
    box.text = u"ABCDE";
    box.anchor = 3;
    box.end = box.caret = 1;
    box.DeleteSelection();
    EXPECT_EQ(box.text, u"ADE");
    EXPECT_EQ(box.caret, 1);
    EXPECT_EQ(box.anchor, 1);
    EXPECT_EQ(box.end, 1);

    // Typing over a selection replaces it.
    box.text = u"ABCDE";
    box.anchor = 4;
    box.end = box.caret = 2;
    // The selection from 2 to 4 (C and D) goes first, then x goes in at 2 and the caret moves on
    // to 3.
    box.InsertChar(u'x');
    EXPECT_EQ(box.text, u"ABxE");
    EXPECT_EQ(box.caret, 3);
}

TEST_F(TextBoxTest, TheCaretHidesForHalfASecondThenShowsForHalf) {
    TextBox box(12, *routing);
    // blinkTimer counts up from 0: the caret is hidden below 0.5 s, shown from 0.5 s, and at 1.0 s
    // the timer returns to 0, so the next 0.1 s hides it again.
    box.Update(0.25f);
    EXPECT_FALSE(box.caretVisible) << "hidden after construction until 0.5 s";
    box.Update(0.25f);
    EXPECT_TRUE(box.caretVisible);
    box.Update(0.5f);
    EXPECT_TRUE(box.caretVisible);
    EXPECT_EQ(box.blinkTimer, 0.0f) << "the cycle restarts at one second";
    box.Update(0.1f);
    EXPECT_FALSE(box.caretVisible);

    // A keystroke shows the caret at once.
    OnChar(box, 'a');
    box.Update(1.0f / 30);
    EXPECT_TRUE(box.caretVisible);
}

TEST_F(TextBoxTest, LongTextScrollsToKeepTheCaretInsideAndIsClippedToTheFrame) {
    TextBox box(20, *routing);
    Type(box, u"禾岚珠霁星禾岚珠霁星");  // 200 pixels in a box of 160
    Draw(box, 20, 10);
    int inkRightEnd = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Pixel(x, y) == kBackground) {
                continue;
            }
            // The frame is the box grown by one pixel on each side: 162 × 22 from (19, 9).
            ASSERT_TRUE(x >= 19 && x < 19 + 162 && y >= 9 && y < 9 + 22)
                << "drawn outside the frame at " << x << "," << y;
            // Counts ink at x 160 or beyond, which the last character only reaches once the view
            // has scrolled to the end of the text.
            inkRightEnd += x >= 160 ? 1 : 0;
        }
    }
    EXPECT_GT(inkRightEnd, 10) << "the last character shows at the box's right end";
    EXPECT_EQ(box.clickRect.x1, 20.0f);
    EXPECT_EQ(box.clickRect.y2, 30.0f);
    EXPECT_EQ(box.frameX, 19.0f);
    EXPECT_EQ(box.frameH, 22.0f);
}

TEST_F(TextBoxTest, ACompositionIsDrawnUnderlinedAtTheCaretAndTheInputMethodToldWhere) {
    TextBox box(20, *routing);
    Type(box, u"AB");
    box.TakeFocus();
    Draw(box, 20, 10);
    const int caretX = 20 + box.font->MeasureText(u"AB").width;
    // With nothing composed, the rectangle given to the input method is 1 pixel wide at the caret
    // and as high as the box.
    const SDL_Rect atCaret{caretX, 10, 1, 20};
    EXPECT_TRUE(SDL_RectEquals(&backend->TextInputRect(), &atCaret));

    InputEvent compose;
    compose.kind = InputEvent::Kind::Compose;
    compose.text = "mingzi";
    hge->DeliverEvent(compose);
    EXPECT_EQ(box.text, u"AB") << "composing types nothing";
    Draw(box, 20, 10);
    const int composeWidth = box.font->MeasureText(u"mingzi").width;
    const SDL_Rect composing{caretX, 10, composeWidth, 20};
    EXPECT_TRUE(SDL_RectEquals(&backend->TextInputRect(), &composing));
    int ink = 0;
    for (int x = caretX; x < caretX + composeWidth; ++x) {
        // Row 29 is the box's bottom row (10 + 20 − 1), where the underline runs in the text
        // color.
        EXPECT_EQ(Pixel(x, 29), kTextBoxTextColor) << "underlined at " << x;
        for (int y = 10; y < 29; ++y) {
            ink += Pixel(x, y) != kBackground ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 30) << "the composition's letters are drawn after the text";

    InputEvent commit;
    commit.kind = InputEvent::Kind::Text;
    commit.text = "\xE5\x90\x8D";  // 名
    hge->DeliverEvent(commit);
    EXPECT_EQ(box.text, u"AB\u540D");
    // Committed text is inserted at the caret and ends the composition, so the next draw has no
    // underline.
    EXPECT_TRUE(box.composition.empty());
    Draw(box, 20, 10);
    EXPECT_NE(Pixel(caretX + composeWidth - 2, 29), kTextBoxTextColor) << "the underline is gone";
}

// In a scrolled box a click puts the caret at the boundary under the pointer
// and selects nothing, and the text does not move under it.
TEST_F(TextBoxTest, AClickInAScrolledBoxPlacesTheCaretWhereItIs) {
    struct Case {
        float px;
        int caret;
    };
    // Ten 20-pixel characters drawn at x 20 in a box of 160: the first 40
    // pixels are hidden, character k spans 20k - 20 to 20k on screen.
    for (const Case& c : {Case{81.0f, 5}, Case{69.0f, 4}, Case{21.0f, 2}, Case{175.0f, 10}}) {
        TextBox box(20, *routing);
        Type(box, u"禾岚珠霁星禾岚珠霁星");
        Draw(box, 20, 10);
        ASSERT_EQ(box.scroll, 40.0f);
        box.PlaceCaretAtPointer(c.px);
        // The press frame and two held frames, each drawn, as the game runs them.
        for (int frame = 0; frame < 3; ++frame) {
            // Extending to the same x each frame keeps end at the boundary the press chose, so
            // anchor and end stay equal.
            box.ExtendSelection(c.px);
            Draw(box, 20, 10);
        }
        EXPECT_EQ(box.caret, c.caret) << "click at " << c.px;
        EXPECT_FALSE(box.HasSelection())
            << "click at " << c.px << ": " << box.anchor << " to " << box.end;
        EXPECT_EQ(box.scroll, 40.0f) << "click at " << c.px;
        // The next keystroke replaces nothing (and the full box takes none).
        box.InsertChar(u'x');
        EXPECT_EQ(box.text, u"禾岚珠霁星禾岚珠霁星") << "click at " << c.px;
    }
}

TEST_F(TextBoxTest, TheViewScrollsOnlyAsFarAsTheCaretNeeds) {
    TextBox box(20, *routing);
    Type(box, u"禾岚珠霁星禾岚珠霁星");
    Draw(box, 20, 10);
    // Ten characters are 200 pixels and the box shows 160, so the view scrolls 40 to keep the
    // caret at the right edge.
    EXPECT_EQ(box.scroll, 40.0f) << "typing at the end keeps the caret at the right edge";
    box.caret = 7;
    Draw(box, 20, 10);
    EXPECT_EQ(box.scroll, 40.0f) << "a caret still in view moves nothing";
    box.caret = 1;
    Draw(box, 20, 10);
    // The view starts at 40, so boundary 1 at 20 is left of it, and the scroll moves only as far
    // as that boundary.
    EXPECT_EQ(box.scroll, 20.0f) << "a caret left of the view brings its character in";
    box.caret = 10;
    box.RemoveBeforeCaret();
    box.RemoveBeforeCaret();
    Draw(box, 20, 10);
    // Two removals leave eight characters, 160 pixels, which fit exactly, so the scroll returns to
    // 0.
    EXPECT_EQ(box.scroll, 0.0f) << "160 pixels of text fit: nothing stays hidden";
}

TEST(Utf16Test, ConvertsBothWaysAndReplacesWhatCannotBeCarried) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"ASCII", "Ab1", u"Ab1"},
        {"Chinese", "禾岚", u"禾岚"},
        {"outside the basic plane", "\xF0\x9F\x90\x9D", u"\U0001F41D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.name;
    }
    // Each bad byte, cut sequence or overlong form becomes U+FFFD; the overlong form gives one for
    // each of its two bytes.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb")
        << "a bad byte";
    EXPECT_EQ(Utf8ToUtf16("\xE7\xA6"), u"\uFFFD") << "a cut sequence";
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD") << "an overlong form";
    // A lone surrogate has no UTF-8 form, so it comes out as the three-byte encoding of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xEF\xBF\xBDx")
        << "a lone surrogate";
}

}  // namespace
