#include "stockgrid.h"

#include "numtext.h"
#include "qstr.h"
#include "stringgrid.h"

#include <QStringList>

namespace corvale::ui {

namespace {

int row(FishKind kind) { return static_cast<int>(kind) + 1; }

} // namespace

void labelStock(StringGrid& grid)
{
    const QStringList headers{"Fish", "Baby Fish", "Young Fish", "Adult Fish"};
    for (int column = 0; column < headers.size(); ++column)
        grid.setCell(column, 0, headers[column]);
    for (FishKind kind : kAllKinds)
        grid.setCell(0, row(kind), QString::fromUtf8(info(kind).label));
}

void showStock(StringGrid& grid, const GameState& state)
{
    for (FishKind kind : kAllKinds)
        for (AgeClass age : kAllAges)
            grid.setCell(static_cast<int>(age) + 1, row(kind),
                         qs(IntToStr(state.count(kind, age))));
}

} // namespace corvale::ui
