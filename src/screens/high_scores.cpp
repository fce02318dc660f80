/*
 * Loads the high-score screen from its layout script, runs its single OK button each frame and
 * draws the score rows. LoadHighScores must run before the other two. Afterwards font and
 * background may be null, and both other functions check for that. UpdateHighScores treats a mouse
 * release over OK, Enter on the focused OK, or Esc as one click: the key cases press OK at a point
 * on it and release there. Each score row is placed by offsets from the background's corner.
 */
#include "screens/high_scores.h"

#include "engine/hge.h"
#include "save/save_data.h"
#include "screens/screen_font.h"
#include "ui/layout_script.h"

void LoadHighScores(HighScoreScreen& screen, Sounds& sounds) {
    LayoutScript layout("high scores", "res/top.pak", "script/top.luac");
    screen.font = MakeScreenFont("high scores", layout.Int("font_size"));
    screen.background = layout.AnimationCopy("back");
    screen.backX = layout.Int("back_posx");
    screen.backY = layout.Int("back_posy");
    LoadButton(screen.ok, layout, "ok", "ok", &sounds);
    screen.nameX = layout.Int("font_posx1");
    screen.scoreX = layout.Int("font_posx2");
    screen.firstLineY = layout.Int("font_posy");
    screen.lineStep = layout.Int("font_dify");
    // Taken last, once every value and copy has been read from the layout.
    screen.resources = layout.TakeManager();
}

bool UpdateHighScores(HighScoreScreen& screen, const HGE& hge, Navigation& navigation, float dt) {
    const MousePoint mouse = ReadMouse(hge);
    screen.ok.UpdateHover(mouse.x, mouse.y);
    const FocusTarget targets[] = {{&screen.ok, 0}};
    UpdateFocus(screen.focus, targets, navigation, mouse);
    bool okClicked = false;
    const bool down = hge.Input_GetKeyState(HGEK_LBUTTON);
    // Only the frame the left button goes down presses OK, so holding the button does not press it
    // again.
    if (screen.left.Take(down) == Edge::Down) {
        screen.ok.OnMouseDown(mouse.x, mouse.y);
    }
    // The release and the key activations are handled only while the left button is up.
    if (!down) {
        okClicked = screen.ok.OnMouseUp(mouse.x, mouse.y);
        const bool byKey = ActivatedButton(screen.focus, targets, navigation) != nullptr;
        // TakeBack is reached only when the mouse gave no click. Both key paths fake a mouse
        // click: PressButton gives a point on OK, and OnMouseUp there reports the click.
        if (!okClicked && (TakeBack(navigation) || byKey)) {
            const MousePoint at = PressButton(screen.ok);
            okClicked = screen.ok.OnMouseUp(at.x, at.y);
        }
    }
    // The focus marker is hidden on the frame OK is clicked.
    ShowFocus(screen.focus, targets, navigation, !okClicked);
    if (screen.background) {
        screen.background->Update(dt);
    }
    return okClicked;
}

void RenderHighScores(HighScoreScreen& screen, const ScoreTable& table) {
    if (screen.background) {
        screen.background->Render(static_cast<float>(screen.backX),
                                  static_cast<float>(screen.backY));
    }
    if (screen.font) {
        // Both bounds apply, so a count above kScoreEntryCount never reads past the entries.
        for (int i = 0; i < table.count && i < kScoreEntryCount; ++i) {
            // For example, with backY 100, firstLineY 40 and lineStep 30, row i = 2 is drawn at y
            // 200.
            const int y = screen.backY + screen.firstLineY + i * screen.lineStep;
            const ScoreEntry& entry = table.entries[i];
            // Every code unit below U+2000 has the same advance, so the
            // ten-character score fields line up on their right edge.
            screen.font->PrintFormatted(static_cast<float>(screen.backX + screen.nameX),
                                        static_cast<float>(y), "%s", entry.name.c_str());
            // %10d pads on the left to ten characters: 4250 prints as six spaces then 4250.
            screen.font->PrintFormatted(static_cast<float>(screen.backX + screen.scoreX),
                                        static_cast<float>(y), "%10d", entry.score);
        }
    }
    screen.ok.Render();
}
