// The ANSI text conversions: Chinese names both ways in code page 936's own
// bytes, any other character in GB18030's four, "?" for what is not a
// character, U+FFFD for bytes that are not valid, and cuts that never split a
// character.
#include "engine/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "禾岚珠霁星" and "禾岚小游戏9" in code page 936.
const std::string kNameCp936 = "\xBA\xCC\xE1\xB0\xD6\xE9\xF6\xAB\xD0\xC7";
const std::string kDefaultCp936 =
    "\xBA\xCC\xE1\xB0\xD0\xA1\xD3\xCE\xCF\xB7"
    "9";

struct ToCp936Case {
    const char* name;
    std::string utf8;
    std::string cp936;
};

class ToCp936Test : public testing::TestWithParam<ToCp936Case> {};

TEST_P(ToCp936Test, ConvertsUtf8) {
    const ToCp936Case& c = GetParam();
    EXPECT_EQ(Utf8ToCp936(c.utf8), c.cp936);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToCp936Test,
    testing::Values(ToCp936Case{"Empty", "", ""}, ToCp936Case{"Ascii", "Bee 42!", "Bee 42!"},
                    ToCp936Case{"ChineseName", "禾岚珠霁星", kNameCp936},
                    ToCp936Case{"DefaultName", "禾岚小游戏9", kDefaultCp936},
                    ToCp936Case{"Euro", "€", "\xA2\xE3"},
                    ToCp936Case{"LatinOutsideTheCodePage", "Zoë Ørsted",
                                "Zo\x81\x30\x8A\x35 \x81\x30\x89\x31rsted"},
                    ToCp936Case{"EmojiTakesFourBytes", "a😀b",
                                "a\x94\x39\xFC\x36"
                                "b"},
                    ToCp936Case{"Hangul", "한", "\x83\x36\x84\x33"},
                    ToCp936Case{"InvalidByte",
                                "a\xFF"
                                "b",
                                "a?b"},
                    ToCp936Case{"TruncatedAtEnd", "ab\xE4\xB8", "ab?"},
                    ToCp936Case{"TruncatedInMiddle",
                                "\xE4\xB8"
                                "x",
                                "?x"},
                    ToCp936Case{"EncodedSurrogate",
                                "\xED\xA0\x80"
                                "x",
                                "???x"},
                    ToCp936Case{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct FromCp936Case {
    const char* name;
    std::string cp936;
    std::string utf8;
};

class FromCp936Test : public testing::TestWithParam<FromCp936Case> {};

TEST_P(FromCp936Test, GivesUtf8) {
    const FromCp936Case& c = GetParam();
    EXPECT_EQ(Cp936ToUtf8(c.cp936), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromCp936Test,
    testing::Values(FromCp936Case{"Empty", "", ""}, FromCp936Case{"Ascii", "Bee 42!", "Bee 42!"},
                    FromCp936Case{"ChineseName", kNameCp936, "禾岚珠霁星"},
                    // Code page 936's one-byte euro sign still reads.
                    FromCp936Case{"Euro", "\x80", "€"},
                    FromCp936Case{"GB18030Euro", "\xA2\xE3", "€"},
                    FromCp936Case{"FourBytes", "Zo\x81\x30\x8A\x35 \x94\x39\xFC\x36", "Zoë 😀"},
                    FromCp936Case{"FourBytesBeyondUnicode",
                                  "\xE3\x32\x9A\x36"
                                  "A",
                                  "\uFFFD"
                                  "A"},
                    FromCp936Case{"InvalidByte",
                                  "a\xFF"
                                  "b",
                                  "a\uFFFD"
                                  "b"},
                    // A lead byte with no trail byte after it, at the end or
                    // before a byte that cannot follow it: the next byte stays.
                    FromCp936Case{"TruncatedAtEnd", "ab\xBA", "ab\uFFFD"},
                    FromCp936Case{"LeadBeforeSpace", "\xBA b", "\uFFFD b"},
                    // A well-formed but unassigned four bytes are one character.
                    FromCp936Case{"UnassignedFourBytes",
                                  "\x84\x31\xA5\x30"
                                  "A",
                                  "\uFFFD"
                                  "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePageUtf16, RoundTripsAndReplacesLikeUtf8) {
    EXPECT_EQ(Utf16ToCp936(u"禾岚珠霁星"), kNameCp936);
    EXPECT_EQ(Cp936ToUtf16(kNameCp936), u"禾岚珠霁星");
    EXPECT_EQ(Utf16ToCp936(u""), "");
    EXPECT_EQ(Cp936ToUtf16(""), u"");
    // A surrogate pair is four bytes; a lone surrogate is one "?".
    EXPECT_EQ(Utf16ToCp936(u"a😀b"),
              "a\x94\x39\xFC\x36"
              "b");
    EXPECT_EQ(Cp936ToUtf16("a\x94\x39\xFC\x36"
                           "b"),
              u"a😀b");
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(Utf16ToCp936(loneHigh), "a?b");
    const char16_t loneAtEnd[] = {u'a', 0xD83D, 0};
    EXPECT_EQ(Utf16ToCp936(loneAtEnd), "a?");
    EXPECT_EQ(Cp936ToUtf16("x\xFF\xBA"), u"x\uFFFD\uFFFD");
}

TEST(CodePageCut, NeverSplitsADoubleByteCharacter) {
    // "ab" then "禾" (two bytes) then "c".
    const std::string text =
        "ab\xBA\xCC"
        "c";
    EXPECT_EQ(Cp936WholeLength(text, 0), 0u);
    EXPECT_EQ(Cp936WholeLength(text, 2), 2u);
    EXPECT_EQ(Cp936WholeLength(text, 3), 2u);  // would split 禾
    EXPECT_EQ(Cp936WholeLength(text, 4), 4u);
    EXPECT_EQ(Cp936WholeLength(text, 100), 5u);
    // A lead byte that is not followed by a trail byte is a character of its own.
    EXPECT_EQ(Cp936WholeLength("a\xBA", 2), 2u);
    EXPECT_EQ(Cp936WholeLength(kDefaultCp936, 10), 10u);
    EXPECT_EQ(Cp936WholeLength(kDefaultCp936, 9), 8u);
    // GB18030's four bytes stay whole: "Zoë".
    const std::string four = "Zo\x81\x30\x8A\x35";
    for (size_t cut = 2; cut < 6; ++cut) {
        EXPECT_EQ(Cp936WholeLength(four, cut), 2u) << cut;
    }
    EXPECT_EQ(Cp936WholeLength(four, 6), 6u);
}

}  // namespace
