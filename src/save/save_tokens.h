// The save files' reader: a stream of white-space-separated tokens, read as
// pairs of a key word and a value. Any white space separates tokens, so files
// with CR LF or LF line ends read the same. The key words are checked, so
// after a damaged or missing token the reader finds its place again at the
// next key word and the intact entries after the damage are still read.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class SaveTokens {
public:
    // Problems go to errors as "FILE:LINE: message". keys are the file's key
    // words.
    SaveTokens(std::string_view text, std::string fileName, std::ostream& errors,
               std::vector<std::string_view> keys);

    // Skips (and reports) tokens up to the next key word and takes it: its
    // index in keys, or empty at the end of the text.
    std::optional<size_t> NextKey();
    // The whole number after the key just taken ("%d"): empty, with a
    // report, when the next token does not start with one; a token that is
    // a key word is left for NextKey.
    std::optional<int> Number(std::string_view key);
    // The name after the key just taken, made fit for a field of fieldBytes
    // (see SanitiseName): empty, with a report, when the name is missing.
    std::optional<std::string> Name(size_t fieldBytes);

    bool AtEnd() const { return next_ >= tokens_.size(); }
    // The line the next token starts on (the last line at the end), from 1.
    int Line() const;
    // Reports a problem at the given line; the file then counts as damaged.
    void Report(int line, const std::string& message);
    // Something in the text was not as the game writes it.
    bool Damaged() const { return damaged_; }

private:
    struct Token {
        std::string_view text;
        int line;
    };
    bool IsKey(size_t index) const;

    std::vector<Token> tokens_;
    size_t next_ = 0;
    int lastLine_ = 1;
    std::string fileName_;
    std::ostream& errors_;
    std::vector<std::string_view> keys_;
    int reports_ = 0;
    bool damaged_ = false;
};
