// A press of Start shows the 26 letter buttons. Each widget that appears while the mouse is
// in the window asks the X server where the pointer is, one synchronous round trip each,
// and over a remote display each costs a network round trip. The buttons appear in one
// step: the press asks at most twice (Start vanishing under the pointer, the letters
// appearing).

#include "files/systemdienste.h"
#include "frm_game.h"
#include "oberflaeche.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <dlfcn.h>

namespace {
std::atomic<int> zeigerabfragen{0};
}

// libxcb's pointer query, counted and passed on.
extern "C" {
struct xcb_connection_t;
struct Zeigerabfrage {
    unsigned int sequence;
};
Zeigerabfrage xcb_query_pointer(xcb_connection_t* verbindung, std::uint32_t fenster)
{
    using Echt = Zeigerabfrage (*)(xcb_connection_t*, std::uint32_t);
    static const auto echt = reinterpret_cast<Echt>(::dlsym(RTLD_NEXT, "xcb_query_pointer"));
    ++zeigerabfragen;
    return echt(verbindung, fenster);
}
}

namespace {

TEST(Rundreisen, StartFragtEinmalNachDemZeiger)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Programmordner ordner;
    ordner.thema("Tiere", {"elefant"});
    Skriptdienste skript(ordner.pfad());
    Spielstand stand;
    Optionsschalter optionen;
    const QString name = QStringLiteral("Anna    ");
    FrmGame fenster(stand, optionen, skript.dienste, name, [] { return QStringLiteral("Tiere"); });
    fenster.laden();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    // the pointer rests on Start, as after a click
    auto* start = fenster.findChild<QPushButton*>("cmd_Start");
    QCursor::setPos(start->mapToGlobal(start->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->underMouse(); }, 5000));

    zeigerabfragen = 0;
    start->click();
    const int abfragen = zeigerabfragen;
    ASSERT_TRUE(fenster.findChild<QPushButton*>("cmd_a(1)")->isVisible());
    EXPECT_LE(abfragen, 2) << "one round trip for every letter button";
    std::printf("Zeigerabfragen beim Druck auf Start: %d\n", abfragen);
    stand.SpielBeendet = 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
