// The game takes no command line: started with Qt's own options, the
// application object acts on none of them, while the environment still counts.
#include "application.h"
#include "apptitle.h"
#include "fake_dialogs.h"
#include "form1.h"
#include "stringgrid.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

using namespace corvale;

namespace {

// What a player might type after the program's name.
char kReverse[] = "-reverse";
char kStyleSheet[] = "-stylesheet";
char kSheetFile[] = "sheet.qss";
char kStyle[] = "-style";
char kWindows[] = "Windows";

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
        ui::TForm1 form1(dialogs);
        form1.show();
        ui::StringGrid& grid = *form1.Grid;
        QVERIFY(grid.visualItemRect(grid.item(0, 0)).left() <
                grid.visualItemRect(grid.item(0, 1)).left());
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
