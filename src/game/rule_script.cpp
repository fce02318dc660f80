#include "game/rule_script.h"

#include "engine/diagnostic.h"
#include "engine/hge.h"
#include "ui/lua_script.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kRuleScriptFile = "script/block_function.luac";

// What a rule gives when the game cannot make a Lua state at all.
double RuleDefault(const char* name) {
    if (std::strcmp(name, "getBlockInitHeight") == 0) {
        return 3.0;
    }
    if (std::strcmp(name, "getPutPropsTime") == 0) {
        return 10.0;
    }
    return 5.0;  // getBlockNum, getNeedRemove, getFallTime, getMaxProps
}

// The shipped value of a speed global, for a script that lacks it.
double SpeedDefault(const char* name) {
    if (std::strcmp(name, "ShootSpeedSlow") == 0) {
        return 340.0;
    }
    if (std::strcmp(name, "ShootSpeedFast") == 0) {
        return 900.0;
    }
    if (std::strcmp(name, "ShootSpeedTime") == 0) {
        return 10.0;
    }
    return 600.0;  // ShootSpeed
}

// Makes the rule state and runs the script in it once. A script that does
// not load or run still leaves a state: its rules then give 0.
void OpenRuleScript(RuleScript& rules, HGE& hge) {
    auto script = std::make_unique<LuaScript>();
    if (!script->Usable()) {
        Diagnose(kRuleScriptFile, "no Lua state for the level rules; using their defaults");
        return;
    }
    std::string error;
    if (script->RunFile(hge.Resource_MakePath(kRuleScriptFile), error) != LuaScript::Result::Ran) {
        Diagnose(kRuleScriptFile, "the level rules did not load, every rule gives 0: " + error);
    }
    rules.state = std::move(script);
}

}  // namespace

RuleScript::RuleScript() = default;
RuleScript::~RuleScript() = default;
RuleScript::RuleScript(RuleScript&&) noexcept = default;
RuleScript& RuleScript::operator=(RuleScript&&) noexcept = default;

double CallRule(RuleScript& rules, HGE& hge, const char* name, double n) {
    if (!rules.state) {
        OpenRuleScript(rules, hge);
    }
    if (!rules.state) {
        return RuleDefault(name);
    }
    double value = 0.0;
    std::string error;
    if (!rules.state->Call(name, n, value, error)) {
        // A missing or failing rule gives 0, even when the error value is a
        // number.
        Diagnose(kRuleScriptFile,
                 Format("rule %s(%g) failed, using 0: %s", name, n, error.c_str()));
        return 0.0;
    }
    if (!std::isfinite(value)) {
        // A NaN would make every comparison false, so a level would pass at once.
        Diagnose(kRuleScriptFile, Format("rule %s(%g) gave %g, using 0", name, n, value));
        return 0.0;
    }
    return value;
}

float ReadSpeedGlobal(RuleScript& rules, const char* name) {
    std::optional<double> value;
    if (rules.state) {
        value = rules.state->Number(name);
    }
    if (value) {
        return static_cast<float>(*value);
    }
    const double fallback = SpeedDefault(name);
    if (rules.missingReported.insert(name).second) {
        Diagnose(kRuleScriptFile,
                 Format("the global %s is not a number; using %g", name, fallback));
    }
    return static_cast<float>(fallback);
}
