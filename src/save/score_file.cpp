/*
 * Reads and writes script/score. ParseScoreTable gathers name and score pairs from SaveTokens into
 * a list and copies up to the count into the table. FormatScoreTable writes the count and then the
 * pairs in that key order. LoadScoreTable falls back to DefaultScoreTable when there is no save
 * folder or no file was read, and sets save.scoreFile for SaveAll.
 */
#include "save/score_file.h"

#include "engine/diagnostic.h"
#include "save/save_file_read.h"
#include "save/save_name.h"
#include "save/save_paths.h"
#include "save/save_tokens.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

ScoreTable DefaultScoreTable() {
    // "禾岚小游戏" in code page 936, followed by a digit from 9 down to 0.
    const std::string stem = "\xBA\xCC\xE1\xB0\xD0\xA1\xD3\xCE\xCF\xB7";
    ScoreTable table;
    table.count = kScoreEntryCount;
    for (int i = 0; i < kScoreEntryCount; ++i) {
        table.entries[i].name = stem + static_cast<char>('9' - i);
        // Entry i scores 10000 - 1000 * i: 10000 for the first, 1000 for the tenth.
        table.entries[i].score = 10000 - 1000 * i;
    }
    return table;
}

bool ParseScoreTable(std::string_view text, const std::string& fileName, ScoreTable& table,
                     std::ostream& errors) {
    enum Field { kCount, kName, kScore };
    SaveTokens tokens(text, fileName, errors, {"numplayer", "name", "score"});
    std::optional<int> count;
    // Kept apart from count: a numplayer whose number fails leaves count empty, yet a later
    // numplayer is still treated as a repeat.
    bool countTaken = false;
    std::vector<ScoreEntry> read;
    std::optional<std::string> name;
    std::optional<int> score;
    const auto endEntry = [&] {
        if (name && score) {
            read.push_back({*name, *score});
        } else if (name || score) {
            tokens.Report(tokens.Line(),
                          Format("an entry without a %s is left out", name ? "score" : "name"));
        }
        name.reset();
        score.reset();
    };
    while (std::optional<size_t> key = tokens.NextKey()) {
        if (*key == kCount) {
            const int line = tokens.Line();
            const std::optional<int> number = tokens.Number("numplayer");
            // Only the first numplayer before any entry field counts; Number has already consumed
            // the value, so skipping here keeps the token order.
            if (countTaken || !read.empty() || name || score) {
                tokens.Report(line, "`numplayer` again; ignored");
                continue;
            }
            countTaken = true;
            count = number;
            // For example, 15 is read as 10 and -3 as 0.
            if (count && (*count < 0 || *count > kScoreEntryCount)) {
                const int clamped = std::clamp(*count, 0, kScoreEntryCount);
                tokens.Report(line, Format("a count of %d entries is read as %d", *count, clamped));
                count = clamped;
            }
            continue;
        }
        // An entry starts at `name`, or where one of its fields comes again.
        if ((*key == kName && (name || score)) || (*key == kScore && score)) {
            endEntry();
        }
        if (*key == kName) {
            name = tokens.Name(kScoreNameBytes);
        } else {
            score = tokens.Number("score");
        }
    }
    // Closes the entry the text ended in.
    endEntry();
    // Without a readable count every whole entry counts, up to a full table.
    const int wanted = count.value_or(kScoreEntryCount);
    // numplayer 5 with three whole entries is reported and gives 3; numplayer 2 with four whole
    // entries gives 2 without a report.
    if (count && static_cast<int>(read.size()) < wanted) {
        tokens.Report(tokens.Line(), Format("only %zu of the table's %d entries are read whole",
                                            read.size(), wanted));
    }
    table.count = std::min(static_cast<int>(read.size()), wanted);
    for (int i = 0; i < table.count; ++i) {
        table.entries[i] = std::move(read[i]);
    }
    return !tokens.Damaged();
}

std::string FormatScoreTable(const ScoreTable& table) {
    // Clamped so a bad count can neither index past entries nor write a count the parser would
    // cut.
    const int count = std::clamp(table.count, 0, kScoreEntryCount);
    std::string text = "numplayer " + std::to_string(count) + "\r\n";
    for (int i = 0; i < count; ++i) {
        text += "name " + SanitiseName(table.entries[i].name, kScoreNameBytes) + "\r\n";
        text += "score " + std::to_string(table.entries[i].score) + "\r\n";
    }
    return text;
}

void LoadScoreTable(SaveData& save, const std::string& root) {
    save.scoreTable = ScoreTable{};
    save.scoreFile = SaveFileState::Loaded;
    if (root.empty()) {
        // With no folder the table is the default yet marked Loaded; SaveAll still refuses to
        // write because the root is empty.
        save.scoreTable = DefaultScoreTable();
        return;
    }
    const std::string path = ScoreFilePath(root);
    const FileRead file = ReadSaveFile(path);
    // Unlike the player file, an unreadable score file still gives the default table in memory.
    if (file.status == FileRead::Status::Failed) {
        save.scoreFile = SaveFileState::Unreadable;
    }
    if (file.status != FileRead::Status::Read) {
        save.scoreTable = DefaultScoreTable();
        return;
    }
    if (!ParseScoreTable(file.bytes, path, save.scoreTable, std::cerr) || file.cut) {
        save.scoreFile = SaveFileState::Damaged;
    }
}
