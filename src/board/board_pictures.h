// The pictures of the board's cells, kept apart from the cells' values: one
// holder per cell, made again from the templates whenever the cell's picture
// values change, advanced and drawn by the board's update and render.
#pragma once

#include "board/block_animations.h"
#include "board/board.h"
#include "board/effects.h"

#include <array>
#include <vector>

// One holder per cell, indexed like Board::cells; sized to the board on use.
struct BoardPictures {
    std::vector<AnimationHolder> cells;
};

// Brings every picture in step with its cell: a cell whose animState,
// animColour or animSerial differs from what its picture was made for gets
// a fresh copy of the template, from its first frame.
void FollowBoard(const Board& board, BoardPictures& pictures, const BlockAnimations& blocks);

// Advances the cells' pictures column by column; a finished Hit sets its
// cell back to Normal (a fresh Normal picture), then the bomb bursts.
void UpdateBoard(Board& board, BoardPictures& pictures, const BlockAnimations& blocks,
                 Effects& effects, float dt);

// The icon of prop kind k is propIcons[k - 1]; a null icon draws nothing
// (the props fill these in).
using PropIcons = std::array<hgeAnimation*, kPropKinds>;

// Draws the cells column by column, each with its prop icon, then the bomb
// bursts.
void RenderBoard(const Board& board, BoardPictures& pictures, const BlockAnimations& blocks,
                 Effects& effects, const PropIcons& propIcons = {});
