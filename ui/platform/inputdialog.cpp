#include "inputdialog.h"

#include "boxtext.h"
#include "boxwords.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvale::ui {

InputDialog::InputDialog(const QString& caption, const QString& prompt, const QString& def)
    : def_(def), edit_(new QLineEdit(def, this))
{
    setWindowTitle(caption);
    auto* label = new BoxText(prompt, this);
    label->setBuddy(edit_);
    edit_->setMaxLength(255);
    edit_->setAccessibleName(prompt);
    edit_->selectAll();
    auto* ok = new QPushButton(okText(), this);
    auto* cancel = new QPushButton(cancelText(), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    layout->addLayout(buttons);
    setMinimumWidth(320);
    edit_->setFocus();
}

QString InputDialog::answer() const { return result() == Accepted ? edit_->text() : def_; }

} // namespace corvale::ui
