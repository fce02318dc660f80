#include "app/config.h"

#include "engine/diagnostic.h"
#include "ui/lua_script.h"

#include <cstdio>

void ReadConfig(const std::string& path, Config& config) {
    LuaScript lua;
    std::string error;
    if (lua.RunFile(path, error) != LuaScript::Result::Ran) {
        // The game runs with its defaults; the file is optional.
        std::fprintf(stderr, "%s: not used, keeping the default window (%s)\n", path.c_str(),
                     error.c_str());
        return;
    }
    const auto read = [&](const char* key) {
        auto value = lua.Number(key);
        if (!value) {
            std::fprintf(stderr, "%s: no number `%s`; using 0\n", path.c_str(), key);
        }
        return TruncateToInt(value.value_or(0));
    };
    config.width = read("screenwidth");
    config.height = read("screenheight");
    config.fps = read("app_fps");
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
        return kDefaultTitle;
    }
    auto title = lua.String("app_title");
    if (!title) {
        std::fprintf(stderr, "%s: no string `app_title`; using \"%s\"\n", path.c_str(),
                     kDefaultTitle);
        return kDefaultTitle;
    }
    return *title;
}
