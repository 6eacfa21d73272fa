// The browser edition as a pupil meets it: the folder served on 127.0.0.1,
// Debian's Chromium (headless, software WebGL) driven through a whole lesson
// with real key events as a German keyboard sends them. What the program
// shows is checked at known pixels of screenshots; what its boxes say is read
// from the program's own log of its messages, switched on by the page's
// address for tests only. The console must stay clean.
//   node browser.js FOLDER [FOLDER FOR SCREENSHOTS OF FAILURES]
"use strict";
const { chromium } = require("playwright-core");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

// A screenshot's pixels: Chromium writes 8-bit RGB or RGBA, not interlaced.
function lesePng(daten) {
  const w = daten.readUInt32BE(16), h = daten.readUInt32BE(20), art = daten[25];
  const kanäle = art === 6 ? 4 : 3;
  const teile = [];
  for (let i = 8; i < daten.length;) {
    const laenge = daten.readUInt32BE(i), typ = daten.toString("ascii", i + 4, i + 8);
    if (typ === "IDAT") teile.push(daten.subarray(i + 8, i + 8 + laenge));
    i += 12 + laenge;
  }
  const roh = zlib.inflateSync(Buffer.concat(teile));
  const zeile = w * kanäle;
  const px = Buffer.alloc(w * h * 4);
  let oben = Buffer.alloc(zeile);
  for (let y = 0; y < h; y++) {
    const filter = roh[y * (zeile + 1)];
    const z = Buffer.from(roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1)));
    for (let x = 0; x < zeile; x++) {
      const a = x >= kanäle ? z[x - kanäle] : 0, b = oben[x], c = x >= kanäle ? oben[x - kanäle] : 0;
      let v = 0;
      if (filter === 1) v = a;
      else if (filter === 2) v = b;
      else if (filter === 3) v = (a + b) >> 1;
      else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                               v = pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      z[x] = (z[x] + v) & 255;
    }
    for (let x = 0; x < w; x++) z.copy(px, (y * w + x) * 4, x * kanäle, x * kanäle + 3);
    oben = z;
  }
  return { w, h, px };
}

// The program's windows as Qt 6.8 lays them into the page: one element each,
// in the screen's shadow root, frame included, shadow not; in page pixels.
const fenster = (seite) => seite.evaluate(() => {
  const wurzel = document.getElementById("qt-shadow-container")?.shadowRoot;
  return wurzel ? Array.from(wurzel.querySelectorAll(".qt-window")).map((f) => {
    const r = f.getBoundingClientRect();
    return { l: Math.round(r.left), o: Math.round(r.top), r: Math.round(r.right) - 1, u: Math.round(r.bottom) - 1 };
  }) : [];
});

const ordner = path.resolve(process.argv[2]);
// Screenshots of failed steps land here.
const artefakte = path.resolve(process.argv[3] || ".");
const typen = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };
const server = http.createServer((anfrage, antwort) => {
  let datei = decodeURIComponent(new URL(anfrage.url, "http://x").pathname);
  if (datei.endsWith("/")) datei += "index.html";
  datei = path.join(ordner, path.normalize(datei));
  fs.readFile(datei, (fehler, inhalt) => {
    if (fehler || !datei.startsWith(ordner)) { antwort.writeHead(404); antwort.end(); return; }
    antwort.writeHead(200, { "Content-Type": typen[path.extname(datei)] || "application/octet-stream" });
    antwort.end(inhalt);
  });
});

