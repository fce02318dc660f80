/*
 * Reads and writes script/player for the five slots. ParsePlayerSlots takes key and value pairs
 * from SaveTokens and groups them into slots. FormatPlayerSlots writes every slot back in the same
 * four-key order. LoadPlayerSlots resets the slots, reads the file through ReadSaveFile and sets
 * save.playerFile, the state SaveAll checks before it writes this file again.
 */
#include "save/player_file.h"

#include "engine/diagnostic.h"
#include "save/save_file_read.h"
#include "save/save_name.h"
#include "save/save_paths.h"
#include "save/save_tokens.h"

#include <array>
#include <iostream>

bool ParsePlayerSlots(std::string_view text, const std::string& fileName, PlayerSave& slots,
                      std::ostream& errors) {
    // The enum order matches kKeys and the index NextKey returns, so *key indexes seen and kKeys
    // directly.
    enum Field { kUsed, kName, kScore, kPoints, kFieldCount };
    static constexpr const char* kKeys[kFieldCount] = {"used", "name", "score", "points"};
    SaveTokens tokens(text, fileName, errors, {kKeys[0], kKeys[1], kKeys[2], kKeys[3]});
    int slot = 0;
    int whole = 0;  // slots that had all four fields
    std::array<bool, kFieldCount> seen{};
    // Closes the slot being read: each field it lacked is reported, which also marks the tokens
    // damaged, and the slot counts as whole only when all four fields were seen.
    const auto endSlot = [&] {
        int missing = 0;
        for (int f = 0; f < kFieldCount; ++f) {
            if (!seen[f]) {
                tokens.Report(tokens.Line(), Format("slot %d has no `%s`; it keeps its value",
                                                    slot + 1, kKeys[f]));
                ++missing;
            }
        }
        whole += missing == 0;
        seen = {};
        ++slot;
    };
    while (std::optional<size_t> key = tokens.NextKey()) {
        const bool started = seen[kUsed] || seen[kName] || seen[kScore] || seen[kPoints];
        // A slot starts at `used`, or where one of its fields comes again.
        if (started && (*key == kUsed || seen[*key])) {
            endSlot();
            // After five closed slots, slot would index past the array, so reading stops here.
            if (slot == kSlotCount) {
                tokens.Report(tokens.Line(), "more than five slots; the rest is not read");
                break;
            }
        }
        seen[*key] = true;
        SlotSave& into = slots.slots[slot];
        if (*key == kName) {
            if (std::optional<std::string> name = tokens.Name(kSlotNameBytes)) {
                into.name = *name;
            }
            continue;
        }
        // A failed Number leaves the field as it was, which is the reset value when called from
        // LoadPlayerSlots.
        int* const field = *key == kUsed ? &into.used : *key == kScore ? &into.score : &into.points;
        if (std::optional<int> number = tokens.Number(kKeys[*key])) {
            *field = *number;
        }
    }
    // Closes the last slot when the text ended inside one.
    if (slot < kSlotCount && (seen[kUsed] || seen[kName] || seen[kScore] || seen[kPoints])) {
        endSlot();
    }
    // An empty file (slot 0) passes without a report; three whole slots give "only 3 of the five",
    // and this report itself makes the result false.
    if (slot > 0 && whole < kSlotCount && !tokens.Damaged()) {
        tokens.Report(tokens.Line(), Format("only %d of the five slots are in the file", whole));
    }
    return !tokens.Damaged();
}

std::string FormatPlayerSlots(const PlayerSave& slots) {
    std::string text;
    for (const SlotSave& slot : slots.slots) {
        text += "used " + std::to_string(slot.used) + "\r\n";
        // Sanitised so the name stays one token and the next read keeps the key order.
        text += "name " + SanitiseName(slot.name, kSlotNameBytes) + "\r\n";
        text += "score " + std::to_string(slot.score) + "\r\n";
        text += "points " + std::to_string(slot.points) + "\r\n";
    }
    return text;
}

// Failed marks the file Unreadable, which SaveAll will not write; a read with problems, or a cut
// one, becomes Damaged and is kept aside before the next write; any other status keeps Loaded with
// empty slots.
void LoadPlayerSlots(SaveData& save, const std::string& root) {
    save.playerSave = PlayerSave{};
    save.playerFile = SaveFileState::Loaded;
    if (root.empty()) {
        Diagnose("bubblehive",
                 "no folder for the saves (neither XDG_DATA_HOME nor HOME is set); the player "
                 "slots start empty");
        return;
    }
    const std::string path = PlayerFilePath(root);
    const FileRead file = ReadSaveFile(path);
    if (file.status == FileRead::Status::Failed) {
        save.playerFile = SaveFileState::Unreadable;
        return;
    }
    if (file.status == FileRead::Status::Read &&
        (!ParsePlayerSlots(file.bytes, path, save.playerSave, std::cerr) || file.cut)) {
        save.playerFile = SaveFileState::Damaged;
    }
}
