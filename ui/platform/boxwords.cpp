#include "boxwords.h"

#include <QCoreApplication>

namespace corvale::ui {

namespace {

QString boxWord(const char* source) { return QCoreApplication::translate("Boxes", source); }

} // namespace

QString okText() { return boxWord(QT_TRANSLATE_NOOP("Boxes", "OK")); }

QString cancelText() { return boxWord(QT_TRANSLATE_NOOP("Boxes", "Cancel")); }

QString yesText() { return boxWord(QT_TRANSLATE_NOOP("Boxes", "&Yes")); }

QString noText() { return boxWord(QT_TRANSLATE_NOOP("Boxes", "&No")); }

QString informationTitle() { return boxWord(QT_TRANSLATE_NOOP("Boxes", "Information")); }

} // namespace corvale::ui
