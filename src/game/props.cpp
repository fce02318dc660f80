/*
 * Loads the prop pictures from a layout script and its pack, maps prop kinds to icons, and places
 * new props on the board during play. UpdateProps adds the frame time to both prop timers and
 * calls PlaceProp only while the board holds fewer props than the level allows. PlaceProp spends
 * one whole interval from propTimer, then marks a random coloured cell that has no prop. The
 * loaded animations and the resource manager they came from are kept together in PropAnimations.
 */
#include "game/props.h"

#include "engine/hge.h"
#include "game/game.h"
#include "ui/layout_script.h"

void LoadProps(PropAnimations& props) {
    LayoutScript layout("props", "res/props.pak", "script/props_anima.luac");
    // In the script's order.
    props.slow = layout.AnimationCopy("props_slow");
    props.fast = layout.AnimationCopy("props_fast");
    props.aim = layout.AnimationCopy("props_aim");
    props.infection = layout.AnimationCopy("props_infection");
    props.star = layout.AnimationCopy("props_star");
    props.bomb = layout.AnimationCopy("props_bomb");
    props.bombArmed = layout.AnimationCopy("props_bomb1");
    props.resources = layout.TakeManager();
}

hgeAnimation* PropIcon(const PropAnimations& props, int kind) {
    switch (kind) {
        case PropKind::Fast:
            return props.fast.get();
        case PropKind::Slow:
            return props.slow.get();
        case PropKind::Aim:
            return props.aim.get();
        case PropKind::Bomb:
            return props.bomb.get();
        case PropKind::Infection:
            return props.infection.get();
        case PropKind::Star:
            return props.star.get();
        default:
            return nullptr;
    }
}

PropIcons BoardPropIcons(const PropAnimations& props) {
    PropIcons icons{};
    // Kinds 1..kPropKinds fill slots 0..kPropKinds-1, and any kind PropIcon has no case for leaves
    // its slot null.
    for (int kind = 1; kind <= kPropKinds; ++kind) {
        icons[kind - 1] = PropIcon(props, kind);
    }
    return icons;
}

void PlaceProp(Game& game) {
    PropState& props = game.props;
    const float interval = game.level.putPropsTime;
    // A quarter of the pace is slack for a frame clock that jitters.
    if (interval > props.propTimer || props.sinceTaken + kHeldPropPace / 4 < kHeldPropPace) {
        return;
    }
    // One interval per call, whether or not a prop is placed.
    props.propTimer -= interval;
    // Both timers are spent before the candidate check, so an interval with too few free blocks is
    // lost rather than retried.
    props.sinceTaken = 0.0f;

    auto isCandidate = [](const Cell& cell) {
        return cell.colour >= 1 && cell.colour <= kBlockColours && cell.prop == PropKind::None;
    };
    int candidates = 0;
    for (const Cell& cell : game.board.cells) {
        candidates += isCandidate(cell) ? 1 : 0;
    }
    if (candidates < 2) {
        return;
    }
    // The cells are stored row by row from row 0, each row from column 0:
    // the order the candidates are counted in.
    int pick = game.hge->Random_Int(0, candidates - 1);
    for (Cell& cell : game.board.cells) {
        // Counts pick down to the chosen candidate. With 5 candidates and pick 2, the third free
        // block in row order gets the prop.
        if (isCandidate(cell) && pick-- == 0) {
            cell.prop = game.hge->Random_Int(1, kPropKinds);
            ++props.propsOnBoard;
            return;
        }
    }
}

void UpdateProps(Game& game, float dt) {
    game.props.propTimer += dt;
    game.props.sinceTaken += dt;
    if (game.props.propsOnBoard < game.level.maxProps) {
        PlaceProp(game);
    }
}
