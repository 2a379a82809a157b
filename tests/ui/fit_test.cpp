// What a player reads of each figure and caption, from real pixels: a figure
// too long for its field is shown from its first character, and every
// caption shows whole inside its own box, before the field beside it. Run at
// the desktop scales 1, 1.5 and 2 (QT_SCALE_FACTOR).
#include "controls.h"
#include "game.h"
#include "test_main.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

using namespace corvale;
using namespace corvale::testing;

namespace {

QImage picture(QWidget& widget) { return widget.grab().toImage(); }

// The room a field gives its text, in its own coordinates.
int textRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).width();
}

// Whether the two pictures agree over the columns before x (logical pixels).
bool sameLeftOf(const QImage& a, const QImage& b, int x)
{
    const int columns = static_cast<int>(x * a.devicePixelRatio());
    for (int row = 0; row < a.height(); ++row)
        for (int column = 0; column < columns; ++column)
            if (a.pixel(column, row) != b.pixel(column, row))
                return false;
    return true;
}

// The rightmost column, in logical pixels, that holds some of a caption's
// light ink on the blue ground; -1 when there is none.
int inkRight(const QImage& image)
{
    for (int column = image.width() - 1; column >= 0; --column)
        for (int row = 0; row < image.height(); ++row)
            if (qRed(image.pixel(column, row)) > 64)
                return static_cast<int>(column / image.devicePixelRatio());
    return -1;
}

// The bands of rows, top and bottom in logical pixels, that hold a caption's ink.
QList<QPair<int, int>> inkRows(const QImage& image)
{
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int row = 0; row < image.height(); ++row) {
        bool ink = false;
        for (int column = 0; column < image.width() && !ink; ++column)
            ink = qRed(image.pixel(column, row)) > 64;
        const int at = static_cast<int>(row / image.devicePixelRatio());
        if (ink && !inBand)
            bands.append({at, at});
        if (ink)
            bands.last().second = at;
        inBand = ink;
    }
    return bands;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT
