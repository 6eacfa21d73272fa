// The page around the program: a German line while it loads, the program on
// the whole page, and a German word when it ends or cannot start.
"use strict";

function starteWartolin() {
  const hinweis = document.getElementById("hinweis");
  const zeile = document.getElementById("zeile");
  const einzelheiten = document.getElementById("einzelheiten");
  const neustart = document.getElementById("neustart");
  const bildschirm = document.getElementById("bildschirm");

  function zeigeHinweis(text, detail, mitNeustart) {
    zeile.textContent = text;
    einzelheiten.textContent = detail || "";
    neustart.hidden = !mitNeustart;
    hinweis.hidden = false;
    if (mitNeustart) neustart.focus();
  }
  neustart.addEventListener("click", () => window.location.reload());
  function scheitere(grund) {
    zeigeHinweis("Wartolin konnte nicht geladen werden.",
                 "Bitte laden Sie die Seite neu. Hilft das nicht, braucht Wartolin einen aktuellen Browser. (" + grund + ")",
                 true);
  }
  if (typeof WebAssembly !== "object" || !document.createElement("canvas").getContext("webgl")) {
    scheitere("WebAssembly und WebGL werden gebraucht");
    return;
  }

  // For the browser tests only: the page's address may ask the program to
  // print every message it shows.
  const protokoll = new URLSearchParams(window.location.search).has("protokoll");
  // Qt lays an invisible button over each window that switches on what a
  // screen reader can read (an HTML mirror of the window); its caption is
  // English, and Qt puts it behind the window's title bar and canvas, where
  // Tab does not reach it: the input that takes the keyboard's text for the
  // program comes first and keeps Tab for the program. Moved to the start of
  // the page it is the first thing a screen reader reads and the first stop
  // of Tab; it stays invisible there.
  function verdeutscheVorleser() {
    const wurzel = bildschirm.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!wurzel) return;
    // Qt also hides each window's canvas from screen readers, though the
    // canvas takes the keyboard's focus: a focused element must not be
    // hidden (Chromium warns of it on every key).
    const benenne = () => {
      for (const knopf of wurzel.querySelectorAll("button.hidden-visually-read-by-screen-reader")) {
        // One switch is enough: any of them turns the copy on for every
        // window. The first stays, that of a window made at the start (the
        // hidden options dialog has one too); those of later windows are
        // kept for Qt, which takes each away with its window, but hidden.
        knopf.hidden = document.body.querySelector("button.hidden-visually-read-by-screen-reader:not([hidden])") !== null;
        knopf.textContent = "Bildschirmleser einschalten";
        knopf.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px; margin: -1px; " +
                              "padding: 0; border: 0; overflow: hidden; clip-path: inset(50%); white-space: nowrap";
        document.body.prepend(knopf);
      }
      for (const leinwand of wurzel.querySelectorAll("canvas[aria-hidden]")) leinwand.removeAttribute("aria-hidden");
    };
    // Qt places the copy behind each window's canvas, but its elements are
    // not all as small as what they stand for: the edge of a focused field
    // or a button would show beside the window. Read, not seen.
    const unsichtbar = document.createElement("style");
    unsichtbar.textContent = ".qt-window-a11y-container { opacity: 0; }";
    wurzel.appendChild(unsichtbar);
    benenne();
    new MutationObserver(benenne).observe(wurzel, { childList: true, subtree: true, attributes: true, attributeFilter: ["aria-hidden"] });
  }

  // A finger needs larger targets than a mouse pointer: where the browser's
  // main pointer is coarse (a touch screen) the program starts enlarged, as
  // its projector option --zoom enlarges it, by as much as the narrower side
  // of the screen allows, so that the window stays whole when the tablet is
  // turned: up to 150 % (buttons of 33 instead of 22 pixels).
  const argumente = [];
  if (window.matchMedia("(pointer: coarse)").matches) {
    const prozent = fingerZoom(Math.min(screen.width, screen.height));
    if (prozent > 100) argumente.push("--zoom", String(prozent));
  }

  // The module is most of the download: it is asked for at once, beside the
  // script that will compile it, not after it.
  const wasm = fetch("Wartolin.wasm");
  // Its failure is reported where it is compiled (or the missing script is).
  wasm.catch(() => {});

  const programm = document.createElement("script");
  programm.src = "Wartolin.js";
  programm.onerror = () => scheitere("Wartolin.js fehlt");
  // Qt 6.8 builds the program as a module factory named after it; its
  // browser platform puts each screen into the element it is given.
  programm.onload = () => Wartolin_entry({
    qtContainerElements: [bildschirm],
    qtFontDpi: 96,
    arguments: argumente,
    preRun: [(modul) => { if (protokoll) modul.ENV.WARTOLIN_PROTOKOLL = "1"; }],
    instantiateWasm: (importe, fertig) => {
      WebAssembly.instantiateStreaming(wasm, importe)
        .then((ergebnis) => fertig(ergebnis.instance, ergebnis.module))
        .catch((fehler) => scheitere(String(fehler)));
      return {};
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (grund) => zeigeHinweis("Wartolin wurde wegen eines Fehlers beendet.", String(grund || ""), true),
    // The program calls this when its last window has closed.
    wartolinBeendet: () => {
      zeigeHinweis("Das Programm wurde beendet.", "", true);
      bildschirm.remove();
    },
  }).then(() => {
    hinweis.hidden = true;
    verdeutscheVorleser();
    // Offline use after the first visit, where the browser allows a service
    // worker (https, or a page from this machine). Registered once the
    // program runs: its first visit fetches every file once more, which
    // would slow the start if it ran beside it.
    if ("serviceWorker" in navigator && window.isSecureContext) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }, (fehler) => scheitere(String(fehler)));
  document.body.appendChild(programm);
}

// The zoom in per cent that makes the main window (577 pixels wide with its
// frame at 100 %) as large as a screen `kurz` pixels wide allows, with a
// margin: at most 150 %, at least 100 %.
function fingerZoom(kurz) {
  return Math.max(100, Math.min(150, Math.floor((kurz - 24) / 577 * 100)));
}
