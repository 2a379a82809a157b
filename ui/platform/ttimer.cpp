#include "ttimer.h"

namespace corvale::ui {

TTimer::TTimer(int interval, QObject* parent) : QObject(parent)
{
    // A coarse timer may fire up to 5 % late: a quarter of a second a week.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &TTimer::timeout);
    timer_.start();
}

void TTimer::setEnabled(bool on)
{
    if (on == timer_.isActive())
        return;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

} // namespace corvale::ui
