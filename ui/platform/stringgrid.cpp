#include "stringgrid.h"

#include "accessible.h"
#include "firstshow.h"
#include "gridline.h"
#include "look.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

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

    // Measured in the font it is drawn in. Qt 6.4's QHeaderView measures every
    // section in bold, for the styles that embolden a highlighted section; this
    // header highlights none and draws its text plain, and a bold face is one
    // more for fontconfig to look up, each time the grid's font changes.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation()).toString();
        option.fontMetrics = fontMetrics();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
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

// The lines after each cell, in a colour that stands out from the cells'
// ground. Qt 6.4's table view takes the colour of its lines from the style
// alone (SH_Table_GridLineColor), which some styles draw barely apart from
// the ground; its one setting for a single view is a style sheet, which
// takes over the drawing of the whole grid, its frame and palette included.
// So the view keeps the room for its lines but draws them with no pen, and
// they are drawn here where it would draw them.
void drawLines(QTableView& view, const QRect& exposed)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    const QColor styled = QColor::fromRgba(
        static_cast<QRgb>(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)));
    const QPalette& palette = view.palette();
    const QColor line =
        gridLineColour(styled, palette.color(QPalette::Base), palette.color(QPalette::Text));
    const QAbstractItemModel& model = *view.model();
    int right = -1, bottom = -1;
    for (int column = 0; column < model.columnCount(); ++column)
        if (!view.isColumnHidden(column))
            right =
                std::max(right, view.columnViewportPosition(column) + view.columnWidth(column) - 1);
    for (int row = 0; row < model.rowCount(); ++row)
        bottom = std::max(bottom, view.rowViewportPosition(row) + view.rowHeight(row) - 1);
    const QRect area = exposed.intersected(QRect(0, 0, right + 1, bottom + 1));
    QPainter painter(view.viewport());
    painter.setPen(line);
    for (int column = 0; column < model.columnCount(); ++column) {
        const int x = view.columnViewportPosition(column) + view.columnWidth(column) - 1;
        if (!view.isColumnHidden(column) && x >= area.left() && x <= area.right())
            painter.drawLine(x, area.top(), x, area.bottom());
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        const int y = view.rowViewportPosition(row) + view.rowHeight(row) - 1;
        if (y >= area.top() && y <= area.bottom())
            painter.drawLine(area.left(), y, area.right(), y);
    }
}

