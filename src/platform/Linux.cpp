// The Linux edition's look: Qt's own style and the system's fonts, with the
// substitutes the application object sets for the windows' dialog font.

#include "Edition.h"

void Edition::setUpApplication(QApplication &) {}
