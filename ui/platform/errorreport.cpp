#include "errorreport.h"

#include "apptitle.h"
#include "messagebox.h"

namespace corvale::ui {

QString reportText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += u'.';
    return text;
}

namespace {

std::string currentMessage()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void reportCurrentError()
{
    try {
        MessageBox(QMessageBox::Critical, appTitle(), reportText(currentMessage()),
                   MessageBox::Buttons::Ok)
            .ask();
    } catch (...) {
        // Nothing is left to tell the player with; the game still goes on.
    }
}

} // namespace corvale::ui
