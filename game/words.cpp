/*
 * Turns English source texts into the player's language through the installed Words, then fills
 * their numbered places with figures.
 */
#include "words.h"

namespace corvale {

namespace {

// The installed translation, which is not owned here; null makes say return the source as written.
const Words* current = nullptr;

} // namespace

void SetWords(const Words* words) { current = words; }

std::string say(const char* context, const char* source, std::initializer_list<std::string> figures)
{
    const std::string text = current ? current->translate(context, source) : source;
    return figures.size() == 0 ? text : fillPlaces(text, figures);
}

std::string fillPlaces(const std::string& pattern, std::initializer_list<std::string> figures)
{
    std::string out;
    out.reserve(pattern.size() + 16 * figures.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            // "%1" gives index 0; a place past the last figure, such as %3 with two figures, is
            // copied as written.
            const auto n = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (n < figures.size()) {
                out += *(figures.begin() + n);
                ++at;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace corvale