// The header column, which stands still while the other columns scroll
// beneath it: a second view of the grid's own cells laid over the grid's
// first column, showing that column alone, as in Qt's Frozen Column example.
// It shares the grid's selection, so it shows the same current cell, and
// never takes the keyboard: a click on it only gives the grid the keyboard.
// A screen reader is told of the grid alone, the header column's cells with
// it, and never of this second table.
class HeaderColumn : public QTableView {
public:
    explicit HeaderColumn(QTableView& grid) : QTableView(&grid), grid_(grid)
    {
        keepFromScreenReaders(*this);
        // Its header row given before its model, so that only the header
        // kept is laid out over the grid's columns.
        setHorizontalHeader(new HeaderRow(this));
        setModel(grid.model());
        setSelectionModel(grid.selectionModel());
        setItemDelegate(grid.itemDelegate());
        setFocusPolicy(Qt::NoFocus);
        setFrameStyle(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setShowGrid(grid.showGrid());
        setGridStyle(grid.gridStyle());
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        // Its font is the grid's, taken from the grid whenever the grid's changes.
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        QHeaderView* top = horizontalHeader();
        QHeaderView* gridTop = grid.horizontalHeader();
        top->setFixedHeight(gridTop->height());
        top->setSectionsClickable(false);
        top->setHighlightSections(false);
        top->setMinimumSectionSize(1);
        top->setSectionResizeMode(0, gridTop->sectionResizeMode(0));
        for (int column = 1; column < model()->columnCount(); ++column)
            setColumnHidden(column, true);
        // Its border may be dragged from either side of the line: the part
        // left of it lies on this view, the part right of it on the grid.
        connect(top, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (column == 0)
                grid_.setColumnWidth(0, width);
        });
        connect(gridTop, &QHeaderView::sectionResized, this, [this](int column, int, int) {
            if (column == 0)
                place();
        });
        connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
                &QScrollBar::setValue);
        grid.viewport()->stackUnder(this);
        place();
    }

    // Over the grid's first column, header cell included, at its width.
    void place()
    {
        const int width = grid_.columnWidth(0);
        setColumnWidth(0, width);
        const int frame = grid_.frameWidth();
        setGeometry(frame, frame, width,
                    grid_.horizontalHeader()->height() + grid_.viewport()->height());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        grid_.setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    // The wheel over it scrolls the columns beneath it.
    void wheelEvent(QWheelEvent* event) override
    {
        QCoreApplication::sendEvent(grid_.viewport(), event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        drawLines(*this, event->rect());
    }

private:
    QTableView& grid_;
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
    // The grid keeps the room for its lines and draws them itself (drawLines).
    setShowGrid(true);
    setGridStyle(Qt::NoPen);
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
    // Scrolled by the pixel, so that a column that comes into view stands
    // right beside the header column.
    setHorizontalScrollMode(ScrollPerPixel);
    connect(top, &QHeaderView::sectionResized, this, [this](int column, int oldWidth, int width) {
        if (column == 0)
            keepHeaderColumnNarrow(oldWidth, width);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { onScrolled(value); });
    headerColumn_ = new HeaderColumn(*this);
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

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The header column is always in view; any other cell comes into view
    // beside it, not beneath it.
    if (index.column() == 0)
        return;
    const int value = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(scrollFor(index.column(), value));
}

int StringGrid::scrollFor(int column, int value) const
{
    const QHeaderView& top = *horizontalHeader();
    const int stop = top.sectionPosition(column) - top.sectionSize(0);
    if (top.sectionPosition(column) - value < top.sectionSize(0))
        return stop;
    const int beyond = top.sectionPosition(column) + top.sectionSize(column) - viewport()->width();
    return beyond > value ? std::min(stop, snap(beyond, true)) : value;
}

std::vector<int> StringGrid::stops() const
{
    const QHeaderView& top = *horizontalHeader();
    std::vector<int> stops;
    for (int column = 1; column < columnCount(); ++column)
        stops.push_back(top.sectionPosition(column) - top.sectionSize(0));
    return stops;
}

int StringGrid::snap(int value, bool forward) const
{
    const std::vector<int> all = stops();
    if (forward) {
        const auto at = std::lower_bound(all.begin(), all.end(), value);
        return at == all.end() ? value : *at;
    }
    const auto at = std::upper_bound(all.begin(), all.end(), value);
    return at == all.begin() ? 0 : *(at - 1);
}

// Scrolled by the wheel or a drag-select, the grid stops only where a column
// stands right against the header column: one half under it would show its
// right part alone, an empty strip, its texts hidden under the header column.
void StringGrid::onScrolled(int value)
{
    if (laying_)
        return;
    const int stop = std::min(snap(value, value > scrolled_), horizontalScrollBar()->maximum());
    scrolled_ = stop;
    if (stop != value)
        horizontalScrollBar()->setValue(stop);
}

// Dragged wider, the header column stops where the widest other column
// still fits beside it, so that every column can be brought into view and
// its border stays in view to be dragged back.
void StringGrid::keepHeaderColumnNarrow(int oldWidth, int width)
{
    int widest = 0;
    for (int column = 1; column < columnCount(); ++column)
        widest = std::max(widest, columnWidth(column));
    const int most = std::max(oldWidth, viewport()->width() - widest);
    if (width > oldWidth && width > most)
        setColumnWidth(0, most);
}

void StringGrid::updateGeometries()
{
    // The base class sets the scroll range to the columns' length, which
    // would pull a grid scrolled to its last stop back off it.
    const int value = horizontalScrollBar()->value();
    laying_ = true;
    QTableWidget::updateGeometries();
    laying_ = false;
    // Scrolled all the way, the last column stands whole, and the column at
    // the header column right against it.
    QScrollBar& bar = *horizontalScrollBar();
    // A step of a pixel reaches the next stop: a notch of the wheel, or a
    // step of a drag-select's scrolling, brings one more column into view.
    bar.setSingleStep(1);
    if (bar.maximum() > 0)
        bar.setMaximum(snap(bar.maximum(), true));
    scrolled_ = std::min(snap(value, false), bar.maximum());
    bar.setValue(scrolled_);
    if (headerColumn_)
        static_cast<HeaderColumn*>(headerColumn_)->place();
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    drawLines(*this, event->rect());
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
