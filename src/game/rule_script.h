// The level rules: script/block_function.luac, loaded on the first rule call
// and kept open for the whole run, its rule functions and speed globals.
#pragma once

#include <memory>
#include <set>
#include <string>

class LuaScript;

struct RuleScript {
    RuleScript();
    ~RuleScript();
    RuleScript(RuleScript&&) noexcept;
    RuleScript& operator=(RuleScript&&) noexcept;

    // Null until the first rule call; stays null only when no Lua state can
    // be made.
    std::unique_ptr<LuaScript> state;
    // The speed globals found missing so far, each reported once.
    std::set<std::string> missingReported;
};

class HGE;

// Calls rule function `name` with n and returns its number: 0 when the
// function is missing, fails, runs past its limits or gives NaN or an
// infinity; the function's default (getBlockInitHeight 3, getFallTime 5,
// getPutPropsTime 10, the others 5) only when no Lua state can be made.
double CallRule(RuleScript& rules, HGE& hge, const char* name, double n);
// A rule-script global (ShootSpeed, ShootSpeedSlow, ShootSpeedFast,
// ShootSpeedTime) as it is now. One that is not a number, or read before any
// rule call, takes the shipped value (600, 340, 900, 10) so that a shot never
// stands still; the first time a global is missing one line says so.
float ReadSpeedGlobal(RuleScript& rules, const char* name);
