#include "qtdialogs.h"

#include "apptitle.h"
#include "boxwords.h"
#include "inputdialog.h"
#include "messagebox.h"
#include "qstr.h"

namespace corvale::ui {

void QtDialogs::ShowMessage(const std::string& text)
{
    MessageBox(QMessageBox::NoIcon, appTitle(), qs(text), MessageBox::Buttons::Ok).ask();
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& def)
{
    InputDialog dialog(qs(caption), qs(prompt), qs(def));
    dialog.run();
    return dialog.answer().toStdString();
}

ModalResult QtDialogs::MessageDlg(const std::string& text)
{
    MessageBox box(QMessageBox::Information, informationTitle(), qs(text),
                   MessageBox::Buttons::YesNo);
    switch (box.ask()) {
    case MessageBox::Answer::Yes:
        return mrYes;
    case MessageBox::Answer::Closed:
        return mrCancel;
    default:
        return mrNo;
    }
}

} // namespace corvale::ui
