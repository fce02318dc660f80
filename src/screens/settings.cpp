/*
 * Loads the settings screen: two volume knobs, OK and the track ends, all read from the layout.
 * Each frame it moves a knob either by mouse drag or by Left and Right steps of a tenth. DragKnob
 * is the one place that bounds a knob to the track and turns its x into a volume from 0 to 1, set
 * through the given setter. StepKnob works out a target x and passes it through DragKnob. The drag
 * flags persist across frames: they are set on a press over a knob and cleared on every frame the
 * button is up. A knob's x is on screen; the track ends are relative to backX.
 */
#include "screens/settings.h"

#include "engine/hge.h"
#include "ui/layout_script.h"
#include "ui/sound.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves a held knob to the mouse, bounded by the track's ends, and gives the
// volume of its new place. A track without length moves nothing.
void DragKnob(SettingsScreen& screen, Button& knob, int mouseX, Sounds& sounds,
              void (*setVolume)(Sounds&, float)) {
    if (screen.trackRight == screen.trackLeft) {
        return;  // the volume would divide by zero
    }
    const int left = screen.backX + screen.trackLeft;
    const int right = screen.backX + screen.trackRight;
    // The knob is kept between the two ends of the track, whatever the mouse's x.
    int x = mouseX;
    if (x > right) {
        x = right;
    }
    if (x < left) {
        x = left;
    }
    // Only x moves; the knob keeps its y.
    knob.Place(x, knob.y);
    // For example, with backX 20, trackLeft 100 and trackRight 300, a mouse at 170 gives x 170 and
    // volume 50 / 200 = 0.25. A mouse at 400 is held at 320, giving 1.0.
    setVolume(sounds, static_cast<float>(x - left) /
                          static_cast<float>(screen.trackRight - screen.trackLeft));
}

}  // namespace

void StepKnob(SettingsScreen& screen, Button& knob, int step, Sounds& sounds,
              void (*setVolume)(Sounds&, float)) {
    const int span = screen.trackRight - screen.trackLeft;
    if (span == 0) {
        return;  // as for a drag: a track without length moves nothing
    }
    const int left = screen.backX + screen.trackLeft;
    // The tenth the knob is on, or the one just past it in the step's direction.
    const float tenths = static_cast<float>(knob.x - left) * 10.0f / static_cast<float>(span);
    const float nearest = std::round(tenths);
    // Within 0.01 of a whole tenth counts as on it. For example, tenths 4.0 starts from 4 and step
    // +1 targets 5.
    const float on = std::fabs(tenths - nearest) < 0.01f ? nearest
                     : step > 0                          ? std::floor(tenths)
                                                         : std::ceil(tenths);
    // Held to 0 to 10, so a step past an end leaves the knob at that end.
    const float target = std::clamp(on + static_cast<float>(step), 0.0f, 10.0f);
    const int x = left + static_cast<int>(std::lround(target * static_cast<float>(span) / 10.0f));
    // Passing through DragKnob gives the same bounds and volume as a drag to x.
    DragKnob(screen, knob, x, sounds, setVolume);
}

void LoadSettings(SettingsScreen& screen, Sounds& sounds) {
    LayoutScript layout("settings", "res/app_set.pak", "script/app_set.luac");
    screen.background = layout.AnimationCopy("set_back");
    screen.backX = layout.Int("set_back_posx");
    screen.backY = layout.Int("set_back_posy");
    LoadButton(screen.musicKnob, layout, "back_sound", "back_sound", &sounds);
    LoadButton(screen.effectsKnob, layout, "sound", "sound", &sounds);
    LoadButton(screen.ok, layout, "ok", "ok", &sounds);
    screen.trackLeft = layout.Int("left");
    screen.trackRight = layout.Int("right");
    screen.resources = layout.TakeManager();
}

