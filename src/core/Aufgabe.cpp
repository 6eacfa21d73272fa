#include "Aufgabe.h"

#include "Eingaberegeln.h"
#include "Lehrtexte.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

constexpr int TitelHoechstensZeichen = 200;
// A name quoted in a message is cut: the box does not wrap a long word.
constexpr int NameHoechstensZeichen = 40;
constexpr int AntwortenHoechstens = 8;

const QString Abgelehnt = QStringLiteral("wird abgelehnt");

struct Operationsname {
    Operationsart art;
    QLatin1String name;
};

// The names as the buttons carry them; EinfuegenElement is read apart, as it
// takes a text.
const Operationsname Namen[] = {
    {Operationsart::Erzeugen, QLatin1String("Erzeugen")},
    {Operationsart::EntfernenElement, QLatin1String("EntfernenElement")},
    {Operationsart::SchlangeLeer, QLatin1String("SchlangeLeer")},
    {Operationsart::AnsehenVorne, QLatin1String("AnsehenVorne")},
    {Operationsart::AnsehenHinten, QLatin1String("AnsehenHinten")},
    {Operationsart::Neubeginnen, QLatin1String("Neu beginnen")},
};

QString nameVon(Operationsart art)
{
    if (art == Operationsart::EinfuegenElement)
        return QStringLiteral("EinfuegenElement");
    for (const Operationsname &n : Namen) {
        if (n.art == art)
            return n.name;
    }
    return QString();
}

bool istFragbar(Operationsart art)
{
    return art == Operationsart::SchlangeLeer || art == Operationsart::AnsehenVorne
           || art == Operationsart::AnsehenHinten || art == Operationsart::EntfernenElement;
}

// What the entry field cannot take by typing, and what would break a line of
// the file: control characters and the line and paragraph separators.
bool istSteuerzeichen(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

QString ohneSteuerzeichen(QString text)
{
    for (QChar &c : text) {
        if (istSteuerzeichen(c))
            c = QLatin1Char(' ');
    }
    return text;
}

// Cut to at most `hoechstens` characters without splitting a surrogate pair.
QString begrenzt(const QString &text, int hoechstens)
{
    if (text.size() <= hoechstens)
        return text;
    int ende = hoechstens;
    if (text.at(ende - 1).isHighSurrogate())
        --ende;
    return text.left(ende);
}

// A piece of the file quoted in a message: bounded, control characters shown as blanks.
QString zitiert(const QString &text)
{
    QString gezeigt = ohneSteuerzeichen(text);
    if (gezeigt.size() > NameHoechstensZeichen)
        gezeigt = begrenzt(gezeigt, NameHoechstensZeichen) + QChar(0x2026);
    return QStringLiteral("„%1“").arg(gezeigt);
}

QString titelAus(const QString &text)
{
    return begrenzt(ohneSteuerzeichen(text).trimmed(), TitelHoechstensZeichen).trimmed();
}

bool istLeerraum(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString ohneLeerraumHinten(const QString &text)
{
    qsizetype ende = text.size();
    while (ende > 0 && istLeerraum(text.at(ende - 1)))
        --ende;
    return text.left(ende);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Qt's
// own decoder would put a replacement character in silently.
bool istUtf8(const char *daten, qsizetype laenge)
{
    const auto *b = reinterpret_cast<const unsigned char *>(daten);
    qsizetype i = 0;
    while (i < laenge) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        unsigned char min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0)
                min = 0xA0;
            else if (c == 0xED)
                max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0)
                min = 0x90;
            else if (c == 0xF4)
                max = 0x8F;
        } else {
            return false;
        }
        if (i + folge >= laenge)
            return false;
        if (b[i + 1] < min || b[i + 1] > max)
            return false;
        for (int k = 2; k <= folge; ++k) {
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return false;
        }
        i += folge + 1;
    }
    return true;
}

// The spellings of the insertion, the second also as some editors store the
// umlaut: a u followed by the combining diaeresis.
const QString Einfuegen[] = {QStringLiteral("EinfuegenElement"), QStringLiteral("EinfügenElement"),
                             QStringLiteral("Einfu\u0308genElement")};

