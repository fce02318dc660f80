/*
 * Reads one save file for the loaders, capped at kSaveFileMaxBytes, after removing temporaries
 * left by a stopped save. A failed read, a cut read or any removals get a line from Diagnose, and
 * the FileRead is returned as read.
 */
#include "save/save_file_read.h"

#include "engine/diagnostic.h"

FileRead ReadSaveFile(const std::string& path) {
    if (const int removed = RemoveStaleTemporaries(path)) {
        Diagnose(path, Format("removed %d temporary file%s left by an earlier run that was stopped "
                              "while saving",
                              removed, removed == 1 ? "" : "s"));
    }
    FileRead file = ReadFileBounded(path, kSaveFileMaxBytes);
    if (file.status == FileRead::Status::Failed) {
        Diagnose(path, "cannot read: " + file.error +
                           "; it is kept as it is and not saved over in this run");
    } else if (file.cut) {
        Diagnose(path, Format("longer than %zu bytes; only its start is read",
                              static_cast<size_t>(kSaveFileMaxBytes)));
    }
    return file;
}
