#include "Innenmodelle.h"
#include "Lehrmodellhilfen.h"
#include "Wiedergabe.h"

#include <QtTest>

Q_DECLARE_METATYPE(Wiedergabe::Modell)

namespace {

Operation operation(Operationsart art, const QString &element = QString())
{
    Operation o;
    o.art = art;
    o.element = element;
    o.eingabe = element;
    return o;
}

// The inside models as the queue feeds them, and the playing that the window
// would hold, told of every new entry as the window is.
struct Stand {
    Innenmodelle innen;
    Wiedergabe wiedergabe {innen};

    explicit Stand(Wiedergabe::Modell modell = Wiedergabe::Modell::Ringpuffer)
    {
        wiedergabe.waehle(modell);
        innen.setSchritteAufzeichnen(true);
        // As the window does: what comes while it is put away does not wait.
        QObject::connect(&innen, &Innenmodelle::eintragHinzugefuegt, &innen,
                         [this](const Innenmodelle::Eintrag &eintrag) {
                             if (eintrag.mitSchritten)
                                 wiedergabe.reiheEin(eintrag);
                         });
    }

    void erzeuge() { innen.operationAusgefuehrt(operation(Operationsart::Erzeugen)); }
    void fuegeEin(const QString &element)
    {
        innen.operationAusgefuehrt(operation(Operationsart::EinfuegenElement, element));
    }
    // An operation that changes nothing, refused or not.
    void frageLeer() { innen.operationAusgefuehrt(operation(Operationsart::SchlangeLeer)); }
    // The same, with the window put away: no steps made as it happens.
    void frageLeerOhneSchritte(int mal)
    {
        const bool vorher = innen.schritteAufzeichnen();
        innen.setSchritteAufzeichnen(false);
        for (int i = 0; i < mal; ++i)
            frageLeer();
        innen.setSchritteAufzeichnen(vorher);
    }

    int schritte(qint64 nummer) const
    {
        const auto e = innen.mitSchritten(nummer);
        return int(wiedergabe.modell() == Wiedergabe::Modell::Ringpuffer ? e->ring.schritte.size()
                                                                         : e->liste.schritte.size());
    }
    // Where the playing stands: "operation/step", a replay marked "W".
    QString wo() const
    {
        return QStringLiteral("%1/%2%3")
            .arg(wiedergabe.nummer())
            .arg(wiedergabe.schritt())
            .arg(wiedergabe.wiederholung() ? QStringLiteral("W") : QString());
    }
};

// The positions an operation's steps pass through, from its first or back from its last.
QStringList schritteVon(const Stand &s, qint64 nummer, bool wiederholung, bool rueckwaerts = false)
{
    QStringList wege;
    const QString w = wiederholung ? QStringLiteral("W") : QString();
    for (int k = 0; k < s.schritte(nummer); ++k)
        wege << QStringLiteral("%1/%2%3").arg(nummer).arg(k).arg(w);
    if (rueckwaerts)
        std::reverse(wege.begin(), wege.end());
    return wege;
}

QStringList texte(const Zustand &zustand)
{
    QStringList t;
    for (const Ringzelle &zelle : alsRing(zustand).zellen)
        if (zelle.belegt || !zelle.text.isEmpty())
            t << zelle.text;
    for (const Listenknoten &knoten : alsListe(zustand).kette)
        t << knoten.text;
    return t;
}

void beideModelle()
{
    QTest::addColumn<Wiedergabe::Modell>("modell");
    QTest::newRow("Ringpuffer") << Wiedergabe::Modell::Ringpuffer;
    QTest::newRow("Verkettete Liste") << Wiedergabe::Modell::VerketteteListe;
}

} // namespace

class TstWiedergabe : public QObject
{
    Q_OBJECT

private slots:
    void wartendeInIhrerFolge_data() { beideModelle(); }
    void wartendeInIhrerFolge();
    void zurueckInDieOperationDavor_data() { beideModelle(); }
    void zurueckInDieOperationDavor();
    void wiederholungUndGegenwart();
    void vergesseneWerdenUebergangen();
    void rueckstand_data();
    void rueckstand();
    void zumEndeNachDerWiederholung();
    void ohneOffeneAnsicht();
    void modellWechsel_data();
    void modellWechsel();
    void umgeformtZeigtDieGegenwart();
    void verlaufszeilen_data();
    void verlaufszeilen();
};

