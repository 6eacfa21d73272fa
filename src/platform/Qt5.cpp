// Qt 5's name for asking where Qt is installed.

#include "Edition.h"

#include <QLibraryInfo>

QString Edition::qtTranslationsPath()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}
