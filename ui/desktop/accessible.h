#pragma once
// What a screen reader is told about the game's controls, where the toolkit's
// own answers would leave a blind player hearing the wrong thing.
#include <QString>

class QAbstractButton;
class QAccessibleInterface;
class QObject;
class QWidget;

namespace corvale::ui {

// Installs the game's own accessible interfaces. Call once, after the
// application object exists and before the first window is made.
void installAccessibility();

// The factory installAccessibility() installs: the game's own interface for
// an object of the given class, or none where Qt's own serves.
QAccessibleInterface* gameInterface(const QString& className, QObject* object);

// Keeps a widget out of what a screen reader is told: one that shows again,
// for the eye alone, what another control tells already. Call before the
// widget is first asked about, at its making.
void keepFromScreenReaders(QWidget& widget);

// Sets a button's caption. A screen reader does not speak a caption that
// changes under the focus, so when it changes the window also puts up a
// short notification with the new caption, which is spoken wherever the
// focus is.
void setCaptionAloud(QAbstractButton& button, const QString& caption);

} // namespace corvale::ui