// Operations that come while one plays wait and play in the order they came,
// each step by step; only its last step tells what the operation did.
void TstWiedergabe::wartendeInIhrerFolge()
{
    QFETCH(Wiedergabe::Modell, modell);
    Stand s(modell);
    s.erzeuge();
    QCOMPARE(s.wiedergabe.wartend(), 1);
    QCOMPARE(s.wiedergabe.nummer(), 0);
    QVERIFY(s.wiedergabe.weiter());
    for (const char *e : {"A", "B", "C"})
        s.fuegeEin(QString::fromLatin1(e));
    QCOMPARE(s.wiedergabe.wartend(), 3);

    // "!" where a reader hears what the operation did.
    const auto wo = [&s] {
        return s.wo() + (s.wiedergabe.bild().zusammenfassung.isEmpty() ? QString() : QStringLiteral("!"));
    };
    QStringList gesehen {wo()};
    QStringList erwartet;
    for (qint64 n = 1; n <= 4; ++n) {
        erwartet << schritteVon(s, n, false);
        erwartet.last() += QLatin1Char('!');
    }
    while (s.wiedergabe.weiter())
        gesehen << wo();
    QCOMPARE(gesehen, erwartet);
    QVERIFY(s.wiedergabe.fertig());
    QVERIFY(s.wiedergabe.zeigtGegenwart());
    QCOMPARE(s.wiedergabe.wartend(), 0);

    // Played through with nothing waiting, it plays once more from its first step.
    QVERIFY(s.wiedergabe.vonVorn());
    QCOMPARE(s.wo(), QStringLiteral("4/0"));
    QVERIFY(!s.wiedergabe.vonVorn());
}

// Back from an operation's first step is the last step of the one before, as
// a replay; on from there comes back to the one left, which was not lost.
void TstWiedergabe::zurueckInDieOperationDavor()
{
    QFETCH(Wiedergabe::Modell, modell);
    Stand s(modell);
    s.erzeuge();
    s.fuegeEin(QStringLiteral("A"));
    s.fuegeEin(QStringLiteral("B"));
    while (s.wiedergabe.nummer() != 3)
        QVERIFY(s.wiedergabe.weiter());
    QCOMPARE(s.wo(), QStringLiteral("3/0"));

    QStringList gesehen;
    while (s.wiedergabe.zurueck())
        gesehen << s.wo();
    QCOMPARE(gesehen, schritteVon(s, 2, true, true) + schritteVon(s, 1, true, true));
    QCOMPARE(s.wo(), QStringLiteral("1/0W"));

    gesehen = QStringList {s.wo()};
    while (s.wiedergabe.weiter())
        gesehen << s.wo();
    QCOMPARE(gesehen, schritteVon(s, 1, true) + schritteVon(s, 2, true) + schritteVon(s, 3, false));
}

