/*
 * Turns the bytes of an Aufgabe file into steps, or into the first fault with its line, and writes
 * steps back as text. leseAufgabendatei() checks the path and reads a bounded amount;
 * leseAufgabe() then splits it into lines, checks their encoding and hands those that are neither
 * blank nor comments to leseOperation(). Reader, suggestions and writer take the names from the
 * same table of operations, so a name changed there changes in all three. A fault is returned in a
 * fresh result, which drops the steps gathered so far.
 */
#include "Aufgabendatei.h"

#include "Eingaberegeln.h"
#include "Lehrtexte.h"
#include "Operationen.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Counted in UTF-16 units, as QString counts: a character beyond U+FFFF takes two.
constexpr int TitelHoechstensZeichen = 200;
// A name quoted in a message is cut: the box does not wrap a long word.
constexpr int NameHoechstensZeichen = 40;

// Replaces one for one, so the length stays the same and a line break cannot split a title or a
// step when it is written.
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
    // With a limit of 40 and a high surrogate at index 39, 39 units are kept. The limit must be at
    // least 1, since the unit before the cut is looked at.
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
    // Trimmed again after the cut, which may fall just behind a blank. Running a finished title
    // through here once more changes nothing, so it survives writing and reading.
    return begrenzt(ohneSteuerzeichen(text).trimmed(), TitelHoechstensZeichen).trimmed();
}

bool istLeerraum(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Takes off blanks and tabs only, where trimmed() would also take other white space such as a
// no-break space.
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
        // How many bytes must follow the lead byte. min and max narrow the first of them only; the
        // later ones may be anything from 0x80 to 0xBF. So ED A0 80, a surrogate, fails because A0
        // is above 9F, and E0 80 80, an overlong form, because 80 is below A0.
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
            // A continuation byte without a lead, C0 and C1, which could only start overlong
            // forms, and everything from F5 up.
            return false;
        }
        // Must come before the bytes behind the lead are read. For E2 82 at the end of a line, i
        // is 0, folge 2 and laenge 2, so the cut-off character is refused without reading past the
        // line.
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

// The right name for a line that is nearly one, or nothing.
QString vorschlagFuer(const QString &zeile)
{
    // The end of the first word, needed below for operations whose remaining line is free text.
    qsizetype wortende = 0;
    while (wortende < zeile.size() && !istLeerraum(zeile.at(wortende)))
        ++wortende;
    QString ohneFrage = ohneLeerraumHinten(zeile);
    bool frage = false;
    // Looser than leseOperation(), which wants a blank before the question mark: "ansehenvorne?"
    // is refused there, but compared here as "ansehenvorne" regardless of case, and so leads to
    // the right name with " ?" behind it.
    if (ohneFrage.endsWith(QLatin1Char('?'))) {
        frage = true;
        ohneFrage.chop(1);
        ohneFrage = ohneLeerraumHinten(ohneFrage);
    }
    for (const Operationsbeschreibung &b : alleOperationen()) {
        if (b.mitText) {
            // Only its first word can be compared: the rest is its text.
            for (const QString &name : QStringList {b.name} + b.auchGelesen) {
                if (zeile.left(wortende).compare(name, Qt::CaseInsensitive) == 0)
                    return QStringLiteral(" Gemeint ist wohl „%1“, ein Leerzeichen und der Text.").arg(b.name);
            }
            continue;
        }
        for (const QString &name : QStringList {b.name} + b.vorschlagBei) {
            // The question mark is suggested only where the operation can be asked about;
            // otherwise the corrected line would be refused again.
            if (ohneFrage.compare(name, Qt::CaseInsensitive) == 0)
                return QStringLiteral(" Gemeint ist wohl „%1“.").arg(frage && b.fragbar() ? b.name + QStringLiteral(" ?")
                                                                                     : b.name);
        }
    }
    return QString();
}

// Either istOperation is true and aufgabenzeile holds the step, or fehler says why not. The line
// number is still missing; leseAufgabe() fills it in.
struct Zeilenergebnis {
    bool istOperation = false;
    Aufgabenzeile aufgabenzeile;
    QString fehler;
};

