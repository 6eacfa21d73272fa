// The browser edition as a pupil meets it: the folder served on 127.0.0.1,
// Debian's Chromium (headless, software WebGL) or Firefox ESR driven through
// a whole lesson with real key events as a German keyboard sends them. What
// the program shows is checked at known pixels of screenshots; what its boxes
// say is read from the program's own log of its messages, switched on by the
// page's address for tests only. The console must stay clean.
//   node browser.js [--firefox] FOLDER [FOLDER FOR SCREENSHOTS OF FAILURES]
"use strict";
const path = require("path");
const { werte, bediene, starte, pixel: lesePng, warteBis, pruefe, fehlschlaege } = require("./seite");

// The program's windows as Qt 6.8 lays them into the page: one element each,
// in the screen's shadow root, frame included, shadow not; in page pixels.
const fenster = (seite) => seite.evaluate(() => {
  const wurzel = document.getElementById("qt-shadow-container")?.shadowRoot;
  // The options dialog's element is there, hidden, from the start.
  return wurzel ? Array.from(wurzel.querySelectorAll(".qt-window")).filter((f) => f.style.display !== "none").map((f) => {
    const r = f.getBoundingClientRect();
    return { l: Math.round(r.left), o: Math.round(r.top), r: Math.round(r.right) - 1, u: Math.round(r.bottom) - 1 };
  }) : [];
});

// With --firefox the lesson runs in Firefox ESR (on the display in DISPLAY)
// instead of everything in Chromium.
const argumente = process.argv.slice(2).filter((a) => a !== "--firefox");
const art = process.argv.includes("--firefox") ? "firefox" : "chromium";
const ordner = path.resolve(argumente[0]);
// Screenshots of failed steps land here.
const artefakte = path.resolve(argumente[1] || ".");
// What the build says the program is: its title, its client area and the
// places of the controls in it, the maker's page.
const W = werte(ordner);
const ort = (name) => W.steuerelemente[name];
// The frame Qt draws around a window in the page, and the menu bar's height.
const rand = 4, titelleiste = 26, menueleiste = 18;
const fensterBreite = W.klient.breite + 2 * rand, fensterHoehe = W.klient.hoehe + titelleiste + menueleiste + rand;

let schritt = "Start";

// The screen once it has settled: shots taken 100 ms apart until two are
// alike as `unterschied` sees them (null: no difference), at most 4 s.
async function beruhigt(bild, unterschied) {
  let vorher = await bild();
  for (let i = 0; i < 40; i++) {
    await new Promise((f) => setTimeout(f, 100));
    const jetzt = await bild();
    if (unterschied(vorher, jetzt) === null) return jetzt;
    vorher = jetzt;
  }
  return vorher;
}

async function main() {
  const { adresse, schliesse } = await bediene(ordner);
  const browser = await starte(art);
  try {
    await lektion(browser, adresse);
    if (art === "chromium") {
      await require("./vorleser")(await browser.newPage({ viewport: { width: 1024, height: 768 } }), pruefe, adresse, W);
      schritt = "Aufgaben";
      await require("./aufgaben")(browser, adresse, W, artefakte);
      await zoom(browser, adresse);
      await ladefehler(browser, adresse);
      for (const geraet of geraete) await tablet(browser, adresse, geraet);
      await telefon(browser, adresse);
    }
  } finally {
    await browser.close();
    await schliesse();
  }
}

// What the page says: the program's answers (logged with ?protokoll) and
// every console error or warning and page error, which the test must not see.
function horche(seite) {
  const meldungen = [];
  const probleme = [];
  seite.on("console", (m) => {
    if (m.type() === "log" && m.text().startsWith("Meldung ")) meldungen.push(m.text());
    else if (m.type() === "error" || m.type() === "warning") probleme.push(`console ${m.type()}: ${m.text()}`);
  });
  seite.on("pageerror", (e) => probleme.push(`Fehler der Seite: ${e.message}`));
  return { meldungen, probleme };
}

