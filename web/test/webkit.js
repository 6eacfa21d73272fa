// The browser edition in WebKitGTK (the engine of Safari), on the display in
// DISPLAY: the page loads, the program starts and takes keys (Alt+V, Alt+E,
// Alt+F, Alt+H and Esc as real X keys; a word with an umlaut typed into the
// field key by key, inserted and read back from the end), a box closes with
// Esc, and the console stays clean (no error, no warning, no unhandled
// promise rejection). webkit.py drives the engine.
//   node webkit.js FOLDER
"use strict";
const { spawn } = require("child_process");
const path = require("path");
const readline = require("readline");
const { werte, bediene, pruefe, fehlschlaege, warteBis } = require("./seite");

const ordner = path.resolve(process.argv[2]);
const W = werte(ordner);
// The frame Qt draws around a window in the page.
const titelleiste = 26;

async function main() {
  const { adresse, schliesse } = await bediene(ordner);
  const treiber = spawn("python3", [path.join(__dirname, "webkit.py")], { stdio: ["pipe", "pipe", "pipe"] });
  const meldungen = [];
  const probleme = [];
  const offen = [];
  readline.createInterface({ input: treiber.stdout }).on("line", (zeile) => {
    const a = JSON.parse(zeile);
    if (!a.konsole) { offen.shift()(a); return; }
    const { art, text } = a.konsole;
    if (art === "log" && text.startsWith("Meldung ")) meldungen.push(text);
    else if (!["log", "info", "debug"].includes(art)) probleme.push(`${art}: ${text}`);
  });
  // WebKit's own console lines ("CONSOLE JS ERROR …", also what the page
  // does not log itself) and the driver's failures.
  readline.createInterface({ input: treiber.stderr }).on("line", (zeile) => {
    if (/CONSOLE (\S+ )?(ERROR|WARN)/.test(zeile) || (!/CONSOLE /.test(zeile) && /Traceback|Error/.test(zeile)))
      probleme.push(zeile);
  });
  const ende = new Promise((f) => treiber.on("exit", f));
  const befehl = (b) => new Promise((f) => { offen.push(f); treiber.stdin.write(JSON.stringify(b) + "\n"); });
  // An expression's value; undefined where WebKit could not evaluate it (a
  // page still being replaced while it loads), which a wait asks again.
  const wert = async (ausdruck) => (await befehl({ werte: ausdruck })).wert;
  const fenster = async () => {
    const liste = await wert(`Array.from(document.getElementById("qt-shadow-container")?.shadowRoot
      ?.querySelectorAll(".qt-window") ?? []).filter((f) => f.style.display !== "none").map((f) => { const r = f.getBoundingClientRect(); return { l: r.left, o: r.top }; })`);
    return Array.isArray(liste) ? liste : [];
  };
  try {
    await befehl({ lade: adresse + "?protokoll" });
    pruefe("WebKitGTK: die Seite lädt, ihr Titel wie gebaut", (await wert("document.title")) === W.titel);
    const gestartet = await warteBis(async () => (await wert(`!document.getElementById("hinweis").offsetHeight`))
                                             && (await fenster()).length === 1, 60000);
    pruefe("WebKitGTK: das Programm startet und zeigt sein Hauptfenster", gestartet);
    if (!gestartet) return;
    const [haupt] = await fenster();
    // The title bar takes the first click, so the keys go to the program.
    await befehl({ klick: [Math.round(haupt.l + 150), Math.round(haupt.o + titelleiste / 2)] });
    const antwort = async (tasten, text) => {
      const anzahl = meldungen.length;
      await befehl({ tasten });
      const gesehen = await warteBis(async () => meldungen.length > anzahl, 10000);
      pruefe(`WebKitGTK: ${text}`, gesehen && meldungen[anzahl] === erwartet[text], meldungen[anzahl]);
    };
    const erwartet = {
      "Tasten vor Erzeugen werden abgelehnt": "Meldung Fehler: Es existiert noch keine Schlange!",
      "ein Wort mit Umlaut, Taste für Taste getippt, kommt ganz an": 'Meldung Information: Folgender Eintrag steht ganz hinten: /  / "Tür"',
    };
    await antwort(["alt+v"], "Tasten vor Erzeugen werden abgelehnt");
    await befehl({ tasten: ["Escape"] });
    pruefe("WebKitGTK: Esc schließt die Meldung", await warteBis(async () => (await fenster()).length === 1));
    await befehl({ tasten: ["alt+e"] });
    await befehl({ tippe: "Tür" });
    await befehl({ tasten: ["alt+f"] });
    await antwort(["alt+h"], "ein Wort mit Umlaut, Taste für Taste getippt, kommt ganz an");
    await befehl({ tasten: ["Escape"] });
    pruefe("WebKitGTK: die Meldung schließt sich wieder", await warteBis(async () => (await fenster()).length === 1));
  } finally {
    treiber.stdin.end();
    await Promise.race([ende, new Promise((f) => setTimeout(f, 5000))]);
    treiber.kill();
    await schliesse();
  }
  pruefe("WebKitGTK: Konsole sauber", probleme.length === 0, "\n  " + probleme.join("\n  "));
}

main().then(() => {
  console.log(fehlschlaege() ? `${fehlschlaege()} Prüfung(en) in WebKitGTK fehlgeschlagen` : "alle Prüfungen in WebKitGTK bestanden");
  process.exit(fehlschlaege() ? 1 : 0);
}, (fehler) => {
  console.log(`ABBRUCH: ${fehler.stack || fehler}`);
  process.exit(1);
});
