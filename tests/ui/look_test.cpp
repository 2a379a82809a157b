// Both windows rendered under desktop styles and light and dark palettes: every text
// the game puts on a ground must stand out from it (contrast ratio >= 4.5:1),
// and the grounds the game fixes must be its own blue and cyan whatever the desktop.
#include "appicon.h"
#include "game.h"
#include "look.h"
#include "modal.h"
#include "qtdialogs.h"
#include "test_main.h"

#include <QDir>
#include <QFocusFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace corvale;
using namespace corvale::testing;

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground of a patch is its commonest colour; its text, the pixel that
// stands out most from that ground.
struct Patch {
    QRgb ground;
    double textContrast;
    QRgb text;
};

Patch measure(const QImage& image, QRect rect)
{
    QMap<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb ground = counts.firstKey();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[ground])
            ground = it.key();
    double best = 1.0;
    QRgb text = ground;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (contrast(it.key(), ground) > best) {
            best = contrast(it.key(), ground);
            text = it.key();
        }
    return {ground, best, text};
}

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 30), text(235, 235, 235);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

QRect inner(QRect rect) { return rect.adjusted(3, 3, -3, -3); }

QRect placed(QWidget& form, QWidget& widget, QRect rect)
{
    return QRect(widget.mapTo(&form, rect.topLeft()), rect.size());
}

QRect headerRect(QWidget& form, ui::StringGrid& grid, int column)
{
    QHeaderView& header = *grid.horizontalHeader();
    return placed(
        form, header,
        {header.sectionViewportPosition(column), 0, header.sectionSize(column), header.height()});
}

QRect cellRect(QWidget& form, ui::StringGrid& grid, int column, int row)
{
    return placed(form, *grid.viewport(), grid.visualItemRect(grid.item(row - 1, column)));
}

// The desktop's style and palette: Fusion under a light and a dark palette,
// and a style from Debian (adwaita-qt6) in its light and dark forms.
void desktops()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Fusion, light") << "Fusion" << false;
    QTest::newRow("Fusion, dark") << "Fusion" << true;
    QTest::newRow("Adwaita, light") << "Adwaita" << false;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << false;
}

// Puts a desktop's style and palette in place for as long as it lives.
class Desktop {
public:
    Desktop(const QString& style, bool dark)
        : style_(QApplication::style()->name()), palette_(QApplication::palette())
    {
        QApplication::setStyle(style);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }
    ~Desktop()
    {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

private:
    QString style_;
    QPalette palette_;
};

// How the focus ring reads where it crosses one point of a control's edge,
// walking in from that point. The ring reaches as deep as the focus changed
// the picture (a ring pixel may keep the colour it had, so a gap of a pixel
// or two does not end it); its outer 2 px meet the window's ground, its
// inner 2 px the control's face just inside.
struct Crossing {
    int thickness = 0;
    double againstGround = 21, againstFace = 21;
    QRgb face = 0;
};

Crossing cross(const QImage& before, const QImage& after, QPoint edge, QPoint inward, int depth,
               QRgb ground)
{
    Crossing c;
    for (int n = 0, unchanged = 0; n < depth && unchanged < 3; ++n) {
        const QPoint p = edge + n * inward;
        if (before.pixel(p) != after.pixel(p)) {
            c.thickness = n + 1;
            unchanged = 0;
        } else {
            ++unchanged;
        }
    }
    if (c.thickness < 2)
        return c;
    // The commonest colour of a patch, so a letter or a grid line there does not count.
    const QPoint inside = edge + c.thickness * inward;
    const QPoint along(inward.y(), inward.x());
    QMap<QRgb, int> counts;
    for (int n = 0; n < 8; ++n)
        for (int m = -4; m <= 4; ++m)
            ++counts[before.pixel(inside + n * inward + m * along) | 0xff000000];
    c.face = counts.firstKey();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[c.face])
            c.face = it.key();
    for (int n = 0; n < 2; ++n) {
        c.againstGround =
            std::min(c.againstGround, contrast(after.pixel(edge + n * inward), ground));
        c.againstFace =
            std::min(c.againstFace, contrast(after.pixel(inside - (n + 1) * inward), c.face));
    }
    return c;
}

// Each window as the player reads it: active, with no focus ring.
QImage activePicture(QWidget& window)
{
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    if (QWidget* focused = window.focusWidget())
        focused->clearFocus();
    return window.grab().toImage();
}