// The right name for a line that is nearly one, or nothing.
QString vorschlagFuer(const QString &zeile)
{
    qsizetype wortende = 0;
    while (wortende < zeile.size() && !istLeerraum(zeile.at(wortende)))
        ++wortende;
    for (const QString &einfuegen : Einfuegen) {
        if (zeile.left(wortende).compare(einfuegen, Qt::CaseInsensitive) == 0)
            return QStringLiteral(" Gemeint ist wohl „EinfuegenElement“, ein Leerzeichen und der Text.");
    }
    QString ohneFrage = ohneLeerraumHinten(zeile);
    bool frage = false;
    if (ohneFrage.endsWith(QLatin1Char('?'))) {
        frage = true;
        ohneFrage.chop(1);
        ohneFrage = ohneLeerraumHinten(ohneFrage);
    }
    QString gemeint;
    for (const Operationsname &n : Namen) {
        if (ohneFrage.compare(n.name, Qt::CaseInsensitive) == 0)
            gemeint = n.name;
    }
    if (ohneFrage.compare(QLatin1String("Neubeginnen"), Qt::CaseInsensitive) == 0)
        gemeint = QStringLiteral("Neu beginnen");
    if (gemeint.isEmpty())
        return QString();
    if (frage) {
        for (const Operationsname &n : Namen) {
            if (n.name == gemeint && istFragbar(n.art))
                gemeint += QStringLiteral(" ?");
        }
    }
    return QStringLiteral(" Gemeint ist wohl „%1“.").arg(gemeint);
}

struct Zeilenergebnis {
    bool istSchritt = false;
    Aufgabenschritt schritt;
    QString fehler;
};

Zeilenergebnis leseOperation(const QString &zeile, bool nurZahlen)
{
    Zeilenergebnis ergebnis;
    for (const QString &einfuegen : Einfuegen) {
        if (!zeile.startsWith(einfuegen))
            continue;
        const QString rest = zeile.mid(einfuegen.size());
        if (ohneLeerraumHinten(rest).isEmpty() && !rest.startsWith(QLatin1Char(' '))) {
            ergebnis.fehler = QStringLiteral("%1 ohne Text: Nach „%1“ stehen ein Leerzeichen und der Text des "
                                             "Elements; nur das Leerzeichen fügt ein leeres Element ein.")
                                  .arg(einfuegen.normalized(QString::NormalizationForm_C));
            return ergebnis;
        }
        if (!rest.startsWith(QLatin1Char(' ')))
            break; // another word that only starts like it
        const QString text = rest.mid(1);
        const Getippt getippt = tippe(text, nurZahlen);
        if (!getippt.fehler.isEmpty()) {
            ergebnis.fehler = getippt.fehler;
            // Meant as a question, which an insertion cannot be.
            if (text.endsWith(QLatin1String(" ?")))
                ergebnis.fehler += QStringLiteral(" Nach „%1 “ gehört alles zum Text; eine Frage gibt es nur bei "
                                                  "EntfernenElement, SchlangeLeer, AnsehenVorne und AnsehenHinten.")
                                       .arg(einfuegen.normalized(QString::NormalizationForm_C));
            return ergebnis;
        }
        ergebnis.istSchritt = true;
        ergebnis.schritt.art = Operationsart::EinfuegenElement;
        ergebnis.schritt.text = text;
        return ergebnis;
    }

    QString name = ohneLeerraumHinten(zeile);
    bool frage = false;
    if (name.endsWith(QLatin1String(" ?"))) {
        frage = true;
        name = ohneLeerraumHinten(name.left(name.size() - 2));
    }
    for (const Operationsname &n : Namen) {
        if (name != n.name)
            continue;
        if (frage && !istFragbar(n.art)) {
            ergebnis.fehler = QStringLiteral("„%1 ?“ fragt nach nichts: %1 gibt keine Antwort.").arg(n.name);
            return ergebnis;
        }
        ergebnis.istSchritt = true;
        ergebnis.schritt.art = n.art;
        ergebnis.schritt.frage = frage;
        return ergebnis;
    }
    ergebnis.fehler =
        QStringLiteral("Unbekannte Operation %1.").arg(zitiert(ohneLeerraumHinten(zeile))) + vorschlagFuer(zeile);
    return ergebnis;
}