async function lektion(browser, adresse) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const chromium = art === "chromium";
  // The maker's page is answered here: the test has no internet.
  const hersteller = new URL(W.homepage).href;
  if (chromium) await kontext.route(hersteller + "**", (r) => r.fulfill({ contentType: "text/html", body: "<title>Hersteller</title>" }));
  const seite = await kontext.newPage();
  const { meldungen, probleme } = horche(seite);
  seite.on("requestfailed", (a) => probleme.push(`Anfrage gescheitert: ${a.url()}`));
  seite.on("response", (a) => { if (a.status() >= 400) probleme.push(`HTTP ${a.status()}: ${a.url()}`); });
  const cdp = chromium ? await kontext.newCDPSession(seite) : null;

  // --- helpers -----------------------------------------------------------
  const bild = async () => lesePng(await seite.screenshot());
  const farbe = (b, x, y) => { const i = 4 * (y * b.w + x); return [b.px[i], b.px[i + 1], b.px[i + 2]]; };
  const gleich = (a, c) => a[0] === c[0] && a[1] === c[1] && a[2] === c[2];
  // The frame of what changed between two screenshots: a box or dialog that opened.
  // The entry field is left out: its caret blinks.
  let feld = { l: 0, o: 0, r: -1, u: -1 };
  const innen = (x, y, f) => x >= f.l && x <= f.r && y >= f.o && y <= f.u;
  const unterschied = (vorher, nachher, auslassen = [feld]) => {
    let l = nachher.w, o = nachher.h, r = -1, u = -1;
    for (let y = 0; y < nachher.h; y++)
      for (let x = 0; x < nachher.w; x++)
        if (!auslassen.some((f) => innen(x, y, f)) && !gleich(farbe(vorher, x, y), farbe(nachher, x, y))) {
          l = Math.min(l, x); r = Math.max(r, x); o = Math.min(o, y); u = Math.max(u, y);
        }
    return r < 0 ? null : { l, o, r, u };
  };
  // Waits as warteBis does and reports the result; a failure keeps a screenshot.
  async function pruefeBis(bedingung, text, ms = 5000) {
    if (await warteBis(bedingung, ms)) return pruefe(text, true);
    const datei = path.join(artefakte, `fehler-${art}-${fehlschlaege() + 1}.png`);
    await seite.screenshot({ path: datei });
    return pruefe(text, false, `nicht binnen ${ms} ms gesehen; die Seite, wie sie war: ${datei}`);
  }
  // What the screen shows once it has settled (two screenshots alike).
  const ruhig = () => beruhigt(bild, unterschied);
  // Waits until something is drawn over `ref` (returns its frame) or until nothing is.
  // A window that opened is given by its frame (Qt 6.8 draws a shadow around it).
  async function erscheint(ref, text) {
    let rahmen = null;
    await pruefeBis(async () => (rahmen = unterschied(ref, await bild())) !== null, text);
    const neu = (await fenster(seite)).filter((f) => f.l !== fl || f.o !== fo);
    return rahmen && neu.length ? neu[neu.length - 1] : rahmen;
  }
  const verschwindet = (ref, text, auslassen) => pruefeBis(async () => unterschied(ref, await bild(), auslassen) === null, text);
  // An operation that answers with a box: its text must be `erwartet`; the
  // box must be drawn and close again with `schliessen`.
  async function frage(taste, erwartet, text, schliessen = () => seite.keyboard.press("Enter")) {
    const ref = await ruhig();
    const anzahl = meldungen.length;
    await alt(taste);
    if (await pruefeBis(async () => meldungen.length > anzahl, `${text}: eine Meldung erscheint`))
      pruefe(text, meldungen[anzahl] === erwartet, `"${meldungen[anzahl]}"`);
    const box = await erscheint(ref, `${text}: die Meldung wird gezeichnet`);
    if (!box) return;
    await schliessen(box);
    await verschwindet(ref, `${text}: die Meldung schließt sich`);
  }
  const alt = (buchstabe) => seite.keyboard.press(`Alt+${buchstabe}`);
  const tippe = (text) => seite.keyboard.type(text, { delay: 20 });
  // A key as Chrome sends it with a German layout: its code, its key, its text.
  // WebDriver BiDi sends a key by its character alone, and a dead key not at all.
  async function deutscheTaste(key, code, text) {
    if (!cdp) { if (text) await seite.keyboard.press(text); return; }
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key, code, ...(text ? { text, unmodifiedText: text } : {}) });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key, code });
  }

  // --- the page ----------------------------------------------------------
  schritt = "Seite";
  const t0 = Date.now();
  await seite.goto(adresse + "?protokoll");
  pruefe("die Seite ist deutsch", (await seite.getAttribute("html", "lang")) === "de");
  pruefe("Titel der Seite", (await seite.title()) === W.titel, await seite.title());
  pruefe("Symbol der Seite", (await seite.$$('link[rel="icon"]')).length > 0);
  pruefe("Manifest", (await seite.$('link[rel="manifest"]')) !== null);
  pruefe("deutsche Zeile beim Laden", (await seite.textContent("#zeile")).startsWith("Wartolin wird geladen"));
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  console.log(`     gestartet nach ${Date.now() - t0} ms`);
  await pruefeBis(async () => (await fenster(seite)).length === 1, "das Hauptfenster wird gezeigt");
  const leer = await ruhig();
  const [haupt] = await fenster(seite);
  const { l: fl, o: fo, r: fr, u: fu } = haupt || { l: 0, o: 0, r: -1, u: -1 };
  pruefe("das Hauptfenster ganz, in seiner Größe auf dem Desktop", fr - fl + 1 === fensterBreite && fu - fo + 1 === fensterHoehe,
         `${fr - fl + 1} x ${fu - fo + 1}`);
  // Centred as on the desktop: the frame's own margins are not known before it is shown.
  pruefe("das Hauptfenster mittig", Math.abs(fl + fr - leer.w) <= 40 && Math.abs(fo + fu - leer.h) <= 40, `${fl},${fo}`);
  // The switch for screen readers: German, and found in the accessibility tree.
  if (cdp) {
    const { nodes: knoten } = await cdp.send("Accessibility.getFullAXTree");
    const knoepfe = knoten.filter((k) => k.role && k.role.value === "button").map((k) => k.name && k.name.value);
    pruefe("ein Bildschirmleser findet den Schalter \"Bildschirmleser einschalten\"",
           knoepfe.includes("Bildschirmleser einschalten") && !knoepfe.includes("Enable Screen Reader"), JSON.stringify(knoepfe));
  }
  // The client area below the menu bar, in page pixels.
  const cx = fl + rand, cy = fo + titelleiste + menueleiste;
  const platz = (name) => { const e = ort(name); return { l: cx + e.x, o: cy + e.y, r: cx + e.x + e.breite, u: cy + e.y + e.hoehe }; };
  feld = platz("EdFeld");
  const zelle = (b, x, y) => farbe(b, cx + x, cy + y);
  const weiss = [255, 255, 255];
  // A grid line at the cell's right end, read above the cell's text.
  const linie = (b, breite) => !gleich(zelle(b, 2 + breite, 4), weiss) && gleich(zelle(b, 2 + breite - 3, 4), weiss);
  // The row (and its scroll bar) changes with the options; closing their
  // dialog is seen elsewhere.
  const ohneZeile = [feld, { l: cx, o: cy, r: cx + W.klient.breite, u: cy + ort("GroupBox1").y - 1 }];
  const zeigt = (bedingung, text, ms) => pruefeBis(async () => bedingung(await bild()), text, ms);

  // --- a refusal, the queue and its answers ---------------------------
  schritt = "Ablehnung vor Erzeugen";
  await frage("v", "Meldung Fehler: Es existiert noch keine Schlange!", "AnsehenVorne ohne Schlange abgelehnt",
              () => seite.keyboard.press("Escape"));

  schritt = "Erzeugen";
  await alt("e");
  await zeigt((b) => gleich(zelle(b, 40, 10), weiss), "Erzeugen zeigt die leere Zeile");

  schritt = "Einfügungen";
  await tippe("42");
  await alt("f");
  await tippe("Hallo");
  await alt("f");
  // Cells of the width field's first value, each with its grid line after it.
  const breite = W.feldbreite.wert;
  await zeigt((b) => linie(b, breite) && linie(b, 2 * (breite + 1) - 1), "zwei Zellen mit ihren Gitterlinien");
  await frage("v", 'Meldung Information: Folgender Eintrag steht ganz vorne: /  / "42"', "AnsehenVorne");
  await frage("h", 'Meldung Information: Folgender Eintrag steht ganz hinten: /  / "Hallo"', "AnsehenHinten (mit OK geschlossen)",
              (box) => seite.mouse.click(box.r - 54, box.u - 28));
  await frage("l", "Meldung Information: Rückgabewert FALSE: / Die Schlange ist nicht leer!", "SchlangeLeer, zwei Elemente (mit dem Schließfeld geschlossen)",
              (box) => seite.mouse.click(box.r - 13, box.o + 11));

  schritt = "deutsche Tasten";
  // ä ß € ö and a dead key (^ then e) as a German keyboard sends them.
  await deutscheTaste("H", "KeyH", "H");
  await deutscheTaste("ä", "Quote", "ä");
  await deutscheTaste("ß", "Minus", "ß");
  await deutscheTaste("€", "KeyE", "€");
  await deutscheTaste("ö", "Semicolon", "ö");
  await deutscheTaste("Dead", "Backquote");
  await deutscheTaste("ê", "KeyE", "ê");
  await alt("f");
  await frage("h", 'Meldung Information: Folgender Eintrag steht ganz hinten: /  / "Häß€öê"', "deutsche Tasten erreichen das Feld",
              () => seite.keyboard.press("Escape"));

  schritt = "EntfernenElement";
  for (let i = 0; i < 3; i++) await alt("t");
  await zeigt((b) => !linie(b, breite), "jedes Element entfernt leert die Zeile");
  await frage("l", "Meldung Information: Rückgabewert TRUE: / Die Schlange ist leer!", "SchlangeLeer, nachdem alle entfernt sind");
  await frage("t", "Meldung Fehler: Die Schlange ist leer!", "EntfernenElement bei leerer Schlange abgelehnt");

  // --- the options -------------------------------------------------------
  schritt = "Optionen";
  await tippe("7");
  await alt("f");
  let ref = await ruhig();
  await alt("o");
  const optionen = await erscheint(ref, "der Optionendialog öffnet sich");
  await alt("a"); // quotation marks off: the cells are re-formed
  await alt("z"); // numbers only
  await alt("f"); // the width field, its text selected
  await tippe("150");
  await alt("s");
  if (optionen) await verschwindet(ref, "Schließen schließt den Optionendialog", ohneZeile);
  await zeigt((b) => linie(b, 150), "Breite 150 verschiebt die Gitterlinie");
  await frage("v", "Meldung Information: Folgender Eintrag steht ganz vorne: /  / 7", "ohne Anführungszeichen werden die Zellen umgeformt");
  await tippe("x1y-2");
  await alt("f");
  await frage("h", "Meldung Information: Folgender Eintrag steht ganz hinten: /  / -12", "nur Zahlen lässt Ziffern und ein Minus durch");
  // A width below 10 grows to 10 when the dialog's timer next ticks.
  ref = await ruhig();
  await alt("o");
  await erscheint(ref, "der Optionendialog öffnet sich wieder");
  // The width field kept the focus, so Alt+F selects nothing this time.
  await alt("f");
  await seite.keyboard.press("End");
  for (let i = 0; i < 3; i++) await seite.keyboard.press("Backspace");
  await tippe("5");
  await zeigt((b) => linie(b, 10), "der Zeitgeber hebt die Breite 5 auf 10", 6000);
  await alt("s");
  await verschwindet(ref, "der Optionendialog schließt sich wieder", ohneZeile);

  // --- the info dialog ---------------------------------------------------
  schritt = "info";
  ref = await ruhig();
  await alt("i");
  const info = await erscheint(ref, "der Infodialog öffnet sich");
  if (info) {
    const neuerTab = kontext.waitForEvent("page", { timeout: 5000 }).catch(() => null);
    await seite.mouse.click(info.l + rand + 18 + 130, info.o + titelleiste + 114 + 6);
    const tab = await neuerTab;
    pruefe("der Verweis öffnet die Seite des Herstellers in einem neuen Tab", tab !== null && tab.url() === hersteller,
           tab ? tab.url() : "kein Tab");
    if (tab) await tab.close();
    await seite.bringToFront();
    await seite.keyboard.press("Escape"); // does not close this dialog
    await ruhig();
    pruefe("Esc lässt den Infodialog offen", unterschied(ref, await bild()) !== null);
    await alt("s");
    await verschwindet(ref, "Schließen schließt den Infodialog");
  }

  // --- the inside view ---------------------------------------------------
  // A second window; where the two do not fit side by side, the main window
  // moves up and the view stands below it, both whole on the page. The main
  // window keeps its work and the view follows the queue; the view's close
  // box only hides it, and Alt+S shows it again where it stood. It stays
  // open for Programmende, which ends the program all the same.
  schritt = "Innenansicht";
  const nurHaupt = await fenster(seite);
  await alt("s");
  let beide = [];
  await pruefeBis(async () => (beide = await fenster(seite)).length === nurHaupt.length + 1, "Alt+S öffnet die Innenansicht als zweites Fenster");
  await new Promise((f) => setTimeout(f, 500)); // placed once its frame is known
  beide = await fenster(seite);
  const innenansicht = beide[beide.length - 1];
  const hauptJetzt = beide[0];
  if (innenansicht && hauptJetzt && beide.length === 2) {
    const [breit, hoch] = await seite.evaluate(() => [innerWidth, innerHeight]);
    const ganz = (f) => f.l >= 0 && f.o >= 0 && f.r < breit && f.u < hoch;
    const ueber = (a, b) => Math.max(0, Math.min(a.r, b.r) - Math.max(a.l, b.l) + 1) * Math.max(0, Math.min(a.u, b.u) - Math.max(a.o, b.o) + 1);
    pruefe("die Innenansicht und das Hauptfenster stehen ganz in der Seite, keins über dem anderen",
           beide.every(ganz) && ueber(hauptJetzt, innenansicht) === 0, JSON.stringify(beide));
    pruefe("das Hauptfenster behält seine Größe", hauptJetzt.r - hauptJetzt.l + 1 === fensterBreite && hauptJetzt.u - hauptJetzt.o + 1 === fensterHoehe,
           JSON.stringify(hauptJetzt));
    // The entry field where the main window now stands; a click gives it the keyboard.
    feld = { l: feld.l + hauptJetzt.l - fl, o: feld.o + hauptJetzt.o - fo, r: feld.r + hauptJetzt.l - fl, u: feld.u + hauptJetzt.o - fo };
    await seite.mouse.click((feld.l + feld.r) / 2, (feld.o + feld.u) / 2);
    const vorher = await bild();
    await tippe("9");
    await alt("f");
    const geaendert = (b) => {
      for (let y = innenansicht.o + titelleiste; y <= innenansicht.u; y++)
        for (let x = innenansicht.l; x <= innenansicht.r; x++) if (!gleich(farbe(vorher, x, y), farbe(b, x, y))) return true;
      return false;
    };
    await zeigt(geaendert, "eine Einfügung im Hauptfenster wird in der Innenansicht gezeigt");
    // An answer in a box, while the view may still be playing.
    const anzahl = meldungen.length;
    await alt("h");
    if (await pruefeBis(async () => meldungen.length > anzahl, "das Hauptfenster antwortet bei offener Innenansicht"))
      pruefe("die Antwort nennt das Eingefügte", meldungen[anzahl] === "Meldung Information: Folgender Eintrag steht ganz hinten: /  / 9", meldungen[anzahl]);
    await pruefeBis(async () => (await fenster(seite)).length === 3, "die Meldung wird gezeigt");
    await seite.keyboard.press("Enter");
    await pruefeBis(async () => (await fenster(seite)).length === 2, "Enter schließt die Meldung");
    await seite.mouse.click(innenansicht.r - 13, innenansicht.o + 11);
    await pruefeBis(async () => (await fenster(seite)).length === nurHaupt.length, "das Schließfeld schließt die Innenansicht");
    await seite.mouse.click((feld.l + feld.r) / 2, (feld.o + feld.u) / 2);
    await alt("s");
    await pruefeBis(async () => (await fenster(seite)).some((f) => JSON.stringify(f) === JSON.stringify(innenansicht)),
                    "Alt+S zeigt sie wieder, wo sie stand");
    // Its Alt+M leads the keyboard back to the main window, the view staying
    // open (the page has no Alt+Tab): the main window's key answers.
    await alt("m");
    const zuvor = meldungen.length;
    await alt("h");
    await pruefeBis(async () => meldungen.length > zuvor, "Alt+M in der Innenansicht führt zum Hauptfenster");
    pruefe("die Innenansicht bleibt dabei offen", (await fenster(seite)).length === 3, JSON.stringify(await fenster(seite)));
    await seite.keyboard.press("Enter");
    await pruefeBis(async () => (await fenster(seite)).length === 2, "Enter schließt die Meldung");
    // Back to the main window, as a pupil clicks it.
    await seite.mouse.click((feld.l + feld.r) / 2, (feld.o + feld.u) / 2);
  }

  // --- the end -----------------------------------------------------------
  schritt = "Programmende";
  await alt("p");
  await pruefeBis(async () => (await seite.textContent("#zeile")) === "Das Programm wurde beendet.", "Programmende: die Seite sagt es");
  pruefe("ein Weg, neu zu starten", await seite.isVisible("#neustart"));

  // --- offline -----------------------------------------------------------
  schritt = "ohne Netz";
  await seite.evaluate(() => navigator.serviceWorker.ready);
  // Only Chromium's driver can take the network away.
  if (chromium) {
    await kontext.setOffline(true);
    await seite.reload();
    const offline = await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 }).then(() => true, () => false);
    pruefe("startet wieder ohne Netz", offline);
    await kontext.setOffline(false);
  }

  pruefe("Konsole sauber", probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// The browser's zoom (Ctrl+Plus on a projector) gives the page more device
// pixels per CSS pixel: the window is drawn with them, twice as large and sharp.
async function zoom(browser, adresse) {
  schritt = "zoom";
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 });
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  await warteBis(async () => (await fenster(seite)).length === 1, 10000);
  const b = lesePng(await seite.screenshot());
  // The window keeps its size in CSS pixels; its canvas has two device pixels for each.
  const [f] = await fenster(seite);
  const leinwand = await seite.evaluate(() => {
    const c = document.getElementById("qt-shadow-container").shadowRoot.querySelector(".qt-window:not([style*='display: none']) canvas");
    return { breite: c.width, css: c.getBoundingClientRect().width };
  });
  pruefe("bei 200 % Zoom wird das Fenster doppelt so breit gezeichnet", b.w === 2048 && f && f.r - f.l + 1 === fensterBreite && leinwand.breite === 2 * leinwand.css,
         `${b.w}, window ${f && f.r - f.l + 1}, canvas ${leinwand.breite} for ${leinwand.css}`);
  await kontext.close();
}

