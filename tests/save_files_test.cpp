// The save files on disk: their bytes, reading what other writers and
// damaged files hold, the slot a save updates, and saves that fail without
// harming the files already there.
#include "app/app.h"
#include "app/save_game.h"
#include "engine/codepage.h"
#include "game/game.h"
#include "save/player_file.h"
#include "save/save_all.h"
#include "save/save_name.h"
#include "save/save_paths.h"
#include "save/score_file.h"
#include "temp_folder.h"
#include "text/text_box.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// "禾岚小游戏" and "禾" in code page 936.
const std::string kStem = "\xBA\xCC\xE1\xB0\xD0\xA1\xD3\xCE\xCF\xB7";
// One character of kStem's code page, two bytes long. The name-length tests count in these pairs.
const std::string kHe = "\xBA\xCC";

// An unused slot as written: used 0, the placeholder name n, zero score and points, each line
// ending in CR LF.
const std::string kEmptySlot = "used 0\r\nname n\r\nscore 0\r\npoints 0\r\n";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The table a missing score file gives: ten entries named kStem plus a digit from 9 down to 0,
// with scores from 10000 down to 1000 in steps of 1000. Entry 0 is kStem + "9" with 10000.
std::string DefaultScoreFile() {
    std::string text = "numplayer 10\r\n";
    for (int i = 0; i < 10; ++i) {
        text += "name " + kStem + std::to_string(9 - i) + "\r\n";
        text += "score " + std::to_string(10000 - 1000 * i) + "\r\n";
    }
    return text;
}

// The files of the folder, so a test can see that no temporary file is left.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // directory_iterator lists in no set order, so the names are sorted before tests compare them
    // with a sorted list.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Loads both files from root as the game does at start. Loading is also when stale temporaries are
// removed, as StaleTemporariesAreRemovedAtStartUp shows.
SaveData Loaded(const TempFolder& root) {
    SaveData save;
    LoadPlayerSlots(save, root.Path().string());
    LoadScoreTable(save, root.Path().string());
    return save;
}

TEST(SaveFiles, NoFilesGiveEmptySlotsAndTheDefaultsAndSaveThemByteForByte) {
    TempFolder root;
    // With no files, each of the five slots is the empty slot, and the table holds the ten
    // defaults.
    SaveData save = Loaded(root);
    for (const SlotSave& slot : save.playerSave.slots) {
        EXPECT_EQ(slot.used, 0);
        EXPECT_EQ(slot.name, "n");
        EXPECT_EQ(slot.score, 0);
        EXPECT_EQ(slot.points, 0);
    }
    EXPECT_EQ(save.scoreTable.count, 10);

    // No slot chosen and no player: nothing changes, but both files appear
    // (their folder too).
    const SaveResult result = SaveAll(save, SaveInput{}, root.Path().string());
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(ReadBytes(root / "script/player"), Repeat(kEmptySlot, 5));
    EXPECT_EQ(ReadBytes(root / "script/score"), DefaultScoreFile());
    // Only the two files remain, so any temporary used while writing was renamed into place or
    // removed.
    EXPECT_EQ(FilesIn(root / "script"), (std::vector<std::string>{"player", "score"}));
}

TEST(SaveFiles, AFileFromTheOriginalGameLoadsAndSavesUnchanged) {
    TempFolder root;
    std::string player;
    for (int i = 0; i < 5; ++i) {
        // Slot 2 is used, with kStem as its name; the other slots are empty.
        player +=
            i == 2 ? "used 1\r\nname " + kStem + "\r\nscore 1000\r\npoints 2\r\n" : kEmptySlot;
    }
    const std::string score =
        "numplayer 2\r\nname " + kStem + "\r\nscore 1200\r\nname Bee\r\nscore 3\r\n";
    root.Write("script/player", player);
    root.Write("script/score", score);

    SaveData save = Loaded(root);
    EXPECT_EQ(save.playerSave.slots[2].used, 1);
    EXPECT_EQ(save.playerSave.slots[2].name, kStem);
    EXPECT_EQ(save.playerSave.slots[2].score, 1000);
    EXPECT_EQ(save.playerSave.slots[2].points, 2);
    ASSERT_EQ(save.scoreTable.count, 2);
    EXPECT_EQ(save.scoreTable.entries[0].name, kStem);

    // A save that changes nothing writes back the bytes it read, including the CR LF line ends and
    // a table of two entries.
    ASSERT_TRUE(SaveAll(save, SaveInput{}, root.Path().string()).Ok());
    EXPECT_EQ(ReadBytes(root / "script/player"), player);
    EXPECT_EQ(ReadBytes(root / "script/score"), score);
}

