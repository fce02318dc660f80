/*
 * Holds the table of replay commands, each a name, usage text, timing, parser and runner, and the
 * parse and run functions behind its input and output rows. A command's parser runs first and
 * fills a ReplayCommand from its words, returning an error message or an empty string. Its runner
 * later acts on the ReplayContext. Input commands build an InputEvent and send it through Deliver
 * to hge.DeliverEvent. The shot and dump commands run after the frame's render and write files,
 * setting context.failed when writing fails.
 */
#include "commands.h"

#include "app/app.h"
#include "dump.h"
#include "engine/hge.h"
#include "engine/offscreen/offscreen_backend.h"
#include "game_commands.h"
#include "json_writer.h"
#include "pad_commands.h"
#include "play_commands.h"
#include "text_commands.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

namespace {

std::string NoArgs(const std::vector<std::string>& args, ReplayCommand&) {
    // An empty string is the parsers' success value, so the command is accepted only when it has
    // no arguments.
    return args.empty() ? "" : "takes no arguments";
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The text must be strictly longer than the suffix, so "a.png" passes but a bare ".png" is
    // rejected.
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(),
                                                       suffix.data(), suffix.size()) == 0;
}

bool ParseFloat(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be a number, so "1.5px" fails. from_chars also rejects a leading '+' and
    // does not depend on the locale.
    return ec == std::errc() && ptr == end;
}

void Deliver(ReplayContext& context, const InputEvent& event) {
    context.hge.DeliverEvent(event);
}

// key NAME down|up
std::string ParseKey(const std::vector<std::string>& args, ReplayCommand& command) {
    if (args.size() != 2) {
        return "expected a key name and down or up";
    }
    // A result of 0 from ParseKeyName means the name is unknown.
    command.number = ParseKeyName(args[0]);
    if (command.number == 0) {
        return "unknown key `" + args[0] + "`";
    }
    if (args[1] != "down" && args[1] != "up") {
        return "expected down or up, not `" + args[1] + "`";
    }
    // flag carries the direction: true for down, false for up.
    command.flag = args[1] == "down";
    return "";
}

void RunKey(const ReplayCommand& command, ReplayContext& context) {
    InputEvent event;
    event.kind = command.flag ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    event.key = command.number;
    Deliver(context, event);
}

// mouse X Y
std::string ParseMouse(const std::vector<std::string>& args, ReplayCommand& command) {
    if (args.size() != 2 || !ParseFloat(args[0], command.x) || !ParseFloat(args[1], command.y)) {
        return "expected two numbers";
    }
    return "";
}

void RunMouse(const ReplayCommand& command, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.x = command.x;
    event.y = command.y;
    Deliver(context, event);
}

// press and release: the left button, wherever the mouse is.
void RunPress(const ReplayCommand&, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    // The left button goes through as a key event with the HGEK_LBUTTON code, so it lands wherever
    // the last mouse command left the pointer.
    event.key = HGEK_LBUTTON;
    Deliver(context, event);
}

void RunRelease(const ReplayCommand&, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyUp;
    event.key = HGEK_LBUTTON;
    Deliver(context, event);
}

// text "UTF-8 text"
void RunText(const ReplayCommand& command, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = command.text;
    Deliver(context, event);
}

// compose "UTF-8 text": what an input method is composing; "" ends it.
void RunCompose(const ReplayCommand& command, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::Compose;
    event.text = command.text;
    Deliver(context, event);
}

// focus lost|gained
std::string ParseFocus(const std::vector<std::string>& args, ReplayCommand& command) {
    if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) {
        return "expected lost or gained";
    }
    // flag is true for gained and false for lost.
    command.flag = args[0] == "gained";
    return "";
}

void RunFocus(const ReplayCommand& command, ReplayContext& context) {
    InputEvent event;
    event.kind = command.flag ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
    Deliver(context, event);
}

// shot FILE.png and dump FILE.json
std::string ParseFileWith(const std::vector<std::string>& args, ReplayCommand& command,
                          std::string_view suffix) {
    if (args.size() != 1 || !EndsWith(args[0], suffix)) {
        return "expected one file name ending in " + std::string(suffix);
    }
    // The file name is kept in command.text for the runner.
    command.text = args[0];
    return "";
}

std::string ParseShot(const std::vector<std::string>& args, ReplayCommand& command) {
    return ParseFileWith(args, command, ".png");
}

void RunShot(const ReplayCommand& command, ReplayContext& context) {
    if (!context.backend.SavePng(command.text)) {
        std::fprintf(stderr, "%s: cannot write the picture of frame %d\n", command.text.c_str(),
                     context.frame);
        // A failed shot does not stop the replay; it only marks the context as failed.
        context.failed = true;
    }
}

// dump FILE.json [SECTION...]: the sections named, or all of them.
std::string ParseDump(const std::vector<std::string>& args, ReplayCommand& command) {
    if (args.empty() || !EndsWith(args[0], ".json")) {
        return "expected a file name ending in .json, then the sections to write";
    }
    command.text = args[0];
    // The section names are checked at parse time, so a misspelt name stops the script before
    // anything runs. With no names after the file, every section is written.
    for (size_t i = 1; i < args.size(); ++i) {
        if (!IsDumpSection(args[i])) {
            return "unknown dump section `" + args[i] + "`";
        }
        command.sections.push_back(args[i]);
    }
    return "";
}

