/*
 * Drives the program's controls with long pseudo-random sequences of clicks, texts and widths, and
 * repeats each step on a small model kept in the test. After every step the row, the entry field
 * and the view are compared with that model, and the message box a step brings up is compared with
 * the expected text. A timer closes such boxes while the click is still running, so the steps can
 * follow one another without a user. All choices come from one seeded generator, so a failing run
 * can be repeated from its seed.
 */
#include "Anwendung.h"
#include "CellRowView.h"
#include "FreeSpinEdit.h"
#include "Meldungstexte.h"
#include "Testhilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <optional>
#include <regex>

namespace {

// A plain model of the same operations, written without the program's helpers.
struct Referenz {
    bool erzeugt = false;
    std::deque<QString> elemente; // back first, like the row
    // While this is true, every string in `elemente` carries its surrounding quotation marks;
    // insertion and both check box steps keep it so.
    bool gaense = true;
    bool nurZahlen = false;
    QString feld;
    int breite = 75;

    // Keeps the digits, and a minus only while nothing has been kept before it: "a-1-2" gives
    // "-12", "1-2" gives "12".
    static QString zahlzeichen(const QString &t)
    {
        QString r;
        for (QChar c : t)
            if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == QLatin1Char('-') && r.isEmpty()))
                r += c;
        return r;
    }

    // The integer conversion, by pattern matching and 64-bit arithmetic.
    static std::optional<qint32> ganzzahl(const QString &t)
    {
        // The leading blanks and the sign belong to the decimal form only as far as the pattern
        // goes: "  +5" matches, "5 " does not. The hexadecimal form takes no sign.
        static const std::regex dezimal("^ *([+-]?)([0-9]+)$");
        static const std::regex hex("^ *(\\$|x|X|0x|0X)([0-9A-Fa-f]+)$");
        const std::string s = t.toStdString();
        std::smatch m;
        if (std::regex_match(s, m, hex)) {
            std::string ziffern = m[2].str();
            // For zeros alone the search returns npos and everything is erased; the empty rest
            // then counts as 0.
            ziffern.erase(0, ziffern.find_first_not_of('0'));
            if (ziffern.size() > 8)
                return std::nullopt;
            // Eight digits fill all 32 bits, so the upper half turns negative: "$FFFFFFFF" becomes
            // -1.
            return ziffern.empty() ? 0 : qint32(quint32(std::stoull(ziffern, nullptr, 16)));
        }
        if (std::regex_match(s, m, dezimal)) {
            std::string ziffern = m[2].str();
            // Unlike above, the last digit stays even if it is a zero, so "000" becomes "0" and
            // std::stoll has something to read.
            ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size() - 1));
            // Ten digits always fit into 64 bits. Rejecting longer ones first keeps std::stoll
            // from throwing; the exact 32-bit limits are checked after the sign is applied.
            if (ziffern.size() > 10)
                return std::nullopt;
            const long long v = (m[1].str() == "-" ? -1 : 1) * std::stoll(ziffern);
            if (v < -2147483648LL || v > 2147483647LL)
                return std::nullopt;
            return qint32(v);
        }
        return std::nullopt;
    }

    // With numbers only, the first minus that is not in front moves there: "12-3" becomes "-123".
    // Other characters stay as they are.
    void setzeFeld(const QString &t)
    {
        feld = t;
        if (nurZahlen) {
            const int pos = int(feld.indexOf(QLatin1Char('-')));
            if (pos > 0)
                feld = QLatin1Char('-') + feld.left(pos) + feld.mid(pos + 1);
        }
    }
};

// `Anzahl` must stay last: it serves as the number of real steps, and a drawn number below it is
// cast directly to a step.
enum Schritt { Erzeugen, Einfuegen, Entfernen, Leer, Vorne, Hinten, Neu, Text, Gaense, Zahlen, Breite, Anzahl };

} // namespace

class TstZufallsfolgen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void folge_data();
    void folge();

private:
    void pruefe(const Referenz &r, bool nachAnpassung);
    QToolButton *knopf(const char *name) { return m_p->kind<QToolButton>(name); }

    std::unique_ptr<Testprogramm> m_p;
    quint32 m_seed = 0;
    // The text of the box closed last. It is emptied before each step, so empty afterwards means
    // that the step showed no box.
    QString m_letzteMeldung;
    QTimer m_schliesser;
};

void TstZufallsfolgen::init()
{
    m_p = std::make_unique<Testprogramm>();
    QVERIFY(m_p->zeige());
    m_letzteMeldung.clear();
    // Every message box is read and closed as soon as it is open.
    connect(&m_schliesser, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_letzteMeldung = box->text();
            box->done(0);
        }
    });
    m_schliesser.start(0);
}

void TstZufallsfolgen::cleanup()
{
    m_schliesser.stop();
    // init() connects anew for each data row; without this the handlers would pile up on the same
    // timer.
    disconnect(&m_schliesser, nullptr, this, nullptr);
    if (QTest::currentTestFailed())
        qWarning("replay with WARTOLIN_SEED=%u", m_seed);
    m_p.reset();
}