private slots:
    // Every figure field, on both windows, however it is filled: a new week
    // (money, week, food amount and cost), the trade window's opening.
    void longFiguresShowTheirStart()
    {
        Game game;
        game.start();
        GameState& state = game.shop.testState();
        for (FishKind kind : kAllKinds)
            state.count(kind, AgeClass::Adult) = std::numeric_limits<std::int32_t>::max() - 7;
        state.fed = true;
        state.money = 3.41249999999999;
        state.week = std::numeric_limits<std::int32_t>::min() + 1;
        // The player left the carets at the end.
        game.c1.Moneybox->end(false);
        game.c1.Weekbox->end(false);
        game.tick();
        game.openTrade();
        const QList<QLineEdit*> fields{game.c1.Moneybox, game.c1.Weekbox, game.c1.Foodbox,
                                       game.c1.FoodCostbox, game.c2.Moneybox};
        for (QLineEdit* field : fields) {
            const QString name = field->window()->objectName() + "." + field->objectName();
            const QString text = field->text();
            const QFontMetrics metrics(field->font());
            const int room = textRoom(*field);
            QCOMPARE(field->cursorPosition(), 0);
            // A week number, at most 11 characters, always fits.
            if (field == game.c1.Weekbox)
                continue;
            QVERIFY2(metrics.horizontalAdvance(text) > room,
                     qPrintable(name + " is meant to overflow: " + text));
            // The longest head of the text that fits shows alone with no
            // scrolling: the field must show the same pixels up to its end.
            QString head = text;
            while (metrics.horizontalAdvance(head) > room - 8)
                head.chop(1);
            field->clearFocus();
            const QImage whole = picture(*field);
            field->setText(head);
            const QImage alone = picture(*field);
            field->setText(text);
            QVERIFY2(sameLeftOf(whole, alone, metrics.horizontalAdvance(head)),
                     qPrintable(name + " does not show " + head + " at its start"));
        }
        // The screen reader still hears the whole figure.
        QCOMPARE(game.c1.Moneybox->text(), "3.41249999999999");
    }

    // Tab into a field selects its whole figure; the view stays at its start.
    void tabbedFigureShowsItsStart()
    {
        Game game;
        game.start();
        game.shop.testState().money = 3.41249999999999;
        game.tick();
        QLineEdit* field = game.c1.Moneybox;
        const QString text = field->text();
        const QFontMetrics metrics(field->font());
        QVERIFY(metrics.horizontalAdvance(text) > textRoom(*field));
        // Round the main window's controls back to the money with real Tabs.
        game.form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form1));
        int presses = 0;
        do
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        while (!field->hasFocus() && ++presses < 16);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), text);
        QCOMPARE(field->cursorPosition(), 0);
        // The same pixels as its first characters alone, selected alike.
        QString head = text;
        while (metrics.horizontalAdvance(head) > textRoom(*field) - 8)
            head.chop(1);
        const QImage whole = picture(*field);
        field->setText(head);
        field->setSelection(static_cast<int>(head.size()), -static_cast<int>(head.size()));
        const QImage alone = picture(*field);
        QVERIFY2(sameLeftOf(whole, alone, metrics.horizontalAdvance(head)),
                 qPrintable("the focused money does not show " + head + " at its start"));
    }

    // Each caption in the box the layout gives it, none moved or widened,
    // at its height, its text whole and clear of the box's right edge; the fields beside
    // them start after that edge.
    void captionsFitTheirBoxes()
    {
        Game game;
        game.start();
        struct Case {
            QLabel* label;
            QRect box;
            int pixels;
            QWidget* beside;
        };
        const Case cases[] = {
            {game.c1.Label1, {32, 16, 60, 25}, 21, game.c1.Moneybox},
            {game.c1.Label3, {216, 16, 52, 25}, 21, game.c1.Weekbox},
            {game.c1.Label2, {192, 64, 37, 25}, 21, nullptr},
            {game.c1.Label4, {56, 272, 149, 50}, 21, nullptr},
            {game.c1.Label5, {40, 328, 68, 25}, 21, game.c1.Foodbox},
            {game.c1.Label6, {64, 360, 41, 25}, 21, game.c1.FoodCostbox},
            {game.c2.Label1, {224, 16, 185, 37}, 32, nullptr},
            {game.c2.Label5, {224, 72, 60, 25}, 21, game.c2.Moneybox},
            {game.c2.Label2, {496, 128, 61, 20}, 16, nullptr},
            {game.c2.Label3, {584, 128, 60, 20}, 16, nullptr},
        };
        for (const Case& c : cases) {
            const QString name = c.label->window()->objectName() + "." + c.label->objectName();
            QCOMPARE(c.label->geometry(), c.box);
            // Narrower letters, not smaller ones.
            QCOMPARE(c.label->font().pixelSize(), c.pixels);
            const int ink = inkRight(picture(*c.label));
            QVERIFY2(ink >= c.box.width() / 2, qPrintable(name + " shows too little"));
            QVERIFY2(ink < c.box.width() - 1,
                     qPrintable(QString("%1 runs to its edge (ink to %2 of %3)")
                                    .arg(name)
                                    .arg(ink)
                                    .arg(c.box.width())));
            if (c.beside)
                QVERIFY2(c.box.left() + ink < c.beside->x(), qPrintable(name));
        }
        // The wrapped caption keeps its two lines, both inside its box: in
        // English "Amount of Food" and "Eaten a Week", parted by three blanks
        // where the width breaks it, in a translation by a line break.
        const QString food = game.c1.Label4->text();
        const QStringList lines = ui::captionLines(food);
        QCOMPARE(lines.size(), 2);
        const QFontMetrics metrics(game.c1.Label4->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= game.c1.Label4->width(), qPrintable(line));
        const QString firstWord = lines[1].section(' ', 0, 0);
        if (!food.contains('\n'))
            QVERIFY(metrics.horizontalAdvance(lines[0] + "   " + firstWord) >
                    game.c1.Label4->width());
        QVERIFY(2 * metrics.lineSpacing() <= game.c1.Label4->height());
    }

    // A narrowed caption keeps the height of its letters: its ink spans the
    // same rows as the caption's text drawn unnarrowed in a box wide enough.
    void narrowedCaptionsKeepTheirHeight()
    {
        Game game;
        game.start();
        const QList<QLabel*> captions{game.c1.Label1, game.c1.Label3, game.c1.Label5,
                                      game.c2.Label1, game.c2.Label2};
        int narrowedCount = 0;
        for (QLabel* caption : captions) {
            // A translation's caption may fit its box as it stands.
            if (QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <=
                caption->width() - 2)
                continue;
            ++narrowedCount;
            QLabel wide(caption->text());
            wide.setFont(caption->font());
            wide.setAlignment(caption->alignment());
            wide.setPalette(caption->palette());
            wide.setAutoFillBackground(true);
            wide.resize(4 * caption->width(), caption->height());
            caption->setAutoFillBackground(true);
            const QImage narrowed = picture(*caption);
            QCOMPARE(inkRows(narrowed), inkRows(picture(wide)));
        }
        QVERIFY2(narrowedCount > 0, "no caption was narrowed: nothing was compared");
    }

    // In each style a desktop may give the game: the room a button leaves
    // its caption is the style's.
    void buttonCaptionsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark"})
            QTest::newRow(style) << style;
    }

    // Every button's caption, in every caption it takes, drawn whole: the
    // columns where the captioned button differs from the bare one lie
    // within the button's contents, clear of their edges.
    void buttonCaptionsFitTheirButtons()
    {
        QFETCH(QString, style);
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(style + " style missing: install the Debian package adwaita-qt6"));
        const QString before = QApplication::style()->name();
        QApplication::setStyle(style);
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        Game game;
        game.start();
        game.openTrade();
        QList<QPushButton*> buttons = game.form1.findChildren<QPushButton*>();
        buttons += game.form2.findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 14);
        const QString fed = QCoreApplication::translate("TForm1", "Fed");
        for (QPushButton* button : buttons) {
            QStringList captions{button->text()};
            if (button == game.c1.Button2)
                captions << fed;
            const QString was = button->text();
            for (const QString& caption : captions) {
                const QString name = button->objectName() + " " + caption;
                button->setText(caption);
                const QImage with = picture(*button);
                button->setText(QString());
                const QImage bare = picture(*button);
                button->setText(was);
                int left = std::numeric_limits<int>::max(), right = -1;
                for (int row = 0; row < with.height(); ++row)
                    for (int column = 0; column < with.width(); ++column)
                        if (with.pixel(column, row) != bare.pixel(column, row)) {
                            left = std::min(left, column);
                            right = std::max(right, column);
                        }
                QVERIFY2(right >= 0, qPrintable(name + " shows nothing"));
                const qreal ratio = with.devicePixelRatio();
                QStyleOptionButton option;
                option.initFrom(button);
                option.features = QStyleOptionButton::AutoDefaultButton;
                const QRect inside =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // A caption too long is cut at the contents' edges: its ink
                // runs to them. One that fits leaves a column clear on each side.
                QVERIFY2(left / ratio > inside.left() && right / ratio < inside.right(),
                         qPrintable(QString("%1: ink %2-%3 beyond %4-%5")
                                        .arg(name)
                                        .arg(left / ratio)
                                        .arg(right / ratio)
                                        .arg(inside.left())
                                        .arg(inside.right())));
            }
        }
    }
};

CORVALE_UI_TEST_MAIN(FitTest)
#include "fit_test.moc"
