// The settings screen: two volume sliders and an OK button. The music knob
// (back_sound) and the effects knob (sound) are dragged along one shared
// track; the knob's place on it is the volume, applied while dragging.
// Nothing is stored: the knobs keep their places for the run only.
//
// It runs over the start menu while MenuState is Settings, and inside the
// in-game menu's panel; OK goes back to whichever opened it.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"
#include "ui/button.h"
#include "ui/button_focus.h"
#include "ui/press_edge.h"

#include <memory>

class HGE;
struct Sounds;

struct SettingsScreen {
    std::unique_ptr<hgeResourceManager> resources;
    std::unique_ptr<hgeAnimation> background;
    int backX = 0;
    int backY = 0;
    Button musicKnob;    // its x follows the mouse while dragged
    Button effectsKnob;  // the same for the effects volume
    Button ok;
    int trackLeft = 0;  // the ends of both tracks, relative to backX
    int trackRight = 0;
    bool draggingMusic = false;
    bool draggingEffects = false;
    PressEdge left;     // the left button
    ButtonFocus focus;  // the music knob, the effects knob, OK, top to bottom
};

// Reads script/app_set.luac and res/app_set.pak; the volumes are not touched.
void LoadSettings(SettingsScreen& screen, Sounds& sounds);
// One frame: the knobs, their drags and volumes, OK and the background.
// By keys: Left and Right move a focused knob a tenth of the track, Enter
// clicks the focused button and Esc clicks OK. True on the frame OK is
// clicked.
bool UpdateSettings(SettingsScreen& screen, const HGE& hge, Sounds& sounds, Navigation& navigation,
                    float dt);
// The knob's place one tenth of the track further right (step 1) or left
// (step -1), on the tenths of the track, with its volume as a drag there
// gives it.
void StepKnob(SettingsScreen& screen, Button& knob, int step, Sounds& sounds,
              void (*setVolume)(Sounds&, float));
void RenderSettings(SettingsScreen& screen);
