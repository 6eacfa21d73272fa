#pragma once

// The two kinds of answer a message box gives: a refusal or an information.
enum class Meldungstyp { Fehler, Information };