// A line that starts with the name of an operation that takes a text.
Zeilenergebnis leseMitText(const Operationsbeschreibung &b, const QString &zeile, bool nurZahlen, bool &gelesen)
{
    Zeilenergebnis ergebnis;
    // Tells the caller whether the line is settled, as a step or as a fault. While it stays false
    // the result means nothing and leseOperation() tries the next operation.
    gelesen = false;
    for (const QString &name : QStringList {b.name} + b.auchGelesen) {
        if (!zeile.startsWith(name))
            continue;
        const QString rest = zeile.mid(name.size());
        // The name alone, or followed by nothing but tabs and blanks starting with a tab, is a
        // fault. The name and one blank get past this check and give an empty text, which is a
        // valid element.
        if (ohneLeerraumHinten(rest).isEmpty() && !rest.startsWith(QLatin1Char(' '))) {
            ergebnis.fehler = QStringLiteral("%1 ohne Text: Nach „%1“ stehen ein Leerzeichen und der Text des "
                                             "Elements; nur das Leerzeichen fügt ein leeres Element ein.")
                                  .arg(name.normalized(QString::NormalizationForm_C));
            gelesen = true;
            return ergebnis;
        }
        if (!rest.startsWith(QLatin1Char(' ')))
            return ergebnis; // another word that only starts like it
        gelesen = true;
        const QString text = rest.mid(1);
        // Tries the text against the entry field's rules under the current numbers-only setting,
        // so the same file can be sound with one setting and faulty with the other.
        const Getippt getippt = tippe(text, nurZahlen);
        if (!getippt.fehler.isEmpty()) {
            ergebnis.fehler = getippt.fehler;
            // Meant as a question, which an operation with a text cannot be.
            if (text.endsWith(QLatin1String(" ?")))
                ergebnis.fehler += QStringLiteral(" Nach „%1 “ gehört alles zum Text; eine Frage gibt es nur bei %2.")
                                       .arg(name.normalized(QString::NormalizationForm_C), fragbareNamen());
            return ergebnis;
        }
        ergebnis.istOperation = true;
        ergebnis.aufgabenzeile.art = b.art;
        // Kept as it stands in the file, blanks at the end included; of the trial typing above
        // only the fault is used.
        ergebnis.aufgabenzeile.text = text;
        return ergebnis;
    }
    return ergebnis;
}

Zeilenergebnis leseOperation(const QString &zeile, bool nurZahlen)
{
    // Operations with a text go first, on the untouched line: their text may end in blanks or "
    // ?", which the steps below would strip or take for a question.
    for (const Operationsbeschreibung &b : alleOperationen()) {
        bool gelesen = false;
        if (b.mitText) {
            Zeilenergebnis ergebnis = leseMitText(b, zeile, nurZahlen, gelesen);
            if (gelesen)
                return ergebnis;
        }
    }

    Zeilenergebnis ergebnis;
    QString name = ohneLeerraumHinten(zeile);
    bool frage = false;
    // The blank belongs to the form. "AnsehenVorne  ?" with two blanks is accepted too, since the
    // rest is stripped once more; "AnsehenVorne?" keeps its mark, matches no name and ends in a
    // suggestion.
    if (name.endsWith(QLatin1String(" ?"))) {
        frage = true;
        name = ohneLeerraumHinten(name.left(name.size() - 2));
    }
    for (const Operationsbeschreibung &b : alleOperationen()) {
        // The comparison is exact, case included; near misses are left to vorschlagFuer().
        if (b.mitText || name != b.name)
            continue;
        if (frage && !b.fragbar()) {
            ergebnis.fehler = QStringLiteral("„%1 ?“ fragt nach nichts: %1 gibt keine Antwort.").arg(b.name);
            return ergebnis;
        }
        ergebnis.istOperation = true;
        ergebnis.aufgabenzeile.art = b.art;
        ergebnis.aufgabenzeile.frage = frage;
        return ergebnis;
    }
    ergebnis.fehler =
        QStringLiteral("Unbekannte Operation %1.").arg(zitiert(ohneLeerraumHinten(zeile))) + vorschlagFuer(zeile);
    return ergebnis;
}

