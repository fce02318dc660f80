// The window configuration: defaults without a script, numbers truncated,
// missing keys as 0, and the title's fallback.
#include "app/config.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Compiles Lua source into a .luac the way the build does.
std::string CompileScript(const TempFolder& folder, const std::string& source) {
    // The source is written next to the output, then compiled by the luac named in
    // BUBBLEHIVE_LUAC.
    folder.Write("config.lua", source);
    const std::string out = folder / "config.luac";
    const std::string command =
        std::string(BUBBLEHIVE_LUAC) + " -o '" + out + "' '" + (folder / "config.lua") + "'";
    // A nonzero exit fails the test, but the path is still returned, so ReadConfig then gets a
    // missing or partial file.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
}

struct ConfigCase {
    const char* name;
    const char* source;  // null: no script at all
    Config expected;
    bool compile = true;  // false: the source itself is the .luac, as loadfile accepts
};

class ConfigTest : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigTest, ReadsWindowAndTitle) {
    const ConfigCase& c = GetParam();
    TempFolder folder;
    // When source is null nothing is written at this path, so ReadConfig finds no file and the
    // defaults 800 by 600 at 30 fps, titled Bubblehive, remain.
    std::string path = folder / "script/config.luac";
    if (c.source && c.compile) {
        path = CompileScript(folder, c.source);
    } else if (c.source) {
        // Uncompiled cases write the text verbatim under the .luac name, since loadfile also takes
        // source; SyntaxError therefore fails at load rather than at run.
        folder.Write("script/config.luac", c.source);
    }
    Config config;
    ReadConfig(path, config);
    // ReadConfig does not set the title; it comes from a separate ReadTitle call on the same path.
    config.title = ReadTitle(path);
    EXPECT_EQ(config.width, c.expected.width);
    EXPECT_EQ(config.height, c.expected.height);
    EXPECT_EQ(config.fps, c.expected.fps);
    EXPECT_EQ(config.title, c.expected.title);
}

// NoFps shows that a missing key reads as 0 after a successful run, not the default 30. Fractions
// truncates toward zero (-30.7 becomes -30). NumericStrings turns '640' into 640, 'tall' into 0,
// and the number 7 into the title "7". EndlessLoop and EndlessTable run into the instruction and
// memory limits and fail like RunError.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ConfigTest,
    testing::Values(
        ConfigCase{"NoScript", nullptr, {800, 600, 30, "Bubblehive"}},
        ConfigCase{"Full",
                   "screenwidth = 1024 screenheight = 768 app_fps = 60 app_title = 'Hive'",
                   {1024, 768, 60, "Hive"}},
        ConfigCase{"NoFps",
                   "screenwidth = 800 screenheight = 600 app_title = 'Hive'",
                   {800, 600, 0, "Hive"}},
        ConfigCase{"Fractions",
                   "screenwidth = 800.9 screenheight = 600.2 app_fps = -30.7",
                   {800, 600, -30, "Bubblehive"}},
        ConfigCase{"NumericStrings",
                   "screenwidth = '640' screenheight = 'tall' app_title = 7",
                   {640, 0, 0, "7"}},
        // A script that fails while running keeps every default.
        ConfigCase{"RunError", "screenwidth = 1024 error('broken')", {800, 600, 30, "Bubblehive"}},
        // So does one that never ends, or allocates without end.
        ConfigCase{
            "EndlessLoop", "screenwidth = 1024 while true do end", {800, 600, 30, "Bubblehive"}},
        ConfigCase{"EndlessTable",
                   "screenwidth = 1024 t = {} while true do t[#t + 1] = {} end",
                   {800, 600, 30, "Bubblehive"}},
        ConfigCase{"SyntaxError", "screenwidth = = 3", {800, 600, 30, "Bubblehive"}, false},
        ConfigCase{"PlainSource",
                   "screenwidth = 320 screenheight = 240 app_fps = 25",
                   {320, 240, 25, "Bubblehive"},
                   false}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

TEST(Config, AWindowTheEngineRefusesNamesTheScriptAndItsKeys) {
    TempFolder folder;
    // 1e9 has to appear in the message as 1000000000, next to both key names and the script path.
    const std::string path = CompileScript(folder, "screenwidth = 1e9 screenheight = -1");
    Config config;
    testing::internal::CaptureStderr();
    ReadConfig(path, config);
    const std::string err = testing::internal::GetCapturedStderr();
    // A substring search lets other stderr lines surround the expected one.
    EXPECT_NE(err.find(path + ": screenwidth 1000000000 x screenheight -1 is no window"),
              std::string::npos)
        << err;
}

}  // namespace
