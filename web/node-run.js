// Runs a test program built for the browser under node, with its arguments,
// and exits with its exit code: node web/node-run.js tst_x.js [args...]
"use strict";
const fs = require("fs");
const path = require("path");
const [programm, ...argumente] = process.argv.slice(2);
const erzeuge = require(path.resolve(programm));
const ende = (code) => process.exit(typeof code === "number" ? code : 1);
erzeuge({
  arguments: argumente,
  // node's fetch takes no file paths; the program's .wasm lies beside its .js.
  wasmBinary: fs.readFileSync(path.resolve(programm).replace(/\.js$/, ".wasm")),
  print: (text) => process.stdout.write(text + "\n"),
  printErr: (text) => process.stderr.write(text + "\n"),
  quit: ende,
  onExit: ende,
  onAbort: (grund) => { process.stderr.write("abort: " + grund + "\n"); process.exit(1); },
}).catch((fehler) => { process.stderr.write(String(fehler) + "\n"); process.exit(1); });