// A failed QVERIFY2 leaves only this function, so the caller has to ask for the failure itself.
// `nachAnpassung` says whether the step should have adjusted the view; only then is the height
// compared.
void TstZufallsfolgen::pruefe(const Referenz &r, bool nachAnpassung)
{
    const CellRow &row = m_p->zellen();
    const QString seed = QStringLiteral(" (seed %1)").arg(m_seed);
    const qint64 n = qint64(r.elemente.size());
    QVERIFY2(row.itemCount() == n, qPrintable(QStringLiteral("items %1, n %2").arg(row.itemCount()).arg(n) + seed));
    // An empty queue still has one column, whose cell must be blank.
    QVERIFY2(row.ColCount() == std::max<qint64>(1, n), qPrintable(seed));
    for (qint64 k = 0; k < n; ++k)
        QVERIFY2(
            row.Cells(k) == r.elemente[size_t(k)],
            qPrintable(QStringLiteral("cell %1: %2 != %3").arg(k).arg(row.Cells(k), r.elemente[size_t(k)]) + seed));
    if (n == 0)
        QVERIFY2(row.Cells(0).isEmpty(), qPrintable(seed));
    QVERIFY2(row.Visible() == r.erzeugt, qPrintable(seed));
    if (r.erzeugt)
        QVERIFY2(row.GridLineWidth() == (n > 0 ? 1 : 0), qPrintable(seed));
    QVERIFY2(m_p->feld()->text() == r.feld, qPrintable(m_p->feld()->text() + QStringLiteral(" != ") + r.feld + seed));
    QVERIFY2(row.DefaultColWidth() == r.breite, qPrintable(seed));
    auto *ansicht = m_p->kind<CellRowView>("GridSchlange");
    const bool leiste = ansicht->rowViewport().scrollBarShown();
    // Asked relative to the view, so the answer also holds while the row itself is hidden.
    QVERIFY2(ansicht->horizontalScrollBar()->isVisibleTo(ansicht) == leiste,
             qPrintable(QStringLiteral("bar %1, viewport %2, count %3, policy %4")
                            .arg(ansicht->horizontalScrollBar()->isVisibleTo(ansicht))
                            .arg(leiste)
                            .arg(row.ColCount())
                            .arg(int(ansicht->horizontalScrollBarPolicy()))
                        + seed));
    if (nachAnpassung)
        QVERIFY2(ansicht->height() == m_p->px(leiste ? 46 : 28), qPrintable(seed));
}

void TstZufallsfolgen::folge_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("schritte");
    // Fewer steps where each one is slow (under Wine).
    bool gesetzt = false;
    const int n = qEnvironmentVariableIntValue("WARTOLIN_SCHRITTE", &gesetzt);
    const int schritte = gesetzt ? n : 3000;
    // The suffix matters: the column is declared quint32, and QtTest insists on the same type.
    QTest::newRow("seed 1") << 1u << schritte;
    QTest::newRow("seed 2") << 2u << schritte;
    QTest::newRow("seed 3") << 3u << schritte;
    const QByteArray vorgabe = qgetenv("WARTOLIN_SEED");
    // A seed given for a replay replaces only this last row; the three fixed seeds run as well.
    const quint32 zufall = vorgabe.isEmpty() ? QRandomGenerator::global()->generate() : vorgabe.toUInt();
    QTest::newRow("this run's seed") << zufall << schritte;
}