TEST(SaveFiles, EmptyScoreFileGivesAnEmptyTableThenOneEntry) {
    TempFolder root;
    // An empty file loads as a table of no entries, not as a missing file, so the defaults do not
    // come back.
    root.Write("script/score", "");
    SaveData save = Loaded(root);
    EXPECT_EQ(save.scoreTable.count, 0);

    // Without a player (no game started) nobody is listed.
    ASSERT_TRUE(SaveAll(save, SaveInput{}, root.Path().string()).Ok());
    EXPECT_EQ(ReadBytes(root / "script/score"), "numplayer 0\r\n");

    save.playerName = "Bee";
    // SaveInput holds the game state, the level, the total and the level's points, as the slot
    // cases below show. Here the table gains one entry holding the total, 700.
    ASSERT_TRUE(SaveAll(save, SaveInput{1, 2, 700, 100}, root.Path().string()).Ok());
    EXPECT_EQ(ReadBytes(root / "script/score"), "numplayer 1\r\nname Bee\r\nscore 700\r\n");
}

// One save of slot 1 and what the slot holds afterwards. expected lists used, name, score and
// points.
struct SlotCase {
    const char* name;
    int currentSlot;
    std::string playerName;
    SaveInput input;
    SlotSave expected;  // what slot 1 holds afterwards
};

class SaveSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(SaveSlotTest, StoresTheProgress) {
    const SlotCase& c = GetParam();
    TempFolder root;
    SaveData save = Loaded(root);
    save.currentSlot = c.currentSlot;
    save.playerName = c.playerName;
    // currentSlot picks the slot the save writes; -1 means none was chosen.
    ASSERT_TRUE(SaveAll(save, c.input, root.Path().string()).Ok());

    // Both in memory and as read back from the file.
    SaveData again = Loaded(root);
    // Reading the file back checks it agrees with memory. Slot 0 staying unused shows only the
    // chosen slot changed.
    for (const SaveData* data : {&save, &again}) {
        const SlotSave& slot = data->playerSave.slots[1];
        EXPECT_EQ(slot.used, c.expected.used);
        EXPECT_EQ(slot.name, c.expected.name);
        EXPECT_EQ(slot.score, c.expected.score);
        EXPECT_EQ(slot.points, c.expected.points);
        EXPECT_EQ(data->playerSave.slots[0].used, 0) << "another slot changed";
    }
}

