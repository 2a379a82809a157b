#include "qtdialogs.h"

#include "apptitle.h"
#include "boxwords.h"
#include "gamebox.h"
#include "inputdialog.h"
#include "qstr.h"

#include <QMessageBox>
#include <QPushButton>

namespace corvale::ui {

namespace {

// A Yes/No box that tells the close box apart from No: Esc presses No, the
// close box answers Cancel.
class ConfirmBox : public QMessageBox {
public:
    explicit ConfirmBox(const QString& text)
        : QMessageBox(QMessageBox::Information, informationTitle(), text)
    {
        // Yes then No, left to right, on every desktop: buttons of one role
        // keep the order they were added in, whereas the desktop's own button
        // order would put No first under some.
        yes_ = addButton(yesText(), QMessageBox::ActionRole);
        no_ = addButton(noText(), QMessageBox::ActionRole);
        setDefaultButton(yes_);
        setEscapeButton(no_);
    }

    ModalResult ask()
    {
        runBox(*this);
        if (closedByTitleBar_)
            return mrCancel;
        return clickedButton() == yes_ ? mrYes : mrNo;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closedByTitleBar_ = true;
        QMessageBox::closeEvent(event);
    }

private:
    QPushButton* yes_;
    QPushButton* no_;
    bool closedByTitleBar_ = false;
};

} // namespace

void QtDialogs::ShowMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, appTitle(), qs(text));
    addOkButton(box);
    runBox(box);
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& def)
{
    InputDialog dialog(qs(caption), qs(prompt), qs(def));
    runBox(dialog);
    return dialog.answer().toStdString();
}

ModalResult QtDialogs::MessageDlg(const std::string& text) { return ConfirmBox(qs(text)).ask(); }

} // namespace corvale::ui