// Tablets and Chromebooks as Chromium emulates them: touch with five points,
// the agent and the platform string each reports. Taps instead of clicks,
// an on-screen keyboard's text instead of key events.
const geraete = [
  { name: "iPad-like", breite: 1180, hoehe: 820, mobil: false, plattform: "MacIntel",
    agent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15" },
  { name: "Android tablet", breite: 1280, hoehe: 800, mobil: true, plattform: "Linux armv8l",
    agent: "Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36" },
  { name: "Chromebook with touch", breite: 1366, hoehe: 768, mobil: false, plattform: "Linux x86_64",
    agent: "Mozilla/5.0 (X11; CrOS x86_64 15917.71.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36" },
];

async function oeffneGeraet(browser, adresse, geraet) {
  const kontext = await browser.newContext({ viewport: { width: geraet.breite, height: geraet.hoehe },
                                             hasTouch: true, isMobile: geraet.mobil, userAgent: geraet.agent });
  const seite = await kontext.newPage();
  const cdp = await kontext.newCDPSession(seite);
  await cdp.send("Emulation.setUserAgentOverride", { userAgent: geraet.agent, platform: geraet.plattform });
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  const { meldungen, probleme } = horche(seite);
  await seite.goto(adresse + "?protokoll");
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  await warteBis(async () => (await fenster(seite)).length > 0, 10000);
  return { kontext, seite, cdp, meldungen, probleme };
}

async function tablet(browser, adresse, geraet) {
  schritt = geraet.name;
  const { kontext, seite, cdp, meldungen, probleme } = await oeffneGeraet(browser, adresse, geraet);
  const name = (text) => `${geraet.name}: ${text}`;
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));
  const bild = async () => lesePng(await seite.screenshot());
  const [haupt] = await fenster(seite);
  // The drawing areas of the windows shown (without the frame the page
  // draws), in page pixels.
  const flaechen = () => seite.evaluate(() => Array.from(document.getElementById("qt-shadow-container").shadowRoot
    .querySelectorAll(".qt-window")).map((f) => {
    const r = f.querySelector("canvas").getBoundingClientRect();
    return { l: r.left, o: r.top, breite: r.width, hoehe: r.height, titel: f.querySelector(".title-bar")?.textContent || "" };
  }).filter((f) => f.breite > 0));
  const [flaeche] = await flaechen();
  // On a touch screen the program starts enlarged for fingers, as far as the
  // narrower side of the screen lets the window stay whole: layout pixels
  // are scaled by the drawing area's width over its layout width.
  const s = flaeche ? flaeche.breite / W.klient.breite : 1;
  pruefe(name(`das Hauptfenster wird ganz gezeigt, vergrößert auf ${Math.round(s * 100)} %`),
         haupt !== undefined && haupt.l >= 0 && haupt.r < geraet.breite && s >= 1.25, JSON.stringify(haupt));
  if (!haupt) { await kontext.close(); return; }
  // The client area below the menu bar, as on the desktop.
  const cx = flaeche.l, cy = flaeche.o + menueleiste * s;
  const tippe = (x, y) => seite.touchscreen.tap(Math.round(x), Math.round(y));
  // The buttons by their captions, as the form names them.
  const knopf = { Erzeugen: "SpBErzeugen", EinfuegenElement: "SpBEinfuegenElement", AnsehenVorne: "SpBAnsehenVorne",
                  SchlangeLeer: "SpBSchlangeLeer", EntfernenElement: "SpBLoeschenElement", AnsehenHinten: "SpBAnsehenHinten" };
  const mitte = (n) => [ort(n).x + ort(n).breite / 2, ort(n).y + ort(n).hoehe / 2];
  // A tap on a control's middle, or `dy` page pixels above or below it.
  const tippeMitte = (n, dy = 0) => tippe(cx + mitte(n)[0] * s, cy + mitte(n)[1] * s + dy);
  const tippeKnopf = (k, dy = 0) => tippeMitte(knopf[k], dy);
  const tippeFeld = () => tippeMitte("EdFeld");
  // The frame of what differs between two screenshots, the entry field left
  // out (its caret blinks).
  const edFeld = ort("EdFeld");
  const feld = { l: cx + edFeld.x * s, o: cy + edFeld.y * s, r: cx + (edFeld.x + edFeld.breite) * s, u: cy + (edFeld.y + edFeld.hoehe) * s };
  function unterschied(a, b) {
    let l = b.w, o = b.h, r = -1, u = -1;
    for (let y = 0; y < b.h; y++)
      for (let x = 0; x < b.w; x++) {
        const i = 4 * (y * b.w + x);
        if (a.px.readUIntBE(i, 3) !== b.px.readUIntBE(i, 3) && !(x >= feld.l && x <= feld.r && y >= feld.o && y <= feld.u)) {
          if (x < l) l = x;
          if (x > r) r = x;
          if (y < o) o = y;
          if (y > u) u = y;
        }
      }
    return r < 0 ? null : { l, o, r, u };
  }
  // What the screen shows once it has settled (two screenshots alike), for
  // a reference before a tap whose effect is seen as a change, and before a
  // gesture the program must meet at rest.
  const ruhig = () => beruhigt(bild, unterschied);
  // A tap on a button that changes the row (EinfuegenElement, EntfernenElement):
  // done once the screen differs from how it had settled before.
  async function tippeUndWarte(k) {
    const vorher = await ruhig();
    await tippeKnopf(k);
    return warteBis(async () => unterschied(vorher, await bild()) !== null);
  }
  // A box by tap: its text, then OK by tap where the box shows it.
  async function box(k, dy = 0) {
    const vorher = await ruhig();
    const anzahl = meldungen.length;
    await tippeKnopf(k, dy);
    if (!await warteBis(async () => meldungen.length > anzahl)) return "(keine Meldung)";
    await warteBis(async () => unterschied(vorher, await bild()) !== null);
    // Windows shown only: a dialog closed before stays in the page, hidden.
    const gezeigt = async () => (await fenster(seite)).filter((f) => f.r >= 0);
    const rahmen = (await gezeigt()).filter((f) => f.l !== haupt.l || f.o !== haupt.o).pop();
    if (rahmen) {
      await tippe(rahmen.r - 4 - 50 * s, rahmen.u - 4 - 24 * s);
      pruefe(name(`${k}: OK der Meldung, angetippt, schließt sie`), await warteBis(async () => (await gezeigt()).length === 1));
    }
    return meldungen[anzahl];
  }
  const fokusImEingabefeld = () => seite.evaluate(() => document.activeElement && document.activeElement.tagName === "INPUT");

  // A finger's target: a button takes taps 13 pixels above and below its
  // middle (27 pixels, 7 mm; the desktop's 22-pixel buttons would miss them).
  await tippeKnopf("Erzeugen", -13);
  const zeileWeiss = (b) => b.px.readUIntBE(4 * (Math.round(cy + 10 * s) * b.w + Math.round(cx + 40 * s)), 3) === 0xffffff;
  pruefe(name("ein Tipp oben auf Erzeugen zeigt die leere Zeile"), await warteBis(async () => zeileWeiss(await bild())));
  const leer = await box("SchlangeLeer", 13);
  pruefe(name("ein Tipp unten auf SchlangeLeer fragt sie"), leer === "Meldung Information: Rückgabewert TRUE: / Die Schlange ist leer!", leer);

  // What an on-screen keyboard sends: a word at once (a suggestion, a swipe,
  // dictation), letters one by one, a composition, a correction.
  const zeichen = async (text) => { for (const z of text) await cdp.send("Input.insertText", { text: z }); };
  const ruecktaste = async () => {
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
  };
  const faelle = [
    ["ein Wort auf einmal", () => cdp.send("Input.insertText", { text: "Hallo" }), "Hallo"],
    ["Buchstabe für Buchstabe, ein Umlaut darunter", () => zeichen("Tür"), "Tür"],
    ["eine Komposition", async () => {
      for (const teil of ["W", "We", "Wel", "Welt"]) await cdp.send("Input.imeSetComposition", { text: teil, selectionStart: teil.length, selectionEnd: teil.length });
      await cdp.send("Input.insertText", { text: "Welt" });
    }, "Welt"],
    ["eine Korrektur mit der Rücktaste, ß", async () => { await zeichen("Straxy"); await ruecktaste(); await ruecktaste(); await zeichen("ße"); }, "Straße"],
    ["Anführungszeichen Buchstabe für Buchstabe abgelehnt", () => zeichen('a"b'), "ab"],
    ["ein Wort mit einem Anführungszeichen ganz abgelehnt", async () => { await cdp.send("Input.insertText", { text: 'x"y' }); await zeichen("Öl"); }, "Öl"],
  ];
  for (const [was, eingabe, erwartet] of faelle) {
    await tippeFeld();
    pruefe(name(`ein Tipp auf das Eingabefeld fokussiert die Eingabe der Seite (${was})`), await warteBis(fokusImEingabefeld));
    // The typed text shows only in the field, which the comparison leaves
    // out; Chromium hands the text and the next tap to the page in order,
    // and the box below proves what the field held.
    await eingabe();
    await tippeUndWarte("EinfuegenElement");
    const gesehen = await box("AnsehenHinten");
    pruefe(name(`${was}: das Feld hielt genau "${erwartet}"`),
           gesehen === `Meldung Information: Folgender Eintrag steht ganz hinten: /  / "${erwartet}"`, gesehen);
  }
  await tippeUndWarte("EntfernenElement");
  const vorne = await box("AnsehenVorne");
  pruefe(name("EntfernenElement, angetippt, entfernt das vordere Element"),
         vorne === 'Meldung Information: Folgender Eintrag steht ganz vorne: /  / "Tür"', vorne);

  // A menu opens and closes by tap.
  const vorher = await ruhig();
  await tippe(cx + 18 * s, flaeche.o + 9 * s); // Datei
  pruefe(name("ein Tipp auf Datei öffnet sein Menü"), await warteBis(async () => unterschied(vorher, await bild()) !== null));
  await tippe(cx + 18 * s, flaeche.o + 9 * s);
  pruefe(name("ein zweiter Tipp auf Datei schließt es"), await warteBis(async () => unterschied(vorher, await bild()) === null));

  // The pop-up menu by a finger held still on the window's free area (right
  // of the buttons, below the field); its second entry, Optionen, by tap.
  const [lx, ly] = [cx + 450 * s, cy + 102 * s];
  await ruhig(); // the menu bar settles after its menu closed
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: lx, y: ly }] });
  const menue = await warteBis(async () => (await flaechen()).length === 2)
    ? (await flaechen())[1] : null;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  pruefe(name("ein still gehaltener Finger öffnet das Kontextmenü unter ihm"),
         menue !== null && Math.abs(menue.l - lx) <= 8 && Math.abs(menue.o - ly) <= 8, JSON.stringify(menue));
  await warte(300); // time for the menu to close wrongly: proves that it does not
  pruefe(name("das Kontextmenü bleibt offen, wenn der Finger sich hebt"), (await flaechen()).length === 2);
  let optionen = null;
  if (menue) {
    // Four entries of equal height: Neu beginnen, Optionen, Info, Beenden.
    await tippe(menue.l + menue.breite / 2, menue.o + menue.hoehe * 1.5 / 4);
    await warteBis(async () => (optionen = (await flaechen()).find((f) => f.titel === "Optionen")) !== undefined);
  }
  pruefe(name("Optionen, darin angetippt, öffnet die Optionen"), Boolean(optionen));

  // Numbers only, ticked by tap; Schließen by tap. Then the on-screen
  // keyboard's letters are refused as the desktop's keys are, digits and one
  // minus pass (moved to the front), a word holding a letter or a second minus
  // is refused whole.
  if (optionen) {
    const o = optionen, so = o.breite / 203;
    const vorHaken = await ruhig();
    await tippe(o.l + 60 * so, o.o + 116 * so); // nur Zahleneingabe möglich
    await warteBis(async () => unterschied(vorHaken, await bild()) !== null); // the tick is drawn
    await tippe(o.l + 102 * so, o.o + 149 * so); // Schließen
    pruefe(name("Schließen, angetippt, schließt die Optionen"), await warteBis(async () => (await flaechen()).length === 1));
    const zahlen = [
      ["Buchstaben abgelehnt, Ziffern und ein Minus behalten", () => zeichen("x1y-2"), "-12"],
      ["ein Wort mit einem Buchstaben ganz abgelehnt", async () => { await cdp.send("Input.insertText", { text: "12a" }); await zeichen("7"); }, "7"],
      ["ein Wort mit zwei Minuszeichen ganz abgelehnt", async () => { await cdp.send("Input.insertText", { text: "--5" }); await zeichen("7"); }, "7"],
      ["eine Zahl auf einmal", () => cdp.send("Input.insertText", { text: "-305" }), "-305"],
    ];
    for (const [was, eingabe, erwartet] of zahlen) {
      await tippeFeld();
      await warteBis(fokusImEingabefeld);
      await eingabe();
      await tippeUndWarte("EinfuegenElement");
      const gesehen = await box("AnsehenHinten");
      pruefe(name(`nur Zahlen, ${was}: das Feld hielt genau ${erwartet}`),
             gesehen === `Meldung Information: Folgender Eintrag steht ganz hinten: /  / "${erwartet}"`, gesehen);
    }
  }

  // The inside view by tap on its command, the menu bar's fourth title
  // (the titles found as the runs of dark pixels in the bar): a second
  // window, whole on the screen, beside or below the main window.
  {
    const b = await ruhig();
    const dunkel = (x) => { for (let y = Math.round(flaeche.o + 3 * s); y < flaeche.o + 15 * s; y++) if (b.px[4 * (y * b.w + x)] < 110) return true; return false; };
    const titel = [];
    let lauf = null;
    for (let x = Math.round(flaeche.l); x < flaeche.l + flaeche.breite; x++) {
      if (dunkel(x)) { if (lauf && x - lauf.r <= 5 * s) lauf.r = x; else titel.push(lauf = { l: x, r: x }); }
    }
    const innen = titel[3];
    pruefe(name("die Menüleiste zeigt fünf Titel"), titel.length === 5, JSON.stringify(titel));
    if (innen) {
      await tippe((innen.l + innen.r) / 2, flaeche.o + 9 * s);
      let beide = [];
      pruefe(name("ein Tipp auf Innenansicht öffnet sie als zweites Fenster"),
             await warteBis(async () => (beide = (await fenster(seite)).filter((f) => f.r >= 0)).length === 2));
      const ueber = (a, c) => Math.max(0, Math.min(a.r, c.r) - Math.max(a.l, c.l) + 1) * Math.max(0, Math.min(a.u, c.u) - Math.max(a.o, c.o) + 1);
      // Enlarged for fingers, the two rarely fit side by side or one above the other there.
      await warte(500);
      beide = (await fenster(seite)).filter((f) => f.r >= 0);
      pruefe(name(`die Innenansicht und das Hauptfenster stehen ganz im Bildschirm (überdeckt: ${ueber(beide[0], beide[1] || beide[0])} Bildpunkte)`),
             beide.length === 2 && beide.every((f) => f.l >= 0 && f.o >= 0 && f.r < geraet.breite && f.u < geraet.hoehe),
             JSON.stringify(beide));
      // A finger chooses the other representation: a tap on "Verkettete
      // Liste" (its place in the view's layout, enlarged as the main window's)
      // changes the drawing.
      const ansicht = (await flaechen()).find((f) => f.titel.includes("Innenansicht"));
      if (ansicht) {
        const vorher = await ruhig();
        await tippe(ansicht.l + 172 * s, ansicht.o + 16 * s);
        // The drawing's box in the view, below the choices.
        const z = { l: Math.round(ansicht.l + 8 * s), o: Math.round(ansicht.o + 30 * s),
                    r: Math.round(ansicht.l + 632 * s), u: Math.round(ansicht.o + 220 * s) };
        const gezeichnetAnders = (b) => {
          for (let y = z.o; y <= Math.min(z.u, b.h - 1); y++)
            for (let x = z.l; x <= Math.min(z.r, b.w - 1); x++) {
              const i = 4 * (y * b.w + x);
              if (vorher.px.readUIntBE(i, 3) !== b.px.readUIntBE(i, 3)) return true;
            }
          return false;
        };
        pruefe(name("ein Tipp auf „Verkettete Liste“ zeigt die Liste statt des Ringpuffers"),
               await warteBis(async () => gezeichnetAnders(await bild())), JSON.stringify(z));
      } else {
        pruefe(name("die Innenansicht hat eine Zeichenfläche"), false, JSON.stringify(await flaechen()));
      }
      // Turned upright with the view open: both whole in the page again, the
      // view made smaller and scrolled where the page is too narrow for it,
      // and not over the main window unless that fills most of the page.
      await seite.setViewportSize({ width: geraet.hoehe, height: geraet.breite });
      await ruhig();
      let hochkant = [];
      const hochGanz = async () => (hochkant = (await fenster(seite)).filter((f) => f.r >= 0)).length === 2
        && hochkant.every((f) => f.l >= 0 && f.o >= 0 && f.r < geraet.hoehe && f.u < geraet.breite)
        && (ueber(hochkant[0], hochkant[1]) === 0 || hochkant.some((f) => f.u - f.o > 0.75 * geraet.breite));
      pruefe(name(`ins Hochformat gedreht stehen Innenansicht und Hauptfenster ganz in der Seite, keins über dem anderen`),
             await warteBis(hochGanz), JSON.stringify(hochkant));
      await seite.setViewportSize({ width: geraet.breite, height: geraet.hoehe });
      await ruhig();
      // Closed by a tap on its close box, the last button of its title bar.
      const feldZu = await seite.evaluate(() => {
        const f = Array.from(document.getElementById("qt-shadow-container").shadowRoot.querySelectorAll(".qt-window"))
          .filter((w) => w.style.display !== "none");
        const k = f[f.length - 1]?.querySelectorAll(".title-bar .image-button") || [];
        const r = k.length ? k[k.length - 1].getBoundingClientRect() : null;
        return r && [r.left + r.width / 2, r.top + r.height / 2];
      });
      if (feldZu) await tippe(...feldZu);
      pruefe(name("ein Tipp auf ihr Schließfeld schließt die Innenansicht"),
             !!feldZu && await warteBis(async () => (await fenster(seite)).filter((f) => f.r >= 0).length === 1));
    }
  }

  // Turned to portrait: every window whole inside the page.
  await seite.setViewportSize({ width: geraet.hoehe, height: geraet.breite });
  await ruhig();
  let hoch = [];
  const ganz = async () => (hoch = await fenster(seite)).length > 0
    && hoch.every((f) => f.l >= 0 && f.o >= 0 && f.r < geraet.hoehe && f.u < geraet.breite);
  pruefe(name(`ins Hochformat gedreht (${geraet.hoehe} x ${geraet.breite}) ist jedes Fenster ganz in der Seite`),
         await warteBis(ganz), JSON.stringify(hoch));
  pruefe(name("Konsole sauber"), probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
  await kopieUeberZeichnung(browser, adresse, geraet);
}

