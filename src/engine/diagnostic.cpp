// Diagnostic lines on stderr, in the one shape every message of the game uses.
#include "engine/diagnostic.h"

#include <cstdarg>
#include <cstdio>

void Diagnose(const std::string& file, int line, const std::string& message) {
    // A line of 0 or below means no line is known, so the line number is left out.
    if (line > 0) {
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, message.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), message.c_str());
    }
}

void Diagnose(const std::string& file, const std::string& message) {
    Diagnose(file, 0, message);
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A first pass with a null buffer only measures the formatted length. It uses a copy because
    // vsnprintf consumes the va_list it is given.
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        // The size + 1 lets vsnprintf write its terminating null into the string's own trailing
        // slot. When size is zero or negative (an empty result or a format error), an empty string
        // is returned.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}
