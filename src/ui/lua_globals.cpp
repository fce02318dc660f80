/*
 * Wraps one Lua state for reading settings: RunFile executes a script once, and Number and String
 * then fetch the globals it set, each leaving the stack as it found it.
 */
#include "ui/lua_globals.h"

#include <lua.hpp>

#include <cmath>
#include <limits>

LuaGlobals::LuaGlobals() : state_(luaL_newstate()) {
    // In Lua 5.1 a library opener must be called through Lua itself.
    lua_pushcfunction(state_, luaopen_base);
    lua_call(state_, 0, 0);
}

LuaGlobals::~LuaGlobals() {
    lua_close(state_);
}

LuaGlobals::Result LuaGlobals::RunFile(const std::string& path, std::string& error) {
    if (luaL_loadfile(state_, path.c_str()) != 0) {
        const char* message = lua_tostring(state_, -1);
        // A non-string error value gives a null message, hence the fallback text.
        error = message ? message : "cannot load";
        lua_settop(state_, 0);
        return Result::LoadFailed;
    }
    if (lua_pcall(state_, 0, LUA_MULTRET, 0) != 0) {
        const char* message = lua_tostring(state_, -1);
        error = message ? message : "error while running";
        lua_settop(state_, 0);
        return Result::RunFailed;
    }
    // LUA_MULTRET keeps any values the chunk returns; they are dropped here, so every outcome
    // leaves the stack empty.
    lua_settop(state_, 0);
    return Result::Ran;
}

std::optional<double> LuaGlobals::Number(const char* key) const {
    lua_getfield(state_, LUA_GLOBALSINDEX, key);
    std::optional<double> value;
    if (lua_isnumber(state_, -1)) {
        value = lua_tonumber(state_, -1);
    }
    // Pops the global pushed above, so the stack size is unchanged whether or not it was a number.
    lua_pop(state_, 1);
    return value;
}

std::optional<std::string> LuaGlobals::String(const char* key) const {
    lua_getfield(state_, LUA_GLOBALSINDEX, key);
    std::optional<std::string> value;
    size_t length = 0;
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
    // The bounds clamp: 3e9 gives the largest int, -3e9 the smallest, and 3.9 truncates to 3.
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);  // the conversion truncates toward zero
}
