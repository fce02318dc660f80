// One place of the grid as plain values: its block's colour and kind, its
// prop, where it sits, and which block picture it shows. The picture itself
// lives in BoardPictures (board/board_pictures.h) and follows these values.
#pragma once

// Colours 1..7 are blocks; 8 asks for the bomb picture.
inline constexpr int kBlockColours = 7;
inline constexpr int kBombColour = 8;

// Prop kinds a block can carry; 0 is none.
inline constexpr int kPropKinds = 6;

// What a cell holds; the plain ints the cells store and the dumps show.
namespace BlockKind {
inline constexpr int Empty = 0;
inline constexpr int Normal = 1;
inline constexpr int Infected = 2;
}  // namespace BlockKind

// Which block picture a cell shows; the plain ints the cells store.
namespace AnimState {
inline constexpr int None = 0;
inline constexpr int Normal = 1;
inline constexpr int Hit = 2;
inline constexpr int Remove = 3;  // only in the removal effects
}  // namespace AnimState

struct Cell {
    int colour = 0;               // 0 empty, 1..7
    int kind = BlockKind::Empty;  // Empty, Normal or Infected
    float x = 0.0f;               // centre, screen pixels
    float y = 0.0f;
    int shifted = 0;  // 1: half a block right of the plain grid
    int prop = 0;     // 0 none, 1..6
    // The picture: its state and the colour it is made for (None and 0 when
    // it shows nothing), and a count bumped by every set, so that setting
    // the same picture again starts it over.
    int animState = AnimState::None;
    int animColour = 0;
    unsigned animSerial = 0;

    bool operator==(const Cell&) const = default;
};

// The only way a cell's picture changes: Normal, Hit or Remove of a colour
// 1..7 shows that picture from its first frame; anything else shows none.
inline void SetCellAnimation(Cell& cell, int state, int colour) {
    const bool shows =
        (state == AnimState::Normal || state == AnimState::Hit || state == AnimState::Remove) &&
        colour >= 1 && colour <= kBlockColours;
    cell.animState = shows ? state : AnimState::None;
    cell.animColour = shows ? colour : 0;
    ++cell.animSerial;
}
