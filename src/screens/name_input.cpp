#include "screens/name_input.h"

#include "app/app.h"
#include "app/app_state.h"
#include "app/layout_script.h"
#include "engine/codepage.h"
#include "engine/diagnostic.h"
#include "engine/hge.h"
#include "game/level_setup.h"

#include <stdexcept>

namespace {

constexpr const char* kInputScript = "script/input.luac";

// The initial name as the game's literals hold it: code page 936 bytes.
constexpr char kInitialNameCp936[] = "\xBA\xCC\xE1\xB0\xD6\xE9\xF6\xAB\xD0\xC7";

// OK: a new game at level 1 under the typed name. An empty box goes back to
// the menu as Cancel does: no slot stays chosen, so no save can write the
// chosen slot over with an empty game.
void ConfirmName(App& app) {
    NameInputScreen& screen = app.nameInput;
    app.startMenu.menuState = MenuState::Main;
    const std::string& name = screen.box->GetText();
    if (name.empty()) {
        app.save.currentSlot = -1;
        return;
    }
    app.save.playerName = name;
    SetAppState(app, AppState::Game);
    app.game.score.total = 0;
    app.game.score.level = 0;
    app.game.level.current = 1;
    SetUpLevel(app.game, 1);
}

// The release of the left button: OK, then Cancel.
void ReleaseStep(App& app, int px, int py) {
    NameInputScreen& screen = app.nameInput;
    if (screen.ok.OnMouseUp(px, py) && screen.box) {
        ConfirmName(app);
    }
    if (screen.cancel.OnMouseUp(px, py)) {
        app.startMenu.menuState = MenuState::Main;
        app.save.currentSlot = -1;
    }
    if (app.startMenu.menuState != MenuState::NameInput) {
        // Typing goes nowhere once the screen is left; the keys find the box
        // first when it opens again.
        if (screen.box) {
            screen.box->DropFocus();
        }
        screen.focus.index = -1;
    }
}

}  // namespace

void LoadNameInput(NameInputScreen& screen, TextInputRouting& routing, Sounds& sounds) {
    LayoutScript layout("input", "res/input.pak", kInputScript);
    screen.background = layout.AnimationCopy("back");
    screen.backX = layout.Int("back_posx");
    screen.backY = layout.Int("back_posy");
    screen.boxX = layout.Int("input_posx");
    screen.boxY = layout.Int("input_posy");
    LoadButton(screen.ok, layout, "ok_name", "ok", &sounds);
    LoadButton(screen.cancel, layout, "cancel_name", "cancel", &sounds);
    // A size below 0 cannot make a font: the box takes its default size.
    int size = layout.Int("font_size");
    if (size < 0) {
        Diagnose(kInputScript, Format("font_size %d is below 0; the name box uses %d", size,
                                      kTextBoxDefaultSize));
        size = 0;
    }
    try {
        screen.box = std::make_unique<TextBox>(size, routing);
    } catch (const std::runtime_error& error) {
        Diagnose(kInputScript, Format("the name box cannot be made: %s", error.what()));
    }
    if (screen.box) {
        for (const char16_t unit : Cp936ToUtf16(kInitialNameCp936)) {
            screen.box->InsertChar(unit);
        }
    }
    screen.resources = layout.TakeManager();
}

void OpenNameInput(NameInputScreen& screen) {
    if (screen.box) {
        screen.box->TakeFocus();
    }
}

void CloseNameInput(NameInputScreen& screen) {
    if (screen.box) {
        screen.box->DropFocus();
    }
}

void NameInputFrame(App& app) {
    NameInputScreen& screen = app.nameInput;
    const MousePoint mouse = ReadMouse(*app.hge);
    const float dt = app.hge->Timer_GetDelta();
    screen.ok.UpdateHover(mouse.x, mouse.y);
    screen.cancel.UpdateHover(mouse.x, mouse.y);
    if (screen.box) {
        screen.box->Update(dt);
    }

    Navigation& navigation = app.navigation;
    const FocusTarget targets[] = {{nullptr, 0}, {&screen.ok, 1}, {&screen.cancel, 1}};
    const bool typing = screen.box && screen.box->Focused();
    if (typing) {
        // The caret already shows where the focus is: the first key acts.
        screen.focus.index = 0;
        navigation.byKeys = navigation.byKeys || AnyMove(navigation.keys);
    }
    // Enter in the box confirms the name as OK does.
    const bool enterInBox = typing && navigation.keys.activate;
    if (enterInBox) {
        navigation.keys.activate = false;
    }
    if (UpdateFocus(screen.focus, targets, navigation, mouse, !typing) && screen.box) {
        if (screen.focus.index == 0) {
            if (!typing) {
                screen.box->TakeFocus();
            }
        } else {
            screen.box->DropFocus();
        }
    }

    if (app.hge->Input_GetKeyState(HGEK_LBUTTON)) {
        if (!screen.leftWasDown) {
            screen.leftWasDown = true;
            screen.ok.OnMouseDown(mouse.x, mouse.y);
            screen.cancel.OnMouseDown(mouse.x, mouse.y);
        }
    } else {
        if (screen.leftWasDown) {
            ReleaseStep(app, mouse.x, mouse.y);
            screen.leftWasDown = false;
        }
        if (app.startMenu.menuState == MenuState::NameInput) {
            Button* button =
                enterInBox ? &screen.ok : ActivatedButton(screen.focus, targets, navigation);
            if (button == nullptr && TakeBack(navigation)) {
                button = &screen.cancel;
            }
            if (button != nullptr) {
                const MousePoint at = PressButton(*button);
                ReleaseStep(app, at.x, at.y);
            }
        }
    }
    ShowFocus(screen.focus, targets, navigation,
              app.appState == AppState::Menu && app.startMenu.menuState == MenuState::NameInput);
    if (screen.background) {
        screen.background->Update(dt);
    }
}

void NameInputRender(App& app) {
    NameInputScreen& screen = app.nameInput;
    if (screen.background) {
        screen.background->Render(static_cast<float>(screen.backX),
                                  static_cast<float>(screen.backY));
    }
    if (screen.box) {
        screen.box->Render(static_cast<float>(screen.boxX), static_cast<float>(screen.boxY));
    }
    screen.ok.Render();
    screen.cancel.Render();
}
