#pragma once

// Keeps Qt's notes that nobody can act on off stderr (in a browser, its
// console); every other message passes on to the handler installed before.
// Call once.
void installMessageFilter();
