// The Aufgaben window in the browser, as a class meets it: a teacher's file
// chosen with the page's file picker, replayed with Weiter, its questions
// answered by click (Chromium on a computer) and by tap (a tablet), each
// verdict and the score heard from the page's live region and read in the
// screen reader's copy of the window, the Verlauf saved as a download that
// reads back as the same operations, and a faulty file refused with the
// German error box naming its line. Screenshots of the window are kept for
// a look as a pupil's: aufgaben-chromium.png and aufgaben-tablet.png.
//   node aufgaben.js FOLDER [FOLDER FOR SCREENSHOTS]   (alone)
//   await require("./aufgaben")(browser, address, W, artefakte)   (from browser.js)
"use strict";
const fs = require("fs");
const path = require("path");
const { werte, bediene, starte, pixel, warteBis, pruefe, fehlschlaege } = require("./seite");

// A teacher's sequence with three questions; the answers below.
const LEKTION = [
  "# Titel: Wer steht vorne?",
  "Erzeugen",
  "EinfuegenElement 3",
  "",
  "EinfügenElement Tür",
  "AnsehenVorne ?",
  "EntfernenElement ?",
  "SchlangeLeer ?",
].join("\r\n") + "\r\n";
const SCHRITTE = 6;
// A file with a fault in its fourth line.
const KAPUTT = "Erzeugen\nEinfuegenElement 1\n# gleich falsch:\nHinzufuegen 2\n";
const VERLAUF = "Verlauf.wartolin";

// The program's windows shown, frame included, in page pixels, with their
// drawing areas and titles.
const fenster = (seite) => seite.evaluate(() => {
  const wurzel = document.getElementById("qt-shadow-container")?.shadowRoot;
  const box = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, o: r.top, r: r.right, u: r.bottom }; };
  return wurzel ? Array.from(wurzel.querySelectorAll(".qt-window")).filter((f) => f.style.display !== "none")
    .map((f) => ({ ...box(f), flaeche: box(f.querySelector("canvas")), titel: f.querySelector(".title-bar")?.textContent || "" }))
    .filter((f) => f.r > f.l) : [];
});

// What the page's live region was given since the observer was set up.
async function horcheRegion(seite) {
  await seite.evaluate(() => {
    window.wartolinGehoert = [];
    new MutationObserver((m) => { for (const x of m) for (const n of x.addedNodes) window.wartolinGehoert.push(n.textContent); })
      .observe(document.getElementById("wartolin-ansage"), { childList: true });
  });
  return () => seite.evaluate(() => window.wartolinGehoert.slice());
}

// The page opened with the program's log of its boxes; every console error
// or warning is a problem.
// `vorher` readies the page before it loads (a tablet's touch).
async function oeffne(kontext, adresse, vorher = async () => {}) {
  const seite = await kontext.newPage();
  await vorher(seite);
  const meldungen = [], probleme = [];
  seite.on("console", (m) => {
    if (m.type() === "log" && m.text().startsWith("Meldung ")) meldungen.push(m.text());
    else if (m.type() === "error" || m.type() === "warning") probleme.push(`console ${m.type()}: ${m.text()}`);
  });
  seite.on("pageerror", (e) => probleme.push(`Fehler der Seite: ${e.message}`));
  await seite.goto(adresse + "?protokoll");
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  await warteBis(async () => (await fenster(seite)).length === 1, 10000);
  const gehoert = await horcheRegion(seite);
  return { seite, meldungen, probleme, gehoert };
}

// The operations of an Aufgabe file, as the program would run them: no
// comments, no blank lines, one spelling of EinfuegenElement.
const operationen = (text) => text.replace(/^\uFEFF/, "").split(/\r?\n/).filter((z) => z.trim() && !z.startsWith("#"))
  .map((z) => z.replace(/^EinfügenElement/, "EinfuegenElement"));

