// Runs a test program built for the browser under node, with its arguments,
// and exits with its exit code: node web/node-run.js tst_x.js [args...]
"use strict";
const fs = require("fs");
const path = require("path");
const [programm, ...argumente] = process.argv.slice(2);
// Qt's browser platform takes the system's languages from the browser;
// node (before 21) has no navigator. The page is German, so are the tests.
globalThis.navigator ??= { language: "de-DE", languages: ["de-DE"], userAgent: "node" };
const erzeuge = require(path.resolve(programm));
const ende = (code) => process.exit(typeof code === "number" ? code : 1);
erzeuge({
  arguments: argumente,
  // main() is called here, so that an exception it throws is printed instead
  // of ending node silently with status 1.
  noInitialRun: true,
  // node's fetch takes no file paths; the program's .wasm lies beside its .js.
  wasmBinary: fs.readFileSync(path.resolve(programm).replace(/\.js$/, ".wasm")),
  print: (text) => process.stdout.write(text + "\n"),
  printErr: (text) => process.stderr.write(text + "\n"),
  quit: ende,
  onExit: ende,
  onAbort: (grund) => { process.stderr.write("abort: " + grund + "\n"); process.exit(1); },
}).then((modul) => {
  try {
    ende(modul.callMain(argumente));
  } catch (fehler) {
    // The runtime's own way to end: exit() was called with a status.
    if (fehler && fehler.name === "ExitStatus") ende(fehler.status);
    process.stderr.write("exception in main(): " + (fehler && fehler.stack || fehler) + "\n");
    process.exit(1);
  }
}).catch((fehler) => { process.stderr.write(String(fehler && fehler.stack || fehler) + "\n"); process.exit(1); });