bool UpdateSettings(SettingsScreen& screen, const HGE& hge, Sounds& sounds, Navigation& navigation,
                    float dt) {
    const MousePoint mouse = ReadMouse(hge);
    screen.effectsKnob.UpdateHover(mouse.x, mouse.y);
    screen.musicKnob.UpdateHover(mouse.x, mouse.y);
    screen.ok.UpdateHover(mouse.x, mouse.y);
    const FocusTarget targets[] = {
        {&screen.musicKnob, 0}, {&screen.effectsKnob, 1}, {&screen.ok, 2}};
    // Left and Right belong to a focused knob.
    const bool onKnob = navigation.byKeys && screen.focus.index >= 0 && screen.focus.index <= 1;
    // The last argument is false while a knob has the focus under the keys, so the step below gets
    // Left and Right.
    UpdateFocus(screen.focus, targets, navigation, mouse, !onKnob);
    const bool dragging = screen.draggingMusic || screen.draggingEffects;
    // No key step while a knob is dragged; the drag's position wins.
    if (onKnob && !dragging && (navigation.keys.left || navigation.keys.right)) {
        // Right wins when both keys are pressed.
        const int step = navigation.keys.right ? 1 : -1;
        if (screen.focus.index == 0) {
            StepKnob(screen, screen.musicKnob, step, sounds, SetMusicVolume);
        } else {
            StepKnob(screen, screen.effectsKnob, step, sounds, SetEffectsVolume);
        }
    }
    // Cleared every frame, so nothing later in the frame sees Left or Right.
    navigation.keys.left = navigation.keys.right = false;

    bool okClicked = false;
    const bool down = hge.Input_GetKeyState(HGEK_LBUTTON);
    const Edge left = screen.left.Take(down);
    if (down) {
        if (left == Edge::Down) {
            // If both knobs are under the mouse, both start a drag.
            if (screen.effectsKnob.OnMouseDown(mouse.x, mouse.y)) {
                screen.draggingEffects = true;
            }
            if (screen.musicKnob.OnMouseDown(mouse.x, mouse.y)) {
                screen.draggingMusic = true;
            }
            screen.ok.OnMouseDown(mouse.x, mouse.y);
        }
        // A held knob follows the mouse wherever it goes.
        if (screen.draggingEffects) {
            // This also runs on the press frame, so a knob jumps to the mouse at once.
            DragKnob(screen, screen.effectsKnob, mouse.x, sounds, SetEffectsVolume);
        }
        if (screen.draggingMusic) {
            DragKnob(screen, screen.musicKnob, mouse.x, sounds, SetMusicVolume);
        }
    } else {
        if (left == Edge::Up) {
            // A click on a knob does nothing more than end its drag.
            screen.effectsKnob.OnMouseUp(mouse.x, mouse.y);
            screen.musicKnob.OnMouseUp(mouse.x, mouse.y);
            okClicked = screen.ok.OnMouseUp(mouse.x, mouse.y);
        }
        // Both drags end on every up frame, not only on the release frame.
        screen.draggingEffects = false;
        screen.draggingMusic = false;
        // Enter on a knob presses and releases it with no other effect. Esc falls back to OK.
        Button* button = ActivatedButton(screen.focus, targets, navigation);
        if (button == nullptr && TakeBack(navigation)) {
            button = &screen.ok;
        }
        // The keys act only when the mouse did not already click OK.
        if (!okClicked && button != nullptr) {
            const MousePoint at = PressButton(*button);
            // A knob's click does nothing more, as with the mouse.
            okClicked = button->OnMouseUp(at.x, at.y) && button == &screen.ok;
        }
    }
    ShowFocus(screen.focus, targets, navigation, !okClicked);
    if (screen.background) {
        screen.background->Update(dt);
    }
    return okClicked;
}

void RenderSettings(SettingsScreen& screen) {
    if (screen.background) {
        screen.background->Render(static_cast<float>(screen.backX),
                                  static_cast<float>(screen.backY));
    }
    // The music knob is drawn after the effects knob, so it is on top where they overlap.
    screen.effectsKnob.Render();
    screen.musicKnob.Render();
    screen.ok.Render();
}
