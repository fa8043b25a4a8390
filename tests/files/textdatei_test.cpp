#include "files/textdatei.h"
#include "programmordner.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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

TEST(Textdatei, ZehnMegabyteZeileWirdGanzGelesen)
{
    Programmordner ordner;
    ordner.schreiben("f", QByteArray(10 * 1024 * 1024, 'a') + "\r\nb");
    Lesedatei datei(ordner.pfad("f"));
    QString zeile;
    ASSERT_TRUE(datei.zeileLesen(zeile));
    EXPECT_EQ(zeile.size(), 10 * 1024 * 1024);
    ASSERT_TRUE(datei.zeileUeberspringen());
    EXPECT_FALSE(datei.zeileLesen(zeile));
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
    EXPECT_FALSE(ZeilenLesen(ordner.pfad("fehlt"), 3));
}

TEST(Textdatei, Windows1252HinUndZurueck)
{
    Programmordner ordner;
    const QString text = QStringLiteral("äöüß€");
    ASSERT_TRUE(ZeilenSchreiben(ordner.pfad("f"), {text}));
    EXPECT_EQ(ordner.lesen("f"), QByteArray("\xE4\xF6\xFC\xDF\x80\r\n"));
    EXPECT_EQ(ZeilenLesen(ordner.pfad("f"), 1), QStringList{text});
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
