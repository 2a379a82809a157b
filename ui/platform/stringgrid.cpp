#include "stringgrid.h"

#include "firstshow.h"
#include "look.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace corvale::ui {

namespace {

constexpr int kRows = 6;
constexpr int kRowHeight = 24;
// Every cell is followed by a grid line of its own, outside its height or width.
constexpr int kLine = 1;
// A sunken border of fixed width, the same under every style, so that the
// rows stand where the trade buttons beside them expect.
constexpr int kBorder = 2;

// The header row, drawn here rather than by the style: some desktop styles
// embolden header text and tint it towards the ground, which leaves it
// unreadable on cyan.
class HeaderRow : public QHeaderView {
public:
    explicit HeaderRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        painter->fillRect(rect, kAqua);
        painter->setPen(kHeaderText);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setFont(font());
        painter->drawText(rect.adjusted(2, 0, -kLine, -kLine), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(logicalIndex, orientation()).toString());
        painter->restore();
    }
};

// The ordinary cells read alike whether or not the grid has the focus: some
// styles draw the text of an unfocused view in a faded colour, too pale to
// read the counts by.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::HighlightedText, QPalette::Highlight, QPalette::WindowText})
            option->palette.setBrush(QPalette::Inactive, role,
                                     option->palette.brush(QPalette::Active, role));
    }
};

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
    onFirstShow(*this, [this] {
        setFont(sansFont(16));
        horizontalHeader()->setFont(font());
    });
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // Tab leaves the grid for the next control; the arrow keys move the current cell.
    setTabKeyNavigation(false);
    setItemDelegate(new CellDelegate(this));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kLine);

    setHorizontalHeader(new HeaderRow(this));
    QHeaderView* top = horizontalHeader();
    top->setFixedHeight(kRowHeight + kLine);
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setSectionResizeMode(dragColumns ? QHeaderView::Interactive : QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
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
        setColumnWidth(column++, width + kLine);
}

int StringGrid::colWidth(int column) const { return columnWidth(column) - kLine; }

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
