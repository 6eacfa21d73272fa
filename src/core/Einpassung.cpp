#include "Einpassung.h"

QString passeEin(const QString &satz, int breite, const std::function<int(const QString &)> &weite,
                 const std::function<bool(const QString &)> &passt)
{
    const auto umbrochen = [&](const QString &text) {
        QString ergebnis;
        QString stueck; // since the last place the line may break
        for (const QChar zeichen : text) {
            if (zeichen == QLatin1Char(' ')) {
                stueck.clear();
            } else if (weite(stueck + zeichen) > breite) {
                ergebnis += QChar(0x200B);
                stueck.clear();
            }
            if (zeichen != QLatin1Char(' '))
                stueck += zeichen;
            ergebnis += zeichen;
        }
        return ergebnis;
    };
    // Far more than any box holds is cut at once, for the measuring's sake.
    const QString gekuerzt = satz.size() > 600 ? satz.left(400) + QStringLiteral(" … ") + satz.right(200) : satz;
    const QString text = umbrochen(gekuerzt);
    if (passt(text))
        return text;
    // The longest beginning and end around an ellipsis that still fit.
    const auto ohneMitte = [&](int laenge) {
        return umbrochen(satz.left(laenge * 2 / 3) + QStringLiteral(" … ") + satz.right(laenge / 3));
    };
    int wenig = 0;
    int viel = int(gekuerzt.size());
    while (wenig < viel) {
        const int mitte = (wenig + viel + 1) / 2;
        if (passt(ohneMitte(mitte)))
            wenig = mitte;
        else
            viel = mitte - 1;
    }
    return ohneMitte(wenig);
}
