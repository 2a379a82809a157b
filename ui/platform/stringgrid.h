#pragma once
// A table of texts with a cyan header row and header column. The header row
// is the table's own header; the header column is a column of cells that
// cannot be selected, edited or made current. Ordinary cells cannot be edited
// either: the player moves the current cell and selects blocks of cells.
#include <QTableWidget>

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
    // The first column's cells, laid over the grid so they never scroll.
    QTableView* headerColumn_ = nullptr;
};

} // namespace corvale::ui