// --- on a computer, through the screen reader's copy and the mouse ---------
async function amRechner(browser, adresse, W, artefakte) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 }, acceptDownloads: true });
  const { seite, meldungen, probleme, gehoert } = await oeffne(kontext, adresse);
  const cdp = await kontext.newCDPSession(seite);
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));

  async function baum() {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    return nodes.filter((k) => !k.ignored).map((k) => ({
      rolle: k.role?.value, name: k.name?.value || "", wert: k.value?.value || "", dom: k.backendDOMNodeId,
      angehakt: (k.properties || []).find((p) => p.name === "checked")?.value.value }));
  }
  const finde = (liste, rolle, name) => liste.find((k) => k.rolle === rolle && k.name === name);
  // A screen reader's activation: a click on the element, as the pupil's own
  // act (a picker opens only for one).
  async function aktiviere(knoten) {
    const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: knoten.dom });
    const { result } = await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, returnByValue: true, userGesture: true,
      functionDeclaration: "function () { if (!this.isConnected) return false; this.click(); return true; }" });
    return result.value === true;
  }
  async function drücke(rolle, name) {
    let knoten = null;
    const ok = await warteBis(async () => (knoten = finde(await baum(), rolle, name)) && aktiviere(knoten));
    pruefe(`Aufgaben: der Baum hält ${rolle} "${name}" zum Drücken`, ok);
    return ok;
  }
  // A text of the window, as a screen reader reads it (a name or a value).
  const liest = async (text) => (await baum()).some((k) => k.name === text || k.wert === text);
  async function pruefeLesbar(text, was) {
    pruefe(`Aufgaben: ${was} ist im Baum lesbar ("${text}")`, await warteBis(() => liest(text)),
           JSON.stringify((await baum()).filter((k) => k.rolle === "StaticText" || k.wert).map((k) => k.name || k.wert).slice(-30)));
  }
  // Waits for the next sentences of the live region (at least `anzahl`).
  async function hoert(tat, anzahl = 1) {
    const vorher = (await gehoert()).length;
    await tat();
    await warteBis(async () => (await gehoert()).length >= vorher + anzahl);
    await warte(300);
    return (await gehoert()).slice(vorher);
  }
  // Closes a box the queue answered with, by its OK in the copy.
  async function schliesseBox(anzahl) {
    if (!await warteBis(async () => (await fenster(seite)).length > anzahl)) return;
    await drücke("button", "OK");
    await warteBis(async () => (await fenster(seite)).length === anzahl);
  }

  // The switch, then the menu bar's command.
  await drücke("button", "Bildschirmleser einschalten");
  await warteBis(async () => finde(await baum(), "menuitem", "Aufgaben"));
  await drücke("menuitem", "Aufgaben");
  pruefe("Aufgaben: der Befehl der Menüleiste öffnet das Fenster", await warteBis(async () => (await fenster(seite)).length === 2));
  const [, aufgaben] = await fenster(seite);
  // Its buttons, each over the window.
  const knoepfe = ["Weiter", "Von vorn", "Öffnen…", "Verlauf speichern…", "Zufallsaufgabe"];
  await warteBis(async () => finde(await baum(), "button", "Öffnen…"));
  const liste = await baum();
  for (const name of knoepfe) {
    const k = finde(liste, "button", name);
    let r = null;
    if (k) {
      const { model } = await cdp.send("DOM.getBoxModel", { backendNodeId: k.dom }).catch(() => ({}));
      r = model && { l: model.border[0], o: model.border[1], r: model.border[4], u: model.border[5] };
    }
    pruefe(`Aufgaben: button "${name}" im Baum, über dem Fenster`,
           r && aufgaben && r.l >= aufgaben.l && r.r <= aufgaben.r && r.o >= aufgaben.o && r.u <= aufgaben.u,
           k ? JSON.stringify(r) : "nicht im Baum");
  }

  // The teacher's file, by the page's file picker opened from the copy.
  const waehle = async (name, inhalt) => {
    const wahl = seite.waitForEvent("filechooser", { timeout: 5000 }).catch(() => null);
    await drücke("button", "Öffnen…");
    const picker = await wahl;
    pruefe(`Aufgaben: Öffnen… öffnet den Dateiwähler der Seite (${name})`, picker !== null);
    if (picker) await picker.setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(inhalt, "utf8") });
    return picker !== null;
  };
  const oeffnen = await hoert(() => waehle("lektion.wartolin", LEKTION));
  // (Neu beginnen first, with its own sentence.)
  pruefe("Aufgaben: die gewählte Datei wird gesagt: Titel, Schritt, nächste Zeile",
         (oeffnen[oeffnen.length - 1] || "").startsWith(`Wer steht vorne?. Schritt 1 von ${SCHRITTE}: Erzeugen`), JSON.stringify(oeffnen));
  await pruefeLesbar("Wer steht vorne?", "der Titel");
  await pruefeLesbar(`Schritt 1 von ${SCHRITTE}`, "der Schritt");

  // Replayed with Weiter: the main window's sentences, each once, then the question.
  const erzeugt = await hoert(() => drücke("button", "Weiter"));
  pruefe("Aufgaben: Weiter führt Erzeugen aus, sein Satz einmal", JSON.stringify(erzeugt) === JSON.stringify(["Eine leere Schlange wurde erzeugt."]),
         JSON.stringify(erzeugt));
  await hoert(() => drücke("button", "Weiter"));
  const frage = await hoert(() => drücke("button", "Weiter"), 2);
  // The question is said as the focus lands on its first choice.
  pruefe("Aufgaben: Weiter fügt \"Tür\" ein und stellt dann die Frage",
         frage[0] === 'Das Element "Tür" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.'
         && frage.slice(1).some((t) => t.startsWith("Was zeigt AnsehenVorne jetzt?")), JSON.stringify(frage));
  await pruefeLesbar(`Schritt 4 von ${SCHRITTE}`, "der Schritt der Frage");
  // The choices as radio buttons, in the queue's order from vorne.
  let wahl = [];
  await warteBis(async () => (wahl = (await baum()).filter((k) => k.rolle === "radio").map((k) => k.name)).length === 3);
  pruefe("Aufgaben: die Antworten sind Optionsfelder, von vorne", JSON.stringify(wahl) === JSON.stringify(['"3"', '"Tür"', "wird abgelehnt"]),
         JSON.stringify(wahl));
  if (process.env.WARTOLIN_KOPIE) console.log(await seite.evaluate(() => Array.from(document.getElementById("qt-shadow-container").shadowRoot
    .querySelectorAll(".qt-window-a11y-container")).map((c) => c.outerHTML).join("\n\n")));

  // Answered by a click where the choice is drawn, then Antworten: the box
  // of AnsehenVorne, and the verdict in the live region and the window.
  const drei = finde(await baum(), "radio", '"3"');
  const { model } = drei ? await cdp.send("DOM.getBoxModel", { backendNodeId: drei.dom }) : {};
  if (model) {
    const [l, o, , , , u] = model.border;
    await seite.mouse.click(l + 8, (o + u) / 2);
  }
  pruefe("Aufgaben: ein Klick wählt die Antwort", await warteBis(async () => finde(await baum(), "radio", '"3"')?.angehakt === "true"));
  const richtig = 'Richtig. Vorne steht das Element, das am längsten in der Schlange ist: "3".';
  const urteil = await hoert(async () => { await drücke("button", "Antworten"); await schliesseBox(2); });
  pruefe("Aufgaben: das Urteil erreicht die Live-Region einmal", urteil.filter((s) => s === richtig).length === 1, JSON.stringify(urteil));
  // In the window's copy, under its name (the live region holds the sentence too).
  let amPlatz = null;
  pruefe("Aufgaben: das Urteil steht in der Kopie des Fensters, unter \"Urteil\"",
         await warteBis(async () => (amPlatz = finde(await baum(), "textbox", "Urteil"))?.wert === richtig), JSON.stringify(amPlatz));

  // The removal: a wrong answer, chosen in the copy.
  await warteBis(async () => finde(await baum(), "radio", '"Tür"'));
  await drücke("radio", '"Tür"');
  await warteBis(async () => finde(await baum(), "radio", '"Tür"')?.angehakt === "true");
  const falsch = await hoert(() => drücke("button", "Antworten"));
  pruefe("Aufgaben: eine falsche Antwort wird falsch genannt, mit dem Grund",
         falsch.some((s) => s.startsWith("Falsch. ") && s.includes('"3"')), JSON.stringify(falsch));

  // SchlangeLeer: FALSE; the last question, then the score.
  await warteBis(async () => finde(await baum(), "radio", "FALSE"));
  await drücke("radio", "FALSE");
  await warteBis(async () => finde(await baum(), "radio", "FALSE")?.angehakt === "true");
  const ende = await hoert(async () => { await drücke("button", "Antworten"); await schliesseBox(2); });
  pruefe("Aufgaben: am Ende wird der Stand gesagt: 2 von 3 richtig",
         ende.some((s) => s.startsWith("Richtig. ") && s.endsWith("2 von 3 richtig")), JSON.stringify(ende));
  await pruefeLesbar("2 von 3 richtig", "der Stand");
  await seite.screenshot({ path: path.join(artefakte, "aufgaben-chromium.png") });

  // Verlauf speichern…: a download named as suggested, the same operations;
  // a box says under which name.
  const laden = seite.waitForEvent("download", { timeout: 5000 }).catch(() => null);
  const vorDemSpeichern = meldungen.length;
  await drücke("button", "Verlauf speichern…");
  const download = await laden;
  pruefe(`Aufgaben: Verlauf speichern… lädt "${VERLAUF}" herunter`, download?.suggestedFilename() === VERLAUF, download?.suggestedFilename());
  const gespeichert = `Meldung Information: Der Verlauf ist gespeichert als Download „${VERLAUF}“.`;
  pruefe("Aufgaben: ein Kasten sagt, unter welchem Namen der Verlauf heruntergeladen wurde",
         await warteBis(async () => meldungen[vorDemSpeichern] === gespeichert), meldungen[vorDemSpeichern]);
  await schliesseBox(2);
  if (download) {
    const text = fs.readFileSync(await download.path(), "utf8");
    const erwartet = operationen(LEKTION).map((z) => z.replace(/ \?$/, ""));
    pruefe("Aufgaben: der heruntergeladene Verlauf hält dieselben Operationen", JSON.stringify(operationen(text)) === JSON.stringify(erwartet),
           JSON.stringify(text));
    // Opened again, it replays from its first line.
    const wieder = await hoert(() => waehle(VERLAUF, text));
    pruefe("Aufgaben: der Verlauf, wieder geöffnet, beginnt von vorn", wieder.some((s) => s.includes(`Schritt 1 von ${erwartet.length}: Erzeugen`)),
           JSON.stringify(wieder));
  }

  // A faulty file: the error box names the file and the line; the window keeps its Aufgabe.
  const vorher = meldungen.length;
  await waehle("kaputt.wartolin", KAPUTT);
  await warteBis(async () => meldungen.length > vorher);
  const meldung = meldungen[vorher] || "(keine Meldung)";
  pruefe("Aufgaben: eine fehlerhafte Datei gibt die Fehlermeldung mit Datei und Zeile",
         meldung.startsWith("Meldung Fehler: ") && meldung.includes("kaputt.wartolin") && /Zeile 4/.test(meldung), meldung);
  await schliesseBox(2);
  // One byte over the limit: the page hands over enough to say so (and no more).
  const gross = "# " + "x".repeat(1024 * 1024 - 2) + "\n";
  const vorGross = meldungen.length;
  await waehle("gross.wartolin", gross);
  await warteBis(async () => meldungen.length > vorGross);
  pruefe("Aufgaben: eine Datei über 1 MB wird abgelehnt", (meldungen[vorGross] || "").includes("Die Datei ist größer als 1 MB."),
         meldungen[vorGross]);
  await schliesseBox(2);
  await pruefeLesbar(`Schritt 1 von ${operationen(LEKTION).length}`, "nach den fehlerhaften Dateien der Schritt wie vorher");
  pruefe("Aufgaben: Konsole sauber", probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// --- by keyboard alone --------------------------------------------------------
// Alt+U opens the window, its Alt+F the page's file picker (the key press
// counts as the pupil's act), Alt+W goes on.
async function mitTasten(browser, adresse) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const { seite, probleme, gehoert } = await oeffne(kontext, adresse);
  await seite.keyboard.press("Alt+u");
  pruefe("Aufgaben mit Tasten: Alt+U öffnet das Fenster", await warteBis(async () => (await fenster(seite)).some((f) => f.titel === "Aufgaben")));
  await new Promise((f) => setTimeout(f, 300));
  const wahl = seite.waitForEvent("filechooser", { timeout: 5000 }).catch(() => null);
  await seite.keyboard.press("Alt+f");
  const picker = await wahl;
  pruefe("Aufgaben mit Tasten: Alt+F öffnet den Dateiwähler der Seite", picker !== null);
  if (picker) {
    await picker.setFiles({ name: "lektion.wartolin", mimeType: "text/plain", buffer: Buffer.from("\uFEFF" + LEKTION, "utf8") });
    pruefe("Aufgaben mit Tasten: die Datei (mit Byte-Order-Mark) ist geöffnet",
           await warteBis(async () => (await gehoert()).some((t) => t.includes(`Schritt 1 von ${SCHRITTE}: Erzeugen`))), JSON.stringify(await gehoert()));
    await seite.keyboard.press("Alt+w");
    pruefe("Aufgaben mit Tasten: Alt+W führt Erzeugen aus",
           await warteBis(async () => (await gehoert()).includes("Eine leere Schlange wurde erzeugt.")), JSON.stringify(await gehoert()));
  }
  pruefe("Aufgaben mit Tasten: Konsole sauber", probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// --- on a tablet, by touch ---------------------------------------------------
// The window's controls as its form lays them out (layout pixels).
const FORM = {
  BtnWeiter: { x: 8, y: 68, breite: 96, hoehe: 25 },
  BtnOeffnen: { x: 8, y: 304, breite: 96, hoehe: 25 },
  BtnAntworten: { x: 8 + 320, y: 100 + 91, breite: 96, hoehe: 25 },
  ScrollAntworten: { x: 8 + 8, y: 100 + 20, breite: 304, hoehe: 96 },
};

async function amTablet(browser, adresse, W, artefakte, geraet) {
  const name = (text) => `Aufgaben, ${geraet.name}: ${text}`;
  const kontext = await browser.newContext({ viewport: { width: geraet.breite, height: geraet.hoehe },
                                             hasTouch: true, isMobile: geraet.mobil, userAgent: geraet.agent });
  const { seite, probleme, gehoert } = await oeffne(kontext, adresse, async (neu) => {
    const cdp = await kontext.newCDPSession(neu);
    await cdp.send("Emulation.setUserAgentOverride", { userAgent: geraet.agent, platform: geraet.plattform });
    await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  });
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));
  const tippe = (x, y) => seite.touchscreen.tap(Math.round(x), Math.round(y));
  const [haupt] = await fenster(seite);
  const s = (haupt.flaeche.r - haupt.flaeche.l) / W.klient.breite;
  // The menu bar's titles, as runs of dark pixels; Aufgaben is the fifth.
  const png = await seite.screenshot();
  const b = pixel(png);
  const dunkel = (x) => { for (let y = Math.round(haupt.flaeche.o + 3 * s); y < haupt.flaeche.o + 15 * s; y++) if (b.px[4 * (y * b.w + x)] < 110) return true; return false; };
  const titel = [];
  let lauf = null;
  for (let x = Math.round(haupt.flaeche.l); x < haupt.flaeche.r; x++)
    if (dunkel(x)) { if (lauf && x - lauf.r <= 5 * s) lauf.r = x; else titel.push(lauf = { l: x, r: x }); }
  const aufgabenTitel = titel[4];
  pruefe(name("die Menüleiste zeigt fünf Titel"), titel.length === 5, JSON.stringify(titel));
  if (!aufgabenTitel) { await kontext.close(); return; }
  await tippe((aufgabenTitel.l + aufgabenTitel.r) / 2, haupt.flaeche.o + 9 * s);
  let fenst = null;
  pruefe(name("ein Tipp auf Aufgaben öffnet das Fenster"),
         await warteBis(async () => (fenst = (await fenster(seite)).find((f) => f.titel === "Aufgaben")) !== undefined));
  if (!fenst) { await kontext.close(); return; }
  await warte(500); // placed once its frame is known
  fenst = (await fenster(seite)).find((f) => f.titel === "Aufgaben");
  pruefe(name("das Fenster steht ganz im Bildschirm"), fenst.l >= 0 && fenst.o >= 0 && fenst.r <= geraet.breite && fenst.u <= geraet.hoehe,
         JSON.stringify(fenst));
  const f = fenst.flaeche;
  const mitte = (e, dy = 0) => [f.l + (e.x + e.breite / 2) * s, f.o + (e.y + e.hoehe / 2) * s + dy];
  // Finger-size: the buttons are drawn at least 30 page pixels high.
  pruefe(name(`die Knöpfe sind fingergroß (${Math.round(25 * s)} Bildpunkte hoch)`), 25 * s >= 30);

  const wahl = seite.waitForEvent("filechooser", { timeout: 5000 }).catch(() => null);
  await tippe(...mitte(FORM.BtnOeffnen));
  const picker = await wahl;
  pruefe(name("ein Tipp auf Öffnen… öffnet den Dateiwähler der Seite"), picker !== null);
  if (!picker) { await kontext.close(); return; }
  const gesagt = await (async () => {
    const vorher = (await gehoert()).length;
    await picker.setFiles({ name: "lektion.wartolin", mimeType: "application/octet-stream", buffer: Buffer.from(LEKTION, "utf8") });
    await warteBis(async () => (await gehoert()).length > vorher);
    return (await gehoert()).slice(vorher);
  })();
  pruefe(name("die Datei ist geöffnet"), gesagt.some((t) => t.includes(`Schritt 1 von ${SCHRITTE}`)), JSON.stringify(gesagt));
  // Weiter by tap, 10 pixels off its middle, three times, until the question.
  for (let i = 0; i < 3; i++) {
    const vorher = (await gehoert()).length;
    await tippe(...mitte(FORM.BtnWeiter, i % 2 ? 10 : -10));
    await warteBis(async () => (await gehoert()).length > vorher);
  }
  pruefe(name("drei Tipps auf Weiter führen bis zur Frage"),
         await warteBis(async () => (await gehoert()).some((t) => t.startsWith("Was zeigt AnsehenVorne jetzt?"))), JSON.stringify(await gehoert()));
  await warte(300);
  // The first choice ("3", vorne) lies first in its list: a tap on its circle.
  const liste = FORM.ScrollAntworten;
  await tippe(f.l + (liste.x + 12) * s, f.o + (liste.y + 11) * s);
  await warte(300);
  await seite.screenshot({ path: path.join(artefakte, "aufgaben-tablet.png") });
  const vorher = (await gehoert()).length;
  await tippe(...mitte(FORM.BtnAntworten));
  await warteBis(async () => (await gehoert()).length > vorher);
  const urteil = (await gehoert()).slice(vorher);
  pruefe(name("angetippt, richtig beantwortet"),
         urteil.includes('Richtig. Vorne steht das Element, das am längsten in der Schlange ist: "3".'), JSON.stringify(urteil));
  pruefe(name("Konsole sauber"), probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

const IPAD = { name: "iPad-like", breite: 1180, hoehe: 820, mobil: false, plattform: "MacIntel",
  agent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15" };

module.exports = async function aufgaben(browser, adresse, W, artefakte, geraet = IPAD) {
  await amRechner(browser, adresse, W, artefakte);
  await mitTasten(browser, adresse);
  await amTablet(browser, adresse, W, artefakte, geraet);
};

if (require.main === module) {
  (async () => {
    const ordner = path.resolve(process.argv[2]);
    const artefakte = path.resolve(process.argv[3] || ".");
    const { adresse, schliesse } = await bediene(ordner);
    const browser = await starte("chromium");
    try {
      await module.exports(browser, adresse, werte(ordner), artefakte);
    } finally {
      await browser.close();
      await schliesse();
    }
  })().then(() => process.exit(fehlschlaege() ? 1 : 0), (e) => { console.log(`ABBRUCH: ${e.stack || e}`); process.exit(1); });
}
