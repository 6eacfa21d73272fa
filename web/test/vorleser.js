// The browser edition as a pupil with a screen reader meets it, read from
// Chromium's accessibility tree (what a screen reader is given): the German
// switch as the first thing on the page, reached by Tab; after it, the
// windows' controls by role and name, each placed over what it stands for;
// the cell row as a list of its cells; the result sentences in a polite live
// region, each once, nothing for a refusal or an answer in a box; a box's
// text. The program is worked the way a screen reader works it: through the
// elements of that tree (a click on a button, text put into the field).
//   await require("./vorleser")(page, pruefe, address)
"use strict";
const { warteBis } = require("./seite");

// The main window's controls; the dialogs' follow below.
const HAUPTFENSTER = [
  ["button", "Erzeugen"], ["button", "EinfuegenElement"], ["button", "AnsehenVorne"],
  ["button", "SchlangeLeer"], ["button", "EntfernenElement"], ["button", "AnsehenHinten"],
  ["button", "Programmende"], ["textbox", "Eintrag"],
];
// The check boxes named by their captions, the width field by its label.
const OPTIONEN = [
  ["checkbox", "Anführungszeichen um Inhalte"], ["checkbox", "nur Zahleneingabe möglich"],
  ["textbox", "Breite der Felder (10-150)"], ["button", "Schließen"],
];
const SCHALTER = "Bildschirmleser einschalten";