// A line of the history plays again from its first step; what comes
// meanwhile waits, and the present is where the queue stands.
void TstWiedergabe::wiederholungUndGegenwart()
{
    Stand s;
    s.erzeuge();
    s.fuegeEin(QStringLiteral("A"));
    s.fuegeEin(QStringLiteral("B"));
    while (s.wiedergabe.weiter()) {}
    QVERIFY(s.wiedergabe.wiederhole(2));
    QCOMPARE(s.wo(), QStringLiteral("2/0W"));
    QVERIFY(s.wiedergabe.bild().titel.startsWith(QStringLiteral("Wiederholung: ")));
    QVERIFY(!s.wiedergabe.zeigtGegenwart());
    s.fuegeEin(QStringLiteral("C"));
    QCOMPARE(s.wiedergabe.wartend(), 1);
    QStringList gesehen {s.wo()};
    while (s.wiedergabe.nummer() != 4) {
        QVERIFY(s.wiedergabe.weiter());
        gesehen << s.wo();
    }
    QCOMPARE(gesehen, schritteVon(s, 2, true) << QStringLiteral("4/0"));

    // Begun under way, a replay puts the operation in front of what waits;
    // the same line once more (a click that also activates it) only begins anew.
    s.fuegeEin(QStringLiteral("D"));
    QVERIFY(s.wiedergabe.wiederhole(2));
    QVERIFY(s.wiedergabe.weiter());
    QVERIFY(s.wiedergabe.wiederhole(2));
    QCOMPARE(s.wo(), QStringLiteral("2/0W"));
    QCOMPARE(s.wiedergabe.wartend(), 2);
    s.wiedergabe.zumEnde();
    QVERIFY(s.wiedergabe.weiter());
    QCOMPARE(s.wo(), QStringLiteral("4/0"));

    // The present: the newest operation's last step, nothing waiting.
    s.wiedergabe.geheZurGegenwart();
    QCOMPARE(s.wo(), QStringLiteral("5/%1").arg(s.schritte(5) - 1));
    QCOMPARE(s.wiedergabe.wartend(), 0);
    QVERIFY(s.wiedergabe.zeigtGegenwart());
    // After an operation without steps, none: the queue as it stands.
    s.frageLeerOhneSchritte(1);
    s.wiedergabe.geheZurGegenwart();
    QCOMPARE(s.wiedergabe.nummer(), 0);
    QVERIFY(!s.wiedergabe.bild().operation);
    QCOMPARE(texte(s.wiedergabe.bild().zustand), texte(s.innen.ring().zustand()));
    QVERIFY(!s.wiedergabe.zurueck());
}

// What the history has let go of is passed over, asked for or stepped back into.
void TstWiedergabe::vergesseneWerdenUebergangen()
{
    Stand s;
    s.erzeuge();
    for (int i = 0; i < Innenmodelle::VerlaufHoechstens + 5; ++i)
        s.fuegeEin(QString::number(i));
    s.wiedergabe.geheZurGegenwart();
    QVERIFY(!s.wiedergabe.wiederhole(6));
    QVERIFY(s.wiedergabe.wiederhole(7));
    QVERIFY(!s.wiedergabe.zurueck());
    QCOMPARE(s.wo(), QStringLiteral("7/0W"));
}

void TstWiedergabe::rueckstand_data()
{
    QTest::addColumn<int>("schnelle"); // operations done while the view is paused
    QTest::addColumn<QString>("satz");
    QTest::addColumn<bool>("alle"); // each plays
    QTest::newRow("eine") << 1 << QStringLiteral("Die Ansicht liegt 1 Operation zurück.") << true;
    QTest::newRow("fünf") << 5 << QStringLiteral("Die Ansicht liegt 5 Operationen zurück.") << true;
    QTest::newRow("fünfundzwanzig") << 25 << QStringLiteral("Die Ansicht liegt 25 Operationen zurück.") << false;
}

// Paused, or slower than the pupil, the view says how far behind it is; a
// long backlog plays no more steps than the bound, the newest operations,
// and the present is one call away.
void TstWiedergabe::rueckstand()
{
    QFETCH(int, schnelle);
    QFETCH(QString, satz);
    QFETCH(bool, alle);
    Stand s;
    s.wiedergabe.setzeSchrittdauer(1000);
    s.erzeuge();
    while (s.wiedergabe.weiter()) {}
    QCOMPARE(s.wiedergabe.rueckstandssatz(), QString());
    for (int i = 0; i < schnelle; ++i)
        s.fuegeEin(QString::number(i));
    QCOMPARE(s.wiedergabe.rueckstand(), qint64(schnelle));
    QCOMPARE(s.wiedergabe.rueckstandssatz(), satz);

    QList<qint64> gespielt;
    int schritte = 0;
    while (s.wiedergabe.weiter()) {
        ++schritte;
        if (s.wiedergabe.schritt() == 0)
            gespielt << s.wiedergabe.nummer();
    }
    const qint64 letzte = schnelle + 1;
    QVERIFY(schritte <= Wiedergabe::WartezeitHoechstensMs / 1000);
    QCOMPARE(gespielt.size() == schnelle, alle);
    QCOMPARE(gespielt.constLast(), letzte);
    QVERIFY(s.wiedergabe.zeigtGegenwart());
    QCOMPARE(s.wiedergabe.rueckstandssatz(), QString());

    // Behind again, one call stands at the present.
    s.fuegeEin(QStringLiteral("x"));
    QVERIFY(!s.wiedergabe.zeigtGegenwart());
    s.wiedergabe.geheZurGegenwart();
    QVERIFY(s.wiedergabe.zeigtGegenwart());
    QCOMPARE(s.wiedergabe.nummer(), letzte + 1);
}

