/*
 * Runs the queue operations on a cell row that is the only store of the element texts. New
 * elements enter at cell 0 and leave at cell m_vorne, which makes m_vorne both the index of the
 * front and the length minus one. Apart from Neubeginnen, an operation first asks pruefe, then
 * works on the row, tells the listeners, and last answers the pupil with a message box or a spoken
 * sentence. Option changes come in through signals and re-form the cells in place, passing the
 * same re-forming on to the listeners.
 */
#include "Schlange.h"

#include "CellRow.h"
#include "Ganzzahl.h"
#include "Operationen.h"
#include "Umformung.h"

#include <algorithm>

const QString Schlange::MeldungLeerTrue = QStringLiteral("Rückgabewert TRUE:\r\nDie Schlange ist leer!");
const QString Schlange::MeldungLeerFalse = QStringLiteral("Rückgabewert FALSE:\r\nDie Schlange ist nicht leer!");
const QString Schlange::MeldungVorne = QStringLiteral("Folgender Eintrag steht ganz vorne:\r\n\r\n");
const QString Schlange::MeldungHinten = QStringLiteral("Folgender Eintrag steht ganz hinten:\r\n\r\n");

namespace {

// The parts of the spoken sentences: an element by its text as the row shows
// it, and the queue's length.
QString elementImSatz(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Ein leeres Element") : QStringLiteral("Das Element %1").arg(text);
}

// Takes the front index, not the length: -1 is empty, 0 is one element, and 4 gives "5 Elemente".
// The widening to qint64 comes before the addition, so the largest index cannot overflow.
QString laengeImSatz(qint32 vorne)
{
    if (vorne < 0)
        return QStringLiteral("Die Schlange ist jetzt leer.");
    if (vorne == 0)
        return QStringLiteral("Die Schlange hat jetzt 1 Element.");
    return QStringLiteral("Die Schlange hat jetzt %1 Elemente.").arg(qint64(vorne) + 1);
}

} // namespace

// Towards the back `vorne` is ignored, so that direction also works for an empty queue, whose
// front index is -1. Towards the front the caller needs at least one element.
void ansichtAnpassen(CellRow &row, qint32 vorne, bool nachHinten)
{
    row.setCurrentCell(nachHinten ? 0 : qint64(vorne));
    row.fitHeight();
}

Schlange::Schlange(CellRow &row, const Optionen &optionen, Eingabefeld &feld, Meldungen &meldungen)
    : m_row(row)
    , m_optionen(optionen)
    , m_feld(feld)
    , m_meldungen(meldungen)
    , m_optionenVerbindungen {
          QObject::connect(&optionen, &Optionen::zellbreiteGeaendert, [this](int b) { wendeZellbreiteAn(b); }),
          QObject::connect(&optionen, &Optionen::anfuehrungszeichenGeaendert,
                           [this](bool an) { wendeAnfuehrungszeichenAn(an); }),
          QObject::connect(&optionen, &Optionen::nurZahlenGeaendert, [this](bool an) { wendeNurZahlenAn(an); }),
      }
{}

// The lambdas capture `this` and are connected without a receiver object, so Qt does not drop them
// when the queue goes. Without this loop a later option change would call into a destroyed queue.
Schlange::~Schlange()
{
    for (const QMetaObject::Connection &verbindung : m_optionenVerbindungen)
        QObject::disconnect(verbindung);
}

void Schlange::beobachte(Operationsbeobachter &beobachter)
{
    m_beobachter.push_back(&beobachter);
}

// Removes each entry of this listener, however often it was registered; an unknown one changes
// nothing.
void Schlange::vergiss(Operationsbeobachter &beobachter)
{
    m_beobachter.erase(std::remove(m_beobachter.begin(), m_beobachter.end(), &beobachter), m_beobachter.end());
}

void Schlange::melde(const Operation &operation)
{
    // The list is walked directly, so a listener must not register or leave while it is being
    // told.
    for (Operationsbeobachter *beobachter : m_beobachter)
        beobachter->operationAusgefuehrt(operation);
}

bool Schlange::pruefe(Operationsart art)
{
    // The state is built anew for each check; adding 1 turns the front index into the length, so
    // -1 becomes 0.
    const Ablehnung ablehnung = Schlangenstand {m_schlangeErzeugt, qint64(m_vorne) + 1}.pruefe(art);
    if (ablehnung == Ablehnung::keine)
        return true;
    // Listeners hear of refused requests too, and before the message box, which blocks until it is
    // closed.
    melde({art, ablehnung, {}, false, {}});
    m_meldungen.zeige(beschreibung(ablehnung).meldung, Meldungstyp::Fehler);
    return false;
}

