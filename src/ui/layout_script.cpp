/*
 * Loads a screen's look. The constructor opens the resource pack and runs the layout script once;
 * the getters then read the globals it left, writing a diagnostic for each missing key or resource
 * and falling back to 0, an empty optional or a magenta placeholder. loaded_ decides whether a
 * missing key is reported, so a script that failed to load yields one message rather than one per
 * key. SpriteCopy and AnimationCopy look names up in manager_, so they must come before
 * TakeManager empties it.
 */
#include "ui/layout_script.h"

#include "engine/diagnostic.h"
#include "ui/lua_script.h"

LayoutScript::LayoutScript(std::string screenName, const std::string& packFile,
                           const std::string& scriptFile)
    : hge_(hgeCreate(HGE_VERSION)),
      screenName_(std::move(screenName)),
      packFile_(packFile),
      scriptFile_(scriptFile) {
    if (!packFile.empty()) {
        // With no pack, manager_ stays null, and every sprite or animation then comes back as a
        // placeholder with a message.
        manager_ = std::make_unique<hgeResourceManager>(hge_->Resource_MakePath(packFile));
    }
    lua_ = std::make_unique<LuaScript>();
    std::string error;
    switch (lua_->RunFile(hge_->Resource_MakePath(scriptFile), error)) {
        case LuaScript::Result::Ran:
            loaded_ = ran_ = true;
            break;
        case LuaScript::Result::LoadFailed:
            Diagnose(scriptFile_, Format("cannot load the %s layout, its keys read as 0: %s",
                                         screenName_.c_str(), error.c_str()));
            break;
        case LuaScript::Result::RunFailed:
            // What the script set before the error still counts.
            loaded_ = true;
            Diagnose(scriptFile_, Format("the %s layout stopped with an error: %s",
                                         screenName_.c_str(), error.c_str()));
            break;
    }
}

LayoutScript::~LayoutScript() {
    // The Lua state is closed first, then the engine reference taken by hgeCreate in the
    // constructor is released.
    lua_.reset();
    hge_->Release();
}

double LayoutScript::Number(const char* key) const {
    auto value = lua_->Number(key);
    if (!value) {
        // A script that did not load was reported once already.
        if (loaded_) {
            Diagnose(scriptFile_, Format("no number `%s`; using 0", key));
        }
        return 0;
    }
    return *value;
}

int LayoutScript::Int(const char* key) const {
    // 2.9 reads as 2 and -2.9 as -2; an absent key reads as 0 through Number.
    return TruncateToInt(Number(key));
}

std::optional<std::string> LayoutScript::String(const char* key) const {
    auto value = lua_->String(key);
    if (!value && loaded_) {
        Diagnose(scriptFile_, Format("no string `%s`", key));
    }
    return value;
}

std::optional<std::string> LayoutScript::ResourceName(const char* nameKey) const {
    // Reads lua_ directly rather than String, so an absent name gives one message, this one,
    // naming the screen.
    auto name = lua_->String(nameKey);
    if (!name) {
        Diagnose(screenName_, Format("%s gives no resource name in `%s`; drawing a placeholder",
                                     scriptFile_.c_str(), nameKey));
    }
    return name;
}

void LayoutScript::ReportMissingResource(const char* kind, const std::string& name) const {
    Diagnose(screenName_, Format("%s defines no %s `%s`; drawing a placeholder",
                                 packFile_.empty() ? "(no resource script)" : packFile_.c_str(),
                                 kind, name.c_str()));
}

std::unique_ptr<hgeSprite> LayoutScript::SpriteCopy(const char* nameKey) {
    auto name = ResourceName(nameKey);
    if (!name) {
        return MakePlaceholderSprite();
    }
    // manager_ is null without a pack or after TakeManager; both cases report the name as missing.
    hgeSprite* sprite = manager_ ? manager_->GetSprite(*name) : nullptr;
    if (!sprite) {
        ReportMissingResource("sprite", *name);
        return MakePlaceholderSprite();
    }
    // The copy goes to the caller; the manager keeps its own.
    return std::make_unique<hgeSprite>(*sprite);
}

std::unique_ptr<hgeAnimation> LayoutScript::AnimationCopy(const char* nameKey) {
    auto name = ResourceName(nameKey);
    if (!name) {
        return MakePlaceholderAnimation();
    }
    hgeAnimation* animation = manager_ ? manager_->GetAnimation(*name) : nullptr;
    if (!animation) {
        ReportMissingResource("animation", *name);
        return MakePlaceholderAnimation();
    }
    return std::make_unique<hgeAnimation>(*animation);
}

bool LayoutScript::HasAnimation(const char* nameKey) const {
    const auto name = lua_->String(nameKey);
    // Reads lua_ directly, so neither an absent key nor a missing animation writes a message.
    return name && manager_ && manager_->GetAnimation(*name) != nullptr;
}

// Without a texture a sprite draws as a plain quad in its colour.
std::unique_ptr<hgeSprite> MakePlaceholderSprite() {
    auto sprite = std::make_unique<hgeSprite>(0, 0.0f, 0.0f, kPlaceholderSize, kPlaceholderSize);
    sprite->SetColor(kPlaceholderColor);
    return sprite;
}

std::unique_ptr<hgeAnimation> MakePlaceholderAnimation() {
    // One frame at one frame per second, on no texture, at the placeholder size.
    auto animation =
        std::make_unique<hgeAnimation>(0, 1, 1.0f, 0.0f, 0.0f, kPlaceholderSize, kPlaceholderSize);
    animation->SetColor(kPlaceholderColor);
    return animation;
}
