// The one Lua wrapper: a Lua 5.1 state with the base library only, for the
// configuration, every screen's layout script and the level rules. Every
// state runs under limits, so a script that loops or allocates without end
// fails like any script that raises an error instead of freezing the game.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct lua_State;

class LuaScript {
public:
    struct Limits {
        // What the state may hold at once while a script runs.
        std::size_t memoryBytes = 64u << 20;
        // The Lua instructions one run of a file or one call may take (a
        // fraction of a second; real scripts need a few thousand).
        long long instructions = 10'000'000;
    };
    enum class Result { Ran, LoadFailed, RunFailed };

    LuaScript() : LuaScript(Limits{}) {}
    explicit LuaScript(const Limits& limits);
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    // False when no state could be made; every operation then fails.
    bool Usable() const { return state_ != nullptr; }

    // Loads the file (source or compiled chunk) and, only if that worked,
    // runs it. On failure error holds why (Lua's message, or the limit the
    // script ran into); the globals assigned before a run-time error stay set.
    Result RunFile(const std::string& path, std::string& error);

    // Calls the global function `name` with one number. True with its result
    // as a number (0 for anything but a number); false with error set when
    // the function is missing, raises an error or runs into a limit.
    bool Call(const char* name, double argument, double& result, std::string& error);

    // The global as a number (numeric strings convert, as lua_tonumber
    // does); empty when it is absent or not a number. Globals are read raw,
    // so a metatable on the globals runs no script code here.
    std::optional<double> Number(const char* key) const;
    // The global as a string (numbers convert, as lua_tolstring does);
    // empty when it is absent or neither a string nor a number.
    std::optional<std::string> String(const char* key) const;

    // What a state holds and has spent; the allocator and the instruction
    // hook reach it through the state's allocator pointer.
    struct Budget {
        Limits limits;
        std::size_t used = 0;
        long long spent = 0;
        bool running = false;  // the limits hold only while script code runs
        bool outOfMemory = false;
        bool outOfTime = false;
    };

private:
    // Starts a run's budget; Finish turns a failure's message into why.
    void Start();
    std::string Finish(const char* fallback);

    std::unique_ptr<Budget> budget_;
    lua_State* state_ = nullptr;
};

// A script number as the int the game stores: truncated toward zero, NaN as
// 0, clamped to the range of int.
int TruncateToInt(double value);
