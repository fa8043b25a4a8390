#include "files/dateiliste.h"

#include "programmordner.h"

#include <gtest/gtest.h>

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

} // namespace
