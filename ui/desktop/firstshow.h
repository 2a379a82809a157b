#pragma once
// Work on a control's look that can wait until it is first shown. Each face
// of a font that a control measures or lays text out in is looked up through
// fontconfig, several million instructions apiece; a window made at start but
// shown only after the start-up dialogue should not make the first box wait
// for its faces and icons. (A polish would come too soon: Qt posts a polish
// request for every widget it makes, and the first box's event loop serves it.)
#include <QWidget>

#include <functional>

namespace corvale::ui {

// Runs `setUp` as the widget is first shown, before it is drawn, and at once
// when it has been shown already. Set-ups run in the order they were asked for.
void onFirstShow(QWidget& widget, std::function<void()> setUp);

} // namespace corvale::ui
