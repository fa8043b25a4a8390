#include "files/dateiliste.h"

#include "programmordner.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>
#include <random>

namespace {

struct Namensfall {
    const char* name;
    QByteArray bytes;      // the file's name on disk
    const char* gelistet;  // as the list shows it, UTF-8
    const char* vorschlag; // the name the message proposes, UTF-8; null: no message
    friend void PrintTo(const Namensfall& fall, std::ostream* os) { *os << fall.name; }
};

class Dateinamen : public ::testing::TestWithParam<Namensfall> {};

// A name that is not UTF-8 is listed as before, with U+FFFD for its bytes; what the player
// reads then proposes the name as Windows-1252 reads it. UTF-8 names stay as they are, even
// one that holds U+FFFD itself.
TEST_P(Dateinamen, UnlesbareNamenMitVorschlag)
{
    Programmordner ordner;
    ordner.schreibenRoh(GetParam().bytes, "1\r\nhund\r\n");
    const QString gelistet = QString::fromUtf8(GetParam().gelistet);
    EXPECT_EQ(Dateiliste(ordner.pfad()), QStringList{gelistet});

    const auto meldung = Namenslesefehler(ordner.pfad(), gelistet);
    if (!GetParam().vorschlag) {
        EXPECT_FALSE(meldung) << meldung->toStdString();
        return;
    }
    ASSERT_TRUE(meldung);
    EXPECT_EQ(*meldung, QString::fromUtf8(
                            "Der Name der Datei kann nicht gelesen werden, denn er ist nicht in "
                            "UTF-8 geschrieben. Bitte benennen Sie die Datei um, zum Beispiel "
                            "in „%1“.")
                            .arg(QString::fromUtf8(GetParam().vorschlag)));
}

INSTANTIATE_TEST_SUITE_P(Dateiliste, Dateinamen,
                         ::testing::Values(Namensfall{"windows1252", "K\xF6rper",
                                                      "K\xEF\xBF\xBDrper", "Körper"},
                                           Namensfall{"mehrereBytes",
                                                      "Stra\xDF"
                                                      "e \x80",
                                                      "Stra\xEF\xBF\xBD"
                                                      "e \xEF\xBF\xBD",
                                                      "Straße €"},
                                           Namensfall{"utf8", "Körper", "Körper", nullptr},
                                           Namensfall{"utf8MitErsatzzeichen", "K\xEF\xBF\xBDrper",
                                                      "K\xEF\xBF\xBDrper", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name with U+FFFD that no file of the folder has is simply missing.
TEST(Dateiliste, ErsatzzeichenOhneDateiIstKeinLesefehler)
{
    Programmordner ordner;
    ordner.schreibenRoh("Tiere", "1\r\nhund\r\n");
    EXPECT_FALSE(Namenslesefehler(ordner.pfad(), QString::fromUtf8("K\xEF\xBF\xBDrper")));
    EXPECT_FALSE(
        Namenslesefehler(ordner.pfad() + "/fehlt", QString::fromUtf8("K\xEF\xBF\xBDrper")));
}

// The order of the desktop's file lists without regard to case, as QDir gives it, for names
// that share long beginnings, differ in case, umlauts or alphabet, or end where another goes
// on.
TEST(Dateiliste, OrdnetWieQDirOhneRuecksichtAufGrossschreibung)
{
    const QString zeichen = QStringLiteral("aAbBäÄöÖüÜßzZ 9-_ΣσЖж");
    for (unsigned saat = 1; saat <= 5; ++saat) {
        Programmordner ordner;
        std::mt19937 zufall(saat);
        QSet<QString> klein;
        for (int i = 0; i < 300; ++i) {
            QString name;
            for (unsigned j = 0, n = 1 + zufall() % 9; j < n; ++j)
                name += zeichen.at(qsizetype(zufall() % unsigned(zeichen.size())));
            // Names equal but for case have no fixed order in QDir's list.
            if (name.startsWith(u' ') || klein.contains(name.toLower()))
                continue;
            klein.insert(name.toLower());
            ordner.schreiben(name, "1\r\nhund\r\n");
        }
        EXPECT_EQ(Dateiliste(ordner.pfad()),
                  QDir(ordner.pfad()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
            << "Saat " << saat;
    }
}

// Names equal but for case in the order of their code units; İ, whose small form is two code
// units, and a letter beyond them, an emoji, in the order of their small forms.
TEST(Dateiliste, FesteFolgeUndBesondereKleinbuchstaben)
{
    Programmordner ordner;
    const QStringList namen{"apfel", "Zebra",  "Apfel", "Tiere", "İglu",     "Öl", "Igel", "ei",
                            "APFEL", "tier 2", "igloo", "Tier",  "😀 Lachen", "EI", "Ei"};
    for (const QString& name : namen)
        ordner.schreiben(name, "1\r\nhund\r\n");
    EXPECT_EQ(Dateiliste(ordner.pfad()),
              (QStringList{"APFEL", "Apfel", "apfel", "EI", "Ei", "ei", "Igel", "igloo", "İglu",
                           "Tier", "tier 2", "Tiere", "Zebra", "Öl", "😀 Lachen"}));
}

// The list as the chooser holds it: each name found where it is listed, the unreadable one
// too; the same folder gives an equal list, one more file an unequal one.
TEST(Dateiliste, NamenslisteFindetJedenNamen)
{
    Programmordner ordner;
    for (const QByteArray& name : {QByteArray("Tiere"), QByteArray("K\xF6rper"),
                                   QByteArray("K\xC3\xB6rper"), QByteArray("tiere")})
        ordner.schreibenRoh(name, "1\r\nhund\r\n");
    const Namensliste liste = ::Dateinamen(ordner.pfad());
    const QStringList namen = liste.alle();
    EXPECT_EQ(namen, Dateiliste(ordner.pfad()));
    ASSERT_EQ(liste.size(), 4);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste.at(i), namen.at(i));
        EXPECT_EQ(liste.indexOf(namen.at(i)), i) << namen.at(i).toStdString();
    }
    EXPECT_EQ(liste.indexOf("Fehlt"), -1);
    EXPECT_EQ(liste.indexOf("TIERE"), -1);

    EXPECT_TRUE(::Dateinamen(ordner.pfad()) == liste);
    ordner.schreibenRoh("Autos", "1\r\nbus\r\n");
    EXPECT_FALSE(::Dateinamen(ordner.pfad()) == liste);
    EXPECT_TRUE(Namensliste() == ::Dateinamen(ordner.pfad("fehlt")));
}

} // namespace
