// The game takes no command line: started with Qt's own options, the
// application object acts on none of them, while the environment still counts.
// On the terminal the real program answers --help and --version without a
// display, and says in one line when it has no display to open.
#include "application.h"
#include "apptitle.h"
#include "fake_dialogs.h"
#include "form1.h"
#include "shop.h"
#include "stringgrid.h"
#include "windowcontrols.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace corvale;

namespace {

// What a player might type after the program's name.
char kReverse[] = "-reverse";
char kStyleSheet[] = "-stylesheet";
char kSheetFile[] = "sheet.qss";
char kStyle[] = "-style";
char kWindows[] = "Windows";

// The real program's environment with no desktop, or only the display names
// given (NAME=VALUE).
QProcessEnvironment noDesktop(const QStringList& displays)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : displays)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return env;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void qtOptionsDoNothing()
    {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QVERIFY(QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0);
        QCOMPARE(ui::appTitle(), "ui_command_line_test");
    }

    // The row labels stay left of the counts.
    void gridNotMirrored()
    {
        testing::FakeDialogs dialogs;
        dialogs.inputs.push_back("Mr. Nobody");
        ui::Shop shop(dialogs);
        ui::TForm1 form1(shop);
        form1.show();
        ui::StringGrid& grid = *testing::MainControls(form1).Grid;
        QVERIFY(grid.visualItemRect(grid.item(0, 0)).left() <
                grid.visualItemRect(grid.item(0, 1)).left());
    }

    void terminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("displays"); // NAME=VALUE; empty: none at all
        QTest::addColumn<QString>("platform");     // empty: Qt's own choice
        QTest::addColumn<bool>("ends");            // ended by Qt on a fatal message
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // a pattern for the whole of it
        const QString version = QStringLiteral("corvale " CORVALE_VERSION "\n");
        const auto exactly = [](const QString& text) { return QRegularExpression::escape(text); };
        const QStringList none, unreachable{"DISPLAY=:65534"}, nope{"WAYLAND_DISPLAY=nope"};
        QTest::newRow("version") << QStringList{"--version"} << none << "" << false << 0 << version
                                 << "";
        QTest::newRow("version, display unreachable")
            << QStringList{"--version"} << unreachable << "" << false << 0 << version << "";
        QTest::newRow("no display") << QStringList{} << none << "" << false << 1 << ""
                                    << exactly("corvale: cannot open display\n");
        QTest::newRow("display unreachable")
            << QStringList{} << unreachable << "" << false << 1 << ""
            << exactly("corvale: cannot open display :65534\n");
        QTest::newRow("other arguments change nothing")
            << QStringList{"--frobnicate", "-reverse", "file"} << none << "" << false << 1 << ""
            << exactly("corvale: cannot open display\n");
        // Qt tries Wayland first where a Wayland display is named, then X.
        QTest::newRow("Wayland display unreachable")
            << QStringList{} << nope << "" << false << 1 << ""
            << exactly("corvale: cannot open display nope\n");
        QTest::newRow("Wayland asked for, display unreachable")
            << QStringList{} << nope << "wayland" << false << 1 << ""
            << exactly("corvale: cannot open display nope\n");
        QTest::newRow("Wayland asked for, no display named")
            << QStringList{} << none << "wayland" << false << 1 << ""
            << exactly("corvale: cannot open display wayland-0\n");
        QTest::newRow("neither display reachable")
            << QStringList{} << nope + unreachable << "" << false << 1 << ""
            << exactly("corvale: cannot open display nope or :65534\n");
        // Not the display: what Qt said before its fatal message, then that message.
        QTest::newRow("no such platform plugin")
            << QStringList{} << unreachable << "nosuch" << true << 0 << ""
            << "qt\\.qpa\\.plugin: Could not find the Qt platform plugin \"nosuch\" in \"\"\n"
               "This application failed to start because no Qt platform plugin could be "
               "initialized\\.[^\\n]*\n\n"
               "Available platform plugins are: [^\\n]*xcb[^\\n]*\n\n";
    }
    void terminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, displays);
        QFETCH(QString, platform);
        QFETCH(bool, ends);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess game;
        QProcessEnvironment env = noDesktop(displays);
        // Wayland's own library says on stderr when the runtime folder its
        // displays are in is missing, before Qt says anything.
        QTemporaryDir runtime;
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        if (!platform.isEmpty())
            env.insert("QT_QPA_PLATFORM", platform);
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(CORVALE_PROGRAM), arguments);
        QVERIFY(game.waitForFinished(20000));
        const QString said = QString::fromUtf8(game.readAllStandardError());
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(err)).match(said).hasMatch(),
            qPrintable(said));
        QCOMPARE(QString::fromUtf8(game.readAllStandardOutput()), out);
        QCOMPARE(game.exitStatus(), ends ? QProcess::CrashExit : QProcess::NormalExit);
        if (!ends)
            QCOMPARE(game.exitCode(), status);
    }

    // The usage in the language the locale chooses, asked before there is
    // an application: LANGUAGE first, else LC_ALL, LC_MESSAGES and LANG.
    void help_data()
    {
        QTest::addColumn<QStringList>("locale"); // NAME=VALUE, the others unset
        QTest::addColumn<QString>("start");
        const QString english = "Usage: corvale [--help | --version]\n";
        const QString german = "Aufruf: corvale [--help | --version]\n";
        QTest::newRow("C") << QStringList{"LANGUAGE=C", "LANG=de_DE.UTF-8"} << english;
        QTest::newRow("German") << QStringList{"LANGUAGE=de"} << german;
        QTest::newRow("by LC_ALL") << QStringList{"LC_ALL=de_DE.UTF-8"} << german;
        QTest::newRow("by LANG") << QStringList{"LANG=de_AT.UTF-8"} << german;
        QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << english;
        QTest::newRow("English first") << QStringList{"LANGUAGE=en:de"} << english;
        QTest::newRow("none the game speaks") << QStringList{"LANGUAGE=pt_BR:ja"} << english;
        QTest::newRow("Russian") << QStringList{"LANGUAGE=ru"}
                                 << "Использование: corvale [--help | --version]\n";
    }
    void help()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, start);
        QProcessEnvironment env = noDesktop(QStringList{});
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : locale)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(CORVALE_PROGRAM), {"--help"});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 0);
        const QString usage = QString::fromUtf8(game.readAllStandardOutput());
        QVERIFY2(usage.startsWith(start), qPrintable(usage));
        QVERIFY(usage.contains("--help ") && usage.contains("--version "));
        QVERIFY(usage.contains("LANGUAGE=C corvale"));
        QCOMPARE(game.readAllStandardError(), QByteArray());
    }

    void environmentStillCounts()
    {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    }
};

int main(int argc, char** argv)
{
    char* typed[] = {argv[0], kReverse, kStyleSheet, kSheetFile, kStyle, kWindows, nullptr};
    int typedCount = 6;
    corvale::ui::Application app(typedCount, typed);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
