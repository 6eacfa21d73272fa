// The queue's cost in the browser: insertion and removal at 10^4 elements
// through the real window handlers, each followed by painting the row, as a
// frame in the browser would. Prints its lines to the console (web/bench.js).
#include "CellRowView.h"
#include "Fensterverbund.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    static Fensterverbund fenster; // lives on: the browser's event loop does not return here
    THauptForm &haupt = fenster.HauptForm;
    auto *einfuegen = haupt.findChild<QToolButton *>(QStringLiteral("SpBEinfuegenElement"));
    auto *entfernen = haupt.findChild<QToolButton *>(QStringLiteral("SpBLoeschenElement"));
    auto *zeile = haupt.findChild<CellRowView *>(QStringLiteral("GridSchlange"));
    auto *feld = haupt.findChild<QLineEdit *>(QStringLiteral("EdFeld"));
    haupt.setVisible(true);
    QTimer::singleShot(0, [=] {
        haupt.findChild<QToolButton *>(QStringLiteral("SpBErzeugen"))->click();
        while (zeile->model()->itemCount() < 10000) {
            feld->setText(QStringLiteral("abcde"));
            einfuegen->click();
        }
        QImage bild(zeile->viewport()->size(), QImage::Format_RGB32);
        const auto msJe = [&](QToolButton *knopf) {
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < 200; ++i) {
                feld->setText(QStringLiteral("abcde"));
                knopf->click();
                zeile->viewport()->render(&bild);
            }
            return double(uhr.nsecsElapsed()) / 200 / 1e6;
        };
        const double ein = msJe(einfuegen);
        const double aus = msJe(entfernen);
        std::printf("bench insertion %.3f\nbench removal %.3f\n", ein, aus);
        std::fflush(stdout);
    });
    return app.exec();
}
