#include "oberflaeche.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings of the account running the tests stay out of them, and untouched.
    const QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
