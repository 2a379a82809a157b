// The language the game speaks, chosen from the desktop's list as every
// desktop program chooses it, and Qt's own texts in the same language. Run
// with LANGUAGE=de: the application object has then chosen German.
#include "form1.h"
#include "game.h"
#include "language.h"
#include "test_main.h"

#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

using namespace corvale;
using namespace corvale::testing;

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFromTheList_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("spoken"); // empty: the game's own English
        QTest::newRow("one the game speaks") << QStringList{"ru-RU", "ru"} << "ru_RU";
        QTest::newRow("a region of it") << QStringList{"fr-CA", "fr"} << "fr_FR";
        QTest::newRow("the first it speaks") << QStringList{"eo", "pt-BR", "es"} << "es_ES";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none it speaks") << QStringList{"pt-BR", "ja"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void chosenFromTheList()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, spoken);
        QTranslator translator;
        QCOMPARE(ui::loadGameTranslation(translator, languages), !spoken.isEmpty());
        QCOMPARE(translator.language(), spoken);
    }

    // The game in German, and the line edits' own menu too.
    void germanThroughout()
    {
        QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith("de"), "run with LANGUAGE=de");
        Game game;
        game.start();
        QCOMPARE(game.c1.Button2->text(), "Füttern");
        QCOMPARE(game.form1.windowTitle(), "Corvale – Mr. Nobody");
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text().section(u'\t', 0, 0); // without its shortcut
        QVERIFY2(items.contains("&Kopieren") && items.contains("Alles auswählen"),
                 qPrintable(items.join(", ") + ": install qt6-translations-l10n"));
    }
};

CORVALE_UI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
