/*
 * Runs layout scripts in a Lua state held to a memory budget and an instruction budget. The Budget
 * is the allocator's user data, so LimitedAlloc and the count hook CountInstructions both reach it
 * through the state. Start resets it before each RunFile or Call, and Finish or the success path
 * clears running again, so only a script's own run is limited and the game's reads afterwards are
 * not. Finish turns a failed run into one message and collects what the script left.
 */
#include "ui/lua_script.h"

#include "engine/diagnostic.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// How many instructions pass between two looks at the budget.
constexpr int kHookInterval = 10000;

void* LimitedAlloc(void* ud, void* block, size_t oldSize, size_t newSize) {
    auto& budget = *static_cast<LuaScript::Budget*>(ud);
    // Lua frees by asking for size 0; the freed bytes come off used.
    if (newSize == 0) {
        std::free(block);
        budget.used -= oldSize;
        return nullptr;
    }
    // Outside a run only the game's own reads allocate; they are small.
    if (budget.running && newSize > oldSize &&
        budget.used - oldSize + newSize > budget.limits.memoryBytes) {
        budget.outOfMemory = true;
        return nullptr;  // Lua raises its memory error
    }
    void* grown = std::realloc(block, newSize);
    // A failed realloc leaves the old block and used as they were.
    if (grown != nullptr) {
        budget.used = budget.used - oldSize + newSize;
    }
    return grown;
}

void CountInstructions(lua_State* state, lua_Debug*) {
    void* ud = nullptr;
    lua_getallocf(state, &ud);
    auto& budget = *static_cast<LuaScript::Budget*>(ud);
    // Each hook call stands for kHookInterval instructions, so spent grows in steps of 10000.
    budget.spent += kHookInterval;
    if (budget.running && budget.spent > budget.limits.instructions) {
        budget.outOfTime = true;
        // From now on every instruction raises it again, so a script's own
        // pcall cannot swallow it: the first instruction after the pcall fails.
        lua_sethook(state, CountInstructions, LUA_MASKCOUNT, 1);
        luaL_error(state, "ran past its budget of %d instructions",
                   static_cast<int>(std::min<long long>(budget.limits.instructions,
                                                        std::numeric_limits<int>::max())));
    }
}

// The global `key` pushed on the stack, read without metamethods.
void PushGlobal(lua_State* state, const char* key) {
    lua_pushstring(state, key);
    lua_rawget(state, LUA_GLOBALSINDEX);
}

}  // namespace

LuaScript::LuaScript(const Limits& limits) : budget_(std::make_unique<Budget>()) {
    budget_->limits = limits;
    state_ = lua_newstate(LimitedAlloc, budget_.get());
    if (state_ == nullptr) {
        return;
    }
    // The hook runs from the start, but it stops a script only while Start has set running.
    lua_sethook(state_, CountInstructions, LUA_MASKCOUNT, kHookInterval);
    // In Lua 5.1 a library opener must be called through Lua itself.
    lua_pushcfunction(state_, luaopen_base);
    lua_call(state_, 0, 0);
}

LuaScript::~LuaScript() {
    if (state_ != nullptr) {
        lua_close(state_);
    }
}

void LuaScript::Start() {
    // Restores the interval, undoing the per-instruction hook left by a run that went over budget.
    lua_sethook(state_, CountInstructions, LUA_MASKCOUNT, kHookInterval);
    budget_->spent = 0;
    budget_->outOfMemory = false;
    budget_->outOfTime = false;
    budget_->running = true;
}

std::string LuaScript::Finish(const char* fallback) {
    budget_->running = false;
    std::string why;
    if (budget_->outOfTime) {
        // The budget flags take precedence over the message on the stack, so a run stopped by a
        // limit is reported by that limit.
        why = Format("ran past its budget of %lld instructions (an endless loop?)",
                     budget_->limits.instructions);
    } else if (budget_->outOfMemory) {
        // The shift gives whole MiB: 16777216 bytes reads as 16.
        why = Format("needed more than its %zu MiB of memory", budget_->limits.memoryBytes >> 20);
    } else if (const char* message = lua_tostring(state_, -1)) {
        why = message;
    } else {
        why = fallback;
    }
    lua_settop(state_, 0);
    // What a stopped script left behind is garbage now.
    lua_gc(state_, LUA_GCCOLLECT, 0);
    return why;
}

LuaScript::Result LuaScript::RunFile(const std::string& path, std::string& error) {
    if (state_ == nullptr) {
        error = "no Lua state could be made";
        return Result::LoadFailed;
    }
    Start();
    if (luaL_loadfile(state_, path.c_str()) != 0) {
        error = Finish("cannot load");
        return Result::LoadFailed;
    }
    if (lua_pcall(state_, 0, 0, 0) != 0) {
        error = Finish("error while running");
        return Result::RunFailed;
    }
    budget_->running = false;
    lua_settop(state_, 0);
    return Result::Ran;
}

bool LuaScript::Call(const char* name, double argument, double& result, std::string& error) {
    if (state_ == nullptr) {
        error = "no Lua state could be made";
        return false;
    }
    Start();
    PushGlobal(state_, name);
    lua_pushnumber(state_, argument);
    // A name that is not a function makes lua_pcall fail, so it comes back as an error.
    if (lua_pcall(state_, 1, 1, 0) != 0) {
        error = Finish("error while running");
        return false;
    }
    budget_->running = false;
    result = lua_tonumber(state_, -1);  // 0 for anything but a number
    lua_settop(state_, 0);
    return true;
}

std::optional<double> LuaScript::Number(const char* key) const {
    if (state_ == nullptr) {
        return std::nullopt;
    }
    PushGlobal(state_, key);
    std::optional<double> value;
    // lua_isnumber also accepts numeric strings, so a global set to the string "12" reads as 12.
    if (lua_isnumber(state_, -1)) {
        value = lua_tonumber(state_, -1);
    }
    lua_pop(state_, 1);
    return value;
}

std::optional<std::string> LuaScript::String(const char* key) const {
    if (state_ == nullptr) {
        return std::nullopt;
    }
    PushGlobal(state_, key);
    std::optional<std::string> value;
    size_t length = 0;
    // Converting the pushed copy leaves a number global a number.
    if (const char* text = lua_tolstring(state_, -1, &length)) {
        value.emplace(text, length);
    }
    lua_pop(state_, 1);
    return value;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    // NaN gives 0, -1e12 gives the smallest int, and 7.8 gives 7.
    return static_cast<int>(value);  // the conversion truncates toward zero
}