// Mid-level, the slot keeps the progress from the start of the level: score 1200 - 200 = 1000 and
// points 3 - 1 = 2. On the pass banner or pass screen the level counts as done: score 1500 and
// points 3. An empty name becomes n, and level 0 gives points -1. Spaces and tabs in a name become
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSlotTest,
    testing::Values(
        // Mid-level: the progress as it stood when level 3 began.
        SlotCase{"MidLevel", 1, "Bee", {GameState::Playing, 3, 1200, 200}, {1, "Bee", 1000, 2}},
        SlotCase{"FromTheInGameMenu",
                 1,
                 "Bee",
                 {GameState::GameMenu, 3, 1200, 200},
                 {1, "Bee", 1000, 2}},
        // Closed on the pass screen after level 3: the level counts.
        SlotCase{
            "PassScreen", 1, "Bee", {GameState::PassScreen, 3, 1500, 500}, {1, "Bee", 1500, 3}},
        SlotCase{
            "PassBanner", 1, "Bee", {GameState::PassBanner, 3, 1500, 500}, {1, "Bee", 1500, 3}},
        SlotCase{"NoSlotChosen", -1, "Bee", {GameState::Playing, 3, 1200, 200}, {0, "n", 0, 0}},
        // A slot chosen but no game played: the name becomes a token of its own.
        SlotCase{"EmptyName", 1, "", {GameState::Ready, 0, 0, 0}, {1, "n", 0, -1}},
        SlotCase{
            "NameWithSpaces", 1, "Bee Hive\t", {GameState::Ready, 1, 0, 0}, {1, "Bee_Hive_", 0, 0}},
        SlotCase{"ChineseName", 1, kStem, {GameState::Ready, 1, 0, 0}, {1, kStem, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFiles, TheRunningGameSavesItsLevelAndPoints) {
    // As at the in-game save button in the middle of level 3.
    TempFolder root;
    // SaveAll(app) takes the slot, the name and the game's state, level and points from the App
    // instead of a SaveInput.
    App app;
    app.saveDir = root.Path().string();
    LoadPlayerSlots(app.save, app.saveDir);
    LoadScoreTable(app.save, app.saveDir);
    app.save.currentSlot = 2;
    app.save.playerName = "Bee";
    app.game.gameState = GameState::Playing;
    app.game.level.current = 3;
    app.game.score.total = 1200;
    app.game.score.level = 200;
    ASSERT_TRUE(SaveAll(app).Ok());
    // Playing level 3 with 1200 points, 200 of them from this level, gives score 1000 and points
    // 2.
    EXPECT_NE(
        ReadBytes(root / "script/player").find("used 1\r\nname Bee\r\nscore 1000\r\npoints 2\r\n"),
        std::string::npos);

    // Closed with help open over the in-game menu over the pass screen: the
    // level under both counts as passed.
    app.game.gameState = GameState::Help;
    // Help's savedState leads to the in-game menu, and the menu's leads to the pass screen. The
    // save follows both back, so the full 1200 and points 3 are stored.
    app.game.help.savedState = GameState::GameMenu;
    app.game.gameMenu.savedState = GameState::PassScreen;
    ASSERT_TRUE(SaveAll(app).Ok());
    EXPECT_NE(
        ReadBytes(root / "script/player").find("used 1\r\nname Bee\r\nscore 1200\r\npoints 3\r\n"),
        std::string::npos)
        << ReadBytes(root / "script/player");
}

TEST(SaveName, TenOfTheLongestCharactersFitEitherField) {
    // Ten code units of the name box, each a four-byte GB18030 character.
    std::u16string box(static_cast<size_t>(kTextBoxMaxLength), u'\u00EB');
    const std::string name = Utf16ToCp936(box);
    ASSERT_EQ(name.size(), 40u);
    EXPECT_EQ(SanitiseName(name, kSlotNameBytes), name);
    EXPECT_EQ(SanitiseName(name, kScoreNameBytes), name);
}

TEST(SaveName, CarriesOneWholeTokenThatFits) {
    // An empty name becomes n. Spaces, tabs, CR, LF, NUL and DEL each become one underscore, so CR
    // LF gives two. A plain name longer than the limit is cut to it.
    EXPECT_EQ(SanitiseName("Bee", 23), "Bee");
    EXPECT_EQ(SanitiseName("", 23), "n");
    EXPECT_EQ(SanitiseName("a b\tc\r\nd", 23), "a_b_c__d");
    EXPECT_EQ(SanitiseName(std::string("a\0\x7F"
                                       "b",
                                       4),
                           23),
              "a__b");
    EXPECT_EQ(SanitiseName(std::string(30, 'x'), 23), std::string(23, 'x'));
    // Twelve two-byte characters are 24 bytes: 11 fit in 23, 10 in 20.
    EXPECT_EQ(SanitiseName(Repeat(kHe, 12), 23), Repeat(kHe, 11));
    // After the one-byte x, 20 bytes hold nine more two-byte characters (19 bytes), since ten
    // would need 21.
    EXPECT_EQ(SanitiseName("x" + Repeat(kHe, 12), 20), "x" + Repeat(kHe, 9));
    // A second pass changes nothing.
    const std::string once = SanitiseName("\xBA\t" + Repeat(kHe, 12), 20);
    // Sanitising a cut name again must give it back unchanged, so a stored name stays stable from
    // save to save.
    EXPECT_EQ(SanitiseName(once, 20), once);
}

TEST(SaveFiles, NameTooLongForTheTableIsFoundAgainAtTheNextSave) {
    TempFolder root;
    SaveData save = Loaded(root);
    // 45 bytes is longer than the table's name field, so the table stores the name cut to
    // kScoreNameBytes.
    const std::string longName = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS";  // 45 bytes
    save.playerName = longName;
    ASSERT_TRUE(SaveAll(save, SaveInput{1, 1, 20000, 0}, root.Path().string()).Ok());
    // The second save, with a higher total, must find the entry under its cut name and update it.
    // Adding a new entry instead would put the player in both top places.
    ASSERT_TRUE(SaveAll(save, SaveInput{1, 1, 30000, 0}, root.Path().string()).Ok());
    EXPECT_EQ(save.scoreTable.entries[0].name, longName.substr(0, kScoreNameBytes));
    EXPECT_EQ(save.scoreTable.entries[0].score, 30000);
    EXPECT_EQ(save.scoreTable.entries[1].name, kStem + "9") << "the player is in twice";
}

struct ScoreParseCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, int>> entries;
    std::string message;  // a part of what goes to errors; empty: nothing
};

class ScoreParseTest : public testing::TestWithParam<ScoreParseCase> {};

// Only the first table.count entries are collected, so each case shows exactly which entries were
// read whole.
TEST_P(ScoreParseTest, ReadsWhatIsWhole) {
    const ScoreParseCase& c = GetParam();
    ScoreTable table;
    std::ostringstream errors;
    // The name passed here, "score", starts each error line, followed by the line number.
    ParseScoreTable(c.text, "score", table, errors);
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < table.count; ++i) {
        entries.emplace_back(table.entries[i].name, table.entries[i].score);
    }
    EXPECT_EQ(entries, c.entries);
    if (c.message.empty()) {
        EXPECT_EQ(errors.str(), "");
    } else {
        // Messages are matched as parts, so a case names only one of the errors it may produce.
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    }
}

