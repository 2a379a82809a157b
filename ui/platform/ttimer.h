#pragma once
// The week clock: a timer switched by one Enabled flag. Switching it on starts
// a fresh full interval; setting the value it already has changes nothing, so
// a running clock is never restarted by being "started" again.
#include <QObject>
#include <QTimer>

namespace corvale::ui {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(int interval, QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    // A running clock starts a fresh interval of the new length.
    void setInterval(int interval) { timer_.setInterval(interval); }
    const QTimer& clock() const { return timer_; }

signals:
    void timeout();

private:
    QTimer timer_;
};

} // namespace corvale::ui
