// Whole runs of the game on the offscreen backend, driven by replay scripts:
// the logo's hand-over to the menu, focus changes, and repeatable output.
#include "replay/replay_script.h"
#include "replay/runner.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which the
// byte-comparing tests treat as a failure.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a top-level number in a dump ("appState": 1 gives "1").
std::string TopLevelValue(const std::string& dump, const std::string& key) {
    // The newline and two-space indent match only keys at the dump's first level, so a key of the
    // same name inside a section is not found. Example: "\n  \"appState\": 1,\n" gives "1". The
    // value ends at the first comma or newline, so the last key of an object ends at its newline.
    const std::string prefix = "\n  \"" + key + "\": ";
    const size_t start = dump.find(prefix);
    if (start == std::string::npos) {
        // A missing key gives a marker instead of an empty text, so an EXPECT_EQ failure shows
        // which key was absent.
        return "<" + key + " missing>";
    }
    const size_t from = start + prefix.size();
    return dump.substr(from, dump.find_first_of(",\n", from) - from);
}

// The text of a top-level object in a dump, from its brace to its brace.
std::string TopLevelObject(const std::string& dump, const std::string& key) {
    const size_t start = dump.find("\n  \"" + key + "\": {");
    // The end is the first two-space closing brace after the key, so the text stops before that
    // brace and its last line has no comma. A test that compares whole output appends the brace
    // itself. When the key is absent, this find starts at npos and the function returns "".
    const size_t end = dump.find("\n  }", start);
    return start == std::string::npos ? "" : dump.substr(start, end - start);
}