// A comment names the Aufgabe when it is "# Titel: …", blanks allowed after the #.
bool leseTitel(const QString &kommentar, QString &titel)
{
    // Starts behind the # the caller has already found. titel is left alone unless the comment is
    // a title line.
    qsizetype i = 1;
    while (i < kommentar.size() && istLeerraum(kommentar.at(i)))
        ++i;
    // 6 is the length of "Titel:", here and in the cut below; change them together.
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

QString AufgabeGelesen::meldung(const QString &dateiname) const
{
    if (gelungen())
        return QString();
    // Both separators count, whichever comes last. Without one the result is -1, so mid(0) keeps
    // the whole name.
    const qsizetype schraeg = qMax(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    const QString name = dateiname.mid(schraeg + 1);
    QString text = name.isEmpty() ? QStringLiteral("Die Aufgabe lässt sich nicht öffnen. ")
                                  : QStringLiteral("Die Aufgabe „%1“ lässt sich nicht öffnen. ").arg(name);
    if (zeile > 0)
        text += QStringLiteral("Zeile %1: ").arg(zeile);
    return text + fehler;
}

AufgabeGelesen leseAufgabe(const QByteArray &inhalt, bool nurZahlen)
{
    if (inhalt.size() > AufgabeHoechstensBytes)
        return fehlerhaft(0, zuGross());
    // Skips the byte-order mark, which would otherwise stand in front of the first name and make
    // it unknown. From here on anfang is the start of the line being read.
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
        // Blank lines and comments count as well, so the number in a message is the one an editor
        // shows.
        ++nummer;
        qsizetype ende = inhalt.indexOf('\n', anfang);
        // Fixed before a CR is cut off, because ende then no longer tells where the next line
        // begins.
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        if (ende < 0)
            ende = inhalt.size();
        // The CR of a CR LF line end belongs to no line.
        if (ende > anfang && inhalt.at(ende - 1) == '\r')
            --ende;
        const char *daten = inhalt.constData() + anfang;
        const qsizetype laenge = ende - anfang;
        anfang = naechste;
        // Checked line by line so the fault can name its line. An LF byte is never part of a
        // longer UTF-8 character, so splitting first cuts none apart.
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
            // Only the very first comment can give the title, even if steps stand before it; a "#
            // Titel:" behind another comment is ignored.
            if (ersterKommentar)
                leseTitel(zeile, gelesen.aufgabe.titel);
            ersterKommentar = false;
            continue;
        }
        Zeilenergebnis ergebnis = leseOperation(zeile, nurZahlen);
        if (!ergebnis.istOperation)
            return fehlerhaft(nummer, ergebnis.fehler);
        ergebnis.aufgabenzeile.nummer = nummer;
        gelesen.aufgabe.zeilen.push_back(ergebnis.aufgabenzeile);
    }
    if (gelesen.aufgabe.zeilen.empty())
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
    // The one byte more that was asked for tells a file of exactly 1048576 bytes, which is
    // accepted, from a larger one.
    if (inhalt.size() > AufgabeHoechstensBytes)
        return fehlerhaft(0, zuGross());
    // read() returns an empty array for an empty file as well as for a failure; error() separates
    // them. A file that is really empty goes on and is reported as having no operation.
    if (inhalt.isEmpty() && datei.error() != QFileDevice::NoError)
        return fehlerhaft(0, QStringLiteral("Die Datei lässt sich nicht lesen."));
    return leseAufgabe(inhalt, nurZahlen);
}

QString schreibeZeile(const Aufgabenzeile &zeile)
{
    // For an operation with a text the blank is written even if the text is empty, because the
    // reader refuses the bare name. A question flag on an operation that gives no answer is left
    // out, since its line would be refused too.
    QString text = beschreibung(zeile.art).name;
    if (beschreibung(zeile.art).mitText)
        text += QLatin1Char(' ') + ohneSteuerzeichen(zeile.text); // a line break would end the line
    else if (zeile.frage && beschreibung(zeile.art).fragbar())
        text += QStringLiteral(" ?");
    return text;
}

QByteArray schreibeAufgabe(const Aufgabe &aufgabe)
{
    QString text;
    const QString titel = titelAus(aufgabe.titel);
    if (!titel.isEmpty())
        text += QStringLiteral("# Titel: ") + titel + QLatin1Char('\n');
    // The steps' line numbers are not written; reading assigns new ones, so the first step behind
    // a title line gets 2.
    for (const Aufgabenzeile &zeile : aufgabe.zeilen)
        text += schreibeZeile(zeile) + QLatin1Char('\n');
    return text.toUtf8();
}

namespace {

// splitmix64: small, fast and the same everywhere, unlike the library's distributions.
} // namespace

