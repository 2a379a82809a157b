#pragma once
// Acts on the next application-modal box from inside its own nested loop:
// the box is real, so the test must close it or QTEST_FUNCTION_TIMEOUT fails it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace corvale::testing {

inline void whenModalOpens(std::function<void(QWidget&)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // Active as well as shown, so the box's own focus is in place.
        if (modal && modal->isVisible() && modal->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            act(*modal);
        }
    });
    poll->start();
}

} // namespace corvale::testing
