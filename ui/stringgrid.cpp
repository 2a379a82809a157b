#include "stringgrid.h"

#include "look.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace corvale::ui {

namespace {

constexpr int kRows = 6;
constexpr int kRowHeight = 24;

QTableWidgetItem* headerCell()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(kAqua);
    item->setForeground(kHeaderText);
    return item;
}

QTableWidgetItem* ordinaryCell()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

StringGrid::StringGrid(QWidget& window, const QString& name, int columns, bool dragColumns)
    : QTableWidget(kRows - 1, columns, &window)
{
    setObjectName(name);
    setFont(sansFont(16));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    QHeaderView* top = horizontalHeader();
    top->setFixedHeight(kRowHeight);
    top->setFont(font());
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setSectionResizeMode(dragColumns ? QHeaderView::Interactive : QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
    top->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: %2;"
                                      " border: none; border-right: 1px solid %2;"
                                      " border-bottom: 1px solid %2; padding-left: 2px; }")
                           .arg(kAqua.name(), kHeaderText.name()));
    for (int column = 0; column < columns; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columns; ++column)
            setItem(row, column, column == 0 ? headerCell() : ordinaryCell());
    setCurrentCell(0, 1);
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    if (row == 0)
        horizontalHeaderItem(column)->setText(text);
    else
        item(row - 1, column)->setText(text);
}

QString StringGrid::cell(int column, int row) const
{
    return row == 0 ? horizontalHeaderItem(column)->text() : item(row - 1, column)->text();
}

void StringGrid::setColWidths(std::initializer_list<int> widths)
{
    int column = 0;
    for (int width : widths)
        setColumnWidth(column++, width);
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (next.isValid() && next.column() == 0)
        return model()->index(next.row(), 1);
    return next;
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    // The header column takes no clicks, so the current cell stays where it was.
    if (indexAt(event->position().toPoint()).column() == 0) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTableWidget::mousePressEvent(event);
}

} // namespace corvale::ui