void Schlange::Erzeugen()
{
    if (!pruefe(Operationsart::Erzeugen))
        return;
    m_row.setVisible(true);
    m_row.setGridLineWidth(0);
    m_schlangeErzeugt = true;
    m_vorne = -1;
    melde({Operationsart::Erzeugen, Ablehnung::keine, {}, false, {}});
    m_meldungen.sageAn(QStringLiteral("Eine leere Schlange wurde erzeugt."));
}

// Settles a lone minus first, so "-" is already "0" when the conversion is tried. The field is
// rewritten in place, and EinfuegenElement reads it again afterwards.
void Schlange::bringeInNormalform()
{
    const QString eingabe = ersetzeLoseMinus(m_feld.text());
    if (eingabe != m_feld.text())
        m_feld.setText(eingabe);
    // A text that does not convert is inserted exactly as typed.
    if (const auto wert = wandleInGanzzahl(eingabe))
        m_feld.setText(bildeNormalform(*wert));
}

// The text passes through up to two forms: the normal form, written back into the field when only
// numbers are allowed, and then the quotation marks, added only to the stored text.
void Schlange::EinfuegenElement()
{
    if (!pruefe(Operationsart::EinfuegenElement))
        return;
    if (m_optionen.nurZahlen())
        bringeInNormalform();
    const QString eingabe = m_feld.text();
    const QString element = m_optionen.anfuehrungszeichen() ? setzeInGaensefuesschen(eingabe) : eingabe;
    ++m_vorne;
    if (m_vorne == 0) {
        // The row's one existing cell takes the first element.
        m_row.setGridLineWidth(1);
        m_row.setEmpty(false);
    } else {
        // Inserting at the back moves the others up by one: a front at cell 2 now stands at cell
        // 3, which the increment above has already allowed for.
        m_row.InsertCellAt(hinten());
    }
    m_row.setCells(0, element);
    ansichtAnpassen(m_row, m_vorne, true);
    m_feld.setText(QString());
    // Reports both the stored text and the entry without added quotation marks; `eingabe` was read
    // before the field was cleared.
    melde({Operationsart::EinfuegenElement, Ablehnung::keine, element, false, eingabe});
    m_meldungen.sageAn(elementImSatz(element) + QStringLiteral(" wurde hinten eingefügt. ") + laengeImSatz(m_vorne));
}

void Schlange::EntfernenElement()
{
    if (!pruefe(Operationsart::EntfernenElement))
        return;
    // The text lives only in the row, so it must be read before the cell goes.
    const QString element = m_row.Cells(m_vorne);
    // With one element left the row keeps its only cell, which is emptied below.
    m_row.RemoveCellAt(m_vorne);
    --m_vorne;
    // With three elements the front is cell 2; after the removal it is cell 1, and no other cell
    // moves. Only from index 0 does the count reach -1, and then the blank cell is prepared for
    // the next first element.
    if (m_vorne < 0) {
        m_row.setEmpty(true);
        m_row.setCells(0, QString());
        m_row.setGridLineWidth(0);
    } else {
        ansichtAnpassen(m_row, m_vorne, false);
    }
    melde({Operationsart::EntfernenElement, Ablehnung::keine, element, false, {}});
    m_meldungen.sageAn(elementImSatz(element) + QStringLiteral(" wurde vorne entfernt. ") + laengeImSatz(m_vorne));
}

void Schlange::SchlangeLeer()
{
    if (!pruefe(Operationsart::SchlangeLeer))
        return;
    // The fourth value carries the answer of the question, true for an empty queue.
    melde({Operationsart::SchlangeLeer, Ablehnung::keine, {}, m_vorne < 0, {}});
    if (m_vorne < 0)
        m_meldungen.zeige(MeldungLeerTrue, Meldungstyp::Information);
    else
        m_meldungen.zeige(MeldungLeerFalse, Meldungstyp::Information);
}

void Schlange::AnsehenVorne()
{
    if (!pruefe(Operationsart::AnsehenVorne))
        return;
    // Scrolls before the modal message, so that the front is in view while the pupil reads the
    // answer.
    ansichtAnpassen(m_row, m_vorne, false);
    melde({Operationsart::AnsehenVorne, Ablehnung::keine, m_row.Cells(m_vorne), false, {}});
    m_meldungen.zeige(MeldungVorne + m_row.Cells(m_vorne), Meldungstyp::Information);
}

