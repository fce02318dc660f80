/*
 * Builds a JSON object from chosen parts of the application's state and writes it to a file for
 * the replay's dump command. kSections lists each section key with the function that writes its
 * value. DumpText walks that table in order, so the output always follows the table and not the
 * order the sections were asked for. IsDumpSection checks requested names against the same table
 * and the button screens; a name "buttons.SCREEN" limits the buttons section to the buttons of
 * that screen.
 */
#include "dump.h"

#include "app/app.h"
#include "commands.h"
#include "game_dump.h"
#include "json_writer.h"
#include "play_dump.h"
#include "save_dump.h"
#include "screens_dump.h"
#include "text_dump.h"
#include "ui/button.h"
#include "ui/sound.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>

namespace {

void DumpFrame(const ReplayContext& context, JsonWriter& json) {
    json.Int(context.frame);
}

void DumpAppState(const ReplayContext& context, JsonWriter& json) {
    json.Int(static_cast<int>(context.app.appState));
}

void DumpMenuState(const ReplayContext& context, JsonWriter& json) {
    json.Int(static_cast<int>(context.app.startMenu.menuState));
}

void DumpLogoTime(const ReplayContext& context, JsonWriter& json) {
    json.Float(context.app.logoTime);
}

void DumpConfig(const ReplayContext& context, JsonWriter& json) {
    const Config& config = context.app.config;
    json.BeginObject();
    json.Key("width");
    json.Int(config.width);
    json.Key("height");
    json.Int(config.height);
    json.Key("fps");
    json.Int(config.fps);
    json.Key("title");
    json.String(config.title);
    json.EndObject();
}

void DumpSounds(const ReplayContext& context, JsonWriter& json) {
    const Sounds& sounds = context.app.sounds;
    json.BeginObject();
    // There is one object per sound id from 0 to SoundCount - 1, keyed by its name. "loaded" means
    // the slot has a stream.
    for (int i = 0; i < SoundCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        json.Key(SoundName(id));
        json.BeginObject();
        json.Key("loaded");
        json.Bool(sounds.slots[i].stream != nullptr);
        json.Key("playing");
        json.Bool(sounds.slots[i].playing);
        json.Key("volume");
        json.Float(SoundVolume(sounds, id));
        json.EndObject();
    }
    json.EndObject();
}

// The screens whose buttons the buttons section writes: every screen when
// empty.
using ButtonScreens = std::vector<std::string_view>;

// One button of the buttons section, by its screen and name, when its screen
// is wanted.
void DumpButton(JsonWriter& json, const ButtonScreens& screens, const std::string& name,
                const Button& button) {
    // The screen is the part of the name before the first dot: "saveSlots.read2" belongs to
    // "saveSlots".
    const std::string_view screen = std::string_view(name).substr(0, name.find('.'));
    if (!screens.empty() && std::ranges::find(screens, screen) == screens.end()) {
        return;
    }
    json.Key(name);
    json.BeginObject();
    json.Key("state");
    json.Int(button.state);
    json.Key("pressed");
    json.Bool(button.pressed);
    json.Key("x");
    json.Int(button.x);
    json.Key("y");
    json.Int(button.y);
    json.Key("right");
    json.Int(button.right);
    json.Key("bottom");
    json.Int(button.bottom);
    json.EndObject();
}

// The buttons of the screens wanted; a screen adds one line per button and
// its name to kButtonScreens.
void DumpButtonsOf(const ReplayContext& context, JsonWriter& json, const ButtonScreens& screens) {
    const StartMenu& menu = context.app.startMenu;
    json.BeginObject();
    DumpButton(json, screens, "startMenu.start", menu.start);
    DumpButton(json, screens, "startMenu.more", menu.more);
    DumpButton(json, screens, "startMenu.exit", menu.exit);
    DumpButton(json, screens, "startMenu.top", menu.top);
    DumpButton(json, screens, "startMenu.set", menu.set);
    DumpButton(json, screens, "passScreen.next", context.app.game.passScreen.button);
    DumpButton(json, screens, "failScreen.retry", context.app.game.failScreen.button);
    DumpButton(json, screens, "nameInput.ok", context.app.nameInput.ok);
    DumpButton(json, screens, "nameInput.cancel", context.app.nameInput.cancel);
    const App& app = context.app;
    // Slot buttons are numbered from 1 in their names, so index 0 is written as "saveSlots.new1".
    for (int k = 0; k < kSlotCount; ++k) {
        const std::string n = std::to_string(k + 1);
        DumpButton(json, screens, ("saveSlots.new" + n), app.saveSlots.newButtons[k]);
    }
    for (int k = 0; k < kSlotCount; ++k) {
        const std::string n = std::to_string(k + 1);
        DumpButton(json, screens, ("saveSlots.read" + n), app.saveSlots.readButtons[k]);
    }
    DumpButton(json, screens, "saveSlots.cancel", app.saveSlots.cancel);
    DumpButton(json, screens, "gameMenu.menu", app.game.gameMenu.menu);
    DumpButton(json, screens, "gameMenu.resume", app.game.gameMenu.resume);
    DumpButton(json, screens, "gameMenu.save", app.game.gameMenu.save);
    DumpButton(json, screens, "gameMenu.settings", app.game.gameMenu.settings);
    DumpButton(json, screens, "gameMenu.start", app.game.gameMenu.start);
    DumpButton(json, screens, "help.button", app.game.help.button);
    DumpButton(json, screens, "highScores.ok", app.highScores.ok);
    DumpButton(json, screens, "settings.ok", app.settings.ok);
    DumpButton(json, screens, "settings.music", app.settings.musicKnob);
    DumpButton(json, screens, "settings.effects", app.settings.effectsKnob);
    json.EndObject();
}

void DumpButtons(const ReplayContext& context, JsonWriter& json) {
    // An empty screen list makes DumpButton keep every button.
    DumpButtonsOf(context, json, {});
}

void DumpResultScreen(const ResultScreen& screen, JsonWriter& json) {
    // Only the active flag is written for a pass or fail screen.
    json.BeginObject();
    json.Key("active");
    json.Bool(screen.active);
    json.EndObject();
}

void DumpPassScreen(const ReplayContext& context, JsonWriter& json) {
    DumpResultScreen(context.app.game.passScreen, json);
}

void DumpFailScreen(const ReplayContext& context, JsonWriter& json) {
    DumpResultScreen(context.app.game.failScreen, json);
}

struct DumpSection {
    std::string_view key;
    void (*write)(const ReplayContext& context, JsonWriter& json);
};

// The screens a dump may name as buttons.SCREEN, to write only their buttons.
constexpr std::string_view kButtonScreens[] = {
    "startMenu", "passScreen", "failScreen", "nameInput", "saveSlots",
    "gameMenu",  "help",       "highScores", "settings",
};
// The prefix keeps its trailing dot, so a bare "buttons." leaves an empty screen name, which
// matches no screen.
constexpr std::string_view kButtonsPrefix = "buttons.";

// The dump's sections, in the order they appear.
constexpr DumpSection kSections[] = {
    {"frame", DumpFrame},           {"appState", DumpAppState}, {"menuState", DumpMenuState},
    {"logoTime", DumpLogoTime},     {"config", DumpConfig},     {"sounds", DumpSounds},
    {"buttons", DumpButtons},       {"level", DumpLevel},       {"score", DumpScore},
    {"board", DumpBoard},           {"effects", DumpEffects},   {"gameState", DumpGameState},
    {"bannerKind", DumpBannerKind}, {"shooter", DumpShooter},   {"flying", DumpFlying},
    {"props", DumpProps},           {"save", DumpSave},         {"passScreen", DumpPassScreen},
    {"failScreen", DumpFailScreen}, {"textBox", DumpTextBox},   {"clipboard", DumpClipboard},
    {"gameMenu", DumpGameMenu},     {"help", DumpHelp},         {"settings", DumpSettings},
};

}  // namespace