std::string FloatText(float value) {
    char buffer[32];
    // Nine significant digits tell any two floats apart. It is the form the JSON writer uses (0.1f
    // is written 0.100000001), so a dumped float can be compared as text.
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

int Replay(const std::string& script, const ReplayOptions& options) {
    std::vector<std::string> errors;
    const ReplayScript parsed = ParseReplayScript(script, "test.replay", errors);
    // gtest builds the streamed message only when the check fails, so errors[0] is read only when
    // there is an error.
    EXPECT_TRUE(errors.empty()) << errors[0];
    return RunReplay(parsed, options);
}

// The first frame at which the summed virtual frame deltas reach the logo's
// two seconds, summed in float as the game does.
int FirstMenuFrame(int fps, float* sumBefore, float* sumAt) {
    // With 4 frames a second, dt is 0.25 and the sum reaches 2.0 on the eighth step. The menu
    // frame is then 8, with sumBefore 1.75 and sumAt 2.0. The loop runs only while the sum is
    // below two, so a sum of exactly two already counts.
    const float dt = 1.0f / static_cast<float>(fps);
    float sum = 0.0f;
    int frame = 0;
    while (sum < 2.0f) {
        *sumBefore = sum;
        sum += dt;
        ++frame;
    }
    *sumAt = sum;
    return frame;
}

class LogoSwitchTest : public testing::TestWithParam<int> {};

TEST_P(LogoSwitchTest, MenuTakesOverOnTheFrameTheDeltasReachTwoSeconds) {
    const int fps = GetParam();
    float before = 0, at = 0;
    // One dump falls a frame before the predicted switch and one on it, so an off-by-one in either
    // direction shows up as a wrong appState.
    const int menuFrame = FirstMenuFrame(fps, &before, &at);
    TempFolder out;
    const std::string text = "at " + std::to_string(menuFrame - 1) + " dump \"" +
                             (out / "before.json") + "\"\nat " + std::to_string(menuFrame) +
                             " dump \"" + (out / "at.json") + "\"\n";
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    options.fps = fps;
    // The logoTime values in the dumps are compared with the helper's float sums, so each frame of
    // the run must add 1/fps.
    ASSERT_EQ(Replay(text, options), 0);

    const std::string beforeDump = ReadFile(out / "before.json");
    const std::string atDump = ReadFile(out / "at.json");
    EXPECT_EQ(TopLevelValue(beforeDump, "frame"), std::to_string(menuFrame - 1));
    EXPECT_EQ(TopLevelValue(beforeDump, "appState"), "0");
    EXPECT_EQ(TopLevelValue(beforeDump, "logoTime"), FloatText(before));
    EXPECT_EQ(TopLevelValue(atDump, "frame"), std::to_string(menuFrame));
    EXPECT_EQ(TopLevelValue(atDump, "appState"), "1");
    EXPECT_EQ(TopLevelValue(atDump, "menuState"), "0");
    EXPECT_EQ(TopLevelValue(atDump, "logoTime"), FloatText(at));
}

// 4 frames a second is the edge the design names: 0.25 sums to exactly 2.0.
INSTANTIATE_TEST_SUITE_P(Rates, LogoSwitchTest, testing::Values(4, 30, 60, 7));

TEST(ReplayRunTest, ConfigurationReachesTheDump) {
    TempFolder game;
    // The config script is plain Lua source. The width 640.9 is expected back as 640, a whole
    // number. The title's bytes must come through the JSON as written.
    game.Write("script/config.luac",
               "screenwidth = 640.9 screenheight = 480 app_fps = 20 "
               "app_title = '\xE8\x9C\x82 hive'");
    TempFolder out;
    ReplayOptions options;
    options.gameDir = game.Path().string();
    ASSERT_EQ(Replay("at 2 dump \"" + (out / "d.json") + "\"", options), 0);
    const std::string config = TopLevelObject(ReadFile(out / "d.json"), "config");
    EXPECT_EQ(config,
              "\n  \"config\": {\n"
              "    \"width\": 640,\n"
              "    \"height\": 480,\n"
              "    \"fps\": 20,\n"
              "    \"title\": \"\xE8\x9C\x82 hive\"");
}

// A dump that names its sections holds the frame and those sections alone, in
// the dump's own order and with the values the whole dump gives them;
// buttons.SCREEN keeps the buttons of that screen.
TEST(ReplayRunTest, DumpWritesOnlyTheSectionsNamed) {
    TempFolder out;
    // All three dumps are at frame 3, so the partial dumps can be checked against the whole one.
    // The second names score twice and appState after it, yet the expected text has appState first
    // and score once: duplicates collapse and the dump's own order wins.
    const std::string script = "at 3 dump \"" + (out / "all.json") + "\"\nat 3 dump \"" +
                               (out / "some.json") + "\" score appState score\nat 3 dump \"" +
                               (out / "buttons.json") + "\" buttons.settings buttons.help\n";
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    ASSERT_EQ(Replay(script, options), 0);
    const std::string all = ReadFile(out / "all.json");
    // The expected text is rebuilt from the whole dump: the frame, appState's value, then the
    // score object with the closing brace that TopLevelObject leaves off.
    EXPECT_EQ(ReadFile(out / "some.json"),
              "{\n  \"frame\": 3,\n  \"appState\": " + TopLevelValue(all, "appState") + "," +
                  TopLevelObject(all, "score") + "\n  }\n}\n");
    const std::string buttons = ReadFile(out / "buttons.json");
    for (const char* name : {"settings.ok", "settings.music", "settings.effects", "help.button"}) {
        EXPECT_NE(buttons.find(name), std::string::npos) << name;
    }
    // Only the buttons of the two named screens are written. The start menu's buttons stay out,
    // and so does every other section.
    EXPECT_EQ(buttons.find("startMenu."), std::string::npos);
    EXPECT_EQ(buttons.find("\"score\""), std::string::npos);
}

TEST(ReplayRunTest, FocusLostAndGainedInTheMenuKeepsTheGameRunning) {
    TempFolder out;
    // At 30 frames a second the logo's two seconds end around frame 60, so frame 70 is already in
    // the menu. Each focus change shares its frame with a dump.
    const std::string script = "at 70 dump \"" + (out / "playing.json") +
                               "\"\n"
                               "at 71 focus lost\n"
                               "at 71 dump \"" +
                               (out / "lost.json") +
                               "\"\n"
                               "at 80 focus gained\n"
                               "at 80 dump \"" +
                               (out / "gained.json") +
                               "\"\n"
                               "at 90 dump \"" +
                               (out / "later.json") + "\"\n";
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    options.fps = 30;
    ASSERT_EQ(Replay(script, options), 0);

    const std::string playing = ReadFile(out / "playing.json");
    const std::string lost = ReadFile(out / "lost.json");
    const std::string gained = ReadFile(out / "gained.json");
    const std::string later = ReadFile(out / "later.json");
    // appState 1 in all four dumps shows the focus change neither sent the game back nor ended it.
    for (const std::string* dump : {&playing, &lost, &gained, &later}) {
        EXPECT_EQ(TopLevelValue(*dump, "appState"), "1") << *dump;
    }
    EXPECT_EQ(TopLevelValue(later, "frame"), "90");
    // The logo time stops counting once the menu is up.
    EXPECT_EQ(TopLevelValue(later, "logoTime"), TopLevelValue(playing, "logoTime"));
    // Whatever was playing before the focus left plays again once it is back.
    EXPECT_EQ(TopLevelObject(gained, "sounds"), TopLevelObject(playing, "sounds"));
    EXPECT_EQ(TopLevelObject(later, "sounds"), TopLevelObject(playing, "sounds"));
    EXPECT_NE(TopLevelObject(playing, "sounds").find("\"MenuMusic\": {"), std::string::npos);
}

TEST(ReplayRunTest, QuitEndsTheRunAfterItsFrame) {
    TempFolder out;
    // quit is written before the dump of its own frame, yet that dump must still appear. The run
    // ends after frame 5, so the frame 6 dump is never written.
    const std::string script = "at 5 quit\nat 5 dump \"" + (out / "last.json") +
                               "\"\nat 6 dump \"" + (out / "never.json") + "\"\n";
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    // A run ended by quit still returns 0.
    ASSERT_EQ(Replay(script, options), 0);
    EXPECT_EQ(TopLevelValue(ReadFile(out / "last.json"), "frame"), "5");
    EXPECT_FALSE(std::filesystem::exists(out / "never.json"));
}

TEST(ReplayRunTest, SameScriptGivesTheSameBytes) {
    TempFolder first, second;
    // The script is built for each output folder, so the two runs differ only in their paths. It
    // moves the mouse, presses and releases the button at frames 3 and 4, and presses Space at 5.
    // Pictures and dumps are taken at frames on both sides of the logo's hand-over.
    const auto script = [](const TempFolder& out) {
        std::string text = "at 1 mouse 400 300\nat 3 press\nat 4 release\nat 5 key SPACE down\n";
        for (int frame : {1, 30, 61, 75}) {
            const std::string name = "f" + std::to_string(frame);
            text += "at " + std::to_string(frame) + " shot \"" + (out / (name + ".png")) + "\"\n";
            text += "at " + std::to_string(frame) + " dump \"" + (out / (name + ".json")) + "\"\n";
        }
        return text;
    };
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    options.fps = 30;
    ASSERT_EQ(Replay(script(first), options), 0);
    // Both runs are in one process, so every output byte must come from the script alone, not from
    // wall time or from state the first run left.
    ASSERT_EQ(Replay(script(second), options), 0);
    for (const char* name : {"f1.png", "f1.json", "f30.png", "f30.json", "f61.png", "f61.json",
                             "f75.png", "f75.json"}) {
        SCOPED_TRACE(name);
        const std::string a = ReadFile(first / name);
        // Without this check, two files that are both missing would read as equal empty strings.
        EXPECT_FALSE(a.empty());
        // EXPECT_TRUE is used rather than EXPECT_EQ, so a mismatch does not print the PNG bytes.
        EXPECT_TRUE(a == ReadFile(second / name));
    }
}

}  // namespace
