/*
 * Parses and runs the pad command, which drives one virtual controller on the offscreen backend.
 * ParsePad stores the action's name in text, the button or axis index in number, the axis value in
 * x and down or up in flag; RunPad reads these back on its frame. Button and axis commands plug in
 * a pad first when none is attached, and any action the backend refuses goes to Diagnose with the
 * script line and frame.
 */
#include "pad_commands.h"

#include "engine/diagnostic.h"
#include "engine/gamepad.h"
#include "engine/offscreen/offscreen_backend.h"

#include <charconv>
#include <cmath>

namespace {

// What a pad command does; kept in ReplayCommand::flag and text.
constexpr const char* kButton = "button";
constexpr const char* kAxis = "axis";
constexpr const char* kConnect = "connect";
constexpr const char* kDisconnect = "disconnect";

// Parses the whole word as a float from -1 to 1: "0.5" and "-1" pass, while "1.5" and "0.5x" fail.
bool ParseUnit(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && value >= -1.0f && value <= 1.0f;
}

// The pad the commands drive, plugged in when there is none yet.
int ThePad(ReplayContext& context) {
    // Once a pad is attached this is always index 0; otherwise AttachPad's result is returned, and
    // RunPad treats a negative index as having no pad.
    if (context.backend.PadCount() > 0) {
        return 0;
    }
    return context.backend.AttachPad();
}

}  // namespace

std::string ParsePad(const std::vector<std::string>& args, ReplayCommand& command) {
    // The forms are told apart by word count: one word for connect or disconnect, three words
    // starting with axis, and two words for a button.
    if (args.size() == 1 && (args[0] == kConnect || args[0] == kDisconnect)) {
        command.text = args[0];
        return "";
    }
    if (args.size() == 3 && args[0] == kAxis) {
        command.text = kAxis;
        command.number = PadAxisFromName(args[1]);
        if (command.number < 0) {
            return "unknown axis `" + args[1] + "`";
        }
        if (!ParseUnit(args[2], command.x)) {
            return "expected an axis value from -1 to 1, not `" + args[2] + "`";
        }
        return "";
    }
    if (args.size() == 2) {
        command.text = kButton;
        command.number = PadButtonFromName(args[0]);
        if (command.number < 0) {
            return "unknown button `" + args[0] + "`";
        }
        if (args[1] != "down" && args[1] != "up") {
            return "expected down or up, not `" + args[1] + "`";
        }
        command.flag = args[1] == "down";
        return "";
    }
    return "expected BUTTON down|up, axis AXIS VALUE, connect or disconnect";
}

void RunPad(const ReplayCommand& command, ReplayContext& context) {
    OffscreenBackend& backend = context.backend;
    bool done = true;
    if (command.text == kDisconnect) {
        // Only pad 0 is ever detached, matching the single pad that ThePad uses.
        done = backend.DetachPad(0);
    } else if (command.text == kConnect) {
        // Connect succeeds when a pad is already there, so repeating it adds no second pad.
        done = backend.PadCount() > 0 || backend.AttachPad() >= 0;
    } else {
        const int pad = ThePad(context);
        if (command.text == kAxis) {
            // Scales -1..1 to the signed 16-bit axis range: 0.5 gives lround(16383.5) = 16384, and
            // -1 gives -32767.
            const auto value = static_cast<Sint16>(std::lround(command.x * 32767.0f));
            done = pad >= 0 && backend.SetPadAxis(pad, command.number, value);
        } else {
            done = pad >= 0 && backend.SetPadButton(pad, command.number, command.flag);
        }
    }
    if (!done) {
        Diagnose(
            "replay script", command.line,
            Format("pad %s: no pad to drive on frame %d", command.text.c_str(), context.frame));
    }
}
