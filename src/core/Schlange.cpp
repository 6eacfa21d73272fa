#include "Schlange.h"

#include "CellRow.h"
#include "Ganzzahl.h"

const QString Schlange::MeldungSchonErzeugt =
    QStringLiteral("Es existiert schon eine Schlange.\r\nMehr sind in dieser Demo nicht möglich!");
const QString Schlange::MeldungKeineSchlange = QStringLiteral("Es existiert noch keine Schlange!");
const QString Schlange::MeldungLeer = QStringLiteral("Die Schlange ist leer!");
const QString Schlange::MeldungLeerTrue = QStringLiteral("Rückgabewert TRUE:\r\nDie Schlange ist leer!");
const QString Schlange::MeldungLeerFalse =
    QStringLiteral("Rückgabewert FALSE:\r\nDie Schlange ist nicht leer!");
const QString Schlange::MeldungVorne = QStringLiteral("Folgender Eintrag steht ganz vorne:\r\n\r\n");
const QString Schlange::MeldungHinten = QStringLiteral("Folgender Eintrag steht ganz hinten:\r\n\r\n");

Schlange::Schlange(CellRow &row, const Optionen &optionen, Eingabefeld &feld, Meldungen &meldungen,
                   Ansicht &ansicht)
    : m_row(row)
    , m_optionen(&optionen)
    , m_feld(feld)
    , m_meldungen(meldungen)
    , m_ansicht(ansicht)
{
}

bool Schlange::pruefeErzeugt()
{
    if (m_schlangeErzeugt)
        return true;
    m_meldungen.zeige(MeldungKeineSchlange, Meldungstyp::Fehler);
    return false;
}

bool Schlange::pruefeNichtLeer()
{
    if (m_vorne >= 0)
        return true;
    m_meldungen.zeige(MeldungLeer, Meldungstyp::Fehler);
    return false;
}

void Schlange::FormCreate()
{
    m_vorne = -1;
}

void Schlange::Erzeugen()
{
    if (m_schlangeErzeugt) {
        m_meldungen.zeige(MeldungSchonErzeugt, Meldungstyp::Fehler);
        return;
    }
    m_row.setVisible(true);
    m_row.setDrawSelection(false);
    m_row.setGridLineWidth(0);
    m_schlangeErzeugt = true;
    m_hinten = -1;
    m_vorne = -1;
}

void Schlange::bringeInNormalform()
{
    // A lone minus sign, which the entry rules let through, stands for zero.
    if (m_feld.text() == QLatin1String("-"))
        m_feld.setText(QStringLiteral("0"));
    // A text that does not convert is inserted exactly as typed.
    if (const auto wert = wandleInGanzzahl(m_feld.text()))
        m_feld.setText(ganzzahlNormalform(*wert));
}

void Schlange::EinfuegenElement()
{
    if (!pruefeErzeugt())
        return;
    if (m_optionen->nurZahlen()) {
        // Nothing that goes wrong here may stop the insertion.
        try {
            bringeInNormalform();
        } catch (...) {
        }
    }
    const QString eingabe = m_feld.text();
    const QString element =
        m_optionen->anfuehrungszeichen() ? QLatin1Char('"') + eingabe + QLatin1Char('"') : eingabe;
    m_hinten = 0;
    ++m_vorne;
    if (m_vorne == 0)
        m_row.setGridLineWidth(1); // the row's one existing cell takes the first element
    else
        m_row.InsertCellAt(m_hinten);
    m_row.setCells(0, element);
    m_ansicht.ansichtAnpassen(true);
    m_feld.setText(QString());
}

void Schlange::EntfernenElement()
{
    if (!pruefeErzeugt() || !pruefeNichtLeer())
        return;
    // With one element left the row keeps its only cell, which is emptied below.
    m_row.RemoveCellAt(m_vorne);
    --m_vorne;
    if (m_vorne < 0) {
        m_hinten = -1;
        m_row.setCells(0, QString());
        m_row.setGridLineWidth(0);
    } else {
        m_ansicht.ansichtAnpassen(false);
    }
}

void Schlange::SchlangeLeer()
{
    if (!pruefeErzeugt())
        return;
    if (m_vorne < 0)
        m_meldungen.zeige(MeldungLeerTrue, Meldungstyp::Information);
    else
        m_meldungen.zeige(MeldungLeerFalse, Meldungstyp::Information);
}

void Schlange::AnsehenVorne()
{
    if (!pruefeErzeugt() || !pruefeNichtLeer())
        return;
    m_ansicht.ansichtAnpassen(false);
    m_meldungen.zeige(MeldungVorne + m_row.Cells(m_vorne), Meldungstyp::Information);
}

void Schlange::AnsehenHinten()
{
    if (!pruefeErzeugt() || !pruefeNichtLeer())
        return;
    m_ansicht.ansichtAnpassen(true);
    m_meldungen.zeige(MeldungHinten + m_row.Cells(0), Meldungstyp::Information);
}

void Schlange::Neubeginnen()
{
    const CellRow::Stapel stapel(m_row);
    while (m_vorne >= 0) {
        m_row.setCells(m_vorne, QString());
        m_row.RemoveCellAt(m_vorne);
        --m_vorne;
    }
    m_row.setCells(0, QString());
    m_row.setDrawSelection(false);
    m_row.setGridLineWidth(0);
    m_schlangeErzeugt = false;
    m_hinten = -1;
    m_vorne = -1;
    m_row.setVisible(false);
    m_feld.setText(QString());
}
