// Corvale: run a fish shop. Two windows over the game rules, both views of the shop.
#include "appicon.h"
#include "application.h"
#include "commandline.h"
#include "form1.h"
#include "form2.h"
#include "qtdialogs.h"
#include "shop.h"

int main(int argc, char** argv)
{
    if (const auto status = corvale::ui::answerCommandLine(argc, argv))
        return *status;
    corvale::ui::Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVALE_APP_ID));
    // The windows carry the whole icon themselves; this is what the boxes take.
    app.setWindowIcon(corvale::ui::boxIcon());

    corvale::ui::QtDialogs dialogs;
    corvale::ui::Shop shop(dialogs);
    corvale::ui::TForm1 form1(shop);
    corvale::ui::TForm2 form2(shop);
    // Showing the main window runs its start-up dialogue first.
    form1.show();
    return app.exec();
}
