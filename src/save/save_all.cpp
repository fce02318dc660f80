#include "save/save_all.h"

#include "engine/diagnostic.h"
#include "engine/file_io.h"
#include "game/game.h"
#include "save/merge_score.h"
#include "save/player_file.h"
#include "save/save_name.h"
#include "save/save_paths.h"
#include "save/score_file.h"

#include <ctime>

namespace {

// Why a file is not written, or an empty string when it may be.
std::string Refusal(SaveFileState state, const std::string& root) {
    switch (state) {
        case SaveFileState::NotLoaded:
            return "it was never loaded";
        case SaveFileState::Unreadable:
            return "it could not be read at start-up";
        case SaveFileState::Loaded:
        case SaveFileState::Damaged:
            break;
    }
    if (root.empty()) {
        return "there is no folder for the saves (neither XDG_DATA_HOME nor HOME is set)";
    }
    return "";
}

// "player.damaged-20260101-120000": the name a damaged file is kept under.
std::string DamagedSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &local);
    return stamp;
}

bool WriteSaveFile(const std::string& what, const std::string& path, SaveFileState& state,
                   const std::string& root, const std::string& bytes) {
    std::string error = Refusal(state, root);
    if (error.empty() && state == SaveFileState::Damaged) {
        // What could not be read would be lost with the write: keep the
        // original first, or do not write.
        const std::string kept = KeepCopy(path, DamagedSuffix(), error);
        if (!kept.empty()) {
            Diagnose(path, "did not read cleanly; the original is kept as " + kept);
            state = SaveFileState::Loaded;
        } else {
            error = "it did not read cleanly and the original cannot be kept aside: " + error;
        }
    }
    if (error.empty()) {
        error = WriteFileAtomically(path, bytes);
    }
    if (!error.empty()) {
        Diagnose("bubblehive", "the " + what + " are not saved to " +
                                   (root.empty() ? std::string("script/") : path) + ": " + error);
        return false;
    }
    return true;
}

bool LevelPassed(int gameState) {
    return gameState == GameState::PassBanner || gameState == GameState::PassScreen;
}

}  // namespace

SaveResult SaveAll(SaveData& save, const SaveInput& input, const std::string& root) {
    SaveResult result;

    PlayerSave slots = save.playerSave;
    if (save.currentSlot >= 0 && save.currentSlot < kSlotCount) {
        SlotSave& slot = slots.slots[save.currentSlot];
        slot.used = 1;
        slot.name = SanitiseName(save.playerName, kSlotNameBytes);
        // In the middle of a level the slot keeps the progress from the
        // level's start; a passed level counts in full.
        const bool passed = LevelPassed(input.gameState);
        slot.score = passed ? input.totalScore : input.totalScore - input.levelScore;
        slot.points = passed ? input.currentLevel : input.currentLevel - 1;
    }
    result.playerWritten = WriteSaveFile("player slots", PlayerFilePath(root), save.playerFile,
                                         root, FormatPlayerSlots(slots));
    if (result.playerWritten) {
        save.playerSave = slots;
    }

    // Without a player name no game was started in this run: nobody to list.
    ScoreTable table = save.scoreTable;
    if (!save.playerName.empty()) {
        MergeScore(table, SanitiseName(save.playerName, kScoreNameBytes), input.totalScore);
    }
    result.scoreWritten = WriteSaveFile("high scores", ScoreFilePath(root), save.scoreFile, root,
                                        FormatScoreTable(table));
    if (result.scoreWritten) {
        save.scoreTable = table;
    }
    return result;
}
