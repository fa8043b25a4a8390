/*
 * Starts a virtual screen, or prints why it cannot and exits with 77. Otherwise it runs all tests
 * in one QApplication on the xcb platform, with a temporary configuration directory.
 */
#include "bildschirm.h"
#include "oberflaeche.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    Bildschirm bildschirm("1280x1024");
    if (!bildschirm.fehler.isEmpty()) {
        std::printf("ÜBERSPRUNGEN: %s\n", qPrintable(bildschirm.fehler));
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    int ergebnis = 0;
    {
        QApplication anwendung(argc, argv);
        OberflaecheEinrichten(anwendung);
        ::testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    return ergebnis;
}
