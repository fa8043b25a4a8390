#include "files/textdatei.h"
#include "files/zeichensatz.h"
#include "files/zeilenenden.h"
#include "programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList alleZeilen(const QString& pfad)
{
    Lesedatei datei(pfad);
    QStringList zeilen;
    QString zeile;
    while (datei.zeileLesen(zeile))
        zeilen.append(zeile);
    return zeilen;
}

struct Zeilenfall {
    const char* name;
    QByteArray bytes;
    QStringList zeilen;
    friend void PrintTo(const Zeilenfall& fall, std::ostream* os) { *os << fall.name; }
};

class Zeilenenden : public ::testing::TestWithParam<Zeilenfall> {};

TEST_P(Zeilenenden, EndetAnCrLfCrUndLf)
{
    Programmordner ordner;
    ordner.schreiben("f", GetParam().bytes);
    EXPECT_EQ(alleZeilen(ordner.pfad("f")), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Textdatei, Zeilenenden,
    ::testing::Values(Zeilenfall{"crlf", "eins\r\nzwei\r\n", {"eins", "zwei"}},
                      Zeilenfall{"cr", "eins\rzwei\r", {"eins", "zwei"}},
                      Zeilenfall{"lf", "eins\nzwei\n", {"eins", "zwei"}},
                      Zeilenfall{"gemischt", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      Zeilenfall{"ohneEndeAmSchluss", "eins\r\nzwei", {"eins", "zwei"}},
                      Zeilenfall{"leereZeilen", "\r\n\r\nx\r\n", {"", "", "x"}},
                      // LF CR is a line end and an empty line, not one line end
                      Zeilenfall{"lfCr", "a\n\rb", {"a", "", "b"}},
                      Zeilenfall{"blankAmEndeBleibt", "rote beete \r\n", {"rote beete "}},
                      Zeilenfall{"leer", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Textdatei, CrLfUeberDiePuffergrenzeIstEinZeilenende)
{
    Programmordner ordner;
    // the CR is the last byte of the first 64 KiB block, the LF the first of the next
    QByteArray bytes(64 * 1024 - 1, 'x');
    bytes += "\r\nende\r\n";
    ordner.schreiben("f", bytes);
    const QStringList zeilen = alleZeilen(ordner.pfad("f"));
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].size(), 64 * 1024 - 1);
    EXPECT_EQ(zeilen[1], "ende");
}

// A line longer than any line of the game's files ends the read, whether it is read or
// passed over, so that no file can fill the memory.
TEST(Textdatei, UeberlangeZeileBeendetDasLesen)
{
    Programmordner ordner;
    for (const qsizetype laenge : {LaengsteZeile, LaengsteZeile + 1, qsizetype(10 << 20)}) {
        const bool zuLang = laenge > LaengsteZeile;
        for (const QByteArray& ende : {QByteArray("\r\nb"), QByteArray()}) {
            ordner.schreiben("f", "a\r\n" + QByteArray(laenge, 'x') + ende);
            Lesedatei lesen(ordner.pfad("f"));
            QString zeile;
            ASSERT_TRUE(lesen.zeileLesen(zeile));
            EXPECT_EQ(lesen.zeileLesen(zeile), !zuLang) << laenge;
            EXPECT_EQ(lesen.zustand() == Lesedatei::Zustand::ZeileZuLang, zuLang) << laenge;

            Lesedatei ueberspringen(ordner.pfad("f"));
            EXPECT_EQ(ueberspringen.zeilenUeberspringen(2), !zuLang) << laenge;
            EXPECT_EQ(ueberspringen.zustand() == Lesedatei::Zustand::ZeileZuLang, zuLang) << laenge;
        }
    }
}

TEST(Textdatei, UeberspringenZaehltWieLesen)
{
    Programmordner ordner;
    ordner.schreiben("f", "a\r\nb\nc\rd");
    Lesedatei datei(ordner.pfad("f"));
    QString zeile;
    EXPECT_TRUE(datei.zeileUeberspringen());
    EXPECT_TRUE(datei.zeileUeberspringen());
    EXPECT_TRUE(datei.zeileLesen(zeile));
    EXPECT_EQ(zeile, "c");
    EXPECT_TRUE(datei.zeileUeberspringen());
    EXPECT_FALSE(datei.zeileUeberspringen());
}

// Passing over n lines at once ends where n single passes end, whatever the line ends and
// wherever the 64 KiB blocks and the pieces counted at once begin and end.
TEST(Textdatei, VieleZeilenUeberspringenWieEinzeln)
{
    Programmordner ordner;
    std::mt19937 zufall(7);
    const std::array<QByteArray, 3> enden{"\r\n", "\r", "\n"};
    for (int durchlauf = 0; durchlauf < 12; ++durchlauf) {
        QByteArray bytes;
        QStringList zeilen;
        const int block = 64 * 1024;
        while (bytes.size() < 3 * block) {
            // lines of every length, now and then one whose CR LF straddles a block or a
            // piece, or one that ends right at the end of a block
            int laenge = int(zufall() % 40);
            const int bisBlock = block - int(bytes.size() % block);
            if (zufall() % 50 == 0 && bisBlock > 1)
                laenge = bisBlock - 1;
            else if (zufall() % 50 == 0)
                laenge = bisBlock;
            else if (zufall() % 20 == 0)
                laenge = 64 - int(bytes.size() % 64) - 1 + 64 * int(zufall() % 3);
            QByteArray zeile(laenge, 'a' + char(zufall() % 26));
            zeilen.append(QString::fromLatin1(zeile));
            bytes += zeile + enden.at(zufall() % 3);
        }
        if (durchlauf % 2)
            bytes += "ohne ende";
        ordner.schreiben("f", bytes);
        const QStringList alle = alleZeilen(ordner.pfad("f"));
        for (int probe = 0; probe < 40; ++probe) {
            const qint64 n = zufall() % (alle.size() + 2);
            Lesedatei datei(ordner.pfad("f"));
            QString zeile;
            const bool ok = datei.zeilenUeberspringen(n);
            EXPECT_EQ(ok, n <= alle.size()) << durchlauf << " " << n;
            if (n < alle.size()) {
                ASSERT_TRUE(datei.zeileLesen(zeile)) << durchlauf << " " << n;
                EXPECT_EQ(zeile, alle.at(n)) << durchlauf << " " << n;
            } else {
                EXPECT_FALSE(datei.zeileLesen(zeile)) << durchlauf << " " << n;
            }
        }
    }
}

TEST(Textdatei, BlockgrenzeZwischenCrUndLfUndImWort)
{
    Programmordner ordner;
    const qsizetype block = 64 * 1024;
    // the CR of line 2 is the last byte of the first block, its LF the first of the second
    QByteArray bytes = "3\r\n";
    bytes += QByteArray(block - 1 - bytes.size(), 'x') + "\r\n";
    ASSERT_EQ(bytes.indexOf('\r', 3), block - 1);
    // line 3 fills the second block but for three bytes; the word of line 4 lies across
    // the boundary of the second and third
    bytes += QByteArray(2 * block - 4 - bytes.size(), 'y') + "\r\n";
    bytes += "wort\r\nletztes";
    ASSERT_EQ(bytes.indexOf("wort"), 2 * block - 2);
    ordner.schreiben("f", bytes);
    for (const int vorher : {0, 1, 2, 3}) {
        Lesedatei datei(ordner.pfad("f"));
        QString zeile;
        for (int i = 0; i < vorher; ++i)
            ASSERT_TRUE(datei.zeileUeberspringen());
        ASSERT_TRUE(datei.zeilenUeberspringen(3 - vorher));
        ASSERT_TRUE(datei.zeileLesen(zeile));
        EXPECT_EQ(zeile, "wort") << vorher;
        ASSERT_TRUE(datei.zeileLesen(zeile));
        EXPECT_EQ(zeile, "letztes");
    }
}

TEST(Textdatei, FehlendeDateiUndVerzeichnisSindNichtOffen)
{
    Programmordner ordner;
    QDir().mkpath(ordner.pfad("ordner"));
    for (const char* name : {"fehlt", "ordner"}) {
        Lesedatei datei(ordner.pfad(name));
        QString zeile = "vorher";
        EXPECT_FALSE(datei.offen()) << name;
        EXPECT_FALSE(datei.zeileLesen(zeile)) << name;
        EXPECT_EQ(zeile, "vorher") << name;
    }
    EXPECT_FALSE(ZeilenLesen(ordner.pfad("fehlt"), 3).gelesen());
}

struct Sonderfall {
    const char* name;
    std::function<void(const QString& pfad)> anlegen;
    Lesedatei::Zustand zustand;
    friend void PrintTo(const Sonderfall& fall, std::ostream* os) { *os << fall.name; }
};

class Sonderdatei : public ::testing::TestWithParam<Sonderfall> {};

// Only regular files are read: a device may never end, a pipe without a writer would block
// the program at the open.
TEST_P(Sonderdatei, WirdNichtGelesenUndBlockiertNicht)
{
    Programmordner ordner;
    const QString pfad = ordner.pfad("f");
    GetParam().anlegen(pfad);
    Lesedatei datei(pfad);
    QString zeile;
    EXPECT_FALSE(datei.offen());
    EXPECT_EQ(datei.zustand(), GetParam().zustand);
    EXPECT_FALSE(datei.zeileLesen(zeile));
    EXPECT_FALSE(datei.zeilenUeberspringen(1));
    EXPECT_FALSE(Lesefehler(datei.zustand()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Textdatei, Sonderdatei,
    ::testing::Values(
        Sonderfall{"fehlt", [](const QString&) {}, Lesedatei::Zustand::Fehlt},
        Sonderfall{"ordner", [](const QString& p) { QDir().mkpath(p); },
                   Lesedatei::Zustand::KeineDatei},
        Sonderfall{"pipeOhneSchreiber",
                   [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
                   Lesedatei::Zustand::KeineDatei},
        Sonderfall{"verweisAufDevZero", [](const QString& p) { QFile::link("/dev/zero", p); },
                   Lesedatei::Zustand::KeineDatei},
        Sonderfall{"verweisInsLeere",
                   [](const QString& p) { QFile::link(p + "-gibt-es-nicht", p); },
                   Lesedatei::Zustand::Fehlt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Textdatei, VerweisAufEineDateiWirdGelesenUndDurchgeschrieben)
{
    Programmordner ordner;
    ordner.schreiben("echt", "alt\r\n");
    ASSERT_TRUE(QFile::link(ordner.pfad("echt"), ordner.pfad("verweis")));
    EXPECT_EQ(ZeilenLesen(ordner.pfad("verweis"), 1).zeilen, QStringList{"alt"});
    ASSERT_TRUE(ZeilenSchreiben(ordner.pfad("verweis"), {"neu"}));
    EXPECT_EQ(ordner.lesen("echt"), "neu\r\n");
    EXPECT_TRUE(QFileInfo(ordner.pfad("verweis")).isSymLink()) << "the link stays a link";
}

// Writing replaces a file; where the path names something else, it would replace that
// thing with a file. Such a path is left alone.
TEST(Textdatei, SchreibtNurAufDateienOderVerweiseAufDateien)
{
    Programmordner ordner;
    QDir().mkpath(ordner.pfad("ordner"));
    ::mkfifo(QFile::encodeName(ordner.pfad("pipe")).constData(), 0600);
    QFile::link("/dev/null", ordner.pfad("geraet"));
    QFile::link(ordner.pfad("pipe"), ordner.pfad("zurpipe"));
    QFile::link(ordner.pfad("nichts"), ordner.pfad("insleere"));
    for (const char* name : {"ordner", "pipe", "geraet", "zurpipe", "insleere"}) {
        const QString pfad = ordner.pfad(name);
        EXPECT_FALSE(Ersetzbar(pfad)) << name;
        EXPECT_FALSE(ZeilenSchreiben(pfad, {"00000"})) << name;
    }
    EXPECT_TRUE(QFileInfo(ordner.pfad("ordner")).isDir());
    EXPECT_TRUE(QFileInfo(ordner.pfad("geraet")).isSymLink());
    EXPECT_EQ(QFileInfo(ordner.pfad("geraet")).symLinkTarget(), "/dev/null");
    EXPECT_FALSE(QFileInfo::exists(ordner.pfad("nichts")));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(ordner.pfad("pipe")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Each line is encoded on its own: half a character at the end of one line never lands at
// the start of the next.
TEST(Textdatei, JedeZeileWirdFuerSichKodiert)
{
    Programmordner ordner;
    const QString halbesZeichen = QStringLiteral("Anna\U0001F600").left(5);
    ASSERT_TRUE(ZeilenSchreiben(ordner.pfad("f"), {halbesZeichen, "900*Bernd   ", "Łukasz"}));
    EXPECT_EQ(ordner.lesen("f"), "Anna?\r\n900*Bernd   \r\n?ukasz\r\n");
}

TEST(Textdatei, Windows1252HinUndZurueck)
{
    Programmordner ordner;
    const QString text = QStringLiteral("äöüß€");
    ASSERT_TRUE(ZeilenSchreiben(ordner.pfad("f"), {text}));
    EXPECT_EQ(ordner.lesen("f"), QByteArray("\xE4\xF6\xFC\xDF\x80\r\n"));
    EXPECT_EQ(ZeilenLesen(ordner.pfad("f"), 1).zeilen, QStringList{text});
}

TEST(Textdatei, SchreibenErsetztDieGanzeDatei)
{
    Programmordner ordner;
    ordner.schreiben("f", "eine lange alte zeile\r\nund noch eine\r\n");
    ASSERT_TRUE(ZeilenSchreiben(ordner.pfad("f"), {"neu"}));
    EXPECT_EQ(ordner.lesen("f"), "neu\r\n");
}

TEST(Textdatei, FehlgeschlagenesSchreibenLaesstDieAlteDateiGanz)
{
    Programmordner ordner;
    ordner.schreiben("f", "alt\r\n");
    bool geschrieben = true;
    {
        Schreibsperre sperre;
        geschrieben = ZeilenSchreiben(ordner.pfad("f"), QStringList(1000, "neu"));
    }
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(ordner.lesen("f"), "alt\r\n");
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList{"f"}) << "keine Reste";
}

TEST(Textdatei, SchreibenInFehlendenOrdnerScheitert)
{
    Programmordner ordner;
    EXPECT_FALSE(ZeilenSchreiben(ordner.pfad("fehlt/f"), {"x"}));
    EXPECT_FALSE(ordner.gibt("fehlt/f"));
}

} // namespace

namespace {

TEST(Zeichensatz, JedesByteKommtZurueckWieEsWar)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    const QString text = AusWindows1252(alle);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x81));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(NachWindows1252(text), alle);
}

} // namespace

namespace {

// The masks of 64 bytes at once and byte by byte agree: the fast way is the one that runs
// here, the other the one of machines without SSE2.
TEST(Zeilenenden, MaskeWieByteFuerByte)
{
    std::mt19937 zufall(3);
    const char zeichen[] = {'\r', '\n', 'a', '\0', '\x8d'};
    for (int probe = 0; probe < 2000; ++probe) {
        char stueck[64];
        for (char& c : stueck)
            c = zeichen[zufall() % sizeof zeichen];
        const Zeilenmaske schnell = Zeilenmaske64(stueck);
        const Zeilenmaske einzeln = ZeilenmaskeEinzeln(stueck);
        ASSERT_EQ(schnell.cr, einzeln.cr);
        ASSERT_EQ(schnell.lf, einzeln.lf);
        for (const bool nachCr : {false, true}) {
            std::uint64_t enden = 0;
            for (int i = 0; i < 64; ++i) {
                const bool davorCr = i == 0 ? nachCr : stueck[i - 1] == '\r';
                if (stueck[i] == '\r' || (stueck[i] == '\n' && !davorCr))
                    enden |= std::uint64_t(1) << i;
            }
            ASSERT_EQ(schnell.enden(nachCr), enden);
        }
    }
}

} // namespace
