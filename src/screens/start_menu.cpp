/*
 * Loads the main menu's background and five buttons. Each frame while menuState is Main, it
 * handles hover, key focus, the mouse press and release, and key activation. Start, Settings and
 * High Scores switch menuState. More opens a local page through a file URL built by MorePageUrl,
 * and Exit posts quit. Presses and releases act only while in Main; the other states are run by
 * their own screens.
 */
#include "screens/start_menu.h"

#include "engine/hge.h"
#include "ui/layout_script.h"

#include <cstdio>

void LoadStartMenu(StartMenu& menu, Sounds& sounds) {
    LayoutScript layout("start menu", "res/start.pak", "script/start.luac");
    menu.background = layout.AnimationCopy("start_back");
    LoadButton(menu.start, layout, "btn_start_name", "btn_start", &sounds);
    LoadButton(menu.more, layout, "btn_more_name", "btn_more", &sounds);
    LoadButton(menu.exit, layout, "btn_exit_name", "btn_exit", &sounds);
    LoadButton(menu.top, layout, "btn_top_name", "btn_top", &sounds);
    LoadButton(menu.set, layout, "btn_set_name", "btn_set", &sounds);
    menu.resources = layout.TakeManager();
}

std::string MorePageUrl(const HGE& hge) {
    // kMorePage is resolved through the engine's resource path.
    const std::string path = hge.Resource_MakePath(kMorePage);
    std::string url = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Letters, digits and / - _ . ~ are kept; every other byte becomes %XX. A space becomes
        // %20, a colon %3A, a backslash %5C and the byte 0xE4 %E4.
        const bool safe = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '_' ||
                          c == '.' || c == '~';
        if (safe) {
            url += c;
        } else {
            // Four bytes hold the percent sign, two hex digits and the terminator. The unsigned
            // cast keeps bytes above 127 to two digits.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

namespace {

// The release of a press begun in the main menu, buttons taken in this order
// and stopping at the first click that leaves the menu or ends the program.
void ClickStep(StartMenu& menu, HGE& hge, int px, int py) {
    if (menu.start.OnMouseUp(px, py)) {
        // The button is reset to normal, so it looks plain when the menu comes back.
        menu.start.state = ButtonNormal;
        menu.menuState = MenuState::SaveSlots;
        return;
    }
    if (menu.set.OnMouseUp(px, py)) {
        menu.set.state = ButtonNormal;
        menu.menuState = MenuState::Settings;
        return;
    }
    if (menu.top.OnMouseUp(px, py)) {
        menu.top.state = ButtonNormal;
        menu.menuState = MenuState::HighScores;
        return;
    }
    // More and Exit do not return, so a release over both opens the page and also quits.
    if (menu.more.OnMouseUp(px, py)) {
        // A page that cannot be opened changes nothing: the menu goes on.
        hge.System_OpenURL(MorePageUrl(hge));
    }
    if (menu.exit.OnMouseUp(px, py)) {
        hge.System_PostQuit();
    }
}

}  // namespace

void UpdateStartMenu(StartMenu& menu, HGE& hge, Navigation& navigation) {
    hge.Input_GetMousePos(&menu.mouseX, &menu.mouseY);
    const int px = static_cast<int>(menu.mouseX);
    const int py = static_cast<int>(menu.mouseY);
    // Captured before the click. The key step re-reads menuState, so a mouse click that left Main
    // this frame does not also act on the keys.
    const bool inMain = menu.menuState == MenuState::Main;
    const FocusTarget targets[] = {
        {&menu.start, 0}, {&menu.top, 1}, {&menu.set, 2}, {&menu.more, 3}, {&menu.exit, 4}};

    if (inMain) {
        for (Button* button : {&menu.start, &menu.more, &menu.exit, &menu.top, &menu.set}) {
            button->UpdateHover(px, py);
        }
        UpdateFocus(menu.focus, targets, navigation, {px, py});
    }
    const Edge left = menu.left.Take(hge.Input_GetKeyState(HGEK_LBUTTON));
    if (left == Edge::Down && inMain) {
        // Every button under the mouse is pressed and sounds.
        for (Button* button : {&menu.start, &menu.exit, &menu.set, &menu.more, &menu.top}) {
            button->OnMouseDown(px, py);
        }
    } else if (left == Edge::Up && inMain) {
        ClickStep(menu, hge, px, py);
    }
    // The keys act only while the left button is not held.
    if (inMain && !menu.left.wasDown && menu.menuState == MenuState::Main) {
        // Called only to discard Esc.
        TakeBack(navigation);  // Esc has nothing to go back to here
        if (Button* button = ActivatedButton(menu.focus, targets, navigation)) {
            const MousePoint at = PressButton(*button);
            ClickStep(menu, hge, at.x, at.y);
        }
    }
    // The marker is shown only while the menu stays in Main.
    ShowFocus(menu.focus, targets, navigation, menu.menuState == MenuState::Main);
}

void RenderStartMenu(StartMenu& menu) {
    if (menu.background) {
        // Drawn at the screen's corner; no position is read for it.
        menu.background->Render(0, 0);
    }
    for (Button* button : {&menu.start, &menu.exit, &menu.set, &menu.more, &menu.top}) {
        button->Render();
    }
}