// The copy Qt keeps beside the drawing for screen readers, switched on: a
// pupil exploring the screen by touch meets each control's element where
// the control is drawn, enlarged as it is for fingers; in the main window
// and a dialog, after the tablet is turned (the windows move) and at the
// browser's own zoom (more device pixels per page pixel, a narrower page).
// Each element's box is compared with the control's place in its form times
// the scale `s`, from the window's drawing area.
async function kopieUeberZeichnung(browser, adresse, geraet) {
  const { kontext, seite, cdp, probleme } = await oeffneGeraet(browser, adresse, geraet);
  const name = (text) => `${geraet.name}: ${text}`;
  const breite = await seite.evaluate(() => Array.from(document.getElementById("qt-shadow-container").shadowRoot
    .querySelectorAll(".qt-window")).find((f) => f.style.display !== "none").querySelector("canvas").getBoundingClientRect().width);
  const s = breite / W.klient.breite;
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));
  // The options form's controls (as laid out in it); the main form's come
  // from the build's values. A check box stands for the part of it a click
  // takes, its box and caption: from its left end, as wide as its caption.
  const OPTIONEN = {
    "Anführungszeichen um Inhalte": { x: 8, y: 84, breite: 185, hoehe: 17, kuerzer: true },
    "nur Zahleneingabe möglich": { x: 8, y: 108, breite: 185, hoehe: 17, kuerzer: true },
    "Schließen": { x: 6, y: 138, breite: 193, hoehe: 22 },
  };
  const HAUPT = {
    Erzeugen: "SpBErzeugen", EinfuegenElement: "SpBEinfuegenElement", AnsehenVorne: "SpBAnsehenVorne",
    SchlangeLeer: "SpBSchlangeLeer", EntfernenElement: "SpBLoeschenElement", AnsehenHinten: "SpBAnsehenHinten",
    Programmende: "SpBBeenden", Eintrag: "EdFeld", Schlange: "GridSchlange",
  };
  // The copy of each window shown, with its title: its drawing area and each of its
  // elements by name (a button by its text, a field, check box, list or list
  // item by its label), boxes in page pixels.
  const kopie = () => seite.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, o: r.top, r: r.right, u: r.bottom }; };
    return Array.from(document.getElementById("qt-shadow-container").shadowRoot.querySelectorAll(".qt-window"))
      .filter((f) => f.style.display !== "none").map((f) => ({
        titel: f.querySelector(".title-bar")?.textContent || "",
        flaeche: box(f.querySelector("canvas")),
        elemente: Array.from(f.querySelectorAll(".qt-window-a11y-container *")).map((e) => ({
          name: e.getAttribute("aria-label") || (e.tagName === "BUTTON" ? e.textContent.trim() : ""),
          rolle: e.getAttribute("role") || "", box: box(e) })).filter((e) => e.name),
      }));
  });
  // Each control's element against its drawn place; `oben`: the menu bar's
  // height above the form's client area. Gives the differences, empty when
  // every element lies within 3 pixels of its control.
  const abweichungen = (fenster, orte, oben) => {
    if (!fenster) return ["Fenster nicht gefunden"];
    const f = fenster.flaeche, fehler = [];
    for (const [n, ort] of Object.entries(orte)) {
      const e = fenster.elemente.find((x) => x.name === n && x.rolle !== "listitem");
      const soll = { l: f.l + ort.x * s, o: f.o + (oben + ort.y) * s, r: f.l + (ort.x + ort.breite) * s, u: f.o + (oben + ort.y + ort.hoehe) * s };
      const rechts = ort.kuerzer ? e && e.box.r > soll.l + ort.breite * s / 2 && e.box.r < soll.r + 3 : e && Math.abs(e.box.r - soll.r) <= 3;
      if (!e || !rechts || ["l", "o", "u"].some((k) => Math.abs(e.box[k] - soll[k]) > 3))
        fehler.push(`${n}: ${e ? JSON.stringify(e.box) : "kein Element"} statt ${JSON.stringify(soll)}`);
    }
    // The row's first cells, each 76 layout pixels on from the last.
    const zeile = orte.Schlange && fenster.elemente.filter((x) => x.rolle === "listitem").slice(0, 2);
    if (zeile) {
      const z = { l: f.l + orte.Schlange.x * s, o: f.o + (oben + orte.Schlange.y) * s };
      zeile.forEach((e, k) => {
        const b = e.box;
        if (Math.abs(b.l - (z.l + (2 + 76 * k) * s)) > 3 || Math.abs(b.o - (z.o + 2 * s)) > 3 || b.r - b.l < 70 * s || b.r - b.l > 78 * s)
          fehler.push(`Zelle ${k}: ${JSON.stringify(b)} bei der Zeile an ${JSON.stringify(z)}`);
      });
      if (zeile.length < 2) fehler.push(`${zeile.length} Zellen in der Kopie`);
    }
    return fehler;
  };
  const haupt = (liste) => liste.find((f) => f.titel === W.titel) || liste[0];
  const orteHaupt = Object.fromEntries(Object.entries(HAUPT).map(([n, e]) => [n, ort(e)]));
  // Checks the main window's copy (waiting for it to settle); `wann` names the moment.
  async function hauptfenster(wann) {
    let fehler = [];
    await warteBis(async () => (fehler = abweichungen(haupt(await kopie()), orteHaupt, menueleiste)).length === 0, 3000);
    pruefe(name(`die Kopie für den Bildschirmleser liegt über den Bedienelementen des Hauptfensters ${wann}`), fehler.length === 0, "\n  " + fehler.join("\n  "));
  }

  // A press on an element of the accessibility tree, as a screen reader
  // gives it: the switch, then the copy's buttons and menu bar.
  async function druecke(rolle, titel) {
    let knoten;
    await warteBis(async () => (knoten = (await cdp.send("Accessibility.getFullAXTree")).nodes
      .find((k) => !k.ignored && k.role?.value === rolle && k.name?.value === titel)) !== undefined, 3000);
    pruefe(name(`der Baum hält ${rolle} "${titel}" zum Drücken`), knoten !== undefined);
    if (!knoten) return;
    const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: knoten.backendDOMNodeId });
    await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, functionDeclaration: "function () { this.click(); }" });
  }
  await druecke("button", "Bildschirmleser einschalten");
  // The row with two cells, worked through the copy.
  for (const knopf of ["Erzeugen", "EinfuegenElement", "EinfuegenElement"]) {
    await druecke("button", knopf);
    await warte(300);
  }
  await hauptfenster(`bei ${Math.round(s * 100)} %`);

  // The options dialog, opened through the copy's menu bar.
  await druecke("menuitem", "Optionen");
  let fehler = ["not opened"];
  await warteBis(async () => (fehler = abweichungen((await kopie()).find((f) => f.titel === "Optionen"), OPTIONEN, 0)).length === 0, 5000);
  pruefe(name("die Kopie für den Bildschirmleser liegt über den Bedienelementen der Optionen"), fehler.length === 0, "\n  " + fehler.join("\n  "));
  await druecke("button", "Schließen");
  pruefe(name("Schließen in der Kopie schließt die Optionen"), await warteBis(async () => (await kopie()).length === 1, 5000));

  // The browser's zoom at 125 %: a page of fewer, larger pixels.
  await cdp.send("Emulation.setDeviceMetricsOverride", { width: Math.round(geraet.breite / 1.25), height: Math.round(geraet.hoehe / 1.25),
                                                         deviceScaleFactor: 1.25, mobile: geraet.mobil });
  await warte(300);
  await hauptfenster("beim Zoom des Browsers von 125 %");
  await cdp.send("Emulation.setDeviceMetricsOverride", { width: geraet.breite, height: geraet.hoehe, deviceScaleFactor: 1, mobile: geraet.mobil });

  // Turned to portrait: the window moves, its copy with it.
  await seite.setViewportSize({ width: geraet.hoehe, height: geraet.breite });
  await warte(300);
  await hauptfenster("nachdem das Tablet ins Hochformat gedreht wurde");
  pruefe(name("Konsole sauber mit der Kopie für den Bildschirmleser"), probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// A phone (390 x 844): narrower than the window, so the page is laid out
// wider and shown scaled down; the window must be whole on the screen.
async function telefon(browser, adresse) {
  schritt = "Telefon";
  const { kontext, seite, probleme } = await oeffneGeraet(browser, adresse, {
    breite: 390, hoehe: 844, mobil: true, plattform: "Linux armv8l",
    agent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36" });
  const seitenbreite = await seite.evaluate(() => window.innerWidth);
  const f = await fenster(seite);
  const massstab = 390 / seitenbreite;
  pruefe(`Telefon: das Fenster ist ganz auf dem Bildschirm, verkleinert mit ${massstab.toFixed(2)}`,
         f.length === 1 && f[0].l >= 0 && f[0].r < seitenbreite && f[0].u < 844 / massstab, `${JSON.stringify(f)} in ${seitenbreite}`);
  pruefe("Telefon: Konsole sauber", probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// A program that cannot be fetched: the page says so in German and offers a restart.
async function ladefehler(browser, adresse) {
  schritt = "Fehler beim Laden";
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  await kontext.route("**/Wartolin.wasm", (r) => r.fulfill({ status: 404, body: "" }));
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  const gesagt = await seite.waitForFunction(() => document.getElementById("zeile").textContent
                                             === "Wartolin konnte nicht geladen werden.", null, { timeout: 30000 })
    .then(() => true, () => false);
  pruefe("ein Fehler beim Laden wird auf Deutsch gesagt", gesagt, await seite.textContent("#zeile"));
  pruefe("mit einem Weg, neu zu starten", await seite.isVisible("#neustart"));
  await kontext.close();
}

main().then(() => {
  console.log(fehlschlaege() ? `${fehlschlaege()} Prüfung(en) in ${art} fehlgeschlagen` : `alle Prüfungen in ${art} bestanden`);
  process.exit(fehlschlaege() ? 1 : 0);
}, (fehler) => {
  console.log(`ABBRUCH im Schritt "${schritt}": ${fehler.stack || fehler}`);
  process.exit(1);
});
