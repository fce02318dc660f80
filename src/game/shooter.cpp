#include "game/shooter.h"

#include "board/block_animations.h"
#include "board/board.h"
#include "engine/hge.h"
#include "game/game.h"
#include "ui/layout_script.h"
#include "ui/sound.h"

#include <algorithm>
#include <cmath>

namespace {

// A copy of a template for the shooter's own use; null without a template.
std::unique_ptr<hgeAnimation> CopyOf(const hgeAnimation* source) {
    return source ? std::make_unique<hgeAnimation>(*source) : nullptr;
}

bool InField(const Game& game, float x, float y) {
    const Board& board = game.board;
    return x >= static_cast<float>(board.clipX) && y >= static_cast<float>(board.clipY) &&
           x < static_cast<float>(board.clipX + board.clipWidth) &&
           y < static_cast<float>(board.clipY + board.clipHeight);
}

void PlayShootSound(Game& game) {
    if (game.sounds != nullptr) {
        PlaySound(*game.sounds, ShootSound, false);
    }
}

// The block after the one just fired comes up: the next colour becomes the
// current one and a new next colour is picked from the board.
void AdvanceColours(Game& game) {
    Shooter& shooter = game.shooter;
    const int current = shooter.next;
    RecomputeColoursPresent(shooter, game.board);
    SetShooterColours(game, current, PickColour(shooter, *game.hge));
}

// Fires the current block from the pivot and brings the next one up, unless
// the shot is an armed bomb, which leaves both blocks as they are.
void Fire(Game& game) {
    Shooter& shooter = game.shooter;
    LaunchCurrentBlock(game);
    PlayShootSound(game);
    shooter.shotTimer = 0.0f;
    if (game.props.bombShots <= 0) {
        AdvanceColours(game);
    }
}

}  // namespace

void LoadShooter(Shooter& shooter, ShooterPictures& pictures) {
    LayoutScript layout("shooter", "res/block_shoot.pak", "script/block_shoot.luac");
    pictures.launcher = layout.AnimationCopy("shoot_name");
    shooter.x = layout.Int("shoot_x");
    shooter.y = layout.Int("shoot_y");
    shooter.currentX = layout.Int("shoot_current_x");
    shooter.currentY = layout.Int("shoot_current_y");
    shooter.nextX = layout.Int("shoot_next_x");
    shooter.nextY = layout.Int("shoot_next_y");
    shooter.aimLimit = static_cast<float>(layout.Number("shoot_min_angle")) * kDegreesToRadians;
    shooter.limitTime = static_cast<float>(layout.Number("shoot_limit_time"));
    pictures.resources = layout.TakeManager();
}

void ResetShooter(Game& game) {
    Shooter& shooter = game.shooter;
    shooter.angle = 0.0f;
    shooter.shotTimer = 0.0f;
    shooter.pointerKnown = false;  // a new level aims only after the mouse moves
    shooter.clickPending = false;
    game.hge->Random_Seed(0);
    RecomputeColoursPresent(shooter, game.board);
    const int current = PickColour(shooter, *game.hge);
    const int next = PickColour(shooter, *game.hge);
    SetShooterColours(game, current, next);
    shooter.shotTimer = 0.0f;
}

void RecomputeColoursPresent(Shooter& shooter, const Board& board) {
    shooter.coloursPresent.fill(false);
    for (const Cell& cell : board.cells) {
        if (cell.colour >= 1 && cell.colour <= kBlockColours) {
            shooter.coloursPresent[cell.colour - 1] = true;
        }
    }
}

int PickColour(const Shooter& shooter, HGE& hge) {
    int count = 0;
    int only = 1;
    for (int colour = 1; colour <= kBlockColours; ++colour) {
        if (shooter.coloursPresent[colour - 1]) {
            ++count;
            only = colour;
        }
    }
    if (count <= 1) {
        return only;
    }
    // The r-th colour present, walking up from colour 1.
    int r = hge.Random_Int(1, count);
    for (int colour = 1; colour <= kBlockColours; ++colour) {
        if (shooter.coloursPresent[colour - 1] && --r == 0) {
            return colour;
        }
    }
    return only;
}

void SetShooterColours(Game& game, int current, int next) {
    Shooter& shooter = game.shooter;
    shooter.current = current;
    shooter.next = next;
    game.shooterPictures.currentBlock = CopyOf(FallAnimationFor(game.blocks, current));
    game.shooterPictures.nextBlock = CopyOf(FallAnimationFor(game.blocks, next));
}

void UpdateShooter(Game& game, float dt) {
    Shooter& shooter = game.shooter;
    HGE& hge = *game.hge;
    shooter.shotTimer += dt;

    // The mouse aims when it moves over the field; otherwise the keys turn.
    if (shooter.pointerMoved && InField(game, shooter.pointerX, shooter.pointerY)) {
        shooter.angle = AimAtPoint(static_cast<float>(shooter.x), static_cast<float>(shooter.y),
                                   shooter.pointerX, shooter.pointerY, shooter.aimLimit);
    } else {
        shooter.angle =
            TurnAim(shooter.angle, hge.Input_GetKeyAmount(HGEK_LEFT),
                    hge.Input_GetKeyAmount(HGEK_RIGHT), hge.Timer_GetDelta(), shooter.aimLimit);
    }

    // Space and a click each fire once per press, and only when nothing is
    // in flight; a press held through a flight fires as soon as the block
    // has landed.
    if (!hge.Input_GetKeyState(HGEK_SPACE)) {
        shooter.spaceHeld = false;
    } else if (!shooter.spaceHeld && !game.flying.inFlight) {
        Fire(game);
        shooter.spaceHeld = true;
    }
    if (shooter.clickPending && !game.flying.inFlight) {
        Fire(game);
        shooter.clickPending = false;
    }

    if (game.shooterPictures.launcher) {
        game.shooterPictures.launcher->Update(dt);
    }

    // A player who waits too long has the block fired for them.
    if (shooter.limitTime <= shooter.shotTimer && !game.flying.inFlight) {
        Fire(game);
    }
}

