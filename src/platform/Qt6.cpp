// Qt 6's name for asking where Qt is installed.

#include "Edition.h"

#include <QLibraryInfo>

QString Edition::qtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
