// What every browser check of the page shares: the values the build wrote,
// the page folder served on 127.0.0.1, a browser started (Chromium through
// playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi),
// a screenshot's pixels, a bounded wait and the one way a check is reported.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");

// The build folder's values (werte.json): window title, client area, the
// controls' places, the web address. The page folder lies in its build folder.
function werte(ordner) {
  const datei = path.join(path.dirname(path.resolve(ordner)), "werte.json");
  if (!fs.existsSync(datei)) throw new Error(`${datei} fehlt: der Ordner der Seite gehört in seinen Bauordner`);
  return JSON.parse(fs.readFileSync(datei, "utf8"));
}

const typen = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json" };

// Serves the folders given (the first that holds a file wins) and pages made
// in memory ({ "name.html": text }); "/" is index.html. Resolves to
// { adresse, schliesse }.
async function bediene(ordner, erzeugt = {}) {
  const wurzeln = [].concat(ordner).map((o) => path.resolve(o));
  const server = http.createServer((anfrage, antwort) => {
    let name = decodeURIComponent(new URL(anfrage.url, "http://x").pathname);
    if (name.endsWith("/")) name += "index.html";
    name = path.normalize(name).replace(/^[/\\]+/, "");
    if (Object.hasOwn(erzeugt, name)) {
      antwort.writeHead(200, { "Content-Type": typen[path.extname(name)] || "text/plain" });
      antwort.end(erzeugt[name]);
      return;
    }
    const datei = wurzeln.map((w) => path.join(w, name))
      .find((d, i) => d.startsWith(wurzeln[i] + path.sep) && fs.existsSync(d) && fs.statSync(d).isFile());
    if (!datei) { antwort.writeHead(404); antwort.end(); return; }
    antwort.writeHead(200, { "Content-Type": typen[path.extname(datei)] || "application/octet-stream" });
    fs.createReadStream(datei).pipe(antwort);
  });
  await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
  return { adresse: `http://127.0.0.1:${server.address().port}/`, schliesse: () => new Promise((f) => server.close(f)) };
}

// The Chromium every browser check drives: WARTOLIN_CHROMIUM, or chromium
// on the PATH, as the shell scripts find it.
function chromiumPfad() {
  const name = process.env.WARTOLIN_CHROMIUM || "chromium";
  return execFileSync("sh", ["-c", 'command -v "$1"', "sh", name], { encoding: "utf8" }).trim();
}

// Chromium headless with software WebGL; Firefox ESR on the display in
// DISPLAY (headless Firefox has no WebGL here). Both are given back with the
// part of playwright's interface the checks use (see firefoxKontext).
async function starte(art) {
  if (art === "chromium") {
    const { chromium } = require("playwright-core");
    return chromium.launch({
      executablePath: chromiumPfad(),
      args: ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    });
  }
  if (art === "firefox") {
    const puppeteer = require("puppeteer-core");
    const browser = await puppeteer.launch({
      browser: "firefox", protocol: "webDriverBiDi", executablePath: "/usr/bin/firefox-esr", headless: false,
      defaultViewport: null, args: ["--width=1100", "--height=900"],
      // A link to an http address stays http (the test has no internet to upgrade it with).
      extraPrefsFirefox: { "dom.security.https_first": false, "dom.security.https_first_schemeless": false },
    });
    return { newContext: (optionen) => firefoxKontext(browser, optionen), close: () => browser.close() };
  }
  throw new Error(`unbekannter Browser ${art}`);
}