// The least contrast of a grid line with the ground of the cell beside it,
// along the line beside the cell: below it, or right of it.
double lineContrast(const QImage& image, QRect cell, bool below)
{
    const QRgb ground = measure(image, inner(cell)).ground;
    double least = 21;
    const int length = below ? cell.width() : cell.height();
    for (int n = 2; n < length - 2; ++n) {
        const QPoint at = below ? QPoint(cell.left() + n, cell.bottom() + 1)
                                : QPoint(cell.right() + 1, cell.top() + n);
        least = std::min(least, contrast(image.pixel(at), ground));
    }
    return least;
}

// The pixels of a button's icon: those that change when the icon gives way
// to a clear one of the same size. How many stand 3:1 from the button's
// face, and the most any does.
struct Glyph {
    int standing = 0;
    double most = 1;
};

Glyph glyphOf(QPushButton& button)
{
    const QImage with = button.grab().toImage();
    const QIcon icon = button.icon();
    QPixmap clear(button.iconSize());
    clear.fill(Qt::transparent);
    button.setIcon(QIcon(clear));
    const QImage without = button.grab().toImage();
    button.setIcon(icon);
    const QRgb face = measure(without, inner(without.rect())).ground;
    Glyph glyph;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                const double c = contrast(with.pixel(x, y), face);
                glyph.most = std::max(glyph.most, c);
                glyph.standing += c >= 3 ? 1 : 0;
            }
    return glyph;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    // The desktop's style and palette: Fusion under a light and a dark
    // palette, and a style from Debian (adwaita-qt6) in its light and dark forms.
    void contrast_data() { desktops(); }
    void contrast()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(style + " style missing: install the Debian package adwaita-qt6"));
        std::optional<Desktop> shown(std::in_place, style, dark);
        Game game;
        game.start();
        game.openTrade();
        ui::TForm1& f1 = game.form1;
        ui::TForm2& f2 = game.form2;
        // Each window as the player reads it, active: some styles dim the text
        // of a window in the background on purpose.
        // The focus ring is measured on its own (focusVisible): without it here.
        const auto picture = [](QWidget& window) {
            window.activateWindow();
            [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
            if (QWidget* focused = window.focusWidget())
                focused->clearFocus();
            return window.grab().toImage();
        };
        const QImage one = picture(f1);
        const QImage two = picture(f2);
        shown.reset(); // the pictures are taken: the checks below read them alone
        // Kept for a look only when a check fails, and never in the working directory.
        QTemporaryDir pictures(QDir::tempPath() + "/corvale-look-XXXXXX");
        const auto failed = [&](const QString& what) {
            pictures.setAutoRemove(false);
            one.save(pictures.filePath("form1.png"));
            two.save(pictures.filePath("form2.png"));
            return QString("%1 (pictures in %2)").arg(what, pictures.path());
        };

        struct Case {
            const char* what;
            const QImage& image;
            QRect rect;
            QColor fixedGround; // invalid where the desktop chooses the ground
        };
        const QColor desktop;
        const Case cases[] = {
            {"Form1 label", one, inner(game.c1.Label1->geometry()), ui::kBlue},
            {"Form1 wrapped label", one, inner(game.c1.Label4->geometry()), ui::kBlue},
            {"Form1 header row", one, inner(headerRect(f1, *game.c1.Grid, 1)), ui::kAqua},
            {"Form1 header column", one, inner(cellRect(f1, *game.c1.Grid, 0, 2)), ui::kAqua},
            {"Form1 cell", one, inner(cellRect(f1, *game.c1.Grid, 1, 2)), desktop},
            {"Form1 field", one, inner(game.c1.Moneybox->geometry()), desktop},
            {"Feed button", one, inner(game.c1.Button2->geometry()), desktop},
            {"Form2 heading", two, inner(game.c2.Label1->geometry()), ui::kBlue},
            {"Form2 small label", two, inner(game.c2.Label2->geometry()), ui::kBlue},
            {"Form2 header row", two, inner(headerRect(f2, *game.c2.Grid2, 5)), ui::kAqua},
            {"Form2 price cell", two, inner(cellRect(f2, *game.c2.Grid2, 4, 1)), desktop},
            {"trade button", two, inner(game.c2.trade[9]->geometry()), desktop},
        };
        for (const Case& c : cases) {
            const Patch patch = measure(c.image, c.rect);
            if (c.fixedGround.isValid() && patch.ground != c.fixedGround.rgb())
                QFAIL(qPrintable(
                    failed(QString("%1: ground %2").arg(c.what).arg(QColor(patch.ground).name()))));
            if (c.fixedGround == ui::kAqua && patch.text != ui::kHeaderText.rgb())
                QFAIL(qPrintable(
                    failed(QString("%1: text %2").arg(c.what).arg(QColor(patch.text).name()))));
            if (patch.textContrast < 4.5)
                QFAIL(qPrintable(
                    failed(QString("%1: contrast %2").arg(c.what).arg(patch.textContrast))));
        }
    }

    // The parts that are not text stand 3:1 at least from their ground: the
    // lines between the grids' ordinary cells, and the cross on the Close
    // button, which must show at least as many such pixels as a one-pixel
    // stroke across the icon has.
    void partsStandOut_data() { desktops(); }
    void partsStandOut()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(style + " style missing: install the Debian package adwaita-qt6"));
        const Desktop desktop(style, dark);
        Game game;
        game.start();
        game.openTrade();
        ui::TForm1& f1 = game.form1;
        ui::TForm2& f2 = game.form2;
        const QImage one = activePicture(f1);
        const QImage two = activePicture(f2);
        struct Line {
            const char* what;
            const QImage& image;
            QRect cell;
            bool below;
        };
        const Line lines[] = {
            {"Form1, right of a cell", one, cellRect(f1, *game.c1.Grid, 2, 3), false},
            {"Form1, below a cell", one, cellRect(f1, *game.c1.Grid, 2, 3), true},
            {"Form2, right of a cell", two, cellRect(f2, *game.c2.Grid2, 3, 2), false},
            {"Form2, below a cell", two, cellRect(f2, *game.c2.Grid2, 3, 2), true},
        };
        QStringList faint;
        for (const Line& line : lines) {
            const double c = lineContrast(line.image, line.cell, line.below);
            qInfo("grid line %s: %.2f:1", line.what, c);
            if (c < 3)
                faint << QString("grid line %1: %2:1").arg(line.what).arg(c, 0, 'f', 2);
        }
        const Glyph glyph = glyphOf(*game.c1.BitBtn1);
        qInfo("close glyph: %d pixels at 3:1, at most %.2f:1", glyph.standing, glyph.most);
        if (glyph.standing < game.c1.BitBtn1->iconSize().width())
            faint << QString("close glyph: %1 pixels at 3:1, at most %2:1")
                         .arg(glyph.standing)
                         .arg(glyph.most, 0, 'f', 2);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    }

    // Every control that takes the focus, reached by Tab as a keyboard player
    // reaches it, shows a ring at least 2 px thick all round whose outer
    // 2 px stand out from the window's ground and whose inner 2 px stand out
    // from the control's own face, each by 3:1 at least. The ring is told
    // apart from the rest by a second picture with it hidden.
    void focusVisible_data() { desktops(); }
    void focusVisible()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(style + " style missing: install the Debian package adwaita-qt6"));
        const Desktop desktop(style, dark);
        Game game;
        game.start();
        game.openTrade();
        ui::TForm1& f1 = game.form1;
        ui::TForm2& f2 = game.form2;
        QList<QWidget*> tradeOrder{game.c2.Button1, game.c2.Grid2};
        for (QPushButton* button : game.c2.trade)
            tradeOrder << button;
        tradeOrder << game.c2.Moneybox;
        const QList<QPair<QWidget*, QList<QWidget*>>> windows{
            {&f1,
             {game.c1.Moneybox, game.c1.Grid, game.c1.BitBtn1, game.c1.Weekbox, game.c1.Button1,
              game.c1.Foodbox, game.c1.FoodCostbox, game.c1.Button2}},
            {&f2, tradeOrder}};
        for (const auto& [window, order] : windows) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            order.front()->setFocus(Qt::TabFocusReason);
            for (QWidget* control : order) {
                if (control != order.front())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), control);
                const QImage after = window->grab().toImage();
                // What lies under the ring: the focused control as the style
                // draws it (a selection, its own thin line), and the ground.
                auto* ring = control->parentWidget()->findChild<QFocusFrame*>();
                QVERIFY2(ring && ring->isVisible(), qPrintable(control->objectName()));
                ring->hide();
                const QImage before = window->grab().toImage();
                ring->show();
                const QRect r = control->geometry();
                const int depth = std::min(r.width(), r.height()) / 2 - 1;
                for (int quarter = 1; quarter <= 3; ++quarter) {
                    const int x = r.left() + r.width() * quarter / 4;
                    const int y = r.top() + r.height() * quarter / 4;
                    const QPair<QPoint, QPoint> edges[] = {
                        {{x, r.top()}, {0, 1}},
                        {{x, r.bottom()}, {0, -1}},
                        {{r.left(), y}, {1, 0}},
                        {{r.right(), y}, {-1, 0}},
                    };
                    for (const auto& [edge, inward] : edges) {
                        const Crossing c =
                            cross(before, after, edge, inward, depth, ui::kBlue.rgb());
                        const QString where = QString("%1 at (%2, %3): ")
                                                  .arg(control->objectName())
                                                  .arg(edge.x())
                                                  .arg(edge.y());
                        QVERIFY2(c.thickness >= 2,
                                 qPrintable(where + QString("ring %1 px").arg(c.thickness)));
                        QVERIFY2(
                            c.againstGround >= 3,
                            qPrintable(where + QString("%1:1 to the window").arg(c.againstGround)));
                        QVERIFY2(c.againstFace >= 3,
                                 qPrintable(where + QString("%1:1 to the control's %2")
                                                        .arg(c.againstFace)
                                                        .arg(QColor(c.face).name())));
                    }
                }
            }
        }
    }

    // A change of the desktop's style under a focused control leaves its ring
    // where it was, over the control.
    void ringStaysThroughStyleChange()
    {
        Game game;
        game.start();
        game.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        QWidget& control = *game.c1.Button2;
        control.setFocus(Qt::TabFocusReason);
        auto* ring = game.form1.findChild<QFocusFrame*>();
        QVERIFY(ring && ring->isVisible());
        const Desktop desktop("Adwaita", true);
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->widget(), &control);
        QCOMPARE(ring->geometry(),
                 QRect(control.mapTo(ring->parentWidget(), QPoint(0, 0)), control.size()));
    }

    // Both windows show the fish in their title bars: the hand-drawn image at
    // 16 px, the drawn PNGs at 48 and 128, and the scalable drawing at the
    // doubled sizes a 2x desktop asks for.
    void windowIcon()
    {
        QApplication::setWindowIcon(ui::appIcon());
        Game game;
        QVERIFY(!game.form1.windowIcon().isNull());
        const QIcon icon = game.form2.windowIcon();
        for (int size : {16, 32, 48, 96, 128, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
        const QImage fish = icon.pixmap(16, 16).toImage();
        QCOMPARE(fish.size(), QSize(16, 16));
        QCOMPARE(qAlpha(fish.pixel(0, 0)), 0);
        QCOMPARE(fish.pixelColor(6, 8), QColor(255, 255, 0));
        for (int size : {48, 128}) {
            const QPixmap png(QStringLiteral(":/icons/corvale-%1.png").arg(size));
            QCOMPARE(icon.pixmap(size, size).toImage(), png.toImage());
        }
        // 256 px is drawn from the SVG, not blown up from 128: the eye, a disc of
        // 5.5 units round (97,56) of 128, is black at its middle and the body's
        // yellow just outside it, at twice the coordinates.
        const QImage big = icon.pixmap(256, 256).toImage();
        QCOMPARE(big.size(), QSize(256, 256));
        QCOMPARE(qAlpha(big.pixel(0, 0)), 0);
        QCOMPARE(big.pixelColor(194, 112), QColor(0, 0, 0));
        QCOMPARE(big.pixelColor(194, 130), QColor(0xff, 0xd9, 0x00));
    }

    // The program's own icon, which the message boxes and prompts take, is the
    // same fish at the title bar's sizes only; each window keeps the whole set
    // of its own whatever the application's icon is.
    void boxIcon()
    {
        const QIcon small = ui::boxIcon();
        QCOMPARE(small.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        QCOMPARE(small.pixmap(16, 16).toImage(), ui::appIcon().pixmap(16, 16).toImage());
        const QImage doubled = small.pixmap(32, 32).toImage();
        QCOMPARE(doubled.size(), QSize(32, 32));
        QCOMPARE(qAlpha(doubled.pixel(0, 0)), 0);

        QApplication::setWindowIcon(small);
        Game game;
        // Each window carries the whole icon from its first showing on; the
        // start-up dialogue before it carries the light one.
        game.start();
        game.openTrade();
        const QList<QWidget*> windows{&game.form1, &game.form2};
        for (QWidget* window : windows)
            for (int size : {16, 32, 48, 96, 128, 256})
                QVERIFY2(
                    window->windowIcon().availableSizes().contains(QSize(size, size)),
                    qPrintable(QStringLiteral("%1 at %2 px").arg(window->objectName()).arg(size)));
        game.click(game.c2.Button1);
        QMessageBox box;
        QCOMPARE(box.windowIcon().availableSizes(), small.availableSizes());
        // A box the game puts up over its main window, which it belongs to,
        // carries the light icon too, not the window's.
        QList<QSize> shown;
        const auto watch = whenModalOpens([&](QWidget& message) {
            shown = message.windowIcon().availableSizes();
            static_cast<QDialog&>(message).accept();
        });
        ui::QtDialogs().ShowMessage("You have not fed your fish so they are all DEAD!");
        QCOMPARE(shown, small.availableSizes());
        QApplication::setWindowIcon(QIcon());
    }
};

CORVALE_UI_TEST_MAIN(LookTest)
#include "look_test.moc"