void RunDump(const ReplayCommand& command, ReplayContext& context) {
    if (!WriteDump(command.text, context, command.sections)) {
        std::fprintf(stderr, "%s: cannot write the dump of frame %d\n", command.text.c_str(),
                     context.frame);
        context.failed = true;
    }
}

// quit: as if the window were closed.
void RunQuit(const ReplayCommand&, ReplayContext& context) {
    InputEvent event;
    event.kind = InputEvent::Kind::Quit;
    Deliver(context, event);
}

// FindCommand scans this table in order and returns the first name that matches, so each name has
// to be unique. Only shot and dump run after the frame.
constexpr std::array kCommands = {
    CommandSpec{"key", "key NAME down|up", CommandTime::BeforeFrame, ParseKey, RunKey},
    CommandSpec{"mouse", "mouse X Y", CommandTime::BeforeFrame, ParseMouse, RunMouse},
    CommandSpec{"press", "press", CommandTime::BeforeFrame, NoArgs, RunPress},
    CommandSpec{"release", "release", CommandTime::BeforeFrame, NoArgs, RunRelease},
    CommandSpec{"text", "text \"UTF-8 text\"", CommandTime::BeforeFrame, ParseUtf8Text, RunText},
    CommandSpec{"compose", "compose \"UTF-8 text\"", CommandTime::BeforeFrame, ParseUtf8Text,
                RunCompose},
    CommandSpec{"focus", "focus lost|gained", CommandTime::BeforeFrame, ParseFocus, RunFocus},
    CommandSpec{"quit", "quit", CommandTime::BeforeFrame, NoArgs, RunQuit},
    CommandSpec{"clipboard", "clipboard \"UTF-8 text\"", CommandTime::BeforeFrame, ParseUtf8Text,
                RunClipboard},
    CommandSpec{"pad", "pad BUTTON down|up, pad axis AXIS VALUE, pad connect|disconnect",
                CommandTime::BeforeFrame, ParsePad, RunPad},
    CommandSpec{"menu", "menu main|nameInput|saveSlots|highScores|settings",
                CommandTime::BeforeFrame, ParseMenu, RunMenu},
    CommandSpec{"start", "start LEVEL", CommandTime::BeforeFrame, ParseStart, RunStart},
    CommandSpec{"board", "board FILE", CommandTime::BeforeFrame, ParseBoard, RunBoard},
    CommandSpec{"shooter", "shooter CURRENT NEXT", CommandTime::BeforeFrame, ParseShooter,
                RunShooter},
    CommandSpec{"shot", "shot FILE.png", CommandTime::AfterFrame, ParseShot, RunShot},
    CommandSpec{"dump", "dump FILE.json [SECTION...]", CommandTime::AfterFrame, ParseDump, RunDump},
};

// The names are matched exactly and case-sensitively, so "space" is not found.
constexpr std::pair<std::string_view, int> kKeyNames[] = {
    {"SPACE", HGEK_SPACE},   {"ENTER", HGEK_ENTER}, {"ESCAPE", HGEK_ESCAPE},
    {"LEFT", HGEK_LEFT},     {"RIGHT", HGEK_RIGHT}, {"UP", HGEK_UP},
    {"DOWN", HGEK_DOWN},     {"TAB", HGEK_TAB},     {"BACKSPACE", HGEK_BACKSPACE},
    {"DELETE", HGEK_DELETE}, {"HOME", HGEK_HOME},   {"END", HGEK_END},
    {"CTRL", HGEK_CTRL},     {"SHIFT", HGEK_SHIFT}, {"ALT", HGEK_ALT},
    {"INSERT", HGEK_INSERT}, {"PGUP", HGEK_PGUP},   {"PGDN", HGEK_PGDN},
};

}  // namespace

std::string ParseUtf8Text(const std::vector<std::string>& args, ReplayCommand& command) {
    if (args.size() != 1) {
        return "expected one quoted text";
    }
    // The UTF-8 check happens at parse time, so invalid text is rejected before the replay starts.
    if (!IsValidUtf8(args[0])) {
        return "the text is not valid UTF-8";
    }
    command.text = args[0];
    return "";
}

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& entry : kCommands) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

int ParseKeyName(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    // A word starting with a digit is always read as a numeric code: "65" gives 65, while "0",
    // "256" and "12a" all give 0.
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        int code = 0;
        auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
        const bool whole = ec == std::errc() && ptr == name.data() + name.size();
        return whole && code >= 1 && code <= 255 ? code : 0;
    }
    // This relies on HGEK_A through HGEK_Z being consecutive codes. A lone "F" is caught here as
    // the letter F, before the function-key case.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return HGEK_A + (name[0] - 'A');
    }
    // "F5" gives HGEK_F1 + 4, which relies on F1 to F12 being consecutive codes. "F13" or "Fx"
    // falls through to the named keys and ends as 0.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= 12) {
            return HGEK_F1 + n - 1;
        }
    }
    for (const auto& [keyName, code] : kKeyNames) {
        if (name == keyName) {
            return code;
        }
    }
    return 0;
}
