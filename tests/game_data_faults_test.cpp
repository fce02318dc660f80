// Damaged game data never holds the game for good: with a banner missing,
// looping or without its files, a name screen whose font size is below 0, or
// a rule script without its shot speeds, a level still goes from its ready
// banner to play and on to its pass or fail screen, and stderr says what was
// wrong.
#include "replay/replay_script.h"
#include "replay/runner.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Odd levels start empty and pass at once; even levels start full and fail
// at their first advance.
constexpr const char* kQuickRules = R"(
function getBlockNum(n) return 3 end
function getBlockInitHeight(n) if n % 2 == 0 then return 14 end return 0 end
function getNeedRemove(n) if n % 2 == 0 then return 1 end return 0 end
function getMaxProps(n) return 0 end
function getPutPropsTime(n) return 100 end
function getFallTime(n) return 0.3 end
ShootSpeed = 600
ShootSpeedSlow = 340
ShootSpeedFast = 900
ShootSpeedTime = 10
)";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The value of a top-level key in a dump.
std::string Field(const std::string& dump, const std::string& key) {
    const std::string prefix = "\n  \"" + key + "\": ";
    const size_t at = dump.find(prefix);
    if (at == std::string::npos) {
        return "<no " + key + ">";
    }
    const size_t start = at + prefix.size();
    return dump.substr(start, dump.find_first_of(",\n", start) - start);
}

// A file of the game folder replaced by the given text, or removed (nullopt).
using Changes = std::map<std::string, std::optional<std::string>>;

// The built game folder, file by file linked into a fresh one, with the
// quick rules and the changes in place.
void MakeGameFolder(const fs::path& dir, const Changes& changes) {
    const fs::path game = BUBBLEHIVE_GAME_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const fs::path relative = fs::relative(entry.path(), game);
        if (entry.is_directory()) {
            fs::create_directories(dir / relative);
        } else if (relative != "script/block_function.luac" &&
                   changes.find(relative.string()) == changes.end()) {
            fs::create_symlink(entry.path(), dir / relative);
        }
    }
    std::ofstream(dir / "script/block_function.luac", std::ios::binary) << kQuickRules;
    for (const auto& [name, text] : changes) {
        fs::remove(dir / name);
        if (text) {
            std::ofstream(dir / name, std::ios::binary) << *text;
        }
    }
}

struct FaultCase {
    const char* name;
    Changes changes;
    int level;               // odd: passes at once; even: fails at its first advance
    std::string message;     // a part of what stderr must say
    int expectedFinalState;  // 4 pass screen, 6 fail screen
};

class GameDataFaultTest : public testing::TestWithParam<FaultCase> {};