// CountOf99: the count is capped at ten, but only the two entries present are read. NegativeCount
// is read as zero, so the entry present is not taken. LongToken and the two-byte case cut 300
// bytes to kScoreNameBytes, the latter into whole two-byte characters, and reading goes on.
// Numbers beyond int are held at its limits. A damaged score keeps its leading digits (9x9 reads
// as 9); without any digits, its entry is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreParseTest,
    testing::Values(ScoreParseCase{"AnyWhiteSpace",
                                   "numplayer\t2\nname a\n\n score  5\vname b score -3",
                                   {{"a", 5}, {"b", -3}},
                                   ""},
                    ScoreParseCase{"CountOf99",
                                   "numplayer 99\r\nname a\r\nscore 3\r\nname b\r\nscore 2\r\n",
                                   {{"a", 3}, {"b", 2}},
                                   "score:1: a count of 99 entries is read as 10"},
                    ScoreParseCase{
                        "NegativeCount", "numplayer -4\r\nname a\r\nscore 3\r\n", {}, "read as 0"},
                    ScoreParseCase{"EndsInsideAnEntry",
                                   "numplayer 3\r\nname a\r\nscore 3\r\nname b\r\n",
                                   {{"a", 3}},
                                   "only 1 of the table's 3 entries are read whole"},
                    ScoreParseCase{"LongToken",
                                   "numplayer 2\r\nname " + std::string(300, 'x') +
                                       "\r\nscore 7\r\nname b\r\nscore 6\r\n",
                                   {{std::string(kScoreNameBytes, 'x'), 7}, {"b", 6}},
                                   "score:2: a name of 300 bytes"},
                    ScoreParseCase{"LongChineseToken",
                                   "numplayer 1\r\nname " + Repeat(kHe, 150) + "\r\nscore 7\r\n",
                                   {{Repeat(kHe, static_cast<int>(kScoreNameBytes / 2)), 7}},
                                   "300 bytes"},
                    // Without a count every whole entry is read.
                    ScoreParseCase{"CountNotANumber",
                                   "numplayer many\r\nname a\r\nscore 3\r\n",
                                   {{"a", 3}},
                                   "expected a whole number after `numplayer`"},
                    // One damaged token leaves the entries after it whole.
                    ScoreParseCase{"DamagedScoreValue",
                                   "numplayer 3 name a score 9x9 name b score x name c score 1",
                                   {{"a", 9}, {"c", 1}},
                                   "score:1: `9x9` after `score` is read as 9"},
                    ScoreParseCase{"MissingNameLine",
                                   "numplayer 3 name a score 3 score 2 name c score 1",
                                   {{"a", 3}, {"c", 1}},
                                   "an entry without a name is left out"},
                    ScoreParseCase{"MissingNameToken",
                                   "numplayer 3 name a score 3 name\r\nscore 2 name c score 1",
                                   {{"a", 3}, {"c", 1}},
                                   "a name is missing"},
                    ScoreParseCase{"NamedAfterAKeyWord",
                                   "numplayer 2 name score score 3 name name score 1",
                                   {{"score", 3}, {"name", 1}},
                                   ""},
                    ScoreParseCase{"HugeNumbersHeld",
                                   "numplayer 2 name a score 99999999999 name b score -99999999999",
                                   {{"a", 2147483647}, {"b", -2147483647 - 1}},
                                   ""},
                    ScoreParseCase{"ControlBytesInAName",
                                   "numplayer 1 name a\x01"
                                   "b score 1",
                                   {{"a_b", 1}},
                                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerFileParse, LongTokenIsCutAndReadingGoesOn) {
    PlayerSave slots;
    std::ostringstream errors;
    const std::string text =
        "used 1\r\nname " + std::string(300, 'y') +
        "\r\nscore 40\r\npoints 4\r\nused 1\r\nname Bee\r\nscore 10\r\npoints 1\r\n";
    ParsePlayerSlots(text, "player", slots, errors);
    EXPECT_EQ(slots.slots[0].name, std::string(kSlotNameBytes, 'y'));
    EXPECT_EQ(slots.slots[0].score, 40);
    EXPECT_EQ(slots.slots[0].points, 4);
    EXPECT_EQ(slots.slots[1].name, "Bee");
    EXPECT_EQ(slots.slots[1].points, 1);
    // A file with two slots leaves the other three as empty slots.
    EXPECT_EQ(slots.slots[2].used, 0) << "a short file leaves the rest empty";
    EXPECT_EQ(slots.slots[2].name, "n");
    EXPECT_NE(errors.str().find("player:2: a name of 300 bytes"), std::string::npos)
        << errors.str();
}

TEST(PlayerFileParse, AFieldThatFailsKeepsItsValue) {
    PlayerSave slots;
    // A field whose value does not parse keeps what it held before, 77 here. The fields read
    // before it still take their new values.
    slots.slots[0].score = 77;
    std::ostringstream errors;
    ParsePlayerSlots("used 1 name Bee score x", "player", slots, errors);
    EXPECT_EQ(slots.slots[0].used, 1);
    EXPECT_EQ(slots.slots[0].name, "Bee");
    EXPECT_EQ(slots.slots[0].score, 77);
    EXPECT_NE(errors.str().find("player:1: expected a whole number after `score`"),
              std::string::npos)
        << errors.str();
}

// One damaged token in a slot: the slots after it are still read whole.
struct PlayerDamageCase {
    const char* name;
    std::string slot2;    // the second slot's text
    SlotSave read;        // what the second slot reads as
    const char* message;  // a part of what goes to errors
};

class PlayerDamageTest : public testing::TestWithParam<PlayerDamageCase> {};

TEST_P(PlayerDamageTest, TheOtherSlotsReadWhole) {
    const PlayerDamageCase& c = GetParam();
    const std::string text = "used 1\r\nname Ant\r\nscore 10\r\npoints 1\r\n" + c.slot2 +
                             "used 1\r\nname Cat\r\nscore 30\r\npoints 3\r\n" +
                             "used 1\r\nname Dog\r\nscore 40\r\npoints 4\r\n" +
                             "used 1\r\nname Eel\r\nscore 50\r\npoints 5\r\n";
    PlayerSave slots;
    std::ostringstream errors;
    // The parse reports failure when any part is damaged, yet fills in every field it can read.
    EXPECT_FALSE(ParsePlayerSlots(text, "player", slots, errors));
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    const SlotSave& second = slots.slots[1];
    EXPECT_EQ(std::tie(second.used, second.name, second.score, second.points),
              std::tie(c.read.used, c.read.name, c.read.score, c.read.points));
    // names[1] is never read; slot 1 is checked against c.read above. Slot i holds score 10 × (i +
    // 1) and points i + 1, so slot 2 is Cat with 30 and 3.
    const char* names[] = {"Ant", "", "Cat", "Dog", "Eel"};
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(slots.slots[i].name, names[i]) << i;
        EXPECT_EQ(slots.slots[i].score, 10 * (i + 1)) << i;
        EXPECT_EQ(slots.slots[i].points, i + 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDamageTest,
    testing::Values(PlayerDamageCase{"PointsNotANumber",
                                     "used 1\r\nname Bee\r\nscore 20\r\npoints x7\r\n",
                                     {1, "Bee", 20, 0},
                                     "player:8: expected a whole number after `points`"},
                    PlayerDamageCase{"LetterInAScore",
                                     "used 1\r\nname Bee\r\nscore 9999O\r\npoints 2\r\n",
                                     {1, "Bee", 9999, 2},
                                     "`9999O` after `score` is read as 9999"},
                    PlayerDamageCase{"NameLineMissing",
                                     "used 1\r\nscore 20\r\npoints 2\r\n",
                                     {1, "n", 20, 2},
                                     "slot 2 has no `name`"},
                    PlayerDamageCase{"NameTokenMissing",
                                     "used 1\r\nname\r\nscore 20\r\npoints 2\r\n",
                                     {1, "n", 20, 2},
                                     "player:6: a name is missing"},
                    PlayerDamageCase{"UsedLineMissing",
                                     "name Bee\r\nscore 20\r\npoints 2\r\n",
                                     {0, "Bee", 20, 2},
                                     "slot 2 has no `used`"},
                    PlayerDamageCase{
                        "StrayBytes",
                        "used 1\r\nname Bee\r\n\x01\x02 ~~\r\nscore 20\r\npoints 2\r\n",
                        {1, "Bee", 20, 2},
                        "player:7: `\x01\x02` and 1 more tokens are not in"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that did not read cleanly is kept beside the new one before the
// first save writes over it, and never over an earlier kept copy.
TEST(SaveFiles, ADamagedFileIsKeptBeforeItIsSavedOver) {
    TempFolder root;
    // Each file holds a field that does not parse, so both load as Damaged.
    const std::string damaged = "used 1\r\nname Bee\r\nscore 20\r\npoints x7\r\n";
    const std::string scoreDamaged = "numplayer 2\r\nname a\r\nscore 9O\r\nname b\r\nscore 1\r\n";
    root.Write("script/player", damaged);
    root.Write("script/score", scoreDamaged);
    // Each run loads the damaged files and saves twice. The first save keeps a copy and the second
    // must not. The second run's copies must not overwrite the first run's.
    for (int run = 1; run <= 2; ++run) {
        testing::internal::CaptureStderr();
        SaveData save = Loaded(root);
        EXPECT_EQ(save.playerFile, SaveFileState::Damaged);
        EXPECT_EQ(save.scoreFile, SaveFileState::Damaged);
        ASSERT_TRUE(SaveAll(save, SaveInput{}, root.Path().string()).Ok());
        // A second save in the same run keeps no second copy.
        ASSERT_TRUE(SaveAll(save, SaveInput{}, root.Path().string()).Ok());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("did not read cleanly; the original is kept as " +
                           (root / "script/player.damaged-")),
                  std::string::npos)
            << err;
        // The saves replaced the damaged files with clean ones, so the damaged text is written
        // again for the next run.
        root.Write("script/player", damaged);
        root.Write("script/score", scoreDamaged);
    }
    std::vector<std::string> kept;
    for (const std::string& name : FilesIn(root / "script")) {
        if (name.find(".damaged-") != std::string::npos) {
            kept.push_back(name);
            // Copies whose names start with player hold the damaged player bytes; the others hold
            // the damaged score bytes.
            EXPECT_EQ(ReadBytes(root / ("script/" + name)),
                      name.rfind("player", 0) == 0 ? damaged : scoreDamaged)
                << name;
        }
    }
    // Two runs with one copy of each file per run give four.
    EXPECT_EQ(kept.size(), 4u) << "two runs, two files each";

    // A clean file keeps no copy.
    TempFolder clean;
    // Missing files count as clean, and after the first save the files load as Loaded, so no copy
    // is ever made.
    SaveData save = Loaded(clean);
    ASSERT_TRUE(SaveAll(save, SaveInput{}, clean.Path().string()).Ok());
    save = Loaded(clean);
    EXPECT_EQ(save.playerFile, SaveFileState::Loaded);
    ASSERT_TRUE(SaveAll(save, SaveInput{}, clean.Path().string()).Ok());
    EXPECT_EQ(FilesIn(clean / "script"), (std::vector<std::string>{"player", "score"}));
}

// Temporaries of a run killed mid-save go at the next start; those of a
// process still running stay.
TEST(SaveFiles, StaleTemporariesAreRemovedAtStartUp) {
    TempFolder root;
    root.Write("script/player", kEmptySlot);
    // Temporaries are named .FILE.PID.SUFFIX. One whose process is gone is stale.
    const std::string stale = "script/.player.2147483646.a1b2c3";  // no such process
    // getppid names the test's parent, a running process, so its temporary must stay.
    const std::string live = "script/.score." + std::to_string(getppid()) + ".a1b2c3";
    // A dot name without the process part does not match the temporary form, so it is not touched.
    const std::string foreign = "script/.player.notes";
    for (const std::string& name : {stale, live, foreign}) {
        root.Write(name, "half");
    }
    testing::internal::CaptureStderr();
    Loaded(root);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(root / stale));
    EXPECT_TRUE(std::filesystem::exists(root / live));
    EXPECT_TRUE(std::filesystem::exists(root / foreign));
    // Only the stale file is removed, and the count is reported on stderr.
    EXPECT_NE(err.find("removed 1 temporary file"), std::string::npos) << err;
}

// A save file that is a symbolic link: the file it points to is updated and
// the link stays a link.
TEST(SaveFiles, ASaveFileThatIsALinkIsWrittenThrough) {
    TempFolder root, elsewhere;
    // The target holds five empty slots, so it loads as a clean file.
    elsewhere.Write("kept/player", kEmptySlot + kEmptySlot + kEmptySlot + kEmptySlot + kEmptySlot);
    std::filesystem::create_directories(root / "script");
    // The save root's player file is a link to a file in another folder.
    std::filesystem::create_symlink(elsewhere / "kept/player", root / "script/player");
    for (int level : {3, 5}) {
        SaveData save = Loaded(root);
        save.currentSlot = 0;
        save.playerName = "Bee";
        // Slot 0 is saved mid-level at level 3 and then at level 5, so the target must show points
        // 2 and then points 4.
        ASSERT_TRUE(
            SaveAll(save, SaveInput{GameState::Playing, level, 100, 0}, root.Path().string()).Ok());
        EXPECT_TRUE(std::filesystem::is_symlink(root / "script/player"));
        EXPECT_NE(ReadBytes(elsewhere / "kept/player").find("points " + std::to_string(level - 1)),
                  std::string::npos);
    }
    // Nothing else is left beside the target, so no temporary stays in its folder.
    EXPECT_EQ(FilesIn(elsewhere / "kept"), (std::vector<std::string>{"player"}));
}

TEST(SaveRoot, FromTheSaveDirOrTheUsersDataFolder) {
    // An explicit save folder wins. Otherwise an absolute data folder gets bubblehive appended. A
    // relative, empty or null one falls back to .local/share/bubblehive under the home folder.
    // With neither folder, the root is empty.
    EXPECT_EQ(SaveRootFrom("/tmp/s", "/data", "/home/u"), "/tmp/s");
    EXPECT_EQ(SaveRootFrom("", "/data", "/home/u"), "/data/bubblehive");
    EXPECT_EQ(SaveRootFrom("", "relative", "/home/u"), "/home/u/.local/share/bubblehive");
    EXPECT_EQ(SaveRootFrom("", "", "/home/u"), "/home/u/.local/share/bubblehive");
    EXPECT_EQ(SaveRootFrom("", nullptr, "/home/u"), "/home/u/.local/share/bubblehive");
    EXPECT_EQ(SaveRootFrom("", nullptr, nullptr), "");
    EXPECT_EQ(PlayerFilePath("/r"), "/r/script/player");
    EXPECT_EQ(ScoreFilePath("/r"), "/r/script/score");
}

// Saves that cannot be written. Tests run as root, which file modes do not
// stop, so each failure is made another way.
class SaveFailure : public testing::Test {
protected:
    void SetUp() override {
        // Saves slot 0 as Bee at level 2 with 300 points, records both files and the memory, then
        // renames the player Wasp. A save that goes through would then show on disk and in memory.
        save = Loaded(root);
        save.currentSlot = 0;
        save.playerName = "Bee";
        ASSERT_TRUE(SaveAll(save, SaveInput{GameState::Playing, 2, 300, 100}, rootPath).Ok());
        playerBefore = ReadBytes(root / "script/player");
        scoreBefore = ReadBytes(root / "script/score");
        memoryBefore = save;
        save.playerName = "Wasp";
    }

    // Nothing on disk or in memory changed, and no temporary file is left.
    void ExpectUnchanged() {
        EXPECT_EQ(ReadBytes(root / "script/player"), playerBefore);
        EXPECT_EQ(ReadBytes(root / "script/score"), scoreBefore);
        // Memory is compared through the formatters, so the check covers every field that reaches
        // the files.
        EXPECT_EQ(FormatPlayerSlots(save.playerSave), FormatPlayerSlots(memoryBefore.playerSave));
        EXPECT_EQ(FormatScoreTable(save.scoreTable), FormatScoreTable(memoryBefore.scoreTable));
    }

    // At level 5 with 9000 points, a save that goes through stores points 4 and a table entry for
    // Wasp.
    const SaveInput later{GameState::Playing, 5, 9000, 100};
    TempFolder root;
    const std::string rootPath = root.Path().string();
    SaveData save;
    SaveData memoryBefore;
    std::string playerBefore, scoreBefore;
};

TEST_F(SaveFailure, FullDiskLeavesTheOldFilesWhole) {
    // Every write past 64 bytes fails, as on a full disk: the new files are
    // half written when the failure comes.
    rlimit old{};
    // RLIMIT_FSIZE caps every file the process writes at 64 bytes. SIGXFSZ is ignored, so a write
    // past the cap fails with an error instead of ending the test.
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const SaveResult result = SaveAll(save, later, rootPath);
    // The limit and the signal handler are restored before any check, so the rest of the run
    // writes normally.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    // The failure's own line on stderr may have hit the limit too (when
    // stderr is a file), which leaves the stream failed for later tests.
    std::cerr.clear();

    // Neither file is written, and memory stays as it was before the save.
    EXPECT_FALSE(result.playerWritten);
    EXPECT_FALSE(result.scoreWritten);
    ExpectUnchanged();
    EXPECT_EQ(FilesIn(root / "script"), (std::vector<std::string>{"player", "score"}));

    // Once there is room again the save goes through.
    EXPECT_TRUE(SaveAll(save, later, rootPath).Ok());
    // Mid-level at level 5 gives points 4.
    EXPECT_EQ(save.playerSave.slots[0].points, 4);
}

TEST_F(SaveFailure, FolderThatCannotBeMadeIsReportedOnStderr) {
    // The save root's script folder is in a folder that is a regular file.
    TempFolder other;
    // The save root is a regular file, so no script folder can be made under it.
    other.Write("blocked", "a file, not a folder");
    testing::internal::CaptureStderr();
    // Both files fail for the same reason, and each is reported on its own line naming its path.
    const SaveResult result = SaveAll(save, later, other / "blocked");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.playerWritten);
    EXPECT_FALSE(result.scoreWritten);
    EXPECT_NE(err.find("player slots are not saved to " + (other / "blocked/script/player")),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("high scores are not saved to"), std::string::npos) << err;
    // The file in the way is left as it was.
    EXPECT_EQ(ReadBytes(other / "blocked"), "a file, not a folder");
    ExpectUnchanged();
}

TEST_F(SaveFailure, ReplacingFailsAndTheOtherFileIsStillWritten) {
    // A folder where the player file should be: the rename onto it fails.
    std::filesystem::remove(root / "script/player");
    std::filesystem::create_directories(root / "script/player/inside");
    testing::internal::CaptureStderr();
    const SaveResult result = SaveAll(save, later, rootPath);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.playerWritten);
    // The score file is still written although the player file failed.
    EXPECT_TRUE(result.scoreWritten);
    EXPECT_TRUE(std::filesystem::is_directory(root / "script/player/inside"));
    EXPECT_EQ(FilesIn(root / "script"), (std::vector<std::string>{"player", "score"}));
    // Wasp's 9000 ranks below the default top entry of 10000, so Wasp takes place 1.
    EXPECT_EQ(save.scoreTable.entries[1].name, "Wasp");
}

TEST_F(SaveFailure, FilesThatWereNeverLoadedOrCouldNotBeReadAreLeftAlone) {
    // A SaveData that was never loaded must not write over the player file already on disk.
    SaveData fresh;  // as after an engine that did not start: no load ran
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveAll(fresh, later, rootPath).playerWritten);
    testing::internal::GetCapturedStderr();
    ExpectUnchanged();

    // A player file that exists but cannot be read (here a folder) is never
    // saved over; the score file still is.
    TempFolder other;
    // The player path exists but is a folder, so it cannot be read and loads as Unreadable.
    std::filesystem::create_directories(other / "script/player");
    testing::internal::CaptureStderr();
    SaveData unreadable = Loaded(other);
    const SaveResult result = SaveAll(unreadable, later, other.Path().string());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(unreadable.playerFile, SaveFileState::Unreadable);
    EXPECT_FALSE(result.playerWritten);
    EXPECT_TRUE(result.scoreWritten);
    // The read failure is reported with the file's path.
    EXPECT_NE(err.find(other / "script/player" + ": cannot read"), std::string::npos) << err;
}

}  // namespace
