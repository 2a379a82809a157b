#pragma once
// The texts the rules give the player, in the player's language. A text is
// named by its English words and a context, as the translators' tools know
// it; a text with figures in it is one whole sentence with numbered places
// (%1, %2, ...), since languages put the figures in different orders. The
// windows hand the rules a translation; without one every text is English.
#include <initializer_list>
#include <string>

// Marks a text for the translators' tool, which reads it as Qt's
// QT_TRANSLATE_NOOP (lupdate -tr-function-alias); the text stays as written.
#define CORVALE_TEXT(context, source) source

namespace corvale {

class Words {
public:
    virtual ~Words() = default;
    // `source` of `context` in the player's language, its places kept.
    virtual std::string translate(const char* context, const char* source) const = 0;
};

// The translation the rules speak from now on; nullptr gives the English.
// Not owned: it must outlive its use.
void SetWords(const Words* words);

// `source` in the player's language, each place %n filled with figures[n-1].
std::string say(const char* context, const char* source,
                std::initializer_list<std::string> figures = {});

// The places %1 ... %9 of `pattern` filled in one pass, so a figure that
// itself holds "%2" (a typed answer) is left as it is. A place without a
// figure, and any other "%", stay as written.
std::string fillPlaces(const std::string& pattern, std::initializer_list<std::string> figures);

} // namespace corvale
