// The one Lua wrapper: scripts that loop or allocate without end fail like
// any erroring script, keep what they set before, and leave the state usable.
#include "ui/lua_script.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Small limits, so that each case fails fast.
constexpr LuaScript::Limits kSmall{1u << 20, 2'000'000};

struct RunCase {
    const char* name;
    const char* source;
    LuaScript::Result result;
    const char* why;  // a part of the error; empty when the script runs
};

class LuaScriptRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(LuaScriptRunTest, EndsWithTheGlobalsSetBefore) {
    const RunCase& c = GetParam();
    TempFolder folder;
    folder.Write("s.lua", std::string("before = 7\n") + c.source + "\nafter = 8\n");
    LuaScript script(kSmall);
    std::string error;
    EXPECT_EQ(script.RunFile(folder / "s.lua", error), c.result) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(script.Number("before"), 7.0);
    if (c.result == LuaScript::Result::Ran) {
        EXPECT_EQ(script.Number("after"), 8.0);
    } else {
        EXPECT_EQ(script.Number("after"), std::nullopt);
    }
    // The state still runs the next script in full.
    folder.Write("next.lua", "next = 1 for i = 1, 1000 do next = next + i end");
    EXPECT_EQ(script.RunFile(folder / "next.lua", error), LuaScript::Result::Ran) << error;
    EXPECT_EQ(script.Number("next"), 500501.0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LuaScriptRunTest,
    testing::Values(RunCase{"Plain", "x = 1", LuaScript::Result::Ran, ""},
                    RunCase{"EndlessLoop", "while true do end", LuaScript::Result::RunFailed,
                            "budget of 2000000 instructions"},
                    RunCase{"LoopThatSwallowsItsErrors",
                            "while true do pcall(function() while true do end end) end",
                            LuaScript::Result::RunFailed, "budget"},
                    RunCase{"EndlessTable", "local t = {} while true do t[#t + 1] = {} end",
                            LuaScript::Result::RunFailed, "more than its 1 MiB of memory"},
                    RunCase{"EndlessString", "s = 'x' while true do s = s .. s end",
                            LuaScript::Result::RunFailed, "memory"},
                    RunCase{"Error", "error('broken')", LuaScript::Result::RunFailed, "broken"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LuaScript, TheGamesLimitsEndALoopingScript) {
    TempFolder folder;
    folder.Write("loop.lua", "while true do end");
    LuaScript script;
    std::string error;
    EXPECT_EQ(script.RunFile(folder / "loop.lua", error), LuaScript::Result::RunFailed);
    EXPECT_NE(error.find("an endless loop?"), std::string::npos) << error;
}

TEST(LuaScript, CallsEndAndReadsRunNoScriptCode) {
    TempFolder folder;
    folder.Write("rules.lua", R"(
function double(n) return n * 2 end
function spin(n) while true do end end
function hog(n) local t = {} while true do t[#t + 1] = n end end
setmetatable(_G, {__index = function() while true do end end})
)");
    LuaScript script(kSmall);
    std::string error;
    ASSERT_EQ(script.RunFile(folder / "rules.lua", error), LuaScript::Result::Ran) << error;
    double value = -1;
    EXPECT_TRUE(script.Call("double", 21, value, error)) << error;
    EXPECT_EQ(value, 42.0);
    EXPECT_FALSE(script.Call("spin", 1, value, error));
    EXPECT_NE(error.find("budget"), std::string::npos) << error;
    EXPECT_FALSE(script.Call("hog", 1, value, error));
    EXPECT_NE(error.find("memory"), std::string::npos) << error;
    EXPECT_FALSE(script.Call("missing", 1, value, error));
    // The globals' looping __index is not run by a read or a call.
    EXPECT_EQ(script.Number("absent"), std::nullopt);
    EXPECT_EQ(script.String("absent"), std::nullopt);
    // Each call has its own budget: the state works on after a spent one.
    EXPECT_TRUE(script.Call("double", 2, value, error)) << error;
    EXPECT_EQ(value, 4.0);
}

}  // namespace
