#pragma once

// What every benchmark here measures alike and how it prints a row.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// The process's peak resident set so far, in kB (-1 where /proc has none).
inline long spitzenRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// One row of the table scripts/bench.sh prints.
inline void zeile(const char *was, const char *groesse, double wert, const char *einheit)
{
    std::printf("| %-50s | %-12s | %12.1f %-6s |\n", was, groesse, wert, einheit);
}
