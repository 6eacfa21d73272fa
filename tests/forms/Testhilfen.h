#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class CellRow;

// The row's cell texts from cell 0 on, joined by "|".
QString zellenText(const CellRow &row);

// Stands in for the desktop's browser: records what it is asked to open
// (QDesktopServices::setUrlHandler with the slot "oeffne").
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> geoeffnet;

public slots:
    void oeffne(const QUrl &url) { geoeffnet << url; }
};
