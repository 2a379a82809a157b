#include "stockgrid.h"

#include "kindtext.h"
#include "numtext.h"
#include "qstr.h"
#include "stringgrid.h"

#include <QCoreApplication>

#include <array>

namespace corvale::ui {

namespace {

int row(FishKind kind) { return static_cast<int>(kind) + 1; }

} // namespace

void labelStock(StringGrid& grid)
{
    const std::array headers{
        QT_TRANSLATE_NOOP("StockGrid", "Fish"), QT_TRANSLATE_NOOP("StockGrid", "Baby Fish"),
        QT_TRANSLATE_NOOP("StockGrid", "Young Fish"), QT_TRANSLATE_NOOP("StockGrid", "Adult Fish")};
    for (int column = 0; column < static_cast<int>(headers.size()); ++column)
        grid.setCell(column, 0, QCoreApplication::translate("StockGrid", headers[column]));
    for (FishKind kind : kAllKinds)
        grid.setCell(0, row(kind), kindText(info(kind).label));
}

void showStock(StringGrid& grid, const GameState& state)
{
    for (FishKind kind : kAllKinds)
        for (AgeClass age : kAllAges)
            grid.setCell(static_cast<int>(age) + 1, row(kind),
                         qs(IntToStr(state.count(kind, age))));
}

} // namespace corvale::ui