// A comment names the Aufgabe when it is "# Titel: …", blanks allowed after the #.
bool leseTitel(const QString &kommentar, QString &titel)
{
    qsizetype i = 1;
    while (i < kommentar.size() && istLeerraum(kommentar.at(i)))
        ++i;
    if (kommentar.mid(i, 6) != QLatin1String("Titel:"))
        return false;
    titel = titelAus(kommentar.mid(i + 6));
    return true;
}

AufgabeGelesen fehlerhaft(int zeile, const QString &fehler)
{
    AufgabeGelesen gelesen;
    gelesen.zeile = zeile;
    gelesen.fehler = fehler;
    return gelesen;
}

QString zuGross()
{
    return QStringLiteral("Die Datei ist größer als 1 MB.");
}

} // namespace

int Aufgabe::fragen() const
{
    int anzahl = 0;
    for (const Aufgabenschritt &schritt : schritte)
        anzahl += schritt.frage ? 1 : 0;
    return anzahl;
}

QString AufgabeGelesen::meldung(const QString &dateiname) const
{
    if (gelungen())
        return QString();
    const qsizetype schraeg = qMax(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    const QString name = dateiname.mid(schraeg + 1);
    QString text = name.isEmpty() ? QStringLiteral("Die Aufgabe lässt sich nicht öffnen. ")
                                  : QStringLiteral("Die Aufgabe „%1“ lässt sich nicht öffnen. ").arg(name);
    if (zeile > 0)
        text += QStringLiteral("Zeile %1: ").arg(zeile);
    return text + fehler;
}

Getippt tippe(const QString &text, bool nurZahlen)
{
    Getippt getippt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString verweigert;
        if (c == QLatin1Char('"')) {
            verweigert = QStringLiteral("Das Eingabefeld nimmt kein Anführungszeichen an.");
        } else if (c == QLatin1Char('\t')) {
            verweigert = QStringLiteral("Das Eingabefeld nimmt keinen Tabulator an.");
        } else if (istSteuerzeichen(c)) {
            verweigert = QStringLiteral("Das Eingabefeld nimmt kein Steuerzeichen (U+%1) an.")
                             .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        } else if (!darfInsFeld(c, getippt.feldtext, nurZahlen)) {
            if (c == QLatin1Char('-'))
                verweigert = QStringLiteral("Das Eingabefeld nimmt kein zweites Minuszeichen an, solange nur Zahlen "
                                            "erlaubt sind.");
            else if (c == QLatin1Char(' '))
                verweigert = QStringLiteral("Das Eingabefeld nimmt kein Leerzeichen an, solange nur Zahlen erlaubt "
                                            "sind.");
            else
                verweigert = QStringLiteral("Das Eingabefeld nimmt das Zeichen „%1“ nicht an, solange nur Zahlen "
                                            "erlaubt sind.")
                                 .arg(c.isHighSurrogate() && i + 1 < text.size() ? text.mid(i, 2) : QString(c));
        }
        if (!verweigert.isEmpty()) {
            getippt.fehler = verweigert;
            return getippt;
        }
        getippt.feldtext += c;
        // The field's change rule runs after each character; the caret keeps
        // its index, so the next character comes at the end again.
        if (nurZahlen)
            getippt.feldtext = stelleMinusNachVorne(getippt.feldtext);
    }
    return getippt;
}

