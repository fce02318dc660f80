/*
 * Runs the clipboard command, and parses and runs the menu command. ParseMenu looks up the
 * sub-screen's name in kMenuStates and carries it to RunMenu as the integer value of its MenuState
 * in command.number.
 */
#include "text_commands.h"

#include "app/app.h"
#include "app/app_state.h"
#include "engine/hge.h"
#include "json_writer.h"
#include "screens/logo.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::pair<std::string_view, MenuState> kMenuStates[] = {
    {"main", MenuState::Main},           {"nameInput", MenuState::NameInput},
    {"saveSlots", MenuState::SaveSlots}, {"highScores", MenuState::HighScores},
    {"settings", MenuState::Settings},
};

}  // namespace

void RunClipboard(const ReplayCommand& command, ReplayContext& context) {
    context.hge.System_SetClipboardText(command.text);
}

std::string ParseMenu(const std::vector<std::string>& args, ReplayCommand& command) {
    // Any word count other than one, or an unknown name, gives the same message.
    if (args.size() == 1) {
        for (const auto& [name, state] : kMenuStates) {
            if (args[0] == name) {
                command.number = static_cast<int>(state);
                return "";
            }
        }
    }
    return "expected main, nameInput, saveSlots, highScores or settings";
}

void RunMenu(const ReplayCommand& command, ReplayContext& context) {
    App& app = context.app;
    // menuState is set whatever screen the app is on; only the logo is ended first.
    if (app.appState == AppState::Logo) {
        EndLogo(app);
    }
    app.startMenu.menuState = static_cast<MenuState>(command.number);
}