bool IsDumpSection(std::string_view name) {
    if (name.starts_with(kButtonsPrefix)) {
        // Only screens listed in kButtonScreens are accepted, so a button under any other prefix
        // appears only in the full buttons section.
        return std::ranges::find(kButtonScreens, name.substr(kButtonsPrefix.size())) !=
               std::end(kButtonScreens);
    }
    return std::ranges::any_of(kSections,
                               [name](const DumpSection& section) { return section.key == name; });
}

std::string DumpText(const ReplayContext& context, const std::vector<std::string>& sections) {
    // buttons.SCREEN names write the buttons section with those screens only.
    ButtonScreens buttonScreens;
    for (const std::string& name : sections) {
        if (std::string_view(name).starts_with(kButtonsPrefix)) {
            // The views point into the strings of sections, which outlive this function's use of
            // them.
            buttonScreens.push_back(std::string_view(name).substr(kButtonsPrefix.size()));
        }
    }
    // A plain "buttons" request wins over any buttons.SCREEN names and writes every button.
    const bool allButtons = std::ranges::find(sections, "buttons") != sections.end();
    JsonWriter json;
    json.BeginObject();
    for (const DumpSection& section : kSections) {
        // The frame number comes first in every dump.
        const bool named = std::ranges::find(sections, section.key) != sections.end();
        // For example, sections {"score", "buttons.help"} write frame, then buttons holding only
        // the help screen's buttons, then score.
        if (section.key == "buttons" && !allButtons && !buttonScreens.empty()) {
            json.Key(section.key);
            DumpButtonsOf(context, json, buttonScreens);
            continue;
        }
        // No names means every section; "frame" is written even when it was not named.
        if (!sections.empty() && !named && section.key != "frame") {
            continue;
        }
        json.Key(section.key);
        section.write(context, json);
    }
    json.EndObject();
    return json.Text();
}

bool WriteDump(const std::string& path, const ReplayContext& context,
               const std::vector<std::string>& sections) {
    // Any earlier file at the path is truncated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DumpText(context, sections);
    out.close();
    // The stream state is read after close, so a failure to open, write or flush the file all
    // return false.
    return static_cast<bool>(out);
}
