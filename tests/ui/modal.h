#pragma once
// Acts on the next application-modal box from inside its own nested loop:
// the box is real, so the act must close it or QTEST_FUNCTION_TIMEOUT fails
// the test. The watch lives as long as the object returned, which the test
// keeps in its own scope: a box that does not open within the deadline, or
// before the watch goes, fails that test, and the act can never reach a later
// test's box through references that are gone.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <source_location>

namespace corvale::testing {

class ModalWatch {
public:
    // Far more than any box takes to open, even under a sanitizer; well short of
    // QTEST_FUNCTION_TIMEOUT.
    static constexpr int kDeadlineMs = 10000;

    ModalWatch(std::function<void(QWidget&)> act, std::source_location where)
        : act_(std::move(act)), where_(where)
    {
        age_.start();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;
    ~ModalWatch()
    {
        // A test that failed before its box could open says so already.
        if (poll_.isActive() && !QTest::currentTestFailed())
            fail("no modal box opened while the watch lasted");
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Active as well as shown, so the box's own focus is in place.
        if (modal && modal->isVisible() && modal->isActiveWindow()) {
            poll_.stop();
            act_(*modal);
        } else if (age_.elapsed() > kDeadlineMs) {
            fail("no modal box opened within the deadline");
        }
    }
    void fail(const char* why)
    {
        poll_.stop();
        QTest::qFail(why, where_.file_name(), static_cast<int>(where_.line()));
    }

    std::function<void(QWidget&)> act_;
    std::source_location where_;
    QElapsedTimer age_;
    QTimer poll_;
};

[[nodiscard]] inline ModalWatch
whenModalOpens(std::function<void(QWidget&)> act,
               std::source_location where = std::source_location::current())
{
    return ModalWatch(std::move(act), where);
}

} // namespace corvale::testing
