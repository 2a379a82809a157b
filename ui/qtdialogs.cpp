#include "qtdialogs.h"

#include "apptitle.h"
#include "inputdialog.h"

#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace corvale::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A Yes/No box that tells the close box apart from No: Esc presses No, the
// close box answers Cancel.
class ConfirmBox : public QMessageBox {
public:
    explicit ConfirmBox(const QString& text)
        : QMessageBox(QMessageBox::Information, QStringLiteral("Information"), text)
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        yes_ = addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        no_ = addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        setDefaultButton(yes_);
        setEscapeButton(no_);
    }

    ModalResult ask()
    {
        exec();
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

namespace {

std::unique_ptr<QMessageBox> newMessageBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, appTitle(), QString());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

} // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

// The weekly message comes back every five seconds when nobody feeds: one box
// kept for it puts it on screen in a fraction of the time a new one takes.
// A message raised while that box is open (a tick inside it) gets a box of its own.
void QtDialogs::ShowMessage(const std::string& text)
{
    if (!messageBox_)
        messageBox_ = newMessageBox();
    std::unique_ptr<QMessageBox> own;
    QMessageBox* box = messageBox_.get();
    if (box->isVisible()) {
        own = newMessageBox();
        box = own.get();
    }
    box->setText(qs(text));
    box->exec();
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& def)
{
    InputDialog dialog(qs(caption), qs(prompt), qs(def));
    dialog.exec();
    return dialog.answer().toStdString();
}

ModalResult QtDialogs::MessageDlg(const std::string& text)
{
    return ConfirmBox(qs(text)).ask();
}

} // namespace corvale::ui