// W: the build's values (werte.json), for the maker's address the info dialog links.
module.exports = async function vorleser(seite, pruefe, adresse, W) {
  const INFO = [["link", W.webadresse], ["button", "Schließen"]];
  const probleme = [];
  let schritt = "Start";
  seite.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") probleme.push(`${schritt}: Konsole ${m.type()}: ${m.text()}`); });
  seite.on("pageerror", (e) => probleme.push(`${schritt}: Fehler der Seite: ${e.message}`));
  const cdp = await seite.context().newCDPSession(seite);
  const warte = (ms) => new Promise((f) => setTimeout(f, ms));

  // --- the tree as a screen reader gets it ---------------------------------
  // Every node that is not ignored, in reading order, with its place on the page.
  async function baum() {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const nachId = new Map(nodes.map((k) => [k.nodeId, k]));
    const liste = [];
    const besuche = (k) => {
      if (!k) return;
      if (!k.ignored)
        liste.push({ rolle: k.role && k.role.value, name: (k.name && k.name.value) || "",
                     beschreibung: (k.description && k.description.value) || "", wert: (k.value && k.value.value) || "",
                     live: (k.properties || []).some((p) => p.name === "live" && p.value.value === "polite"),
                     angehakt: ((k.properties || []).find((p) => p.name === "checked") || { value: {} }).value.value,
                     dom: k.backendDOMNodeId, id: k.nodeId });
      for (const kind of k.childIds || []) besuche(nachId.get(kind));
    };
    besuche(nodes.find((k) => !k.parentId));
    return liste;
  }
  const finde = (liste, rolle, name) => liste.find((k) => k.rolle === rolle && k.name === name);
  async function rahmen(knoten) {
    try {
      const { model } = await cdp.send("DOM.getBoxModel", { backendNodeId: knoten.dom });
      const q = model.border;
      return { l: Math.min(q[0], q[6]), o: Math.min(q[1], q[3]), r: Math.max(q[2], q[4]), u: Math.max(q[5], q[7]) };
    } catch { return null; }
  }
  // A screen reader's "activate": a click on the element, wherever it lies.
  // Clicks the element a tree node stands for; false if the page no longer
  // holds it (the tree can lag behind the page for a moment, as when Qt has
  // just made that part of its copy anew): a screen reader would not offer it.
  async function aktiviere(knoten) {
    const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: knoten.dom });
    const { result } = await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, returnByValue: true,
      functionDeclaration: "function () { if (!this.isConnected) return false; this.click(); return true; }" });
    return result.value === true;
  }
  // Text put into a field as a screen reader's focus mode or dictation does: one input event.
  async function schreibe(name, text) {
    const knoten = finde(await baum(), "textbox", name);
    pruefe(`der Baum hält textbox "${name}" zum Hineinschreiben`, !!knoten);
    if (!knoten) return;
    const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: knoten.dom });
    await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, arguments: [{ value: text }],
      functionDeclaration: "function (t) { this.focus(); this.value = t; this.dispatchEvent(new InputEvent('input', { bubbles: true, data: t, inputType: 'insertText' })); }" });
  }
  // Presses the control once the tree holds it; the node found last, or null.
  async function drückeStill(rolle, name) {
    let knoten = null;
    const gedrueckt = await warteBis(async () => (knoten = finde(await baum(), rolle, name)) && aktiviere(knoten));
    return { gedrueckt, knoten };
  }
  async function drücke(rolle, name) {
    const { gedrueckt, knoten } = await drückeStill(rolle, name);
    pruefe(`der Baum hält ${rolle} "${name}" zum Drücken`, gedrueckt, knoten ? "nur ein Element, das die Seite nicht mehr hält" : "nicht im Baum");
  }
  // The program's windows, frame included, in page pixels.
  const fenster = () => seite.evaluate(() => {
    const wurzel = document.getElementById("qt-shadow-container")?.shadowRoot;
    return wurzel ? Array.from(wurzel.querySelectorAll(".qt-window")).filter((f) => f.style.display !== "none").map((f) => {
      const r = f.getBoundingClientRect();
      return { l: r.left, o: r.top, r: r.right, u: r.bottom };
    }) : [];
  });
  const innen = (a, f) => a && f && a.l >= f.l - 1 && a.r <= f.r + 1 && a.o >= f.o - 1 && a.u <= f.u + 1 && a.r > a.l && a.u > a.o;
  // Each control of a table by role and name, its place inside the window given.
  async function steht(tabelle, imFenster, wo) {
    const liste = await baum();
    for (const [rolle, name] of tabelle) {
      const knoten = finde(liste, rolle, name);
      const r = knoten && await rahmen(knoten);
      pruefe(`${wo}: ${rolle} "${name}" im Baum, in seinem Fenster platziert`, knoten && innen(r, imFenster),
             knoten ? JSON.stringify(r) + " außerhalb " + JSON.stringify(imFenster)
                    : JSON.stringify(liste.filter((k) => k.rolle === rolle).map((k) => k.name)));
    }
    return liste;
  }

  // --- the live region -----------------------------------------------------
  // What a screen reader hears from it: every element added to it.
  const gehoert = () => seite.evaluate(() => window.wartolinGehoert.slice());
  async function sagt(erwartet, text, ms = 5000) {
    const vorher = (await gehoert()).length;
    await erwartet.tat();
    await warteBis(async () => (await gehoert()).length >= vorher + erwartet.saetze.length, ms);
    await warte(300); // a second sentence would come at once
    const neu = (await gehoert()).slice(vorher);
    pruefe(text, JSON.stringify(neu) === JSON.stringify(erwartet.saetze), JSON.stringify(neu));
  }

  // --- the page ------------------------------------------------------------
  await seite.goto(adresse);
  await seite.waitForSelector("#hinweis", { state: "hidden", timeout: 30000 });
  await warte(300);
  const [haupt] = await fenster();
  const vorherOben = await seite.screenshot({ clip: { x: 0, y: 0, width: 1024, height: Math.round(haupt.o) + 100 } });

  const region = await seite.evaluate(() => {
    const r = document.getElementById("wartolin-ansage");
    if (!r) return null;
    window.wartolinGehoert = [];
    new MutationObserver((m) => { for (const x of m) for (const n of x.addedNodes) window.wartolinGehoert.push(n.textContent); })
      .observe(r, { childList: true, subtree: true, characterData: true });
    return { live: r.getAttribute("aria-live"), text: r.textContent, breit: r.getBoundingClientRect().width };
  });
  pruefe("die Seite hat eine höfliche Live-Region, leer und nicht zu sehen", region && region.live === "polite" && region.text === "" && region.breit <= 1,
         JSON.stringify(region));
  if (!region) return;

  // The switch: the first thing a screen reader meets, and the first stop of Tab.
  let liste = await baum();
  const erster = liste.find((k) => k.name && !["RootWebArea", "StaticText", "InlineTextBox"].includes(k.rolle));
  pruefe(`das Erste, was ein Bildschirmleser trifft, ist der Schalter "${SCHALTER}"`, erster && erster.rolle === "button" && erster.name === SCHALTER,
         JSON.stringify(erster));
  pruefe("die Seite bietet den Schalter einmal an", liste.filter((k) => k.rolle === "button" && k.name === SCHALTER).length === 1,
         JSON.stringify(liste.filter((k) => k.rolle === "button" && k.name === SCHALTER)));
  await seite.evaluate(() => { document.body.tabIndex = -1; document.body.focus(); });
  await seite.keyboard.press("Tab");
  const fokus = await seite.evaluate(() => {
    let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
    return e ? e.textContent : null;
  });
  pruefe("Tab vom Anfang der Seite geht zuerst zum Schalter", fokus === SCHALTER, JSON.stringify(fokus));
  await seite.evaluate(() => document.body.removeAttribute("tabindex"));
  await seite.keyboard.press("Enter");

  // --- the main window -----------------------------------------------------
  schritt = "Schalter ein";
  pruefe("Enter auf dem Schalter gibt dem Baum das Eingabefeld",
         await warteBis(async () => finde(await baum(), "textbox", "Eintrag")));
  liste = await steht(HAUPTFENSTER, haupt, "Hauptfenster");
  pruefe("der Schalter ist fort, sobald er an ist", !liste.some((k) => k.name === SCHALTER || k.name === "Enable Screen Reader"));
  // Nothing of the copy shows: the page looks as it did.
  await warte(300);
  const nachherOben = await seite.screenshot({ clip: { x: 0, y: 0, width: 1024, height: Math.round(haupt.o) + 100 } });
  pruefe("die Seite sieht mit eingeschaltetem Schalter gleich aus", vorherOben.equals(nachherOben));
  // Where the field is drawn: the client area starts below frame, title and
  // menu bar; the field lies at 354, 76 in it, white inside.
  const cx = haupt.l + 4, cy = haupt.o + 4 + 26 + 18;
  const feld = await rahmen(finde(liste, "textbox", "Eintrag"));
  const weiss = feld && await seite.evaluate(([x, y]) => {
    const leinwand = Array.from(document.getElementById("qt-shadow-container").shadowRoot.querySelectorAll(".qt-window"))
      .find((f) => f.style.display !== "none").querySelector("canvas");
    const r = leinwand.getBoundingClientRect();
    const px = leinwand.getContext("2d").getImageData(Math.round((x - r.left) * leinwand.width / r.width),
                                                       Math.round((y - r.top) * leinwand.height / r.height), 1, 1).data;
    return px[0] === 255 && px[1] === 255 && px[2] === 255;
  }, [(feld.l + feld.r) / 2, (feld.o + feld.u) / 2]);
  pruefe("das Feld steht, wo es gezeichnet ist", feld && weiss && Math.abs(feld.l - (cx + W.steuerelemente.EdFeld.x)) <= 6 && Math.abs(feld.o - (cy + W.steuerelemente.EdFeld.y)) <= 6,
         JSON.stringify(feld));

  // --- the sentences -------------------------------------------------------
  schritt = "Sätze";
  const tabelle = [
    { tat: () => drücke("button", "Erzeugen"), saetze: ["Eine leere Schlange wurde erzeugt."], text: "Erzeugen" },
    { tat: async () => { await schreibe("Eintrag", "42"); await drücke("button", "EinfuegenElement"); },
      saetze: ['Das Element "42" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.'], text: "EinfügenElement von 42" },
    { tat: async () => { await schreibe("Eintrag", "Tür"); await drücke("button", "EinfuegenElement"); },
      saetze: ['Das Element "Tür" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.'], text: "EinfügenElement von Tür" },
  ];
  await sagt(tabelle[0], `${tabelle[0].text}: sein Satz erreicht die Live-Region einmal`);
  // The row appears with the queue.
  await warteBis(async () => finde(await baum(), "list", "Schlange"));
  await steht([["list", "Schlange"]], haupt, "Hauptfenster nach Erzeugen");
  for (const fall of tabelle.slice(1)) await sagt(fall, `${fall.text}: sein Satz erreicht die Live-Region einmal`);

  // The row as a list of its cells, back first, each over its cell.
  let zellen = [];
  await warteBis(async () => {
    liste = await baum();
    const zeile = finde(liste, "list", "Schlange");
    const i = zeile ? liste.indexOf(zeile) : -1;
    zellen = i < 0 ? [] : liste.slice(i + 1).filter((k) => k.rolle === "listitem").slice(0, 2);
    return zellen.length === 2 && zellen[0].name === '"Tür"';
  });
  pruefe("die Zellen der Zeile sind Listeneinträge, nach ihren Texten benannt, hinten zuerst",
         JSON.stringify(zellen.map((k) => [k.name, k.beschreibung])) === JSON.stringify([['"Tür"', "hinten"], ['"42"', "vorne"]]),
         JSON.stringify(zellen.map((k) => [k.name, k.beschreibung])));
  const orte = await Promise.all(zellen.map(rahmen));
  pruefe("jede Zelle steht, wo sie gezeichnet ist", orte.length === 2 && orte.every((r, k) => r
         && Math.abs(r.l - (cx + 2 + (W.feldbreite.wert + 1) * k)) <= 6 && Math.abs(r.o - (cy + 2)) <= 6
         && r.r - r.l >= W.feldbreite.wert - 5 && r.r - r.l <= W.feldbreite.wert + 3),
         JSON.stringify(orte));
  const ansage = finde(liste, "StaticText", 'Das Element "Tür" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.');
  pruefe("der Satz ist im Baum, in der höflichen Region", !!ansage
         && liste.some((k) => k.live && liste.indexOf(k) < liste.indexOf(ansage)));

  await sagt({ tat: () => drücke("button", "EntfernenElement"),
               saetze: ['Das Element "42" wurde vorne entfernt. Die Schlange hat jetzt 1 Element.'] },
             "EntfernenElement: sein Satz erreicht die Live-Region einmal");
  pruefe("die Zeile folgt einem Entfernen",
         await warteBis(async () => { const l = await baum(); return finde(l, "listitem", '"Tür"') && !finde(l, "listitem", '"42"'); }));

  // --- the dialogs, opened from the menu bar in the tree -------------------
  // The options dialog is the lasting window made hidden at the start; the
  // info dialog is made for each request.
  for (const [name, tabelle] of [["Optionen", OPTIONEN], ["Info", INFO]]) {
    schritt = name;
    const vorher = (await fenster()).map((f) => JSON.stringify(f));
    const anzahl = vorher.length;
    liste = await baum();
    const titel = liste.find((k) => k.name === name && k.rolle === "menuitem");
    pruefe(`"${name}" der Menüleiste im Baum`, !!titel, JSON.stringify(liste.filter((k) => k.rolle === "menuitem").map((k) => k.name)));
    if (!titel) continue;
    await aktiviere(titel);
    const offen = await warteBis(async () => (await fenster()).length > anzahl);
    pruefe(`${name}: der Dialog öffnet sich aus dem Baum`, offen);
    if (!offen) continue;
    // The new window, wherever the page holds it (the lasting dialog's comes first).
    const dialog = (await fenster()).find((f) => !vorher.includes(JSON.stringify(f)));
    await warteBis(async () => finde(await baum(), ...tabelle[0]));
    liste = await steht(tabelle, dialog, `Dialog ${name}`);
    if (name === "Info")
      pruefe("Infodialog: sein Text ist lesbar", liste.some((k) => [k.name, k.wert].some((t) => t.includes("Ein Programm zur Demonstration"))));
    if (name === "Optionen") {
      const box = (l) => finde(l, "checkbox", "nur Zahleneingabe möglich");
      pruefe("Optionen: der Baum zeigt die Kontrollkästchen, wie sie stehen",
             finde(liste, "checkbox", "Anführungszeichen um Inhalte")?.angehakt === "true" && box(liste)?.angehakt === "false",
             JSON.stringify(liste.filter((k) => k.rolle === "checkbox").map((k) => [k.name, k.angehakt])));
      if (box(liste)) await aktiviere(box(liste));
      pruefe("Optionen: \"nur Zahleneingabe möglich\" über den Baum angehakt",
             await warteBis(async () => box(await baum())?.angehakt === "true"));
    }
    await drücke("button", "Schließen");
    pruefe(`${name}: Schließen schließt ihn`, await warteBis(async () => (await fenster()).length === anzahl));
  }

  // --- boxes: their text is readable, the live region stays silent --------
  schritt = "Meldungen";
  const boxen = [
    ["AnsehenHinten", 'Folgender Eintrag steht ganz hinten:'],
    ["SchlangeLeer", "Rückgabewert FALSE:"],
  ];
  for (const [knopf, anfang] of [...boxen, ["EntfernenElement", null], ["EntfernenElement", "Die Schlange ist leer!"]]) {
    const vorher = (await gehoert()).length;
    const fensterVorher = (await fenster()).length;
    if (anfang === null) {
      // Removes the last element: a sentence, no box.
      await drücke("button", knopf);
      await warteBis(async () => (await gehoert()).length > vorher);
      continue;
    }
    await drücke("button", knopf);
    let text = null;
    await warteBis(async () => {
      liste = await baum();
      const k = liste.find((x) => [x.name, x.wert, x.beschreibung].some((t) => t.includes(anfang)));
      text = k || null;
      return !!k;
    });
    pruefe(`${knopf}: der Text der Meldung ist im Baum lesbar`, !!text, anfang);
    const box = (await fenster()).slice(fensterVorher)[0];
    if (box) await steht([["button", "OK"]], box, `Meldung von ${knopf}`);
    await drücke("button", "OK");
    await warteBis(async () => (await fenster()).length === fensterVorher);
    await warte(300);
    pruefe(`${knopf}: eine Meldung fügt der Live-Region nichts hinzu`, (await gehoert()).length === vorher,
           JSON.stringify((await gehoert()).slice(vorher)));
  }

  // Every box is a window made anew, and each one's OK a button a screen
  // reader can press, however many came before (the page's copy of a box's
  // controls once took an old one's element: its OK was a piece of text).
  schritt = "viele Meldungen";
  const ohneKnopf = [];
  for (let i = 0; i < 30 && ohneKnopf.length === 0; i++) {
    const vorher = (await fenster()).length;
    if (!(await drückeStill("button", "AnsehenVorne")).gedrueckt
        || !await warteBis(async () => (await fenster()).length > vorher)) {
      ohneKnopf.push(`Meldung ${i + 1} ging nicht auf`);
    } else if (!(await drückeStill("button", "OK")).gedrueckt) {
      ohneKnopf.push(`Meldung ${i + 1}: kein Knopf "OK" im Baum, nur ${JSON.stringify((await baum()).filter((k) => k.name === "OK"))}`);
      await seite.keyboard.press("Escape");
    }
    await warteBis(async () => (await fenster()).length === vorher);
  }
  pruefe("30 Meldungen nacheinander: das OK jeder ist ein Knopf im Baum", ohneKnopf.length === 0, ohneKnopf.join(", "));

  // The tick reached the program: with numbers only, an insertion takes the
  // number's normal form.
  schritt = "nur Zahlen";
  await sagt({ tat: async () => { await schreibe("Eintrag", "007"); await drücke("button", "EinfuegenElement"); },
               saetze: ['Das Element "7" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.'] },
             "nur Zahlen, über den Baum angehakt, gilt beim Einfügen");

  // --- the inside view ------------------------------------------------------
  // Opened from the menu bar in the tree, a window of its own; each
  // representation a list named after it, one item per cell or node in
  // order, named by its text, described by its place with the ends named;
  // the sentences of an operation's steps in the live region, each once;
  // closed, it only hides, and opened again it is there at once.
  schritt = "Innenansicht";
  const eintraege = (l, name) => {
    const i = l.findIndex((k) => k.rolle === "list" && k.name === name);
    if (i < 0) return null;
    const ende = l.findIndex((k, j) => j > i && k.rolle !== "listitem" && k.rolle !== "StaticText" && k.rolle !== "InlineTextBox");
    return l.slice(i + 1, ende < 0 ? l.length : ende).filter((k) => k.rolle === "listitem").map((k) => [k.name, k.beschreibung]);
  };
  const vorInnen = (await fenster()).length;
  liste = await baum();
  const innenTitel = liste.find((k) => k.name === "Innenansicht" && k.rolle === "menuitem");
  pruefe('"Innenansicht" der Menüleiste im Baum', !!innenTitel, JSON.stringify(liste.filter((k) => k.rolle === "menuitem").map((k) => k.name)));
  if (innenTitel) {
    await aktiviere(innenTitel);
    pruefe("Innenansicht: das Fenster öffnet sich aus dem Baum", await warteBis(async () => (await fenster()).length > vorInnen));
    const innenFenster = (await fenster()).slice(-1)[0];
    // The queue holds "7" (numbers only): the ring's cells by index, that
    // element's at its front and back (wherever the front has drifted to),
    // every other one empty.
    let ring = null;
    await warteBis(async () => (ring = eintraege(await baum(), "Ringpuffer")) && ring.length >= 8, 5000);
    const vorn = ring ? ring.findIndex(([, b]) => /vorne/.test(b)) : -1;
    pruefe("Innenansicht: der Ringpuffer ist eine Liste seiner Zellen nach dem Index, die Enden genannt",
           ring && ring.length >= 8 && ring.every(([, b], k) => b.startsWith(`Index ${k}`)) && vorn >= 0
           && ring[vorn][0] === '"7"' && /hinten/.test(ring[vorn][1]) && ring.every(([n], k) => k === vorn || n === "leer"),
           JSON.stringify(ring));
    // The radio buttons are named once the copy has been completed after the
    // window showed, the chosen one too (Qt's own element for a control made
    // late may have gone to one long gone, so the program supplies one).
    await warteBis(async () => finde(await baum(), "radio", "Verkettete Liste") && finde(await baum(), "radio", "Ringpuffer")
                   && finde(await baum(), "button", "Zum Hauptfenster"));
    liste = await steht([["list", "Ringpuffer"], ["radio", "Ringpuffer"], ["radio", "Verkettete Liste"], ["button", "Zum Hauptfenster"]],
                       innenFenster, "Innenansicht");
    const gewaehlt = finde(liste, "radio", "Ringpuffer");
    pruefe('Innenansicht: "Ringpuffer" ist als gewählt angesagt', gewaehlt && gewaehlt.angehakt === "true", JSON.stringify(gewaehlt));
    // Nothing else in the window's part of the page a reader would meet by that name
    // (an element Qt gave a control long gone, still bearing the name).
    const namensgleich = await seite.evaluate(() => {
      const teile = Array.from(document.getElementById("qt-shadow-container").shadowRoot.querySelectorAll(".qt-window"))
        .filter((f) => f.style.display !== "none");
      const teil = teile[teile.length - 1].querySelector(".qt-window-a11y-container");
      return Array.from(teil.children).filter((e) => e.getAttribute("aria-hidden") !== "true" && e.style.display !== "none"
        && (e.getAttribute("aria-label") || e.textContent) === "Ringpuffer").map((e) => e.outerHTML.slice(0, 120));
    });
    pruefe("Innenansicht: den Namen \"Ringpuffer\" tragen nur die Wahl und die Liste", namensgleich.length === 2, JSON.stringify(namensgleich));
    // Each cell once: the texts the reader finds are those of the list's items.
    liste = await baum();
    const leere = liste.filter((k) => k.rolle === "StaticText" && k.name === "leer").length;
    pruefe("Innenansicht: jede Zelle einmal im Baum", ring && leere === ring.filter(([n]) => n === "leer").length,
           `${leere} Texte "leer" für ${ring ? ring.filter(([n]) => n === "leer").length : 0} leere Zellen`);
    // An operation done in the main window: its sentence, then the window's steps, each once.
    const vorher = (await gehoert()).length;
    await schreibe("Eintrag", "8");
    await drücke("button", "EinfuegenElement");
    await warteBis(async () => (await gehoert()).length >= vorher + 2, 5000);
    await warte(2000); // the steps play on
    const neu = (await gehoert()).slice(vorher);
    const haupt = 'Das Element "8" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.';
    pruefe("Innenansicht: die Sätze der Schritte erreichen die Live-Region, jeder einmal, neben dem des Hauptfensters",
           neu.filter((t) => t === haupt).length === 1 && neu.length >= 2 && new Set(neu).size === neu.length, JSON.stringify(neu));
    pruefe("Innenansicht: der Ringpuffer folgt dem Einfügen",
           await warteBis(async () => {
             ring = eintraege(await baum(), "Ringpuffer");
             const nach = ring && ring[(vorn + 1) % ring.length];
             return nach && nach[0] === '"8"' && /hinten/.test(nach[1]) && /vorne/.test(ring[vorn][1]) && !/hinten/.test(ring[vorn][1]);
           }),
           JSON.stringify(ring));
    // The other representation, by its radio button in the tree.
    await drücke("radio", "Verkettete Liste");
    // Once its steps have played to the end.
    let knoten = null;
    const verkettet = (k) => k && k.length === 2 && k[0][0] === '"7"' && /vorne/.test(k[0][1]) && k[1][0] === '"8"' && /hinten/.test(k[1][1]);
    pruefe("Innenansicht: die verkettete Liste ist eine Liste ihrer Knoten von vorne",
           await warteBis(async () => verkettet(knoten = eintraege(await baum(), "Verkettete Liste")), 15000), JSON.stringify(knoten));
    pruefe("Innenansicht: der Ringpuffer ist fort, solange die Liste gezeigt wird", !eintraege(await baum(), "Ringpuffer"));
    // Closed by its close box, the last button of its title bar.
    const schliessfeld = await seite.evaluate(() => {
      const fenster = Array.from(document.getElementById("qt-shadow-container").shadowRoot.querySelectorAll(".qt-window"))
        .filter((f) => f.style.display !== "none");
      const knoepfe = fenster[fenster.length - 1]?.querySelectorAll(".title-bar .image-button") || [];
      const r = knoepfe.length ? knoepfe[knoepfe.length - 1].getBoundingClientRect() : null;
      return r && { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    if (schliessfeld) await seite.mouse.click(schliessfeld.x, schliessfeld.y);
    pruefe("Innenansicht: ihr Schließfeld schließt sie", !!schliessfeld && await warteBis(async () => (await fenster()).length === vorInnen));
    await aktiviere(finde(await baum(), "menuitem", "Innenansicht"));
    pruefe("Innenansicht: wieder geöffnet steht sie, wo sie stand, mit ihrer Liste",
           await warteBis(async () => (await fenster()).some((f) => JSON.stringify(f) === JSON.stringify(innenFenster))
                          && (eintraege(await baum(), "Verkettete Liste") || []).length === 2),
           JSON.stringify(await fenster()));

    // A page too low for both windows, as on a tablet held upright: the view
    // is made smaller and scrolls, its controls moved into a scroll area. A
    // reader still finds its list and its controls, each once, and a step
    // pressed through the tree is said.
    await seite.setViewportSize({ width: 1024, height: 560 });
    let klein = null;
    pruefe("Innenansicht: auf einer niedrigen Seite kleiner gemacht",
           await warteBis(async () => { const f = await fenster(); klein = f[f.length - 1]; return f.length === 2 && klein.u - klein.o < innenFenster.u - innenFenster.o; }),
           JSON.stringify(await fenster()));
    const steuer = [["radio", "Ringpuffer"], ["radio", "Verkettete Liste"], ["list", "Verkettete Liste"], ["list", "Pseudocode"],
                    ["button", "Schritt zurück"], ["button", "Schritt vor"], ["button", "Zum Ende"], ["slider", "Tempo"],
                    ["button", "Zum Hauptfenster"], ["button", "Zum aktuellen Stand"], ["list", "Verlauf"]];
    const einmal = (l) => steuer.filter(([rolle, name]) => l.filter((k) => k.rolle === rolle && k.name === name).length !== 1);
    let fehlt = steuer;
    pruefe("Innenansicht, gerollt: jedes Steuerelement einmal im Baum",
           await warteBis(async () => (fehlt = einmal(await baum())).length === 0), JSON.stringify(fehlt));
    liste = await steht([["radio", "Ringpuffer"], ["radio", "Verkettete Liste"]], klein, "Innenansicht, gerollt");
    pruefe("Innenansicht, gerollt: die Liste hält ihre Knoten",
           verkettet(eintraege(liste, "Verkettete Liste")), JSON.stringify(eintraege(liste, "Verkettete Liste")));
    const vorZurueck = (await gehoert()).length;
    await drücke("button", "Schritt zurück");
    const davor = 'vorne ist nicht null: der bisher hintere Knoten "7" bekommt den neuen Knoten als Nachfolger.';
    await warteBis(async () => (await gehoert()).length > vorZurueck);
    await warte(500);
    const gehoertZurueck = (await gehoert()).slice(vorZurueck);
    pruefe("Innenansicht, gerollt: Schritt zurück, aus dem Baum gedrückt, sagt den Schritt davor einmal",
           gehoertZurueck.length === 1 && gehoertZurueck[0] === davor, JSON.stringify(gehoertZurueck));
    // The speed, set where a reader sets it, is taken by the control: the
    // element would be set back to the control's value when next completed
    // (a step painted) if the control had not taken it.
    const tempo = finde(await baum(), "slider", "Tempo");
    const vorTempo = tempo && tempo.wert;
    if (tempo) {
      const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: tempo.dom });
      await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId,
        functionDeclaration: "function () { this.value = '1'; this.dispatchEvent(new Event('change')); }" });
    }
    await drücke("button", "Schritt vor");
    await warte(1000);
    const nachTempo = (finde(await baum(), "slider", "Tempo") || {}).wert;
    pruefe("Innenansicht, gerollt: das Tempo, im Baum gesetzt, nimmt der Regler an",
           String(vorTempo) === "3" && String(nachTempo) === "1", `vorher ${vorTempo}, nachher ${nachTempo}`);
    await seite.setViewportSize({ width: 1024, height: 768 });
  }

  pruefe("Bildschirmleser: die Konsole bleibt sauber", probleme.length === 0, probleme.join(" | "));
  await seite.context().close();
};
