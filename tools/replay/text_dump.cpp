/*
 * Writes the name box and clipboard sections of the dump. The box's text and composition are
 * converted from UTF-16 to UTF-8, and its click rectangle is written as a corner plus width and
 * height.
 */
#include "text_dump.h"

#include "app/app.h"
#include "commands.h"
#include "engine/hge.h"
#include "json_writer.h"
#include "text/utf16.h"

void DumpTextBox(const ReplayContext& context, JsonWriter& json) {
    const TextBox* box = context.app.nameInput.box.get();
    // When there is no name box, the whole section is JSON null.
    if (box == nullptr) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("text");
    json.String(Utf16ToUtf8(box->text));
    if (!box->composition.empty()) {
        // Only while an input method composes, so dumps without one keep
        // their keys.
        json.Key("composition");
        json.String(Utf16ToUtf8(box->composition));
    }
    json.Key("caret");
    json.Int(box->caret);
    json.Key("anchor");
    json.Int(box->anchor);
    json.Key("end");
    json.Int(box->end);
    json.Key("focused");
    json.Bool(box->Focused());
    json.Key("caretVisible");
    json.Bool(box->caretVisible);
    json.Key("x");
    json.Float(box->clickRect.x1);
    json.Key("y");
    json.Float(box->clickRect.y1);
    json.Key("width");
    // A rectangle from x1 100 to x2 300 gives a width of 200.
    json.Float(box->clickRect.x2 - box->clickRect.x1);
    json.Key("height");
    json.Float(box->clickRect.y2 - box->clickRect.y1);
    json.EndObject();
}

void DumpClipboard(const ReplayContext& context, JsonWriter& json) {
    const std::string text = context.hge.System_GetClipboardText();
    // An empty clipboard string is written as null rather than as "".
    if (text.empty()) {
        json.Null();
    } else {
        json.String(text);
    }
}
