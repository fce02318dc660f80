// The launcher at the bottom of the field: its aim (the arrow keys or the
// mouse), the current and next block colours, and firing, by Space, a click
// in the field, or by itself when the player waits too long.
#pragma once

#include "board/cell.h"
#include "game/shooter_pictures.h"

#include <array>

class HGE;
struct Board;
struct Game;

// π/180 as a single-precision value: script degrees to radians.
inline constexpr float kDegreesToRadians = 0.017453292f;

// What the rules read and write of the launcher, as plain values: a shot
// simulation copies it whole. Its pictures live beside it in ShooterPictures.
struct Shooter {
    int x = 0;  // shoot_x, shoot_y: the pivot, where a fired block starts
    int y = 0;
    int currentX = 0;  // where the current block and the armed-prop icon are drawn
    int currentY = 0;
    int nextX = 0;  // where the next block is drawn
    int nextY = 0;
    float aimLimit = 0.0f;   // radians either side of straight up
    float limitTime = 0.0f;  // shoot_limit_time: seconds before a block fires by itself

    float angle = 0.0f;      // AimAngle: radians, 0 straight up, positive to the right
    float shotTimer = 0.0f;  // ShotTimer: seconds since the last shot or the level set-up
    int current = 1;         // CurrentColour
    int next = 1;            // NextColour
    bool spaceHeld = false;  // Space fired (or resumed the game) and is not yet released
    // The mouse: where it was last frame (once known), whether the left
    // button is held, and a click in the field that has yet to fire.
    bool pointerKnown = false;
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    bool pointerMoved = false;  // it moved since the frame before
    bool mouseHeld = false;
    bool clickPending = false;
    std::array<bool, kBlockColours> coloursPresent{};  // ColoursPresent, colours 1..7

    bool operator==(const Shooter&) const = default;
};

// Reads script/block_shoot.luac and res/block_shoot.pak: the places and
// limits into the shooter, the launcher into its pictures.
void LoadShooter(Shooter& shooter, ShooterPictures& pictures);
// At the end of every level set-up: straight up, a fresh timer and fresh
// colours from the board.
void ResetShooter(Game& game);

// Which colours the board holds now.
void RecomputeColoursPresent(Shooter& shooter, const Board& board);
// One of the colours present, each equally likely; 1 when there is none.
int PickColour(const Shooter& shooter, HGE& hge);

// Every frame in every game state: notes whether the mouse moved and whether
// a left click began in the field while playing (clicks on the Menu and Help
// buttons do not count).
void TrackPointer(Game& game);
// The aim that points the launcher's pivot (px, py) at the pointer (x, y):
// radians from straight up, held within ±limit.
float AimAtPoint(float px, float py, float x, float y, float limit);
// Turning, firing by Space, a click or the shot timer, the launcher
// animation.
void UpdateShooter(Game& game, float dt);
// One frame of turning: Left and Right each move the aim by the frame's delta
// times how far they are pressed (one radian a second for a key; a pad's stick
// turns slower when barely pushed; both together cancel out), then it is held
// within ±limit. The autoplay steps it ahead to find the angles it can reach.
float TurnAim(float angle, float left, float right, float delta, float limit);
// Launches the current block from the pivot at the aim.
void LaunchCurrentBlock(Game& game);
// Launches the flying block from (x, y) at the angle, at the speed of the
// current speed mode.
void FireBlock(Game& game, int colour, float x, float y, float angle);
// After a landing that took blocks off: a current or next colour no longer on
// the board is replaced, and its picture with it.
void RefreshShooterColours(Game& game);
// Sets the current and next colours and makes both pictures again (each
// from its first frame).
void SetShooterColours(Game& game, int current, int next);

// The launcher turned to the aim, the current and next blocks, the armed-prop
// icon.
void RenderShooter(Game& game);
