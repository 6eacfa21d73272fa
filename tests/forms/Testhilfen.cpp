#include "Testhilfen.h"

#include "CellRow.h"

#include <QStringList>

QString zellenText(const CellRow &row)
{
    QStringList texte;
    for (qint64 k = 0; k < row.ColCount(); ++k)
        texte << row.Cells(k);
    return texte.join(QLatin1Char('|'));
}