let fehlerzahl = 0;
let schritt = "start";
function pruefe(name, ok, detail) {
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${ok || !detail ? "" : ": " + detail}`);
  if (!ok) fehlerzahl++;
}

async function main() {
  await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
  const adresse = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.WARTOLIN_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  try {
    await lektion(browser, adresse);
    await require("./vorleser")(await browser.newPage({ viewport: { width: 1024, height: 768 } }), pruefe, adresse);
    await zoom(browser, adresse);
    await ladefehler(browser, adresse);
    for (const geraet of geraete) await tablet(browser, adresse, geraet);
    await telefon(browser, adresse);
  } finally {
    await browser.close();
    server.close();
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
  seite.on("pageerror", (e) => probleme.push(`page error: ${e.message}`));
  return { meldungen, probleme };
}

async function lektion(browser, adresse) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  // The maker's page is answered here: the test has no internet.
  await kontext.route("http://www.example.org/**", (r) => r.fulfill({ contentType: "text/html", body: "<title>Hersteller</title>" }));
  const seite = await kontext.newPage();
  const { meldungen, probleme } = horche(seite);
  seite.on("requestfailed", (a) => probleme.push(`request failed: ${a.url()}`));
  seite.on("response", (a) => { if (a.status() >= 400) probleme.push(`HTTP ${a.status()}: ${a.url()}`); });
  const cdp = await kontext.newCDPSession(seite);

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
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));
  async function warteBis(bedingung, text, ms = 5000) {
    const ende = Date.now() + ms;
    for (;;) {
      if (await bedingung()) { pruefe(text, true); return true; }
      if (Date.now() > ende) {
        const datei = path.join(artefakte, `fehler-${++fehlerzahl}.png`);
        await seite.screenshot({ path: datei });
        fehlerzahl--;
        pruefe(text, false, `not seen within ${ms} ms; the page as it was: ${datei}`);
        return false;
      }
      await warte(50);
    }
  }
  // What the screen shows once it has settled (two screenshots alike).
  async function ruhig() {
    let vorher = await bild();
    for (let i = 0; i < 40; i++) {
      await warte(100);
      const jetzt = await bild();
      if (unterschied(vorher, jetzt) === null) return jetzt;
      vorher = jetzt;
    }
    return vorher;
  }
  // Waits until something is drawn over `ref` (returns its frame) or until nothing is.
  // A window that opened is given by its frame (Qt 6.8 draws a shadow around it).
  async function erscheint(ref, text) {
    let rahmen = null;
    await warteBis(async () => (rahmen = unterschied(ref, await bild())) !== null, text);
    const neu = (await fenster(seite)).filter((f) => f.l !== fl || f.o !== fo);
    return rahmen && neu.length ? neu[neu.length - 1] : rahmen;
  }
  const verschwindet = (ref, text, auslassen) => warteBis(async () => unterschied(ref, await bild(), auslassen) === null, text);
  // An operation that answers with a box: its text must be `erwartet`; the
  // box must be drawn and close again with `schliessen`.
  async function frage(taste, erwartet, text, schliessen = () => seite.keyboard.press("Enter")) {
    const ref = await ruhig();
    const anzahl = meldungen.length;
    await alt(taste);
    if (await warteBis(async () => meldungen.length > anzahl, `${text}: a box appears`))
      pruefe(text, meldungen[anzahl] === erwartet, `"${meldungen[anzahl]}"`);
    const box = await erscheint(ref, `${text}: the box is drawn`);
    if (!box) return;
    await schliessen(box);
    await verschwindet(ref, `${text}: the box closes`);
  }
  const alt = (buchstabe) => seite.keyboard.press(`Alt+${buchstabe}`);
  const tippe = (text) => seite.keyboard.type(text, { delay: 20 });
  // A key as Chrome sends it with a German layout: its code, its key, its text.
  async function deutscheTaste(key, code, text) {
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key, code, ...(text ? { text, unmodifiedText: text } : {}) });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key, code });
  }

  // --- the page ----------------------------------------------------------
  schritt = "page";
  const t0 = Date.now();
  await seite.goto(adresse + "?protokoll");
  pruefe("page is German", (await seite.getAttribute("html", "lang")) === "de");
  pruefe("page title", (await seite.title()) === "Wartolin - Demonstration der Funktionalität");
  pruefe("page icon", (await seite.$$('link[rel="icon"]')).length > 0);
  pruefe("manifest", (await seite.$('link[rel="manifest"]')) !== null);
  pruefe("German line while loading", (await seite.textContent("#zeile")).startsWith("Wartolin wird geladen"));
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  console.log(`     started after ${Date.now() - t0} ms`);
  await warte(500);
  const leer = await bild();
  const [haupt] = await fenster(seite);
  const { l: fl, o: fo, r: fr, u: fu } = haupt || { l: 0, o: 0, r: -1, u: -1 };
  pruefe("main window whole, at its desktop size", fr - fl + 1 === 577 && fu - fo + 1 === 184, `${fr - fl + 1} x ${fu - fo + 1}`);
  // Centred as on the desktop: the frame's own margins are not known before it is shown.
  pruefe("main window centred", Math.abs(fl + fr - leer.w) <= 40 && Math.abs(fo + fu - leer.h) <= 40, `${fl},${fo}`);
  // The switch for screen readers: German, and found in the accessibility tree.
  const { nodes: knoten } = await cdp.send("Accessibility.getFullAXTree");
  const knoepfe = knoten.filter((k) => k.role && k.role.value === "button").map((k) => k.name && k.name.value);
  pruefe("a screen reader finds the switch \"Bildschirmleser einschalten\"",
         knoepfe.includes("Bildschirmleser einschalten") && !knoepfe.includes("Enable Screen Reader"), JSON.stringify(knoepfe));
  // The client area below the menu bar, in page pixels.
  const cx = fl + 4, cy = fo + 26 + 18;
  feld = { l: cx + 354, o: cy + 76, r: cx + 354 + 211, u: cy + 76 + 21 };
  const zelle = (b, x, y) => farbe(b, cx + x, cy + y);
  const weiss = [255, 255, 255];
  // A grid line at the cell's right end, read above the cell's text.
  const linie = (b, breite) => !gleich(zelle(b, 2 + breite, 4), weiss) && gleich(zelle(b, 2 + breite - 3, 4), weiss);
  // The row changes with the options; closing their dialog is seen elsewhere.
  const ohneZeile = [feld, { l: cx, o: cy, r: cx + 569, u: cy + 46 }];
  const zeigt = (bedingung, text, ms) => warteBis(async () => bedingung(await bild()), text, ms);

  // --- a refusal, the queue and its answers ---------------------------
  schritt = "refusal before Erzeugen";
  await frage("v", "Meldung Fehler: Es existiert noch keine Schlange!", "AnsehenVorne refused without a queue",
              () => seite.keyboard.press("Escape"));

  schritt = "Erzeugen";
  await alt("e");
  await zeigt((b) => gleich(zelle(b, 40, 10), weiss), "Erzeugen shows the blank row");

  schritt = "insertions";
  await tippe("42");
  await alt("f");
  await tippe("Hallo");
  await alt("f");
  await zeigt((b) => linie(b, 75) && linie(b, 151), "two cells with their grid lines");
  await frage("v", 'Meldung Information: Folgender Eintrag steht ganz vorne: /  / "42"', "AnsehenVorne");
  await frage("h", 'Meldung Information: Folgender Eintrag steht ganz hinten: /  / "Hallo"', "AnsehenHinten (closed with OK)",
              (box) => seite.mouse.click(box.r - 54, box.u - 28));
  await frage("l", "Meldung Information: Rückgabewert FALSE: / Die Schlange ist nicht leer!", "SchlangeLeer, two elements (closed with its close box)",
              (box) => seite.mouse.click(box.r - 13, box.o + 11));

  schritt = "German keys";
  // ä ß € ö and a dead key (^ then e) as a German keyboard sends them.
  await deutscheTaste("H", "KeyH", "H");
  await deutscheTaste("ä", "Quote", "ä");
  await deutscheTaste("ß", "Minus", "ß");
  await deutscheTaste("€", "KeyE", "€");
  await deutscheTaste("ö", "Semicolon", "ö");
  await deutscheTaste("Dead", "Backquote");
  await deutscheTaste("ê", "KeyE", "ê");
  await alt("f");
  await frage("h", 'Meldung Information: Folgender Eintrag steht ganz hinten: /  / "Häß€öê"', "German keys reach the field",
              () => seite.keyboard.press("Escape"));

  schritt = "EntfernenElement";
  for (let i = 0; i < 3; i++) await alt("t");
  await zeigt((b) => !linie(b, 75), "removing every element empties the row");
  await frage("l", "Meldung Information: Rückgabewert TRUE: / Die Schlange ist leer!", "SchlangeLeer after removing all");
  await frage("t", "Meldung Fehler: Die Schlange ist leer!", "EntfernenElement refused on an empty queue");

  // --- the options -------------------------------------------------------
  schritt = "options";
  await tippe("7");
  await alt("f");
  let ref = await ruhig();
  await alt("o");
  const optionen = await erscheint(ref, "the options dialog opens");
  await alt("a"); // quotation marks off: the cells are re-formed
  await alt("z"); // numbers only
  await alt("f"); // the width field, its text selected
  await tippe("150");
  await alt("s");
  if (optionen) await verschwindet(ref, "Schließen closes the options dialog", ohneZeile);
  await zeigt((b) => linie(b, 150), "width 150 moves the grid line");
  await frage("v", "Meldung Information: Folgender Eintrag steht ganz vorne: /  / 7", "quotation marks off re-forms the cells");
  await tippe("x1y-2");
  await alt("f");
  await frage("h", "Meldung Information: Folgender Eintrag steht ganz hinten: /  / -12", "numbers only lets digits and one minus through");
  // A width below 10 grows to 10 when the dialog's timer next ticks.
  ref = await ruhig();
  await alt("o");
  await erscheint(ref, "the options dialog opens again");
  // The width field kept the focus, so Alt+F selects nothing this time.
  await alt("f");
  await seite.keyboard.press("End");
  for (let i = 0; i < 3; i++) await seite.keyboard.press("Backspace");
  await tippe("5");
  await zeigt((b) => linie(b, 10), "the timer raises width 5 to 10", 6000);
  await alt("s");
  await verschwindet(ref, "the options dialog closes again", ohneZeile);

  // --- the info dialog ---------------------------------------------------
  schritt = "info";
  ref = await ruhig();
  await alt("i");
  const info = await erscheint(ref, "the info dialog opens");
  if (info) {
    const neuerTab = kontext.waitForEvent("page", { timeout: 5000 }).catch(() => null);
    await seite.mouse.click(info.l + 4 + 18 + 130, info.o + 26 + 114 + 6);
    const tab = await neuerTab;
    pruefe("the link opens the maker's page in a new tab", tab !== null && tab.url() === "http://www.example.org/",
           tab ? tab.url() : "no tab");
    if (tab) await tab.close();
    await seite.bringToFront();
    await seite.keyboard.press("Escape"); // does not close this dialog
    await warte(300);
    pruefe("Esc leaves the info dialog open", unterschied(ref, await bild()) !== null);
    await alt("s");
    await verschwindet(ref, "Schließen closes the info dialog");
  }

  // --- the end -----------------------------------------------------------
  schritt = "Programmende";
  await alt("p");
  await warteBis(async () => (await seite.textContent("#zeile")) === "Das Programm wurde beendet.", "Programmende: the page says so");
  pruefe("a way to start again", await seite.isVisible("#neustart"));

  // --- offline -----------------------------------------------------------
  schritt = "offline";
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await kontext.setOffline(true);
  await seite.reload();
  const offline = await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 }).then(() => true, () => false);
  pruefe("starts again without a network", offline);
  await kontext.setOffline(false);

  pruefe("console clean", probleme.length === 0, "\n  " + probleme.join("\n  "));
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
  await new Promise((f) => setTimeout(f, 500));
  const b = lesePng(await seite.screenshot());
  // The window keeps its size in CSS pixels; its canvas has two device pixels for each.
  const [f] = await fenster(seite);
  const leinwand = await seite.evaluate(() => {
    const c = document.getElementById("qt-shadow-container").shadowRoot.querySelector(".qt-window canvas");
    return { breite: c.width, css: c.getBoundingClientRect().width };
  });
  pruefe("at 200 % zoom the window is drawn twice as wide", b.w === 2048 && f && f.r - f.l + 1 === 577 && leinwand.breite === 2 * leinwand.css,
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
  await new Promise((f) => setTimeout(f, 500));
  return { kontext, seite, cdp, meldungen, probleme };
}

async function tablet(browser, adresse, geraet) {
  schritt = geraet.name;
  const { kontext, seite, cdp, meldungen, probleme } = await oeffneGeraet(browser, adresse, geraet);
  const name = (text) => `${geraet.name}: ${text}`;
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));
  const bild = async () => lesePng(await seite.screenshot());
  const [haupt] = await fenster(seite);
  pruefe(name("the main window is shown"), haupt !== undefined);
  if (!haupt) { await kontext.close(); return; }
  // The client area below the title bar and the menu bar, as on the desktop.
  const cx = haupt.l + 4, cy = haupt.o + 26 + 18;
  const tippe = (x, y) => seite.touchscreen.tap(x, y);
  const knopf = { Erzeugen: [62, 92], EinfuegenElement: [170, 92], AnsehenVorne: [278, 92],
                  EntfernenElement: [170, 116], AnsehenHinten: [278, 116] };
  const tippeKnopf = (k) => tippe(cx + knopf[k][0], cy + knopf[k][1]);
  const tippeFeld = () => tippe(cx + 459, cy + 86);
  async function warteBis(bedingung, ms = 5000) {
    const ende = Date.now() + ms;
    while (Date.now() < ende) { if (await bedingung()) return true; await warte(50); }
    return false;
  }
  // The frame of what differs between two screenshots, the entry field left
  // out (its caret blinks).
  const feld = { l: cx + 354, o: cy + 76, r: cx + 565, u: cy + 97 };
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
  // A box by tap: its text, then OK by tap where the box shows it.
  async function box(k) {
    await warte(200);
    const vorher = await bild();
    const anzahl = meldungen.length;
    await tippeKnopf(k);
    if (!await warteBis(async () => meldungen.length > anzahl)) return "(no box)";
    await warteBis(async () => unterschied(vorher, await bild()) !== null);
    const rahmen = (await fenster(seite)).filter((f) => f.l !== haupt.l || f.o !== haupt.o).pop();
    if (rahmen) {
      await tippe(rahmen.r - 54, rahmen.u - 28);
      pruefe(name(`${k}: the box's OK by tap closes it`), await warteBis(async () => (await fenster(seite)).length === 1));
    }
    return meldungen[anzahl];
  }
  const fokusImEingabefeld = () => seite.evaluate(() => document.activeElement && document.activeElement.tagName === "INPUT");

  await tippeKnopf("Erzeugen");
  await warte(300);
  const nachErzeugen = await bild();
  const i = 4 * ((cy + 10) * nachErzeugen.w + cx + 40);
  pruefe(name("a tap on Erzeugen shows the blank row"), nachErzeugen.px.readUIntBE(i, 3) === 0xffffff);

  // What an on-screen keyboard sends: a word at once (a suggestion, a swipe,
  // dictation), letters one by one, a composition, a correction.
  const zeichen = async (text) => { for (const z of text) await cdp.send("Input.insertText", { text: z }); };
  const ruecktaste = async () => {
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
  };
  const faelle = [
    ["a word at once", () => cdp.send("Input.insertText", { text: "Hallo" }), "Hallo"],
    ["letter by letter, an umlaut among them", () => zeichen("Tür"), "Tür"],
    ["a composition", async () => {
      for (const teil of ["W", "We", "Wel", "Welt"]) await cdp.send("Input.imeSetComposition", { text: teil, selectionStart: teil.length, selectionEnd: teil.length });
      await cdp.send("Input.insertText", { text: "Welt" });
    }, "Welt"],
    ["a correction with backspace, ß", async () => { await zeichen("Straxy"); await ruecktaste(); await ruecktaste(); await zeichen("ße"); }, "Straße"],
    ["quotation marks refused letter by letter", () => zeichen('a"b'), "ab"],
    ["a word holding a quotation mark refused whole", async () => { await cdp.send("Input.insertText", { text: 'x"y' }); await zeichen("Öl"); }, "Öl"],
  ];
  for (const [was, eingabe, erwartet] of faelle) {
    await tippeFeld();
    await warte(100);
    pruefe(name(`a tap on the entry field focuses the page's input (${was})`), await fokusImEingabefeld());
    await eingabe();
    await warte(100);
    await tippeKnopf("EinfuegenElement");
    await warte(100);
    const gesehen = await box("AnsehenHinten");
    pruefe(name(`${was}: the field held exactly "${erwartet}"`),
           gesehen === `Meldung Information: Folgender Eintrag steht ganz hinten: /  / "${erwartet}"`, gesehen);
  }
  await tippeKnopf("EntfernenElement");
  await warte(100);
  const vorne = await box("AnsehenVorne");
  pruefe(name("EntfernenElement by tap removes the front element"),
         vorne === 'Meldung Information: Folgender Eintrag steht ganz vorne: /  / "Tür"', vorne);

  // A menu opens and closes by tap.
  await warte(200);
  const vorher = await bild();
  await tippe(haupt.l + 4 + 18, haupt.o + 26 + 9); // Datei
  pruefe(name("a tap on Datei opens its menu"), await warteBis(async () => unterschied(vorher, await bild()) !== null));
  await tippe(haupt.l + 4 + 18, haupt.o + 26 + 9);
  pruefe(name("a second tap on Datei closes it"), await warteBis(async () => unterschied(vorher, await bild()) === null));

  // Turned to portrait: every window whole inside the page.
  await seite.setViewportSize({ width: geraet.hoehe, height: geraet.breite });
  await warte(500);
  const hoch = await fenster(seite);
  pruefe(name(`turned to portrait (${geraet.hoehe} x ${geraet.breite}) every window is whole inside the page`),
         hoch.length > 0 && hoch.every((f) => f.l >= 0 && f.o >= 0 && f.r < geraet.hoehe && f.u < geraet.breite), JSON.stringify(hoch));
  pruefe(name("console clean"), probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// A phone (390 x 844): narrower than the window, so the page is laid out
// wider and shown scaled down; the window must be whole on the screen.
async function telefon(browser, adresse) {
  schritt = "phone";
  const { kontext, seite, probleme } = await oeffneGeraet(browser, adresse, {
    breite: 390, hoehe: 844, mobil: true, plattform: "Linux armv8l",
    agent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36" });
  const seitenbreite = await seite.evaluate(() => window.innerWidth);
  const f = await fenster(seite);
  const massstab = 390 / seitenbreite;
  pruefe(`phone: the window is whole on the screen, scaled by ${massstab.toFixed(2)}`,
         f.length === 1 && f[0].l >= 0 && f[0].r < seitenbreite && f[0].u < 844 / massstab, `${JSON.stringify(f)} in ${seitenbreite}`);
  pruefe("phone: console clean", probleme.length === 0, "\n  " + probleme.join("\n  "));
  await kontext.close();
}

// A program that cannot be fetched: the page says so in German and offers a restart.
async function ladefehler(browser, adresse) {
  schritt = "failure while loading";
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  await kontext.route("**/Wartolin.wasm", (r) => r.fulfill({ status: 404, body: "" }));
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  const gesagt = await seite.waitForFunction(() => document.getElementById("zeile").textContent
                                             === "Wartolin konnte nicht geladen werden.", null, { timeout: 30000 })
    .then(() => true, () => false);
  pruefe("a failure while loading is said in German", gesagt, await seite.textContent("#zeile"));
  pruefe("with a way to start again", await seite.isVisible("#neustart"));
  await kontext.close();
}

main().then(() => {
  console.log(fehlerzahl ? `${fehlerzahl} check(s) failed` : "all checks passed");
  process.exit(fehlerzahl ? 1 : 0);
}, (fehler) => {
  console.log(`ABORT in step '${schritt}': ${fehler.stack || fehler}`);
  process.exit(1);
});