// "Zum Ende" ends the replay first, then returns to where the queue stands.
void TstWiedergabe::zumEndeNachDerWiederholung()
{
    Stand s;
    s.erzeuge();
    s.fuegeEin(QStringLiteral("A"));
    s.fuegeEin(QStringLiteral("B"));
    while (s.wiedergabe.weiter()) {}
    const Zustand jetzt = s.wiedergabe.bild().zustand;
    QVERIFY(s.wiedergabe.wiederhole(2));
    QCOMPARE(s.wiedergabe.rueckstandssatz(), QStringLiteral("Die Ansicht liegt 1 Operation zurück."));
    QVERIFY(s.wiedergabe.zumEnde());
    QCOMPARE(s.wo(), QStringLiteral("2/%1W").arg(s.schritte(2) - 1));
    QVERIFY(s.wiedergabe.zumEnde());
    QVERIFY(s.wiedergabe.zeigtGegenwart());
    QCOMPARE(texte(s.wiedergabe.bild().zustand), texte(jetzt));
    QCOMPARE(s.wiedergabe.nummer(), qint64(3));
    QVERIFY(!s.wiedergabe.zumEnde());
}

// Operations done while the view was put away play when chosen; where their
// steps cannot be had, the view says so and draws the queue as it stands.
void TstWiedergabe::ohneOffeneAnsicht()
{
    Stand s;
    s.innen.setSchritteAufzeichnen(false);
    s.erzeuge();
    s.fuegeEin(QStringLiteral("A"));
    s.fuegeEin(QStringLiteral("B"));
    s.innen.setSchritteAufzeichnen(true);
    s.wiedergabe.geheZurGegenwart();
    QCOMPARE(s.wiedergabe.nummer(), qint64(0));
    QVERIFY(s.wiedergabe.wiederhole(2));
    s.wiedergabe.zumEnde();
    const Wiedergabe::Bild bild = s.wiedergabe.bild();
    QVERIFY(bild.schrittzahl > 1);
    QCOMPARE(bild.titel, QStringLiteral("Wiederholung: EinfuegenElement A"));
    QCOMPARE(texte(bild.zustand), QStringList {QStringLiteral("A")});
    while (s.wiedergabe.nummer() == 2)
        QVERIFY(s.wiedergabe.zurueck());
    QCOMPARE(s.wo(), QStringLiteral("1/%1W").arg(s.schritte(1) - 1));

    s.innen.setSchritteAufzeichnen(false);
    for (int i = 0; i < Innenmodelle::VerlaufHoechstens; ++i)
        s.fuegeEin(QStringLiteral("C"));
    QVERIFY(s.wiedergabe.wiederhole(s.innen.gezaehlt()));
    const Wiedergabe::Bild ohne = s.wiedergabe.bild();
    QCOMPARE(ohne.schrittzahl, 0);
    QVERIFY(ohne.satz.startsWith(QStringLiteral("Die Schritte dieser Operation lassen sich nicht mehr zeigen")));
    QCOMPARE(beschreibe(ohne.zustand), beschreibe(s.innen.ring().zustand()));
}

void TstWiedergabe::modellWechsel_data()
{
    QTest::addColumn<bool>("amEnde");
    QTest::newRow("am Ende") << true;
    QTest::newRow("unterwegs") << false;
}

