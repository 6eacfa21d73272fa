// The page around the program: a German line while it loads, the program on
// the whole page, and a German word when it ends or cannot start.
"use strict";

function starteWartolin() {
  const hinweis = document.getElementById("hinweis");
  const zeile = document.getElementById("zeile");
  const einzelheiten = document.getElementById("einzelheiten");
  const neustart = document.getElementById("neustart");
  const bildschirm = document.getElementById("bildschirm");

  // Offline use after the first visit, where the browser allows a service
  // worker (https, or a page from this machine).
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  function zeigeHinweis(text, detail, mitNeustart) {
    zeile.textContent = text;
    einzelheiten.textContent = detail || "";
    neustart.hidden = !mitNeustart;
    bildschirm.style.display = "none";
    hinweis.style.display = "flex";
    if (mitNeustart) neustart.focus();
  }
  neustart.addEventListener("click", () => window.location.reload());

  const stufen = { Downloading: "Wartolin wird geladen …", Compiling: "Wartolin wird vorbereitet …",
                   Running: "Wartolin startet …" };
  // For the browser tests only: the page's address may ask the program to
  // print every message it shows.
  const umgebung = {};
  if (new URLSearchParams(window.location.search).has("protokoll")) umgebung.WARTOLIN_PROTOKOLL = "1";

  const lader = QtLoader({
    canvasElements: [bildschirm],
    environment: umgebung,
    showLoader: (stufe) => zeigeHinweis(stufen[stufe] || "Wartolin wird geladen …"),
    showError: (fehler) => zeigeHinweis("Wartolin konnte nicht geladen werden.",
      "Bitte laden Sie die Seite neu. Hilft das nicht, braucht Wartolin einen aktuellen Browser. (" + fehler + ")", true),
    showExit: () => {
      if (lader.crashed)
        zeigeHinweis("Wartolin wurde wegen eines Fehlers beendet.", lader.exitText || "", true);
      else
        zeigeHinweis("Das Programm wurde beendet.", "", true);
    },
    showCanvas: () => {
      hinweis.style.display = "none";
      bildschirm.style.display = "block";
    },
  });
  lader.loadEmscriptenModule("Wartolin");
}