void TstZufallsfolgen::folge()
{
    QFETCH(quint32, seed);
    QFETCH(int, schritte);
    m_seed = seed;
    QRandomGenerator zufall(seed);
    Referenz r;
    // Minus and blank appear twice and are therefore drawn twice as often as the others.
    const QString zeichen = QStringLiteral("0123456789--  +$xX\"aZ&ä");
    auto *gaense = m_p->kind<QCheckBox>("CBAnfuehrungszeichen");
    auto *zahlen = m_p->kind<QCheckBox>("CBnurZahlen");
    auto *spin = m_p->kind<FreeSpinEdit>("SpinEdit");

    for (int i = 0; i < schritte; ++i) {
        // Insertions weigh more, so the queue grows past the scroll bar's threshold.
        const int wahl = int(zufall.bounded(Anzahl + 4));
        const Schritt schritt = wahl >= Anzahl ? (wahl % 2 ? Einfuegen : Text) : Schritt(wahl);
        m_letzteMeldung.clear();
        bool angepasst = false;
        // The count before the step; the cases below rely on it even after they have changed the
        // model.
        const qint64 n = qint64(r.elemente.size());
        // The refusal the model expects: no queue first, then an empty one.
        const QString verweigerung = !r.erzeugt ? Meldungstext::KeineSchlange : n == 0 ? Meldungstext::Leer : QString();
        switch (schritt) {
        case Erzeugen:
            knopf("SpBErzeugen")->click();
            if (!r.erzeugt) {
                r.erzeugt = true;
                QVERIFY(m_letzteMeldung.isEmpty());
            } else {
                QCOMPARE(m_letzteMeldung, Meldungstext::SchonErzeugt);
            }
            break;
        case Einfuegen: {
            knopf("SpBEinfuegenElement")->click();
            if (!r.erzeugt) {
                QCOMPARE(m_letzteMeldung, Meldungstext::KeineSchlange);
                break;
            }
            QVERIFY(m_letzteMeldung.isEmpty());
            QString t = r.feld;
            if (r.nurZahlen) {
                if (t == QLatin1String("-"))
                    t = QStringLiteral("0");
                // A readable number is stored in its plain decimal form, "$1a" as "26" and "007"
                // as "7". Text that cannot be converted goes in unchanged.
                if (const auto v = Referenz::ganzzahl(t))
                    t = QString::number(*v);
            }
            r.elemente.push_front(r.gaense ? QLatin1Char('"') + t + QLatin1Char('"') : t);
            r.feld.clear();
            angepasst = true;
            break;
        }
        case Entfernen:
            knopf("SpBLoeschenElement")->click();
            QCOMPARE(m_letzteMeldung, verweigerung);
            if (r.erzeugt && n > 0) {
                r.elemente.pop_back();
                // Removing the only element is not counted as an adjustment, so the height is not
                // compared then.
                angepasst = n > 1;
            }
            break;
        case Leer:
            knopf("SpBSchlangeLeer")->click();
            // Always answered: the refusal without a queue, else TRUE or FALSE.
            QCOMPARE(m_letzteMeldung, !r.erzeugt ? Meldungstext::KeineSchlange
                                      : n == 0   ? Meldungstext::LeerTrue
                                                 : Meldungstext::LeerFalse);
            break;
        case Vorne:
            knopf("SpBAnsehenVorne")->click();
            // back() is reached only without a refusal, that is with at least one element; on an
            // empty deque it would be undefined.
            QCOMPARE(m_letzteMeldung, verweigerung.isEmpty() ? Meldungstext::vorne(r.elemente.back()) : verweigerung);
            if (r.erzeugt && n > 0) {
                angepasst = true;
            }
            break;
        case Hinten:
            knopf("SpBAnsehenHinten")->click();
            QCOMPARE(m_letzteMeldung, verweigerung.isEmpty() ? Meldungstext::hinten(r.elemente.front()) : verweigerung);
            if (r.erzeugt && n > 0) {
                angepasst = true;
            }
            break;
        case Neu:
            m_p->kind<QAction>("MenueNeubeginnen")->trigger();
            // Both check boxes and the width keep their state, so the model leaves `gaense`,
            // `nurZahlen` and `breite` alone.
            r.erzeugt = false;
            r.elemente.clear();
            r.feld.clear();
            break;
        case Text: {
            QString t;
            const int laenge = int(zufall.bounded(6));
            for (int k = 0; k < laenge; ++k)
                t += zeichen.at(int(zufall.bounded(int(zeichen.size()))));
            m_p->feld()->setText(t);
            r.setzeFeld(t);
            break;
        }
        case Gaense:
            gaense->click();
            r.gaense = !r.gaense;
            // Stripping relies on both marks being there: an empty element is stored as two marks,
            // and mid(1, 0) gives the empty text back.
            if (n > 0)
                for (QString &e : r.elemente)
                    e = r.gaense ? QLatin1Char('"') + e + QLatin1Char('"') : e.mid(1, e.size() - 2);
            break;
        case Zahlen:
            zahlen->click();
            r.nurZahlen = !r.nurZahlen;
            // Only switching on with elements present rewrites anything. A lone minus becomes 0 in
            // a cell but stays in the field, and a cell without digits or minus ends up empty.
            if (r.nurZahlen && n > 0) {
                for (QString &e : r.elemente) {
                    QString z = Referenz::zahlzeichen(e);
                    if (z == QLatin1String("-"))
                        z = QStringLiteral("0");
                    e = r.gaense ? QLatin1Char('"') + z + QLatin1Char('"') : z;
                }
                r.feld = Referenz::zahlzeichen(r.feld);
            }
            break;
        case Breite: {
            // Draws 5 to 159; the model clamps with the control's own limits, so values beyond
            // them are tried too.
            const int w = int(zufall.bounded(5, 160));
            spin->setValue(w);
            // The same value writes the same text: no change, no view adjustment.
            const int geklemmt = std::clamp(w, spin->minimum(), spin->maximum());
            angepasst = geklemmt != r.breite;
            r.breite = geklemmt;
            break;
        }
        // Never drawn; listed so that the switch names every enumerator.
        case Anzahl: break;
        }
        pruefe(r, angepasst);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("step %1 (%2), seed %3").arg(i).arg(int(schritt)).arg(seed)));
    }
}

WARTOLIN_FENSTERTEST(TstZufallsfolgen)

#include "tst_zufallsfolgen.moc"
