// Browser figures for scripts/bench.sh: the time from navigation until the
// program's main window is shown and takes input (median of 5 fresh loads,
// Wartolin beside the bare Qt window with one text field, both in one plain
// page, and the page itself as a pupil opens it), the bytes a first
// visit fetches (gzip as a web server sends them), and insertion and removal
// at 10^4 elements with the row painted after each.
//   node web/bench.js FOLDER-OF-THE-PAGE BUILD-FOLDER-OF-THE-BENCHMARKS
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { bediene, starte } = require("./test/seite");

const seite = path.resolve(process.argv[2]);
const bench = path.resolve(process.argv[3]);
// One plain page for every program: it reports when main() has shown its window.
const huelle = `<!doctype html><html><body style="margin:0;height:100vh"><div id="c" style="width:100%;height:100%"></div>
<script>const p = new URLSearchParams(location.search).get("p"); const s = document.createElement("script"); s.src = p + ".js";
s.onload = () => window[p + "_entry"]({ qtContainerElements: [document.getElementById("c")], qtFontDpi: 96,
  print: (t) => console.log(t), printErr: (t) => console.warn(t), wartolinBeendet: () => {} })
  .then(() => console.log("bereit " + performance.now())); document.body.appendChild(s);</script></body></html>`;
const zeile = (was, wert, einheit) => console.log(`| ${was.padEnd(50)} | ${"".padEnd(12)} | ${String(wert).padStart(12)} ${einheit.padEnd(6)} |`);
const median = (w) => { const s = [...w].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

// The page itself reports nothing: there the moment its loading notice is
// hidden is the moment the program has shown its main window.
const seiteMeldet = () => document.addEventListener("DOMContentLoaded", () => {
  const hinweis = document.getElementById("hinweis");
  new MutationObserver(() => { if (hinweis.hidden) console.log("bereit " + performance.now()); })
    .observe(hinweis, { attributes: true, attributeFilter: ["hidden"] });
});

async function lade(browser, url, warteAuf, vorher) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const p = await kontext.newPage();
  if (vorher) await p.addInitScript(vorher);
  const zeilen = [];
  const fertig = new Promise((f) => p.on("console", (m) => { zeilen.push(m.text()); if (m.text().startsWith(warteAuf)) f(); }));
  await p.goto(url);
  await Promise.race([fertig, new Promise((f) => setTimeout(f, 120000))]);
  await kontext.close();
  return zeilen;
}

async function main() {
  // The benchmarks' programs lie in the build folder or its bench/ folder.
  const { adresse, schliesse } = await bediene([bench, path.join(bench, "bench")], { "huelle.html": huelle });
  const dieSeite = await bediene(seite);
  const browser = await starte("chromium");
  try {
    const laeufe = {
      Wartolin: [`${adresse}huelle.html?p=Wartolin`],
      bare_text_window: [`${adresse}huelle.html?p=bare_text_window`],
      page: [dieSeite.adresse, seiteMeldet],
    };
    const zeiten = Object.fromEntries(Object.keys(laeufe).map((k) => [k, []]));
    for (let i = 0; i < 5; i++)
      for (const [was, [url, vorher]] of Object.entries(laeufe)) {
        const z = (await lade(browser, url, "bereit", vorher)).find((t) => t.startsWith("bereit"));
        zeiten[was].push(parseFloat(z.split(" ")[1]));
      }
    zeile("browser: navigation to a window taking input, Wartolin", median(zeiten.Wartolin).toFixed(0), "ms");
    zeile("  the same for the bare window with a text field", median(zeiten.bare_text_window).toFixed(0), "ms");
    zeile("  the same for the page as a pupil opens it", median(zeiten.page).toFixed(0), "ms");
    const messung = await lade(browser, `${adresse}huelle.html?p=bench_web`, "bench removal");
    for (const t of messung.filter((t) => t.startsWith("bench "))) {
      const [, was, ms] = t.split(" ");
      zeile(`browser: ${was === "insertion" ? "insertion" : "removal"} + painting the row (target <= 16)`, ms, "ms");
    }
  } finally {
    await browser.close();
    await schliesse();
    await dieSeite.schliesse();
  }
  let summe = 0;
  for (const datei of fs.readdirSync(seite).sort()) {
    const gz = zlib.gzipSync(fs.readFileSync(path.join(seite, datei)), { level: 6 }).length;
    summe += gz;
    zeile(`  first visit, gzip: ${datei}`, (gz / 1024).toFixed(1), "KiB");
  }
  zeile("browser: first visit, gzip, all files (target <= 4 MB)", (summe / 1e6).toFixed(2), "MB");
}
main().catch((e) => { console.error(e); process.exit(1); });
