#include "save/save_tokens.h"

#include "save/save_name.h"

#include <climits>

namespace {

// The white space of the C locale's isspace.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A damaged file can hold thousands of bad tokens; this many lines say enough.
constexpr int kMaxReports = 20;

}  // namespace

SaveTokens::SaveTokens(std::string_view text, std::string fileName, std::ostream& errors,
                       std::vector<std::string_view> keys)
    : fileName_(std::move(fileName)), errors_(errors), keys_(std::move(keys)) {
    int line = 1;
    size_t pos = 0;
    while (pos < text.size()) {
        if (IsSpace(text[pos])) {
            line += text[pos] == '\n';
            ++pos;
            continue;
        }
        const size_t start = pos;
        while (pos < text.size() && !IsSpace(text[pos])) {
            ++pos;
        }
        tokens_.push_back({text.substr(start, pos - start), line});
    }
    lastLine_ = line;
}

int SaveTokens::Line() const {
    return AtEnd() ? lastLine_ : tokens_[next_].line;
}

void SaveTokens::Report(int line, const std::string& message) {
    damaged_ = true;
    if (reports_ < kMaxReports) {
        errors_ << fileName_ << ":" << line << ": " << message << "\n";
    } else if (reports_ == kMaxReports) {
        errors_ << fileName_ << ": more problems follow; not listed\n";
    }
    ++reports_;
}

bool SaveTokens::IsKey(size_t index) const {
    if (index >= tokens_.size()) {
        return false;
    }
    for (std::string_view key : keys_) {
        if (tokens_[index].text == key) {
            return true;
        }
    }
    return false;
}

std::optional<size_t> SaveTokens::NextKey() {
    if (!AtEnd() && !IsKey(next_)) {
        const Token& first = tokens_[next_];
        size_t skipped = 0;
        while (!AtEnd() && !IsKey(next_)) {
            ++next_;
            ++skipped;
        }
        Report(
            first.line,
            "`" + std::string(first.text.substr(0, 40)) + "`" +
                (skipped > 1 ? " and " + std::to_string(skipped - 1) + " more tokens are" : " is") +
                " not in the file's order; skipped");
    }
    if (AtEnd()) {
        return std::nullopt;
    }
    const std::string_view key = tokens_[next_++].text;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return i;
        }
    }
    return std::nullopt;  // not reached: the token is a key word
}

std::optional<int> SaveTokens::Number(std::string_view key) {
    const auto missing = [&] {
        Report(Line(), "expected a whole number after `" + std::string(key) + "`");
        return std::nullopt;
    };
    if (AtEnd() || IsKey(next_)) {
        return missing();
    }
    const Token& token = tokens_[next_];
    const std::string_view text = token.text;
    size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        ++at;
    }
    if (at >= text.size() || !IsDigit(text[at])) {
        const std::optional<int> none = missing();
        ++next_;  // the damaged value, so that the next key word is found
        return none;
    }
    // Accumulate towards the sign's end so that INT_MIN itself fits.
    long long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (value < static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[at] - '0');
        }
    }
    ++next_;
    int number = 0;
    if (negative) {
        number = value > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-value);
    } else {
        number = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    }
    if (at < text.size()) {
        // As "%d" reads it: the digits count, the rest is damage.
        Report(token.line, "`" + std::string(text.substr(0, 40)) + "` after `" + std::string(key) +
                               "` is read as " + std::to_string(number));
    }
    return number;
}

std::optional<std::string> SaveTokens::Name(size_t fieldBytes) {
    // A key word where the name should be is a missing name, unless another
    // key word follows it: then it is the name of a player called so.
    if (AtEnd() || (IsKey(next_) && next_ + 1 < tokens_.size() && !IsKey(next_ + 1))) {
        // Reported where the key word stands.
        Report(next_ > 0 ? tokens_[next_ - 1].line : Line(), "a name is missing");
        return std::nullopt;
    }
    const Token& token = tokens_[next_++];
    if (token.text.size() > fieldBytes) {
        Report(token.line, "a name of " + std::to_string(token.text.size()) +
                               " bytes is longer than its field of " + std::to_string(fieldBytes) +
                               " and is cut");
    }
    return SanitiseName(token.text, fieldBytes);
}