AufgabeGelesen leseAufgabe(const QByteArray &inhalt, bool nurZahlen)
{
    if (inhalt.size() > AufgabeHoechstensBytes)
        return fehlerhaft(0, zuGross());
    qsizetype anfang = inhalt.startsWith("\xEF\xBB\xBF") ? 3 : 0;

    // Counted before anything is decoded: a line without its LF at the end counts too.
    const qsizetype zeilen = inhalt.count('\n') + (inhalt.endsWith('\n') || inhalt.size() == anfang ? 0 : 1);
    if (zeilen > AufgabeHoechstensZeilen)
        return fehlerhaft(
            0, QStringLiteral("Die Datei hat mehr als %1 Zeilen.").arg(schreibeZahl(AufgabeHoechstensZeilen)));

    AufgabeGelesen gelesen;
    bool ersterKommentar = true;
    int nummer = 0;
    while (anfang < inhalt.size()) {
        ++nummer;
        qsizetype ende = inhalt.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        if (ende < 0)
            ende = inhalt.size();
        // The CR of a CR LF line end belongs to no line.
        if (ende > anfang && inhalt.at(ende - 1) == '\r')
            --ende;
        const char *daten = inhalt.constData() + anfang;
        const qsizetype laenge = ende - anfang;
        anfang = naechste;
        if (!istUtf8(daten, laenge))
            return fehlerhaft(nummer, QStringLiteral("Die Datei ist kein UTF-8-Text. Ein Editor kann sie als "
                                                     "UTF-8 speichern."));
        const QString ganz = QString::fromUtf8(daten, int(laenge));
        if (ganz.trimmed().isEmpty())
            continue;
        qsizetype einzug = 0;
        while (einzug < ganz.size() && istLeerraum(ganz.at(einzug)))
            ++einzug;
        const QString zeile = ganz.mid(einzug);
        if (zeile.startsWith(QLatin1Char('#'))) {
            if (ersterKommentar)
                leseTitel(zeile, gelesen.aufgabe.titel);
            ersterKommentar = false;
            continue;
        }
        Zeilenergebnis ergebnis = leseOperation(zeile, nurZahlen);
        if (!ergebnis.istSchritt)
            return fehlerhaft(nummer, ergebnis.fehler);
        ergebnis.schritt.zeile = nummer;
        gelesen.aufgabe.schritte.push_back(ergebnis.schritt);
    }
    if (gelesen.aufgabe.schritte.empty())
        return fehlerhaft(0, QStringLiteral("Die Datei enthält keine Operation."));
    return gelesen;
}

AufgabeGelesen leseAufgabendatei(const QString &pfad, bool nurZahlen)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return fehlerhaft(0, QStringLiteral("Die Datei gibt es nicht."));
    if (info.isDir())
        return fehlerhaft(0, QStringLiteral("Das ist ein Ordner, keine Datei."));
    // A device or a pipe could deliver without end or keep the program waiting.
    if (!info.isFile())
        return fehlerhaft(0, QStringLiteral("Das ist keine gewöhnliche Datei."));
    if (info.size() > AufgabeHoechstensBytes)
        return fehlerhaft(0, zuGross());
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehlerhaft(0, QStringLiteral("Die Datei lässt sich nicht lesen."));
    // Read bounded: the file may have grown since it was looked at.
    const QByteArray inhalt = datei.read(AufgabeHoechstensBytes + 1);
    if (inhalt.size() > AufgabeHoechstensBytes)
        return fehlerhaft(0, zuGross());
    if (inhalt.isEmpty() && datei.error() != QFileDevice::NoError)
        return fehlerhaft(0, QStringLiteral("Die Datei lässt sich nicht lesen."));
    return leseAufgabe(inhalt, nurZahlen);
}

QString schreibeSchritt(const Aufgabenschritt &schritt)
{
    QString zeile = nameVon(schritt.art);
    if (schritt.art == Operationsart::EinfuegenElement)
        zeile += QLatin1Char(' ') + ohneSteuerzeichen(schritt.text); // a line break would end the line
    else if (schritt.frage && istFragbar(schritt.art))
        zeile += QStringLiteral(" ?");
    return zeile;
}

QByteArray schreibeAufgabe(const Aufgabe &aufgabe)
{
    QString text;
    const QString titel = titelAus(aufgabe.titel);
    if (!titel.isEmpty())
        text += QStringLiteral("# Titel: ") + titel + QLatin1Char('\n');
    for (const Aufgabenschritt &schritt : aufgabe.schritte)
        text += schreibeSchritt(schritt) + QLatin1Char('\n');
    return text.toUtf8();
}

