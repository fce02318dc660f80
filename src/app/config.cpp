/*
 * Reads the window settings and the title by running the compiled Lua script twice, once for each
 * function, each time in its own LuaScript.
 */
#include "app/config.h"

#include "engine/diagnostic.h"
#include "ui/lua_script.h"

void ReadConfig(const std::string& path, Config& config) {
    LuaScript lua;
    std::string error;
    if (lua.RunFile(path, error) != LuaScript::Result::Ran) {
        // The game runs with its defaults; the file is optional.
        Diagnose(path, Format("not used, keeping the default window (%s)", error.c_str()));
        return;
    }
    // A missing or non-numeric key is reported and reads as 0. For width or height, that 0 then
    // fails the range check below and is reported again; for fps it is passed on unchanged.
    const auto read = [&](const char* key) {
        auto value = lua.Number(key);
        if (!value) {
            Diagnose(path, Format("no number `%s`; using 0", key));
        }
        return TruncateToInt(value.value_or(0));
    };
    config.width = read("screenwidth");
    config.height = read("screenheight");
    config.fps = read("app_fps");
    // Out-of-range sizes are only reported; config keeps them.
    if (config.width < 1 || config.width > kMaxWindowSide || config.height < 1 ||
        config.height > kMaxWindowSide) {
        // The engine refuses such a window; say which setting is at fault.
        Diagnose(path, Format("screenwidth %d x screenheight %d is no window the game can open "
                              "(each must be 1 to %d)",
                              config.width, config.height, kMaxWindowSide));
    }
}

std::string ReadTitle(const std::string& path) {
    LuaScript lua;
    std::string error;
    if (lua.RunFile(path, error) != LuaScript::Result::Ran) {
        // A script that cannot run gives the default title here without a report of its own.
        return kDefaultTitle;
    }
    auto title = lua.String("app_title");
    if (!title) {
        Diagnose(path, Format("no string `app_title`; using \"%s\"", kDefaultTitle));
        return kDefaultTitle;
    }
    return *title;
}
