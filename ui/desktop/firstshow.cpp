#include "firstshow.h"

#include <QEvent>
#include <QList>

#include <utility>

namespace corvale::ui {

namespace {

QObject* showing = nullptr;

// The set-ups waiting for one widget's first showing, in the order given.
class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

    static FirstShow* of(QWidget& widget)
    {
        for (QObject* child : widget.children())
            if (auto* found = dynamic_cast<FirstShow*>(child); found && !found->done_)
                return found;
        return nullptr;
    }

    void add(std::function<void()> setUp) { setUps_.append(std::move(setUp)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QObject* outer = std::exchange(showing, watched);
            for (const auto& setUp : std::as_const(setUps_))
                setUp();
            showing = outer;
            deleteLater();
        }
        return false;
    }

private:
    QList<std::function<void()>> setUps_;
    bool done_ = false;
};

} // namespace

void onFirstShow(QWidget& widget, std::function<void()> setUp)
{
    // One asked for while the widget's set-ups run is run at once too.
    if (widget.testAttribute(Qt::WA_WState_Visible) || showing == &widget) {
        setUp();
        return;
    }
    FirstShow* waiting = FirstShow::of(widget);
    if (!waiting)
        waiting = new FirstShow(widget);
    waiting->add(std::move(setUp));
}

} // namespace corvale::ui