// A page of Firefox behind the names playwright gives them, so that one
// lesson runs in both: keys as "Alt+e", console types as "warning", a
// context that is one tab. What only Chromium can do (routes, offline, a
// CDP session) is not there: the lesson asks for it by `kontext.chromium`.
async function firefoxKontext(browser, { viewport }) {
  const seite = await browser.newPage();
  await seite.setViewport(viewport);
  const taste = {
    press: async (kombination) => {
      const teile = kombination.length > 1 ? kombination.split("+") : [kombination];
      for (const t of teile.slice(0, -1)) await seite.keyboard.down(t);
      await seite.keyboard.press(teile[teile.length - 1]);
      for (const t of teile.slice(0, -1).reverse()) await seite.keyboard.up(t);
    },
    type: (text, optionen) => seite.keyboard.type(text, optionen),
  };
  const element = (auswahl, was, ...arg) => seite.$eval(auswahl, was, ...arg).catch(() => null);
  const huelle = {
    keyboard: taste,
    mouse: seite.mouse,
    on: (ereignis, f) => seite.on(ereignis, ereignis === "console"
      ? (m) => f({ type: () => (m.type() === "warn" ? "warning" : m.type()), text: () => m.text() }) : f),
    goto: (adresse) => seite.goto(adresse),
    reload: () => seite.reload(),
    title: () => seite.title(),
    evaluate: (f, arg) => seite.evaluate(f, arg),
    $: (auswahl) => seite.$(auswahl),
    $$: (auswahl) => seite.$$(auswahl),
    getAttribute: (auswahl, name) => element(auswahl, (e, n) => e.getAttribute(n), name),
    textContent: (auswahl) => element(auswahl, (e) => e.textContent),
    isVisible: (auswahl) => element(auswahl, (e) => !!(e.offsetWidth || e.offsetHeight || e.getClientRects().length)),
    waitForSelector: (auswahl, { state, timeout }) => seite.waitForSelector(auswahl, { hidden: state === "hidden", timeout }),
    screenshot: async (optionen = {}) => Buffer.from(await seite.screenshot(optionen)),
    bringToFront: () => seite.bringToFront(),
  };
  return {
    chromium: false,
    newPage: async () => huelle,
      // A tab the page opens (a link): given as { url(), close() }. Without
    // internet Firefox shows its error page there, which names the address.
    waitForEvent: async (_, { timeout }) => {
      const ziel = await browser.waitForTarget((z) => z.type() === "page" && z.url() !== "about:blank"
                                                && !z.url().startsWith("http://127.0.0.1"), { timeout });
      const tab = await ziel.page();
      const url = ziel.url().startsWith("about:neterror") ? new URL(ziel.url()).searchParams.get("u") : ziel.url();
      return { url: () => url, close: () => tab.close() };
    },
    close: () => seite.close(),
  };
}

// A screenshot's pixels as RGBA, read by ImageMagick as the shell harness
// reads its screenshots; the size from the PNG's header.
function pixel(png) {
  const w = png.readUInt32BE(16), h = png.readUInt32BE(20);
  const px = execFileSync("convert", ["png:-", "-depth", "8", "rgba:-"], { input: png, maxBuffer: 8 * w * h });
  return { w, h, px };
}

// Asks `bedingung` every 50 ms until it holds or `ms` are over; true when it held.
async function warteBis(bedingung, ms = 5000) {
  const ende = Date.now() + ms;
  for (;;) {
    if (await bedingung()) return true;
    if (Date.now() > ende) return false;
    await new Promise((f) => setTimeout(f, 50));
  }
}

// One line per check, as the shell harness prints them; fehlschlaege()
// counts the failed ones for the exit status.
let fehlerzahl = 0;
function pruefe(name, ok, detail) {
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${ok || !detail ? "" : ": " + detail}`);
  if (!ok) fehlerzahl++;
  return ok;
}
const fehlschlaege = () => fehlerzahl;

module.exports = { werte, bediene, starte, pixel, warteBis, pruefe, fehlschlaege };

// Run as a program, the same server for the shell scripts (orca-seite.sh):
// FOLDER on 127.0.0.1 until the process is ended, its address written into
// FILE once it listens.
//   node seite.js FOLDER FILE
if (require.main === module) {
  const [ordner, datei] = process.argv.slice(2);
  bediene(ordner).then(({ adresse }) => {
    fs.writeFileSync(`${datei}.neu`, adresse);
    fs.renameSync(`${datei}.neu`, datei);
  });
}
