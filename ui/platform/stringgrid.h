#pragma once
// A table of texts with a cyan header row and header column. The header row
// is the table's own header; the header column is a column of cells that
// cannot be selected, edited or made current. Ordinary cells cannot be edited
// either: the player moves the current cell and selects blocks of cells.
#include <QTableWidget>

#include <vector>

namespace corvale::ui {

class StringGrid : public QTableWidget {
public:
    StringGrid(QWidget& window, const QString& name, int columns, bool dragColumns);

    void setCell(int column, int row, const QString& text);
    QString cell(int column, int row) const;
    // Widths of the cells themselves; the grid line after each comes on top.
    void setColWidths(std::initializer_list<int> widths);
    int colWidth(int column) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The scroll values that put a column's left edge right against the
    // header column, in order.
    std::vector<int> stops() const;
    // The nearest stop at or beyond `value` in the direction given.
    int snap(int value, bool forward) const;
    int scrollFor(int column, int value) const;
    void keepHeaderColumnNarrow(int oldWidth, int width);
    void onScrolled(int value);

    int scrolled_ = 0;
    bool laying_ = false;
    // The first column's cells, laid over the grid so they never scroll.
    QTableView* headerColumn_ = nullptr;
};

} // namespace corvale::ui