void Schlange::AnsehenHinten()
{
    if (!pruefe(Operationsart::AnsehenHinten))
        return;
    ansichtAnpassen(m_row, m_vorne, true);
    melde({Operationsart::AnsehenHinten, Ablehnung::keine, m_row.Cells(0), false, {}});
    m_meldungen.zeige(MeldungHinten + m_row.Cells(0), Meldungstyp::Information);
}

// The one operation without a precondition check: it also works when no queue exists, and then
// just resets the row and the state again.
void Schlange::Neubeginnen()
{
    {
        // The batch covers the changes to the row only; it ends with this block, before the field
        // is cleared and the listeners are told.
        const CellRow::ChangeBatch batch(m_row);
        // Goes from the front down to cell 0, so m_vorne names an existing cell in each round. The
        // row keeps its last cell, which the lines below leave blank for a new queue.
        while (m_vorne >= 0) {
            m_row.setCells(m_vorne, QString());
            m_row.RemoveCellAt(m_vorne);
            --m_vorne;
        }
        m_row.setEmpty(true);
        m_row.setCells(0, QString());
        m_row.setGridLineWidth(0);
        m_schlangeErzeugt = false;
        m_vorne = -1;
        m_row.setVisible(false);
    }
    m_feld.setText(QString());
    melde({Operationsart::Neubeginnen, Ablehnung::keine, {}, false, {}});
    m_meldungen.sageAn(QStringLiteral("Neu begonnen: Es existiert keine Schlange."));
}

void Schlange::wendeZellbreiteAn(int breite)
{
    m_row.setDefaultColWidth(breite);
    ansichtAnpassen(m_row, m_vorne, true);
    m_meldungen.sageAn(QStringLiteral("Breite der Felder: %1.").arg(breite));
}

// Applies one function to each cell and then hands the same function to the listeners, so that
// texts they keep can follow the row. An empty queue returns before either happens.
template<typename Umformung>
void Schlange::formeElementeUm(Umformung umformung)
{
    // Only cells that hold elements are re-formed; an empty queue's blank cell stays.
    if (m_vorne < 0)
        return;
    const CellRow::ChangeBatch batch(m_row);
    for (qint64 i = 0; i < m_row.ColCount(); ++i)
        m_row.setCells(i, umformung(m_row.Cells(i)));
    for (Operationsbeobachter *beobachter : m_beobachter)
        beobachter->elementeUmgeformt(umformung);
}

// m_gaensefuesschen records the form the cells are in, so a repeated signal with the same value
// does nothing. Otherwise a second tick would wrap the texts twice, and a second untick would cut
// off real characters. The flag also follows the option while the queue is empty.
void Schlange::wendeAnfuehrungszeichenAn(bool angehakt)
{
    if (m_gaensefuesschen && !angehakt) {
        m_gaensefuesschen = false;
        loescheGaensefuesschen();
        m_meldungen.sageAn(QStringLiteral("Die Elemente stehen jetzt ohne Anführungszeichen."));
    } else if (!m_gaensefuesschen && angehakt) {
        m_gaensefuesschen = true;
        setzeGaensefuesschen();
        m_meldungen.sageAn(QStringLiteral("Die Elemente stehen jetzt in Anführungszeichen."));
    }
}

void Schlange::setzeGaensefuesschen()
{
    formeElementeUm(setzeInGaensefuesschen);
}

void Schlange::loescheGaensefuesschen()
{
    formeElementeUm(entferneGaensefuesschen);
}

void Schlange::wendeNurZahlenAn(bool angehakt)
{
    if (!angehakt) {
        // Unticking restores nothing.
        m_meldungen.sageAn(QStringLiteral("Jetzt ist jede Eingabe möglich."));
        return;
    }
    const QString satz = QStringLiteral("Jetzt sind nur Zahlen möglich.");
    // Without elements nothing is re-formed.
    if (m_vorne < 0) {
        m_meldungen.sageAn(satz);
        return;
    }
    // The re-forming drops the old quotation marks together with the other characters that are no
    // digits, so they have to be added again when the option is on: "a-12b" in quotation marks
    // becomes "-12" in quotation marks.
    const bool gaense = m_optionen.anfuehrungszeichen();
    formeElementeUm([gaense](const QString &text) { return bildeZahlenform(text, gaense); });
    // The entry field gets no quotation marks, and a lone minus sign stays there.
    m_feld.setText(behalteZahlzeichen(m_feld.text()));
    m_meldungen.sageAn(satz + QStringLiteral(" Die Elemente wurden zu Zahlen umgeformt."));
}