// The other model takes other steps: an operation at its end stays at its
// end, one under way begins again.
void TstWiedergabe::modellWechsel()
{
    QFETCH(bool, amEnde);
    Stand s;
    s.erzeuge();
    s.fuegeEin(QStringLiteral("A"));
    while (s.wiedergabe.nummer() != 2)
        QVERIFY(s.wiedergabe.weiter());
    if (amEnde)
        s.wiedergabe.zumEnde();
    s.wiedergabe.waehle(Wiedergabe::Modell::VerketteteListe);
    QCOMPARE(s.wiedergabe.schritt(), amEnde ? s.schritte(2) - 1 : 0);
}

// Re-formed by the options, the elements read as the row has them wherever the
// view stands at the present; a replay shows them as they were.
void TstWiedergabe::umgeformtZeigtDieGegenwart()
{
    Stand s;
    s.erzeuge();
    s.fuegeEin(QStringLiteral("a"));
    while (s.wiedergabe.weiter()) {}
    s.innen.elementeUmgeformt([](const QString &text) { return text.toUpper(); });
    s.wiedergabe.umgeformt();
    const QStringList jetzt {QStringLiteral("A")};
    QCOMPARE(texte(s.wiedergabe.bild().zustand), jetzt);
    QVERIFY(s.wiedergabe.wiederhole(2));
    s.wiedergabe.zumEnde();
    QCOMPARE(texte(s.wiedergabe.bild().zustand), QStringList {QStringLiteral("a")});
    s.wiedergabe.geheZurGegenwart();
    QCOMPARE(texte(s.wiedergabe.bild().zustand), jetzt);

    // A newer operation's own last step is drawn again.
    s.fuegeEin(QStringLiteral("b"));
    while (s.wiedergabe.weiter()) {}
    const Ringzustand letzter = alsRing(s.innen.verlauf().back().ring.schritte.constLast().zustand);
    QCOMPARE(alsRing(s.wiedergabe.bild().zustand).aktiv, letzter.aktiv);
    QVERIFY(letzter.aktiv != alsRing(s.innen.ring().zustand()).aktiv);
}

void TstWiedergabe::verlaufszeilen_data()
{
    QTest::addColumn<int>("vorher");     // operations before the window first opened
    QTest::addColumn<int>("dazwischen"); // between Erzeugen and the insertion, window put away
    QTest::addColumn<int>("danach");     // after them, window put away
    QTest::addColumn<QStringList>("erwartet"); // the first line, the last, how many

    QTest::newRow("immer offen") << 0 << 0 << 0 << QStringList {"1|1.", "2|2.", "2"};
    QTest::newRow("drei vor dem ersten Öffnen") << 3 << 0 << 0 << QStringList {"1|1.", "5|5.", "5"};
    QTest::newRow("überall") << 2 << 4 << 5 << QStringList {"1|1.", "13|13.", "13"};
    QTest::newRow("mehr als der Verlauf hält") << 0 << 0 << 1234 << QStringList {"237|237.", "1236|1236.", "1000"};
}

// The history list: every operation since the start by its number, as far
// back as the history keeps it, whether the window was open or not.
void TstWiedergabe::verlaufszeilen()
{
    QFETCH(int, vorher);
    QFETCH(int, dazwischen);
    QFETCH(int, danach);
    QFETCH(QStringList, erwartet);
    Stand s;
    s.frageLeerOhneSchritte(vorher);
    s.erzeuge();
    s.frageLeerOhneSchritte(dazwischen);
    s.fuegeEin(QStringLiteral("A"));
    s.frageLeerOhneSchritte(danach);

    const QList<Wiedergabe::Verlaufszeile> zeilen = s.wiedergabe.verlaufszeilen();
    const auto text = [](const Wiedergabe::Verlaufszeile &zeile) {
        return QStringLiteral("%1|%2").arg(zeile.nummer).arg(zeile.text.section(QLatin1Char(' '), 0, 0));
    };
    QCOMPARE((QStringList {text(zeilen.constFirst()), text(zeilen.constLast()), QString::number(zeilen.size())}),
             erwartet);
}

QTEST_GUILESS_MAIN(TstWiedergabe)
#include "tst_wiedergabe.moc"