namespace {

// splitmix64: small, fast and the same everywhere, unlike the library's distributions.
struct Zufall {
    quint64 zustand;
    quint64 naechste()
    {
        quint64 z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int bis(int n) { return int(naechste() % quint64(n)); } // 0 .. n-1
};

} // namespace

Aufgabe zufallsaufgabe(int laenge, quint32 startwert)
{
    // One line stays for the title, so that the file it makes opens again.
    laenge = qBound(1, laenge, AufgabeHoechstensZeilen - 1);
    Aufgabe aufgabe;
    aufgabe.titel = QStringLiteral("Zufallsaufgabe %1, Startwert %2").arg(laenge).arg(startwert);
    Zufall zufall {startwert};
    bool erzeugt = true;
    int anzahl = 0;
    aufgabe.schritte.push_back({Operationsart::Erzeugen, QString(), false, 0});
    for (int i = 1; i < laenge; ++i) {
        struct Gewicht {
            Operationsart art;
            int gewicht;
        };
        // Mostly insertions while the queue is short, so that there is something
        // to look at; now and then a refusal to think about.
        const Gewicht gewichte[] = {
            {Operationsart::Erzeugen, erzeugt ? 1 : 60},
            {Operationsart::EinfuegenElement, !erzeugt     ? 4
                                              : anzahl < 3 ? 45
                                              : anzahl < 6 ? 30
                                                           : 18},
            {Operationsart::EntfernenElement, !erzeugt      ? 3
                                              : anzahl == 0 ? 6
                                                            : 22},
            {Operationsart::SchlangeLeer, !erzeugt ? 3 : 10},
            {Operationsart::AnsehenVorne, !erzeugt      ? 3
                                          : anzahl == 0 ? 4
                                                        : 14},
            {Operationsart::AnsehenHinten, !erzeugt      ? 3
                                           : anzahl == 0 ? 4
                                                         : 12},
            {Operationsart::Neubeginnen, erzeugt && i < laenge - 3 ? 2 : 0},
        };
        int summe = 0;
        for (const Gewicht &g : gewichte)
            summe += g.gewicht;
        int wahl = zufall.bis(summe);
        Operationsart art = Operationsart::Erzeugen;
        for (const Gewicht &g : gewichte) {
            if (wahl < g.gewicht) {
                art = g.art;
                break;
            }
            wahl -= g.gewicht;
        }
        Aufgabenschritt schritt;
        schritt.art = art;
        switch (art) {
        case Operationsart::Erzeugen:
            if (!erzeugt)
                anzahl = 0;
            erzeugt = true;
            break;
        case Operationsart::EinfuegenElement:
            schritt.text = QString::number(zufall.bis(99) + 1);
            if (erzeugt)
                ++anzahl;
            break;
        case Operationsart::EntfernenElement:
            if (erzeugt && anzahl > 0)
                --anzahl;
            break;
        case Operationsart::Neubeginnen:
            erzeugt = false;
            anzahl = 0;
            break;
        default: break;
        }
        if (istFragbar(art))
            schritt.frage = zufall.bis(2) == 0;
        aufgabe.schritte.push_back(schritt);
    }
    return aufgabe;
}

QStringList antwortmoeglichkeiten(Operationsart art, const QStringList &elemente)
{
    if (art == Operationsart::SchlangeLeer)
        return {QStringLiteral("TRUE"), QStringLiteral("FALSE"), Abgelehnt};
    if (!istFragbar(art))
        return {};
    QStringList verschiedene;
    QSet<QString> gesehen;
    for (const QString &element : elemente) {
        const QString wahl = elementImSatz(element);
        if (!gesehen.contains(wahl)) {
            gesehen.insert(wahl);
            verschiedene << wahl;
        }
    }
    QStringList antworten;
    if (verschiedene.size() <= AntwortenHoechstens) {
        antworten = verschiedene;
    } else {
        // Spread evenly over the row, both ends always among them.
        const qint64 letzte = verschiedene.size() - 1;
        for (int k = 0; k < AntwortenHoechstens; ++k)
            antworten << verschiedene.at(
                qsizetype((k * letzte + (AntwortenHoechstens - 1) / 2) / (AntwortenHoechstens - 1)));
    }
    antworten << Abgelehnt;
    return antworten;
}

QString richtigeAntwort(const Operation &ergebnis)
{
    if (ergebnis.abgelehnt())
        return Abgelehnt;
    switch (ergebnis.art) {
    case Operationsart::SchlangeLeer: return ergebnis.leer ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Operationsart::AnsehenVorne:
    case Operationsart::AnsehenHinten:
    case Operationsart::EntfernenElement: return elementImSatz(ergebnis.element);
    default: return QString();
    }
}

QString begruendung(const Operation &ergebnis, qint64 anzahl)
{
    const QString name = nameVon(ergebnis.art);
    switch (ergebnis.ablehnung) {
    case Ablehnung::schonErzeugt:
        return QStringLiteral("Es gibt schon eine Schlange: Erzeugen wird abgelehnt, mehr als eine ist nicht möglich.");
    case Ablehnung::keineSchlange:
        return QStringLiteral("Es gibt noch keine Schlange: %1 wird abgelehnt, bis Erzeugen eine Schlange anlegt.")
            .arg(name);
    case Ablehnung::leer:
        return QStringLiteral("Die Schlange ist leer: %1 wird abgelehnt, weil kein Element darin ist.").arg(name);
    case Ablehnung::keine: break;
    }
    const QString element = elementImSatz(ergebnis.element);
    switch (ergebnis.art) {
    case Operationsart::Erzeugen: return QStringLiteral("Erzeugen legt eine leere Schlange an.");
    case Operationsart::EinfuegenElement:
        return QStringLiteral("Ein neues Element kommt immer hinten an die Schlange: %1.").arg(element);
    case Operationsart::EntfernenElement:
        return QStringLiteral("Entfernt wird das Element, das vorne steht und am längsten in der Schlange ist: %1.")
            .arg(element);
    case Operationsart::AnsehenVorne:
        return QStringLiteral("Vorne steht das Element, das am längsten in der Schlange ist: %1.").arg(element);
    case Operationsart::AnsehenHinten:
        return QStringLiteral("Hinten steht das Element, das zuletzt eingefügt wurde: %1.").arg(element);
    case Operationsart::SchlangeLeer:
        if (ergebnis.leer)
            return QStringLiteral("TRUE: Die Schlange enthält kein Element.");
        if (anzahl == 1)
            return QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält 1 Element.");
        if (anzahl > 1)
            return QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält %1 Elemente.")
                .arg(schreibeZahl(anzahl));
        return QStringLiteral("FALSE: Die Schlange ist nicht leer.");
    case Operationsart::Neubeginnen: return QStringLiteral("Neu beginnen verwirft die Schlange samt ihren Elementen.");
    }
    return QString();
}

void Mitschrift::operationAusgefuehrt(const Operation &operation)
{
    if (operation.art == Operationsart::Erzeugen && !operation.abgelehnt()) {
        m_aufgabe = Aufgabe();
        m_abgeschnitten = false;
        m_bytes = 0;
    }
    Aufgabenschritt schritt;
    schritt.art = operation.art;
    if (operation.art == Operationsart::EinfuegenElement)
        schritt.text = operation.eingabe;
    // The file it makes must open again: one line stays for a title, and
    // some room in bytes for it.
    const qint64 bytes = schreibeSchritt(schritt).toUtf8().size() + 1;
    if (m_aufgabe.schritte.size() + 1 > size_t(AufgabeHoechstensZeilen - 1)
        || m_bytes + bytes > AufgabeHoechstensBytes - 1024) {
        m_abgeschnitten = true;
        return;
    }
    m_bytes += bytes;
    m_aufgabe.schritte.push_back(schritt);
}
