// What only a window manager decides, run on Xvfb under openbox
// (tests/ui/under_openbox.py) with the keys typed through the X server, and
// offscreen as well: which control has the keyboard, where the windows and
// boxes stand, and how the grids and the buttons beside them line up.
#include "errorreport.h"
#include "focusring.h"
#include "game.h"
#include "look.h"
#include "modal.h"
#include "numtext.h"
#include "placement.h"
#include "qtdialogs.h"
#include "test_main.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cmath>

using namespace corvale;
using namespace corvale::testing;

namespace {

bool centred(QRect frame, QRect screen)
{
    return std::abs(frame.center().x() - screen.center().x()) <= 1 &&
           std::abs(frame.center().y() - screen.center().y()) <= 1;
}

// Whether the window system draws frames: an X display, which these tests
// have with a window manager (tests/ui/under_openbox.py).
bool framed() { return QGuiApplication::platformName() == "xcb"; }

// The outer frame as soon as the window manager has told it, read with no
// wait for the window to settle.
QRect firstFrame(QWidget& window)
{
    QWindow* native = window.windowHandle();
    (void)QTest::qWaitFor([&] { return !framed() || !native->frameMargins().isNull(); }, 2000);
    return native->frameGeometry();
}

QString describe(QRect r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// "'999…9' is not a valid integer value": the message of a quantity typed
// as one run of digits.
QString quoted(int digits)
{
    return "'" + QString(digits, u'9') + "' is not a valid integer value";
}

// What a box showed of its text: where it stood, where its text stood in
// it, what was drawn there and what a screen reader is told.
struct Seen {
    QRect frame, area, box, label;
    QString text, spoken, boxSpoken;
    QImage pixels;
    // The text as Qt's own word wrap draws it in the same place.
    QImage wordWrapped;
    QFont font;
    QColor ground, pen;
};

QString accessibleText(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QString();
}

// Opens a box of the kind with the text, reads it, and closes it.
Seen openBox(const QString& kind, const QString& text)
{
    Seen seen;
    const auto watch = whenModalOpens([&](QWidget& box) {
        seen.frame = firstFrame(box);
        seen.area = box.screen()->availableGeometry();
        seen.box = box.rect();
        seen.boxSpoken = accessibleText(&box, QAccessible::Value);
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->text().startsWith(text.left(10)))
                continue;
            seen.label = QRect(label->mapTo(&box, QPoint(0, 0)), label->size());
            seen.text = label->text();
            seen.spoken = accessibleText(label, QAccessible::Name);
            // Only what lies within the box reaches the player.
            const QRect inBox = seen.label.intersected(seen.box).translated(-seen.label.topLeft());
            seen.pixels = label->grab(inBox).toImage();
            seen.font = label->font();
            seen.ground = label->palette().color(label->backgroundRole());
            seen.pen = label->palette().color(label->foregroundRole());
            seen.wordWrapped = QImage(seen.pixels.size(), seen.pixels.format());
            seen.wordWrapped.setDevicePixelRatio(seen.pixels.devicePixelRatio());
            seen.wordWrapped.fill(seen.ground);
            QPainter painter(&seen.wordWrapped);
            painter.setFont(seen.font);
            painter.setPen(seen.pen);
            painter.drawText(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                             label->text());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    if (kind == "error")
        ui::guarded([&] { throw ConvertError(text.toStdString()); });
    else if (kind == "confirmation")
        ui::QtDialogs().MessageDlg(text.toStdString());
    else
        ui::QtDialogs().ShowMessage(text.toStdString());
    return seen;
}

// How far each pixel stands from the ground towards the text's colour,
// summed: the ink drawn, whatever lines the text was broken into.
double ink(const QImage& image, QColor ground, QColor pen)
{
    const int base = qGray(ground.rgb());
    const double span = std::max(1, std::abs(qGray(pen.rgb()) - base));
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += std::abs(qGray(image.pixel(x, y)) - base) / span;
    return sum;
}

// The ink of the text drawn whole on one line, in the box's font and colours.
double inkOnOneLine(const QString& text, const Seen& seen)
{
    const QFontMetrics metrics(seen.font);
    const qreal ratio = seen.pixels.devicePixelRatio();
    const QSize size(metrics.horizontalAdvance(text) + 4 * metrics.height(), 3 * metrics.height());
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(seen.ground);
    QPainter painter(&image);
    painter.setFont(seen.font);
    painter.setPen(seen.pen);
    painter.drawText(QPoint(2 * metrics.height(), metrics.height() + metrics.ascent()), text);
    painter.end();
    return ink(image, seen.ground, seen.pen);
}

// One property of a window as the X server holds it, as xprop prints it.
QString xProperty(QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window.winId()), name});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

QString focusedName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

// On an X display (under a window manager, tests/ui/under_openbox.py) the
// keys go through the X server as from a keyboard, to the window that the
// window manager gave the focus; elsewhere straight to the focused control.
void press(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    if (QGuiApplication::platformName() == "xcb") {
        QProcess::execute("xdotool", {"key", key == Qt::Key_Backtab ? "shift+Tab" : "Tab"});
        // A key that moves nothing leaves the focus where it was: wait, then read it.
        (void)QTest::qWaitFor([&] { return QApplication::focusWidget() != focused; }, 1000);
    } else if (focused) {
        QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// Types keys named as xdotool and QKeySequence name them ("Right", "Home"):
// through the X server on an X display, else straight to the focused control.
void typeKeys(const QStringList& keys)
{
    if (QGuiApplication::platformName() == "xcb") {
        QProcess::execute("xdotool", QStringList{"key", "--delay", "50"} + keys);
        return;
    }
    for (const QString& key : keys)
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, QKeySequence(key)[0].key());
}

// A drag with the left button from one point of a window to another, in
// steps as a hand moves: through the X server on an X display, else to the
// control that stands at the first point, as the window system would send it.
void dragMouse(QWidget& window, QPoint from, QPoint to)
{
    constexpr int kSteps = 8;
    // Held still at the end for a moment, as a hand does, in ms.
    constexpr int kHold = 300;
    const auto along = [&](int step) { return from + (to - from) * step / kSteps; };
    if (QGuiApplication::platformName() == "xcb") {
        QStringList args;
        for (int step = 0; step <= kSteps; ++step) {
            const QPoint at = window.mapToGlobal(along(step));
            args << "mousemove" << QString::number(at.x()) << QString::number(at.y());
            args << (step == 0 ? "mousedown" : "sleep") << (step == 0 ? "1" : "0.03");
        }
        args << "sleep" << QString::number(kHold / 1000.0) << "mouseup"
             << "1";
        QProcess::execute("xdotool", args);
        return;
    }
    QWidget* target = window.childAt(from);
    QVERIFY(target);
    const auto in = [&](int step) { return target->mapFrom(&window, along(step)); };
    QTest::mousePress(target, Qt::LeftButton, {}, in(0));
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(target, in(step));
    QTest::qWait(kHold);
    QTest::mouseRelease(target, Qt::LeftButton, {}, in(kSteps));
}

// What the screen shows of a grid's header column, its header cell
// included: the window system's own pixels.
QImage headerColumnShown(ui::StringGrid& grid)
{
    const int frame = grid.frameWidth();
    const QPoint at = grid.mapToGlobal(QPoint(frame, frame));
    return grid.screen()
        ->grabWindow(0, at.x(), at.y(), grid.colWidth(0) + 1,
                     grid.horizontalHeader()->height() + grid.viewport()->height())
        .toImage();
}

// The header column as the screen shows it once painting is over: the same
// in two pictures a moment apart.
QImage settled(ui::StringGrid& grid)
{
    QImage last = headerColumnShown(grid);
    for (int tries = 0; tries < 20; ++tries) {
        QTest::qWait(100);
        QImage now = headerColumnShown(grid);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// Whether every cell of a header column's picture shows text, dark on the
// cyan; the margins, where the focus ring may lie, do not count.
bool everyCellWritten(const QImage& column, int rows, int pitch)
{
    for (int row = 0; row < rows; ++row) {
        bool written = false;
        for (int y = row * pitch + 3; y < (row + 1) * pitch - 4; ++y)
            for (int x = 3; x < column.width() - 4; ++x)
                written = written || ui::contrastRatio(column.pixelColor(x, y), ui::kAqua) >= 4.5;
        if (!written)
            return false;
    }
    return true;
}

// Presses Tab or Shift+Tab (Backtab) again and again; the names of the
// controls the focus moved to.
QStringList pressRepeatedly(Qt::Key key, qsizetype times)
{
    QStringList seen;
    for (qsizetype i = 0; i < times && QApplication::focusWidget(); ++i) {
        press(key);
        seen << focusedName();
    }
    return seen;
}

// Another program the player works in while the game runs: an X client of
// its own (xev), which prints every key it is given. It holds the keyboard
// once the window manager has activated it.
class OtherProgram {
public:
    OtherProgram()
    {
        xev_.start("xev", {"-event", "keyboard", "-geometry", "300x200+20+20"});
        // "Outer window is 0x…, inner window is 0x…": the outer one is the top level.
        (void)QTest::qWaitFor(
            [&] {
                xev_.waitForReadyRead(50);
                output_ += xev_.readAllStandardOutput();
                return output_.contains("inner window");
            },
            5000);
        const qsizetype at = output_.indexOf("Outer window is ");
        if (at >= 0)
            window_ =
                QString::fromLatin1(output_.mid(at + 16)).section(',', 0, 0).toULong(nullptr, 16);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram()
    {
        xev_.kill();
        xev_.waitForFinished(5000);
    }

    WId window() const { return window_; }
    // Activated as the player does, by a click or from the window list.
    void activate() const
    {
        QProcess::execute("xdotool", {"windowactivate", "--sync", QString::number(window_)});
    }
    // The names of the keys it was given, pressed or released, in order.
    QStringList keysPressed()
    {
        output_ += xev_.readAllStandardOutput();
        QStringList keys;
        for (const QByteArray& event : output_.split('\n'))
            if (const qsizetype at = event.indexOf("keysym 0x"); at >= 0)
                keys << QString::fromLatin1(event.mid(at)).section(", ", 1, 1).section(')', 0, 0);
        return keys;
    }

private:
    QProcess xev_;
    QByteArray output_;
    WId window_ = 0;
};

// The top-level window that has the X input focus, or None (0).
WId inputFocus()
{
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowfocus"});
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toULong();
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    // Tab and Shift+Tab, pressed on whatever has the focus, walk each
    // window's keyboard order round and round from its first control; the
    // grids are one stop each, whatever their current cell.
    void keyboardOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form1") << "Form1"
                               << QStringList{"Moneybox", "Grid",    "BitBtn1",     "Weekbox",
                                              "Button1",  "Foodbox", "FoodCostbox", "Button2"};
        QTest::newRow("Form2") << "Form2"
                               << QStringList{"Button1", "Grid2",   "Button2",  "Button3",
                                              "Button4", "Button5", "Button6",  "Button7",
                                              "Button8", "Button9", "Button10", "Button11",
                                              "Moneybox"};
    }
    void keyboardOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Game game;
        game.start();
        QWidget* form = &game.window(window);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(focusedName(), order.front());

        const auto n = order.size();
        QStringList forward, backward;
        for (qsizetype i = 1; i <= 2 * n; ++i) {
            forward << order[i % n];
            backward << order[(n - i % n) % n];
        }
        QCOMPARE(pressRepeatedly(Qt::Key_Tab, 2 * n), forward);
        QCOMPARE(pressRepeatedly(Qt::Key_Backtab, 2 * n), backward);
    }

    // Each showing of the trade window starts on Back, so Enter or Space goes
    // back; reopening after the focus moved on starts there again.
    void tradeWindowOpensOnBack()
    {
        Game game;
        game.start();
        for (int showing = 0; showing < 2; ++showing) {
            game.openTrade();
            QVERIFY(QTest::qWaitForWindowActive(&game.form2));
            QCOMPARE(focusedName(), "Button1");
            pressRepeatedly(Qt::Key_Tab, 3);
            QCOMPARE(focusedName(), "Button3");
            game.form2.windowHandle()->close();
        }
        game.openTrade();
        QVERIFY(QTest::qWaitForWindowActive(&game.form2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!game.form2.isVisible());
        QVERIFY(game.clockRuns());
    }

    // The grids at their fixed pitch: cells 24 px high and as wide as their
    // columns are set, each followed by a 1 px line, so that the header row and
    // five rows fill the grid with no blank strip beside or below them.
    void gridPitch_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("Grid") << "Form1" << QList<int>{70, 80, 90, 80};
        QTest::newRow("Grid2") << "Form2" << QList<int>{70, 80, 90, 80, 50, 100};
    }
    void gridPitch()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, widths);
        Game game;
        game.start();
        game.openTrade();
        ui::StringGrid& grid = window == "Form1" ? *game.c1.Grid : *game.c2.Grid2;
        int right = 0;
        for (int c = 0; c < widths.size(); ++c) {
            for (int r = 0; r < grid.rowCount(); ++r) {
                const QRect cell = grid.visualItemRect(grid.item(r, c));
                QCOMPARE(cell.width(), widths[c]);
                QCOMPARE(cell.height(), 24);
                QCOMPARE(cell.top(), r * 25);
                QCOMPARE(cell.left(), right);
            }
            right += widths[c] + 1;
        }
        QCOMPARE(grid.horizontalHeader()->height(), 25);
        QVERIFY2(
            std::abs(grid.viewport()->width() - right) <= 1,
            qPrintable(
                QString("blank strip at the right: %1 px").arg(grid.viewport()->width() - right)));
        QVERIFY2(std::abs(grid.viewport()->height() - 5 * 25) <= 1,
                 qPrintable(QString("blank strip at the bottom: %1 px")
                                .arg(grid.viewport()->height() - 5 * 25)));
    }

    // The header column stands still with its texts while the other columns
    // scroll beneath it: its border dragged wider, the player walks or
    // drag-selects to the far column, which comes into view beside it, and
    // walks back, the near columns coming out from beneath it again.
    void headerColumnStaysPut_data()
    {
        QTest::addColumn<bool>("dragSelect");
        QTest::newRow("Right") << false;
        QTest::newRow("drag-select") << true;
    }
    void headerColumnStaysPut()
    {
        QFETCH(bool, dragSelect);
        if (dragSelect && !framed())
            QSKIP("a drag scrolls the grid as the pointer stands, and only an X display has one");
        Game game;
        game.start();
        ui::TForm1& form = game.form1;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ui::StringGrid& grid = *game.c1.Grid;
        QHeaderView& header = *grid.horizontalHeader();
        const int pitch = header.height();
        const int width = grid.colWidth(0);

        // The border is the line after the cell.
        const QPoint border = header.mapTo(&form, QPoint(width, pitch / 2));
        dragMouse(form, border, border + QPoint(80, 0));
        QVERIFY(QTest::qWaitFor([&] { return grid.colWidth(0) == width + 80; }, 2000));
        // A press on the header row, as on any part of the grid, gives it the keyboard.
        QVERIFY(QTest::qWaitFor([&] { return grid.hasFocus(); }, 2000));
        const QImage written = settled(grid);
        QTemporaryDir pictures(QDir::tempPath() + "/corvale-grid-XXXXXX");
        const auto kept = [&](const QImage& now) {
            pictures.setAutoRemove(false);
            written.save(pictures.filePath("before.png"));
            now.save(pictures.filePath("after.png"));
            form.grab().save(pictures.filePath("form1.png"));
            return ("the header column changed: pictures in " + pictures.path()).toLocal8Bit();
        };
        if (!everyCellWritten(written, grid.rowCount() + 1, pitch))
            QFAIL(kept(written).constData());

        // The far column lies partly beyond the right edge until reached.
        QTableWidgetItem* adult = grid.item(0, 3);
        QVERIFY(grid.visualItemRect(adult).right() >= grid.viewport()->width());
        const auto beside = [&] {
            const QRect current = grid.visualRect(grid.currentIndex());
            return current.left() > grid.colWidth(0) && current.right() < grid.viewport()->width();
        };
        const auto stillWritten = [&] { return settled(grid) == written; };
        if (dragSelect) {
            const QRect first = grid.visualItemRect(grid.item(0, 1));
            const QPoint from = grid.viewport()->mapTo(&form, first.center());
            // To the grid's right edge, where the far column begins.
            dragMouse(form, from,
                      grid.viewport()->mapTo(
                          &form, QPoint(grid.viewport()->width() - 1, first.center().y())));
        } else {
            typeKeys({"Right", "Right"});
        }
        QVERIFY(QTest::qWaitFor([&] { return grid.currentColumn() == 3 && beside(); }, 2000));
        if (!stillWritten())
            QFAIL(kept(headerColumnShown(grid)).constData());

        typeKeys({"Left", "Left"});
        QVERIFY(QTest::qWaitFor([&] { return grid.currentColumn() == 1; }, 2000));
        QVERIFY(QTest::qWaitFor(beside, 2000));
        if (!stillWritten())
            QFAIL(kept(headerColumnShown(grid)).constData());
    }

    // The header column's border dragged far past the table's right edge:
    // it stops where every other column still fits beside it, so its border
    // stays in view to be dragged back, and each column can be walked to and
    // scrolled to with the wheel. A column never stands half under the
    // header column, where its texts, hidden, would leave an empty strip.
    void headerColumnKeepsTheTable()
    {
        Game game;
        game.start();
        ui::TForm1& form = game.form1;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ui::StringGrid& grid = *game.c1.Grid;
        QHeaderView& header = *grid.horizontalHeader();
        const int pitch = header.height();
        const int width = grid.colWidth(0);
        const int view = grid.viewport()->width();
        const QPoint border = header.mapTo(&form, QPoint(width, pitch / 2));
        dragMouse(form, border, border + QPoint(view + 40, 0));
        QTest::qWait(300);
        const int widened = grid.colWidth(0);
        QVERIFY2(widened > width, qPrintable(QString("not widened: %1").arg(widened)));
        const auto straddled = [&]() -> QString {
            const int edge = grid.columnWidth(0);
            for (int c = 1; c < grid.columnCount(); ++c) {
                const int left = grid.columnViewportPosition(c);
                if (left < edge && left + grid.columnWidth(c) > edge)
                    return QString("column %1 at %2 under the header column's edge %3")
                        .arg(c)
                        .arg(left)
                        .arg(edge);
            }
            return {};
        };
        for (int c = 1; c < grid.columnCount(); ++c)
            QVERIFY2(widened + 1 + grid.columnWidth(c) <= view,
                     qPrintable(QString("column %1 (%2 px) cannot stand beside a header column of "
                                        "%3 px in %4 px")
                                    .arg(c)
                                    .arg(grid.columnWidth(c))
                                    .arg(widened)
                                    .arg(view)));
        // Walked to, each column comes whole into view beside the header column.
        typeKeys({"Home"});
        for (int c = 1; c < grid.columnCount(); ++c) {
            if (c > 1)
                typeKeys({"Right"});
            QVERIFY(QTest::qWaitFor([&] { return grid.currentColumn() == c; }, 2000));
            QTest::qWait(100);
            const QRect cell = grid.visualRect(grid.currentIndex());
            QVERIFY2(cell.left() >= grid.columnWidth(0) && cell.right() < view,
                     qPrintable(QString("column %1 at %2").arg(c).arg(describe(cell))));
            QVERIFY2(straddled().isEmpty(), qPrintable(straddled()));
        }
        if (framed()) {
            // The wheel, turned sideways a notch at a time, each way.
            // Over the columns that scroll, then over the header column.
            const QPoint at = grid.viewport()->mapToGlobal(
                QPoint(grid.viewport()->width() - 20, grid.viewport()->height() / 2));
            QProcess::execute("xdotool",
                              {"mousemove", QString::number(at.x()), QString::number(at.y())});
            QSet<int> reached;
            for (const char* button : {"6", "6", "6", "7", "7", "7", "6", "over", "7", "7"}) {
                if (QString(button) == "over") {
                    const QPoint on = grid.viewport()->mapToGlobal(QPoint(20, 30));
                    QProcess::execute(
                        "xdotool", {"mousemove", QString::number(on.x()), QString::number(on.y())});
                    continue;
                }
                const int before = grid.horizontalScrollBar()->value();
                reached << before;
                QProcess::execute("xdotool", {"click", button});
                (void)QTest::qWaitFor([&] { return grid.horizontalScrollBar()->value() != before; },
                                      500);
                QTest::qWait(50);
                QVERIFY2(straddled().isEmpty(),
                         qPrintable(straddled() + " after button " + button));
            }
            reached << grid.horizontalScrollBar()->value();
            QVERIFY2(reached.size() >= 3, "the wheel did not scroll the grid to every column");
            // The last notches, turned over the header column, scrolled it too.
            QCOMPARE(grid.horizontalScrollBar()->value(), grid.horizontalScrollBar()->maximum());
            QTemporaryDir pictures(QDir::tempPath() + "/corvale-kept-XXXXXX");
            pictures.setAutoRemove(false);
            form.grab().save(pictures.filePath("form1.png"));
            // Drawn again, it stays where the wheel left it.
            QCOMPARE(grid.columnViewportPosition(grid.columnCount() - 1), grid.columnWidth(0));
            qInfo("the grid scrolled by the wheel: %s", qPrintable(pictures.filePath("form1.png")));
        }
        // Its border is still in view, and dragged back.
        const QPoint now = header.mapTo(&form, QPoint(grid.colWidth(0), pitch / 2));
        QVERIFY2(grid.colWidth(0) + 4 < view,
                 qPrintable(QString("border at %1").arg(grid.colWidth(0))));
        dragMouse(form, now, now - QPoint(widened - width, 0));
        QVERIFY(QTest::qWaitFor([&] { return grid.colWidth(0) == width; }, 2000));
    }

    // Each kind's buy and sell buttons stand at the height of its row in the
    // trade grid: from the line above the row to the line below it.
    void tradeButtonsAtTheirRows()
    {
        Game game;
        game.start();
        game.openTrade();
        ui::StringGrid& grid = *game.c2.Grid2;
        for (FishKind kind : kAllKinds) {
            const int r = static_cast<int>(kind);
            const QRect cells =
                grid.visualItemRect(grid.item(r, 0)).united(grid.visualItemRect(grid.item(r, 5)));
            const QRect row(grid.viewport()->mapTo(&game.form2, cells.topLeft()), cells.size());
            for (QPushButton* button : {game.c2.trade[r], game.c2.trade[r + 5]}) {
                const QRect rect = button->geometry();
                const QString what = QString("%1 %2 beside row %3..%4")
                                         .arg(button->objectName())
                                         .arg(QString("%1..%2").arg(rect.top()).arg(rect.bottom()))
                                         .arg(row.top())
                                         .arg(row.bottom());
                QVERIFY2(rect.top() == row.top() - 1 && rect.bottom() == row.bottom() + 1,
                         qPrintable(what));
            }
        }
    }

    // Every kind of box, one after another as in a trade, stays above the
    // game window in use (the main window when the one last in use is gone)
    // and stands in the middle of the screen from the moment it appears;
    // during the start-up dialogue, with no game window on screen, it stands alone.
    void boxesStayAboveTheWindowInUse_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::newRow("start-up") << "";
        QTest::newRow("main window") << "Form1";
        QTest::newRow("trade window") << "Form2";
        QTest::newRow("trade window closed, none active") << "none";
    }
    void boxesStayAboveTheWindowInUse()
    {
        QFETCH(QString, inUse);
        Game game;
        QWidget* owner = nullptr;
        if (!inUse.isEmpty()) {
            game.start();
            owner = &game.form1;
            game.form1.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        }
        if (inUse == "Form2") {
            game.openTrade();
            QVERIFY(QTest::qWaitForWindowActive(&game.form2));
            owner = &game.form2;
        }
        if (inUse == "none") {
            game.openTrade();
            QVERIFY(QTest::qWaitForWindowActive(&game.form2));
            game.form2.windowHandle()->close();
            QApplication::setActiveWindow(nullptr);
        }

        ui::QtDialogs boxes;
        const std::function<void()> open[] = {
            [&] { boxes.ShowMessage("You have not fed your fish so they are all DEAD!"); },
            [&] { boxes.InputBox("Buy Fish", "Buy How Many Gold Fish", "0"); },
            [&] { boxes.MessageDlg("Buy 2 Goldfish this will cost £2.4 Are you sure?"); },
            [&] { ui::guarded([] { throw ConvertError("'x' is not a valid integer value"); }); },
        };
        for (const auto& show : open) {
            QWidget* parent = nullptr;
            QWindow* transient = nullptr;
            QRect frame, screen;
            const auto watch = whenModalOpens([&](QWidget& box) {
                parent = box.parentWidget();
                transient = box.windowHandle()->transientParent();
                screen = box.screen()->geometry();
                // Where it stands when the window manager first tells its
                // frame: placed before it was mapped, it has nowhere to move.
                frame = firstFrame(box);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            show();
            QCOMPARE(parent, owner);
            QCOMPARE(transient, owner ? owner->windowHandle() : nullptr);
            QVERIFY2(centred(frame, screen),
                     qPrintable(QString("box at %1,%2 %3x%4 on a %5x%6 screen")
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        }
    }
    // Working in another program while the game runs unfed: the week's box
    // opens on screen, modal, with the clock stopped, but asks for attention
    // rather than taking the keyboard, so keys meant for the other program
    // reach it and leave the box unread. Coming back to the game puts the
    // keyboard in the box.
    void weeklyBoxLeavesAnotherProgramItsKeyboard()
    {
        if (!framed())
            QSKIP("only a window manager hands the keyboard between programs");
        Game game;
        game.start();
        game.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        OtherProgram other;
        QVERIFY2(other.window(), "xev did not start");
        other.activate();
        QTRY_COMPARE(inputFocus(), other.window());
        QTRY_VERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);

        struct {
            bool opened = false, mapped = false, stopped = false, stillOpen = false;
            bool focusBack = false, closedByKey = false, qtFocus = false;
            WId focus = 0;
            QString state, stateBack;
            QStringList keys;
        } seen;
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, &look, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            look.stop();
            seen.opened = true;
            seen.mapped = QTest::qWaitForWindowExposed(box);
            // Long enough for the window manager to have handed the keyboard
            // to the box, were it going to.
            QTest::qWait(500);
            seen.focus = inputFocus();
            seen.qtFocus = QGuiApplication::focusWindow() == box->windowHandle();
            seen.state = xProperty(*box, "_NET_WM_STATE");
            seen.stopped = !game.clockRuns();
            QProcess::execute("xdotool", {"key", "--delay", "50", "space", "Return"});
            QTest::qWait(300);
            seen.keys = other.keysPressed();
            seen.stillOpen = box->isVisible();
            // The player comes back to the game's window, from the window
            // list: its box takes the keyboard, and no longer asks for attention.
            QProcess::execute("xdotool", {"windowactivate", QString::number(game.form1.winId())});
            seen.focusBack = QTest::qWaitFor([&] { return inputFocus() == box->winId(); }, 5000);
            seen.stateBack = xProperty(*box, "_NET_WM_STATE");
            typeKeys({"Escape"});
            seen.closedByKey = QTest::qWaitFor([&] { return !box->isVisible(); }, 2000);
            box->close();
        });
        look.start();
        game.dialogs.whileOpen = [&] {
            ui::QtDialogs().ShowMessage(game.dialogs.messages().back());
        };
        game.tick();
        QVERIFY(seen.opened);
        QVERIFY(seen.mapped);
        QCOMPARE(seen.focus, other.window());
        QVERIFY2(seen.state.contains("_NET_WM_STATE_DEMANDS_ATTENTION"), qPrintable(seen.state));
        // Why the box asks for attention itself (askForAttention).
        QVERIFY2(seen.qtFocus, "Qt no longer takes the window manager's offer of the keyboard "
                               "to a box that refuses it for the keyboard itself: "
                               "askForAttention can call QApplication::alert");
        QVERIFY(seen.stopped);
        QCOMPARE(seen.keys, (QStringList{"space", "space", "Return", "Return"}));
        QVERIFY(seen.stillOpen);
        QVERIFY(seen.focusBack);
        QVERIFY2(!seen.stateBack.contains("DEMANDS_ATTENTION"), qPrintable(seen.stateBack));
        QVERIFY(seen.closedByKey);
        QVERIFY(game.clockRuns());
    }
    // The week's box opened while the player works in another program marks
    // the main window too, which is what a taskbar lists: its demands-attention
    // state and its urgency hint. Both go when the player comes back, by
    // clicking the box itself, so the main window never has the keyboard.
    void weeklyBoxMarksTheMainWindow()
    {
        if (!framed())
            QSKIP("only a window manager hands the keyboard between programs");
        Game game;
        game.start();
        game.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        OtherProgram other;
        QVERIFY2(other.window(), "xev did not start");
        other.activate();
        QTRY_COMPARE(inputFocus(), other.window());
        QTRY_VERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);

        // The flags of WM_HINTS, of which 0x100 is the urgency bit.
        const auto urgent = [&] {
            QProcess xprop;
            xprop.start("xprop", {"-id", QString::number(game.form1.winId()), "-notype", "-f",
                                  "WM_HINTS", "32x", " $0", "WM_HINTS"});
            xprop.waitForFinished(5000);
            const QString flags =
                QString::fromLatin1(xprop.readAllStandardOutput()).section(' ', 1).trimmed();
            return (flags.toUInt(nullptr, 16) & 0x100) != 0;
        };
        const auto state = [&] { return xProperty(game.form1, "_NET_WM_STATE"); };
        struct {
            bool opened = false, urgent = true, urgentBack = true, back = false;
            QString state, stateBack, hints;
        } seen;
        seen.hints = xProperty(game.form1, "WM_HINTS");
        const bool urgentBefore = urgent();
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, &look, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            look.stop();
            seen.opened = QTest::qWaitForWindowExposed(box);
            seen.urgent = QTest::qWaitFor(urgent, 2000);
            (void)QTest::qWaitFor([&] { return state().contains("DEMANDS_ATTENTION"); }, 2000);
            seen.state = state();
            // Back by a click on the box's own text, as a player does.
            const QPoint at = box->mapToGlobal(QPoint(box->width() / 2, box->height() / 3));
            QProcess::execute("xdotool", {"mousemove", QString::number(at.x()),
                                          QString::number(at.y()), "click", "1"});
            seen.back = QTest::qWaitFor([&] { return inputFocus() == box->winId(); }, 5000);
            seen.urgentBack = !QTest::qWaitFor([&] { return !urgent(); }, 2000);
            (void)QTest::qWaitFor([&] { return !state().contains("DEMANDS_ATTENTION"); }, 2000);
            seen.stateBack = state();
            typeKeys({"Escape"});
            (void)QTest::qWaitFor([&] { return !box->isVisible(); }, 2000);
            box->close();
        });
        look.start();
        game.dialogs.whileOpen = [&] {
            ui::QtDialogs().ShowMessage(game.dialogs.messages().back());
        };
        game.tick();
        QVERIFY(seen.opened);
        QVERIFY2(!urgentBefore, qPrintable(seen.hints));
        QVERIFY2(seen.urgent, "no urgency bit in the main window's WM_HINTS");
        QVERIFY2(seen.state.contains("_NET_WM_STATE_DEMANDS_ATTENTION"), qPrintable(seen.state));
        QVERIFY(seen.back);
        QVERIFY2(!seen.urgentBack, "the main window's urgency bit stayed");
        QVERIFY2(!seen.stateBack.contains("DEMANDS_ATTENTION"), qPrintable(seen.stateBack));
    }
    // The reason the box refuses the keyboard while the player is away
    // (GameBox::waitForPlayer): Qt 6.4 still activates a modal window it
    // shows, though asked to show it without activating. Once it stops, the
    // refusal can go.
    void qtStillActivatesModalBoxes()
    {
        if (!framed())
            QSKIP("only a window manager hands the keyboard between programs");
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        OtherProgram other;
        QVERIFY2(other.window(), "xev did not start");
        other.activate();
        QTRY_COMPARE(inputFocus(), other.window());
        QDialog box(&owner);
        box.setAttribute(Qt::WA_ShowWithoutActivating);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(QTest::qWaitFor([&] { return inputFocus() == box.winId(); }, 2000),
                 "Qt now shows a modal window without activating it: GameBox::waitForPlayer "
                 "need no longer refuse the keyboard");
    }

    // A window manager that offers to minimise a box anyway does not leave
    // the game stuck behind a box out of sight: a confirmation minimised
    // over the trade window comes straight back, the trade window with it.
    void minimisedBoxComesBack()
    {
        if (!framed())
            QSKIP("only a window manager minimises a window");
        Game game;
        game.start();
        game.openTrade();
        QVERIFY(QTest::qWaitForWindowExposed(&game.form2));
        bool back = false, ownerBack = false;
        const auto watch = whenModalOpens([&](QWidget& box) {
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QProcess::execute("xdotool", {"windowminimize", QString::number(box.winId())});
            (void)QTest::qWaitFor([&] { return box.isMinimized(); }, 2000);
            back = QTest::qWaitFor(
                [&] { return !box.isMinimized() && box.windowHandle()->isExposed(); }, 3000);
            ownerBack = !game.form2.isMinimized();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        ui::QtDialogs().MessageDlg("Buy 2 Goldfish this will cost £2.4 Are you sure?");
        QVERIFY2(back, "the minimised box stayed out of sight");
        QVERIFY(ownerBack);
    }

    // Every kind of box is a dialog of the game window it belongs to, of a
    // fixed size, with a close box only: the window manager lets the player
    // move and close it, and neither maximise nor resize it.
    void boxesAreFixedDialogs()
    {
        if (!framed())
            QSKIP("only a window manager says what it allows a window");
        Game game;
        game.start();
        game.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        const QString owner = QString::number(game.form1.winId(), 16);
        ui::QtDialogs boxes;
        const std::function<void()> open[] = {
            [&] { boxes.ShowMessage("You have not fed your fish so they are all DEAD!"); },
            [&] { boxes.InputBox("Buy Fish", "Buy How Many Gold Fish", "0"); },
            [&] { boxes.MessageDlg("Buy 2 Goldfish this will cost £2.4 Are you sure?"); },
            [&] { ui::guarded([] { throw ConvertError("'x' is not a valid integer value"); }); },
        };
        for (const auto& show : open) {
            QString type, transient, actions;
            QStringList motif;
            QSize least, most;
            const auto watch = whenModalOpens([&](QWidget& box) {
                (void)QTest::qWaitFor(
                    [&] { return xProperty(box, "_NET_WM_ALLOWED_ACTIONS").contains("CLOSE"); },
                    2000);
                type = xProperty(box, "_NET_WM_WINDOW_TYPE");
                transient = xProperty(box, "WM_TRANSIENT_FOR");
                actions = xProperty(box, "_NET_WM_ALLOWED_ACTIONS");
                motif = xProperty(box, "_MOTIF_WM_HINTS").section('=', 1).split(',');
                least = box.minimumSize();
                most = box.maximumSize();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            show();
            // The first type listed is the one meant, the others fallbacks.
            QVERIFY2(type.contains("= _NET_WM_WINDOW_TYPE_DIALOG"), qPrintable(type));
            QVERIFY2(transient.endsWith("0x" + owner), qPrintable(transient + ", not 0x" + owner));
            QCOMPARE(least, most);
            for (const char* allowed : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"})
                QVERIFY2(actions.contains(allowed), qPrintable(actions));
            // Openbox offers to minimise any window whatever it asks, and
            // draws the buttons it asks for.
            for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ",
                                        "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
                QVERIFY2(!actions.contains(refused), qPrintable(actions));
            // The Motif hints: flags, functions, decorations. Neither the
            // function nor the button to minimise or maximise.
            QVERIFY2(motif.size() >= 3, qPrintable(motif.join(',')));
            constexpr uint kFunctionsMinMax = 0x08 | 0x10, kButtonsMinMax = 0x20 | 0x40;
            QCOMPARE(motif[1].trimmed().toUInt(nullptr, 16) & kFunctionsMinMax, 0u);
            QCOMPARE(motif[2].trimmed().toUInt(nullptr, 16) & kButtonsMinMax, 0u);
        }
    }

    // Each window stands at its fixed place, frame included, wherever that
    // fits on the screen's available area, and otherwise moved in just
    // enough to lie wholly on it; it stands there from the moment the window
    // manager frames it, and stays.
    void windowsOnScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("fixed");
        QTest::addColumn<QRect>("at800x600");
        // The offscreen platform's screen.
        QTest::addColumn<QRect>("at800x800");
        QTest::newRow("main window") << "Form1" << QRect(257, 105, 427, 524)
                                     << QRect(257, 76, 427, 524) << QRect(257, 105, 427, 524);
        QTest::newRow("trade window") << "Form2" << QRect(276, 189, 692, 419)
                                      << QRect(108, 181, 692, 419) << QRect(108, 189, 692, 419);
    }
    void windowsOnScreen()
    {
        QFETCH(QString, window);
        QFETCH(QRect, fixed);
        QFETCH(QRect, at800x600);
        QFETCH(QRect, at800x800);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        const QMap<QString, QRect> places{{"1280x1024", fixed},
                                          {"1024x768", fixed},
                                          {"800x600", at800x600},
                                          {"800x800", at800x800}};
        const QString size = QString("%1x%2").arg(screen.width()).arg(screen.height());
        if (!places.contains(size))
            QSKIP(qPrintable("no places known for a " + size + " screen"));
        const QRect frame = places[size];
        Game game;
        game.start();
        QWidget* form = &game.window(window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QRect first = firstFrame(*form);
        QCOMPARE(describe(first), describe(frame));
        QTest::qWait(300);
        QCOMPARE(describe(form->windowHandle()->frameGeometry()), describe(frame));
    }

    // Every box shows its whole text, wrapped within the screen, and stands
    // wholly on the screen: ordinary text broken at spaces, a word too long
    // for a line (a quantity typed as one run of digits) broken anywhere, and
    // read out as it is, with nothing put in to break it.
    void boxesOnScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // Every word shorter than a line.
        QTest::addColumn<bool>("ordinary");
        QTest::newRow("longest start-up message")
            << "message"
            << "You must do this by breeding fish. There are 5 types of fish all cost different "
               "amounts to buy, cost different amounts to feed and it takes different numbers of "
               "fish to start breeding"
            << true;
        QTest::newRow("confirmation")
            << "confirmation"
            << "Sell 2000000000 Angel fish this will make you £16400000000 You will have "
               "147483647 Angel fish left, Are you sure?"
            << true;
        // What the player typed is shown as typed, never read as markup.
        QTest::newRow("conversion error, markup typed")
            << "error"
            << "'<b>5</b> &amp; <i>x</i>' is not a valid integer value" << true;
        QTest::newRow("conversion error, two words")
            << "error"
            << "'" + QString(60, u'9') + " 12' is not a valid integer value" << false;
        for (int digits : {240, 255})
            QTest::newRow(qPrintable(QString("conversion error, %1 digits").arg(digits)))
                << "error" << quoted(digits) << false;
    }
    void boxesOnScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, ordinary);
        const QString want = kind == "error" ? text + "." : text;
        const Seen seen = openBox(kind, text);
        qInfo("%s: box %s, its text %s", qPrintable(kind), qPrintable(describe(seen.frame)),
              qPrintable(describe(seen.label)));
        QCOMPARE(seen.text, want);
        QCOMPARE(seen.spoken, want);
        QCOMPARE(seen.boxSpoken, want);
        QVERIFY2(seen.area.contains(seen.frame),
                 qPrintable(describe(seen.frame) + " not within " + describe(seen.area)));
        QVERIFY2(seen.box.contains(seen.label), qPrintable("text at " + describe(seen.label) +
                                                           " in a box of " + describe(seen.box)));
        // However the lines are broken, the whole text leaves its ink.
        const double drawn = ink(seen.pixels, seen.ground, seen.pen);
        const double whole = inkOnOneLine(want, seen);
        QVERIFY2(
            drawn >= 0.98 * whole,
            qPrintable(QString("the box draws %1 of the text's ink %2").arg(drawn).arg(whole)));
        // Where every word fits a line, the lines break at spaces only.
        if (ordinary)
            QCOMPARE(seen.pixels, seen.wordWrapped);
    }

    // The closing quote after a long run of digits is drawn: the box with it
    // carries the quote's ink more than the box without it.
    void closingQuoteDrawn_data()
    {
        QTest::addColumn<int>("digits");
        QTest::newRow("240 digits") << 240;
        QTest::newRow("255 digits") << 255;
    }
    void closingQuoteDrawn()
    {
        QFETCH(int, digits);
        QString unquoted = quoted(digits);
        unquoted.remove(digits + 1, 1);
        const Seen with = openBox("error", quoted(digits));
        const Seen without = openBox("error", unquoted);
        const double quote = ink(with.pixels, with.ground, with.pen) -
                             ink(without.pixels, without.ground, without.pen);
        const double oneQuote = inkOnOneLine("'", with);
        QVERIFY2(quote >= 0.5 * oneQuote,
                 qPrintable(
                     QString("the quote adds %1 of ink, a quote has %2").arg(quote).arg(oneQuote)));
    }
};

CORVALE_UI_TEST_MAIN(WindowManagerTest)
#include "wm_test.moc"
