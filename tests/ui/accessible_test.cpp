// What the game tells an assistive technology through Qt's accessibility
// layer: the fields' text and its attribute runs, editing only where the
// player could type, the announcement of the Feed button's new caption, and
// the windows' names, minimised too.
#include "accessible.h"
#include "apptitle.h"
#include "errorreport.h"
#include "game.h"
#include "inputdialog.h"
#include "modal.h"
#include "numtext.h"
#include "qtdialogs.h"
#include "test_main.h"

#include <QAccessible>
#include <QFocusFrame>
#include <QLineEdit>
#include <QScopeGuard>

using namespace corvale;
using namespace corvale::testing;

namespace {

QAccessibleInterface* face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Every offset's run, as "start-end", so a failure shows all of them.
QStringList runs(QAccessibleTextInterface& text)
{
    QStringList out;
    for (int offset = 0; offset < std::max(1, text.characterCount()); ++offset) {
        int start = -2, end = -2;
        text.attributes(offset, &start, &end);
        out << QStringLiteral("%1-%2").arg(start).arg(end);
    }
    return out;
}

QStringList wholeRuns(int length)
{
    return QStringList(std::max(1, length), QStringLiteral("0-%1").arg(length));
}

// The notifications that came into view, by what they said. Showing a
// widget is what tells an assistive technology it came into view.
class Heard : public QObject {
public:
    Heard() { qApp->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            QAccessibleInterface* iface = face(static_cast<QWidget*>(object));
            if (iface && iface->role() == QAccessible::Notification)
                said << iface->text(QAccessible::Name);
        }
        return false;
    }
};

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT
private slots:
    // A reader builds the line it speaks from the attribute runs: each must
    // cover the whole text, or the last character is never heard.
    void fieldsReadWhole()
    {
        Game game;
        game.start();
        const QList<QPair<QLineEdit*, QString>> fields{{game.c1.Moneybox, "100"},
                                                       {game.c1.Weekbox, "1"},
                                                       {game.c1.Foodbox, "2.5"},
                                                       {game.c1.FoodCostbox, "0.125"},
                                                       {game.c2.Moneybox, ""}};
        for (const auto& [field, shown] : fields) {
            QAccessibleTextInterface* text = face(field)->textInterface();
            QVERIFY2(text, qPrintable(field->objectName()));
            QCOMPARE(text->text(0, text->characterCount()), shown);
            QCOMPARE(face(field)->text(QAccessible::Value), shown);
            QCOMPARE(runs(*text), wholeRuns(static_cast<int>(shown.size())));
            const QAccessible::State state = face(field)->state();
            QVERIFY(state.readOnly);
            QVERIFY(!state.editable);
        }
        // The label still names the field.
        QCOMPARE(face(game.c1.FoodCostbox)->text(QAccessible::Name), "Cost");
    }

    // The reason for the game's own field interface (accessible.cpp): Qt's own,
    // asked without the game's factory, still gives the empty run at each
    // offset. Once it gives the whole text, the game's interface can go.
    void toolkitFieldRunsStillEmpty()
    {
        QAccessible::removeFactory(ui::gameInterface);
        const auto reinstall = qScopeGuard([] { QAccessible::installFactory(ui::gameInterface); });
        QLineEdit field("100");
        QAccessibleTextInterface* text = face(&field)->textInterface();
        QVERIFY(text);
        QVERIFY2(runs(*text) == (QStringList{"0-0", "1-1", "2-2"}),
                 qPrintable("Qt's line edit now answers the attribute runs " +
                            runs(*text).join(' ') +
                            ": the workaround FieldAccessible in accessible.cpp can go"));
    }

    // The prompt's field is editable: its runs follow the text as it changes.
    void promptReadsWholeWhileTyped()
    {
        ui::InputDialog prompt("What is your name?", "What is your name?", "Mr. Nobody");
        auto* edit = prompt.findChild<QLineEdit*>();
        QAccessibleTextInterface* text = face(edit)->textInterface();
        QCOMPARE(runs(*text), wholeRuns(10));
        QVERIFY(face(edit)->state().editable);
        QVERIFY(!face(edit)->state().readOnly);
        QCOMPARE(face(edit)->text(QAccessible::Name), "What is your name?");
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 10));
        QTest::keyClicks(edit, "Ann");
        QCOMPARE(text->text(0, text->characterCount()), "Ann");
        QCOMPARE(runs(*text), wholeRuns(3));
        edit->clear();
        QCOMPARE(runs(*text), wholeRuns(0));
    }

    // What an assistive technology may change: the prompt, offsets out of
    // range held to the text; never a figure the game shows.
    void editingOnlyWhereThePlayerTypes()
    {
        ui::InputDialog prompt("Buy Fish", "Buy How Many Gold Fish", "0");
        auto* edit = prompt.findChild<QLineEdit*>();
        QAccessibleEditableTextInterface* editing = face(edit)->editableTextInterface();
        QVERIFY(editing);
        editing->replaceText(0, 1, "25");
        QCOMPARE(edit->text(), "25");
        editing->insertText(2, "0");
        QCOMPARE(edit->text(), "250");
        editing->deleteText(0, 1);
        QCOMPARE(edit->text(), "50");
        QCOMPARE(edit->cursorPosition(), 0);
        editing->replaceText(-4, 99, "7");
        QCOMPARE(edit->text(), "7");
        QCOMPARE(edit->cursorPosition(), 1);

        Game game;
        game.start();
        for (QLineEdit* field : {game.c1.Moneybox, game.c1.Weekbox, game.c2.Moneybox}) {
            const QString before = field->text();
            face(field)->editableTextInterface()->replaceText(0, 1, "9999");
            face(field)->editableTextInterface()->insertText(0, "9");
            QCOMPARE(field->text(), before);
        }
    }

    // A point on a character's rectangle is that character's offset: the
    // rectangles and the hit test agree on the screen's coordinates.
    void characterPlacesOnScreen()
    {
        Game game;
        game.start();
        QAccessibleTextInterface* text = face(game.c1.FoodCostbox)->textInterface();
        QCOMPARE(text->characterCount(), 5);
        int previousRight = -1;
        for (int offset = 0; offset < 5; ++offset) {
            const QRect rect = text->characterRect(offset);
            QVERIFY(!rect.isEmpty());
            QVERIFY(rect.left() >= previousRight);
            previousRight = rect.right();
            QCOMPARE(text->offsetAtPoint(rect.topLeft() + QPoint(1, rect.height() / 2)), offset);
        }
        QVERIFY(text->characterRect(5).isEmpty());
        const QRect field(game.c1.FoodCostbox->mapToGlobal(QPoint(0, 0)),
                          game.c1.FoodCostbox->size());
        QCOMPARE(text->offsetAtPoint(field.bottomRight() + QPoint(5, 5)), -1);
    }

    // A caption change under the focus is announced, once per change: Fed
    // when the week is paid, Feed when the next week begins; an unfed week
    // keeps the caption and says nothing of it (its box speaks).
    void feedCaptionAnnounced()
    {
        Heard heard;
        Game game;
        game.start();
        game.click(game.c1.Button2);
        QCOMPARE(heard.said, QStringList{"Fed"});
        QCOMPARE(face(game.c1.Button2)->text(QAccessible::Name), "Fed");
        game.click(game.c1.Button2);
        QCOMPARE(heard.said, QStringList{"Fed"});
        game.tick();
        QCOMPARE(heard.said, (QStringList{"Fed", "Feed"}));
        game.tick();
        QCOMPARE(game.dialogs.messages().back(),
                 "You have not fed your fish so they are all DEAD!");
        QCOMPARE(heard.said, (QStringList{"Fed", "Feed"}));
        // Paid again: a second notification comes into view as the first did.
        game.click(game.c1.Button2);
        QCOMPARE(heard.said, (QStringList{"Fed", "Feed", "Fed"}));
    }

    // A minimised window is still called by its caption: the toolkit names a
    // minimised window by its icon text, which it otherwise leaves empty.
    void minimisedWindowKeepsItsName()
    {
        Game game;
        game.start("Ann [*] Lee");
        game.openTrade();
        for (ui::TForm* form :
             {static_cast<ui::TForm*>(&game.form1), static_cast<ui::TForm*>(&game.form2)}) {
            form->showMinimized();
            QTRY_VERIFY(form->isMinimized());
            QCOMPARE(face(form)->text(QAccessible::Name), "Corvale- Ann [*] Lee");
            form->showNormal();
            QTRY_VERIFY(!form->isMinimized());
            QCOMPARE(face(form)->text(QAccessible::Name), "Corvale- Ann [*] Lee");
        }
    }

    // The reason TForm sets its icon text: Qt's own interface names a
    // minimised window without one by nothing, not by its title.
    void toolkitNamesMinimisedByIconText()
    {
        QWidget window;
        window.setWindowTitle("Corvale- Ann Lee");
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        QVERIFY2(face(&window)->text(QAccessible::Name).isEmpty(),
                 "Qt now names a minimised window by its title: the icon text TForm::setCaption "
                 "sets can go");
    }

    // A reader finds one table for each grid, and reads the header column's
    // kind names from it: the header column laid over the grid, so that it
    // never scrolls, is for the eye alone.
    void oneTablePerGrid()
    {
        Game game;
        game.start();
        game.openTrade();
        const QList<QPair<QWidget*, ui::StringGrid*>> windows{{&game.form1, game.c1.Grid},
                                                              {&game.form2, game.c2.Grid2}};
        for (const auto& [window, grid] : windows) {
            QStringList tables;
            for (QWidget* part : window->findChildren<QWidget*>()) {
                QAccessibleInterface* told = face(part);
                if (told && told->role() == QAccessible::Table && !told->state().invisible)
                    tables << QString::fromLatin1(part->metaObject()->className());
            }
            QVERIFY2(tables.size() == 1,
                     qPrintable(window->objectName() + ": " + tables.join(", ")));
            QAccessibleTableInterface* table = face(grid)->tableInterface();
            QVERIFY(table);
            for (int row = 1; row < 6; ++row) {
                QAccessibleInterface* cell = table->cellAt(row - 1, 0);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), grid->cell(0, row));
                QVERIFY(!grid->cell(0, row).isEmpty());
            }
        }
    }

    // The focus ring is drawn, not spoken: no window's tree holds it, so a
    // reader finds the same controls with it as without it.
    void focusRingUnheard()
    {
        Game game;
        game.start();
        game.openTrade();
        for (QWidget* window :
             {static_cast<QWidget*>(&game.form1), static_cast<QWidget*>(&game.form2)}) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QVERIFY(window->focusWidget());
            QVERIFY(window->findChild<QFocusFrame*>());
            QAccessibleInterface* tree = face(window);
            for (int n = 0; n < tree->childCount(); ++n)
                QVERIFY2(!qobject_cast<QFocusFrame*>(tree->child(n)->object()),
                         qPrintable(window->objectName()));
        }
    }

    // A box's message is told as it is, however its lines are broken on
    // screen: the box is an alert named by its caption, and its value, and
    // one label in its tree, carry the exact text, with nothing put in to
    // break a long word.
    void boxTextToldWhole_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("message") << false
                                 << "You Can not afford to feed you fish! You should sell some "
                                    "fish so you can afford to feed them. If you dont feed your "
                                    "fish they will all DIE!";
        QTest::newRow("long quantity")
            << true << "'" + QString(240, u'9') + "' is not a valid integer value";
    }
    void boxTextToldWhole()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);
        const QString want = error ? text + "." : text;
        QString value, name;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList told;
        const auto watch = whenModalOpens([&](QWidget& box) {
            QAccessibleInterface* tree = face(&box);
            role = tree->role();
            name = tree->text(QAccessible::Name);
            value = tree->text(QAccessible::Value);
            for (int n = 0; n < tree->childCount(); ++n)
                if (tree->child(n)->role() == QAccessible::StaticText)
                    told << tree->child(n)->text(QAccessible::Name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        if (error)
            ui::guarded([&] { throw ConvertError(text.toStdString()); });
        else
            ui::QtDialogs().ShowMessage(text.toStdString());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, ui::appTitle());
        QCOMPARE(value, want);
        QCOMPARE(told.count(want), 1);
    }

    // The notification is put up for a moment, then leaves the window's
    // tree of showing things again, so nothing stale is found there later.
    void announcementLeavesAgain()
    {
        Game game;
        game.start();
        game.click(game.c1.Button2);
        QWidget* notification = nullptr;
        for (QWidget* child : game.form1.findChildren<QWidget*>())
            if (face(child)->role() == QAccessible::Notification)
                notification = child;
        QVERIFY(notification);
        QVERIFY(notification->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!notification->isVisible(), 5000);
    }
};

CORVALE_UI_TEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