void TrackPointer(Game& game) {
    Shooter& shooter = game.shooter;
    const HGE& hge = *game.hge;
    float x = 0.0f;
    float y = 0.0f;
    hge.Input_GetMousePos(&x, &y);
    shooter.pointerMoved = shooter.pointerKnown && (x != shooter.pointerX || y != shooter.pointerY);
    shooter.pointerKnown = true;
    shooter.pointerX = x;
    shooter.pointerY = y;

    const bool held = hge.Input_GetKeyState(HGEK_LBUTTON);
    if (!held) {
        shooter.clickPending = false;
    } else if (!shooter.mouseHeld) {
        const MousePoint mouse = ReadMouse(hge);
        const bool onButton = game.gameMenu.menu.Contains(mouse.x, mouse.y) ||
                              game.help.button.Contains(mouse.x, mouse.y);
        shooter.clickPending =
            game.gameState == GameState::Playing && InField(game, x, y) && !onButton;
    }
    shooter.mouseHeld = held;
}

float AimAtPoint(float px, float py, float x, float y, float limit) {
    // Straight up is 0, to the right positive; a point level with or below
    // the pivot gives the limit on its side.
    const float angle = std::atan2(x - px, py - y);
    return std::clamp(angle, -limit, limit);
}

float TurnAim(float angle, float left, float right, float delta, float limit) {
    if (left > 0.0f) {
        angle -= delta * left;
    }
    if (right > 0.0f) {
        angle += delta * right;
    }
    if (std::fabs(angle) > limit) {
        angle = angle > 0.0f ? limit : -limit;
    }
    return angle;
}

void LaunchCurrentBlock(Game& game) {
    const Shooter& shooter = game.shooter;
    FireBlock(game, shooter.current, static_cast<float>(shooter.x), static_cast<float>(shooter.y),
              shooter.angle);
}

void FireBlock(Game& game, int colour, float x, float y, float angle) {
    FlyingBlock& flying = game.flying;
    flying.sprite.reset();
    if (game.props.bombShots > 0) {
        flying.sprite = CopyOf(game.propAnimations.bomb.get());  // an armed bomb flies as a bomb
    } else {
        flying.sprite = CopyOf(FallAnimationFor(game.blocks, colour));
    }
    flying.inFlight = true;
    flying.x = x;
    flying.y = y;
    flying.colour = colour;
    const char* speedName = "ShootSpeed";
    if (game.props.speedMode == 1) {
        speedName = "ShootSpeedSlow";
    } else if (game.props.speedMode == 2) {
        speedName = "ShootSpeedFast";
    }
    flying.speed = ReadSpeedGlobal(game.rules, speedName);
    flying.vx = std::sin(angle) * flying.speed;
    flying.vy = -std::fabs(std::cos(angle) * flying.speed);
}

void RefreshShooterColours(Game& game) {
    Shooter& shooter = game.shooter;
    RecomputeColoursPresent(shooter, game.board);
    auto present = [&shooter](int colour) {
        return colour >= 1 && colour <= kBlockColours && shooter.coloursPresent[colour - 1];
    };
    if (!present(shooter.current)) {
        shooter.current = PickColour(shooter, *game.hge);
        game.shooterPictures.currentBlock = CopyOf(FallAnimationFor(game.blocks, shooter.current));
    }
    if (!present(shooter.next)) {
        shooter.next = PickColour(shooter, *game.hge);
        game.shooterPictures.nextBlock = CopyOf(FallAnimationFor(game.blocks, shooter.next));
    }
}

void RenderShooter(Game& game) {
    const Shooter& shooter = game.shooter;
    ShooterPictures& pictures = game.shooterPictures;
    if (pictures.launcher) {
        pictures.launcher->RenderEx(static_cast<float>(shooter.x), static_cast<float>(shooter.y),
                                    shooter.angle, 1.0f, 1.0f);
    }
    if (pictures.currentBlock) {
        pictures.currentBlock->Render(static_cast<float>(shooter.currentX),
                                      static_cast<float>(shooter.currentY));
    }
    if (pictures.nextBlock) {
        pictures.nextBlock->Render(static_cast<float>(shooter.nextX),
                                   static_cast<float>(shooter.nextY));
    }
    // An armed shot shows its icon over the current block.
    hgeAnimation* armed = nullptr;
    if (game.props.bombShots > 0) {
        armed = game.propAnimations.bombArmed.get();
    } else if (game.props.infectionShots > 0) {
        armed = game.propAnimations.infection.get();
    }
    if (armed) {
        armed->Render(static_cast<float>(shooter.currentX), static_cast<float>(shooter.currentY));
    }
}
