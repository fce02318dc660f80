/*
 * Reads a text grid of board cells into a BoardFile and writes it onto a Game's board.
 * ParseBoardFile turns each line that has cells into a BoardFileRow and keeps the source line
 * number for error messages; LoadBoardFile only reads a whole file and passes it on.
 * ApplyBoardFile first checks that every row fits the grid, then fills every grid cell, so cells
 * the file leaves out become empty. Row r of the file is the r-th line that has cells, because
 * blank and comment lines are skipped.
 */
#include "board_file.h"

#include "game/game.h"

#include <fstream>
#include <sstream>

namespace {

// The prop letters in kind order 1..6.
constexpr std::string_view kPropLetters = "fsabi*";

bool ParseToken(std::string_view token, BoardFileCell& cell, std::string& why) {
    // The cell is reset first, so a "." token leaves colour 0, no prop and no infection.
    cell = BoardFileCell{};
    if (token == ".") {
        return true;
    }
    // The stream hands over whitespace-separated words, so token is never empty here. Only the
    // first character is read as the colour.
    if (token[0] < '1' || token[0] > '7') {
        why = "expected `.` or a colour 1..7";
        return false;
    }
    cell.colour = token[0] - '0';
    // At most one prop letter and one `~`, in either order.
    for (size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '~' && !cell.infected) {
            cell.infected = true;
            continue;
        }
        // A letter's position in kPropLetters plus one is its prop kind. For example "3a~" gives
        // colour 3, prop 3 and infected.
        const size_t kind = kPropLetters.find(token[i]);
        // A second `~`, a second prop letter or any other character rejects the token, so "3~~"
        // and "3ab" both fail.
        if (token[i] == '~' || kind == std::string_view::npos || cell.prop != 0) {
            why = "expected at most one prop letter (f s a b i *) and one `~` after the colour";
            return false;
        }
        cell.prop = static_cast<int>(kind) + 1;
    }
    return true;
}

std::string Where(const std::string& name, int line) {
    // Produces the usual "name:line: " prefix, for example "level.txt:4: ".
    return name + ":" + std::to_string(line) + ": ";
}

}  // namespace

bool ParseBoardFile(std::string_view text, const std::string& name, BoardFile& file,
                    std::string& error) {
    file = BoardFile{};
    file.name = name;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Dropping a trailing carriage return lets files with CRLF line ends parse the same as LF
        // files.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string token;
        BoardFileRow row;
        row.line = number;
        while (words >> token) {
            // A word starting with `#` is a comment only when it comes first on the line. After
            // cells it is parsed as a cell and fails.
            if (row.cells.empty() && token[0] == '#') {
                break;
            }
            BoardFileCell cell;
            std::string why;
            if (!ParseToken(token, cell, why)) {
                error = Where(name, number) + "bad cell `" + token + "`: " + why;
                return false;
            }
            row.cells.push_back(cell);
        }
        if (!row.cells.empty()) {
            file.rows.push_back(std::move(row));
        }
    }
    return true;
}

bool LoadBoardFile(const std::string& path, BoardFile& file, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the board file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseBoardFile(text.str(), path, file, error);
}

bool ApplyBoardFile(const BoardFile& file, Game& game, std::string& error) {
    Board& board = game.board;
    // Every size check runs before any cell is written, so a failing file leaves the board
    // untouched.
    if (static_cast<int>(file.rows.size()) > board.numy) {
        // rows[numy] exists because there are more rows than numy, and it is the first row that
        // does not fit.
        error = Where(file.name, file.rows[board.numy].line) + "the grid has only " +
                std::to_string(board.numy) + " rows";
        return false;
    }
    for (const BoardFileRow& row : file.rows) {
        if (static_cast<int>(row.cells.size()) > board.numx) {
            error = Where(file.name, row.line) + "the row has " + std::to_string(row.cells.size()) +
                    " cells, the grid only " + std::to_string(board.numx) + " columns";
            return false;
        }
    }
    int props = 0;
    for (int r = 0; r < board.numy; ++r) {
        for (int c = 0; c < board.numx; ++c) {
            BoardFileCell source;
            if (r < static_cast<int>(file.rows.size()) &&
                c < static_cast<int>(file.rows[r].cells.size())) {
                source = file.rows[r].cells[c];
            }
            PlaceCell(board, c, r, r % 2);
            Cell& cell = board.At(c, r);
            cell.colour = source.colour;
            // Colour 0 always gives an empty cell with no prop, whatever the token held.
            cell.kind = source.colour == 0
                            ? BlockKind::Empty
                            : (source.infected ? BlockKind::Infected : BlockKind::Normal);
            cell.prop = source.colour == 0 ? 0 : source.prop;
            props += cell.prop != 0 ? 1 : 0;
            SetCellAnimation(cell, source.colour == 0 ? AnimState::None : AnimState::Normal,
                             source.colour);
        }
    }
    // The count covers only the cells that end up with a prop.
    game.props.propsOnBoard = props;
    return true;
}