// The level is started, and its ready banner must give way to play within
// three seconds; the result banner must give way to its screen within three
// more.
TEST_P(GameDataFaultTest, TheLevelPlaysToItsResultScreenAndTheFaultIsReported) {
    const FaultCase& c = GetParam();
    TempFolder game, out;
    MakeGameFolder(game.Path(), c.changes);
    const std::string script = "at 1 start " + std::to_string(c.level) + "\nat 90 dump \"" +
                               (out / "ready.json") + "\"\nat 200 dump \"" + (out / "end.json") +
                               "\"\n";
    std::vector<std::string> errors;
    const ReplayScript parsed = ParseReplayScript(script, "faults.replay", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ReplayOptions options;
    options.gameDir = game.Path().string();
    options.fps = 30;
    testing::internal::CaptureStderr();
    const int status = RunReplay(parsed, options);
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << messages;
    EXPECT_NE(Field(ReadFile(out / "ready.json"), "gameState"), "0")
        << "still at the ready banner after three seconds\n"
        << messages;
    EXPECT_EQ(Field(ReadFile(out / "end.json"), "gameState"), std::to_string(c.expectedFinalState))
        << messages;
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
}

std::string ShippedBanners() {
    return ReadFile(fs::path(BUBBLEHIVE_SOURCE_DIR) / "data/res/game_state.pak");
}

std::string LoopingBanner(const std::string& name) {
    return Replace(ShippedBanners(), "animation " + name, "animation " + name + "_once") + "\n" +
           "animation " + name + " " + name + "_tex 0 0 420 150 24 16 forward loop\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataFaultTest,
    testing::Values(
        FaultCase{"EmptyBannerPack",
                  {{"res/game_state.pak", ""}},
                  1,
                  "`start_name` gives no animation of res/game_state.pak; the banner shows for "
                  "1.5 s",
                  4},
        FaultCase{"MissingBannerPack",
                  {{"res/game_state.pak", std::nullopt}},
                  2,
                  "`fail_name` gives no animation of res/game_state.pak",
                  6},
        FaultCase{"MissingBannerScript",
                  {{"script/game_state.luac", std::nullopt}},
                  1,
                  "`pass_name` gives no animation",
                  4},
        FaultCase{"LoopingReadyBanner",
                  {{"res/game_state.pak", LoopingBanner("banner_ready")}},
                  1,
                  "res/game_state.pak: the banner `start_name` loops; it shows for 1.5 s",
                  4},
        FaultCase{"LoopingPassBanner",
                  {{"res/game_state.pak", LoopingBanner("banner_pass")}},
                  1,
                  "the banner `pass_name` loops",
                  4},
        FaultCase{"LoopingFailBanner",
                  {{"res/game_state.pak", LoopingBanner("banner_fail")}},
                  2,
                  "the banner `fail_name` loops",
                  6},
        FaultCase{
            "BannerWithoutSpeed",
            {{"res/game_state.pak", Replace(ShippedBanners(), "banner_ready_tex 0 0 420 150 24 16",
                                            "banner_ready_tex 0 0 420 150 24 0")}},
            1,
            "the banner `start_name` has no speed",
            4},
        FaultCase{"NegativeNameFontSize",
                  {{"script/input.luac",
                    Replace(ReadFile(fs::path(BUBBLEHIVE_SOURCE_DIR) / "data/script/input.lua"),
                            "font_size = 16", "font_size = -20")}},
                  1,
                  "script/input.luac: font_size -20 is below 0",
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its speed globals the rule script still lets a shot fly: fired
// straight up over an empty level it reaches row 0 and settles there.
TEST(GameDataFaultRules, ARuleScriptWithoutShotSpeedsStillFlies) {
    TempFolder game, out;
    MakeGameFolder(game.Path(), {});
    std::string rules = kQuickRules;
    rules = Replace(rules, "ShootSpeed = 600", "");
    // A level that keeps going: one row to remove after the board empties.
    rules = Replace(rules, "if n % 2 == 0 then return 1 end return 0", "return 1");
    std::ofstream(game.Path() / "script/block_function.luac", std::ios::binary) << rules;
    const std::string script =
        "at 1 start 1\nat 60 key SPACE down\nat 61 key SPACE up\n"
        "at 62 dump \"" +
        (out / "fired.json") + "\"\nat 120 dump \"" + (out / "landed.json") + "\"\n";
    std::vector<std::string> errors;
    const ReplayScript parsed = ParseReplayScript(script, "speed.replay", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ReplayOptions options;
    options.gameDir = game.Path().string();
    options.fps = 30;
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunReplay(parsed, options), 0);
    const std::string messages = testing::internal::GetCapturedStderr();
    const std::string fired = ReadFile(out / "fired.json");
    EXPECT_NE(fired.find("\"speed\": 600"), std::string::npos) << "in flight at 600 px/s\n"
                                                               << messages;
    EXPECT_EQ(Field(ReadFile(out / "landed.json"), "flying"), "null") << "the shot has landed";
    EXPECT_NE(
        messages.find("block_function.luac: the global ShootSpeed is not a number; using 600"),
        std::string::npos)
        << messages;
}

}  // namespace
