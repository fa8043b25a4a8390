// The walk to a file, compared on random trees of folders, files, pipes and links of three
// accounts with a plain model of the rule: a link is followed when the player or root made it,
// or when no one but the player and root may write in the folder it lies in.

#include "files/schreibrechte.h"
#include "konten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Art { Ordner, Datei, Pipe, Verweis };

struct Knoten {
    Art art;
    uid_t besitzer;
    mode_t modus = 0755;
    QString ziel; // of a link
};

// The tree as the model sees it: real paths below the test folder, and what lies there.
using Baum = QHash<QString, Knoten>;

struct Ergebnis {
    int fehler = 0; // 0, ENOENT, ENOTDIR, ELOOP, EISDIR
    QString ordner;
    QString name;

    bool operator==(const Ergebnis&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ergebnis& e)
{
    return os << "{" << e.fehler << " " << e.ordner.toStdString() << " " << e.name.toStdString()
              << "}";
}

QStringList Teile(const QString& pfad)
{
    QStringList teile;
    for (const QString& teil : pfad.split(u'/'))
        if (!teil.isEmpty() && teil != u".")
            teile.append(teil);
    return teile;
}

// The rule, on paths and the tree alone.
class Modell {
public:
    Modell(const Baum& baum, uid_t spieler)
        : baum_(baum)
        , spieler_(spieler)
    {
    }

    Ergebnis finden(const QString& pfad, bool letztenFolgen)
    {
        QStringList teile = Teile(pfad);
        QStringList stapel; // the real folders walked through, "" the root
        stapel.append(QString());
        QString name = teile.takeLast();
        int links = 0;
        for (;;) {
            while (!teile.isEmpty()) {
                const QString teil = teile.takeFirst();
                if (teil == u"..") {
                    if (stapel.size() > 1)
                        stapel.removeLast();
                    continue;
                }
                const QString hier = stapel.constLast() + u'/' + teil;
                const Knoten* k = knoten(hier);
                if (!k)
                    return {ENOENT, {}, {}};
                if (k->art == Art::Ordner) {
                    stapel.append(hier);
                    continue;
                }
                if (k->art != Art::Verweis)
                    return {ENOTDIR, {}, {}};
                if (++links > 40 || !folgen(stapel.constLast(), *k))
                    return {ELOOP, {}, {}};
                if (k->ziel.startsWith(u'/'))
                    stapel = QStringList{QString()};
                teile = Teile(k->ziel) + teile;
            }
            const Knoten* k = knoten(stapel.constLast() + u'/' + name);
            if (!letztenFolgen || !k || k->art != Art::Verweis)
                return {0, stapel.constLast().isEmpty() ? "/" : stapel.constLast(), name};
            if (++links > 40 || !folgen(stapel.constLast(), *k))
                return {ELOOP, {}, {}};
            if (k->ziel.startsWith(u'/'))
                stapel = QStringList{QString()};
            teile = Teile(k->ziel);
            if (teile.isEmpty() || teile.constLast() == u"..")
                return {EISDIR, {}, {}};
            name = teile.takeLast();
        }
    }

private:
    // Outside the test folder every folder on the way is the system's and stays closed.
    const Knoten* knoten(const QString& pfad)
    {
        const auto k = baum_.constFind(pfad);
        if (k != baum_.constEnd())
            return &*k;
        const QFileInfo info(pfad);
        if (!info.exists() && !info.isSymLink())
            return nullptr;
        aussen_ = {info.isSymLink() ? Art::Verweis
                   : info.isDir()   ? Art::Ordner
                                    : Art::Datei,
                   0, 0755, info.symLinkTarget()};
        return &aussen_;
    }

    bool folgen(const QString& ordner, const Knoten& link)
    {
        if (link.besitzer == spieler_ || link.besitzer == 0)
            return true;
        const Knoten* o = knoten(ordner.isEmpty() ? "/" : ordner);
        const bool offen = !o || (o->besitzer != spieler_ && o->besitzer != 0) ||
                           (o->modus & (S_IWGRP | S_IWOTH)) != 0;
        return !offen;
    }

    const Baum& baum_;
    uid_t spieler_;
    Knoten aussen_{};
};

class Weg : public ::testing::TestWithParam<int> {};

TEST_P(Weg, WieDasModell)
{
    if (!KontenMoeglich())
        GTEST_SKIP() << "Nur root kann Einträge anderer Konten anlegen.";
    const Konten& k = TestKonten();
    QRandomGenerator zufall{quint32(GetParam())};
    QTemporaryDir tmp;
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    const QString wurzel = QFileInfo(tmp.path()).canonicalFilePath();
    const uid_t konten[] = {k.a, k.b, 0};
    const mode_t ordnermodi[] = {0755, 0775, 0777, 01777};

    Baum baum;
    QStringList ordner{wurzel};
    QStringList alle;
    baum.insert(wurzel, {Art::Ordner, 0, 0755, {}});
    const char* namen[] = {"a", "b", "c", "high", "Dat"};
    for (int i = 0; i < 24; ++i) {
        const QString oben = ordner.at(zufall.bounded(ordner.size()));
        const QString pfad = oben + u'/' + QString::fromLatin1(namen[zufall.bounded(5)]);
        if (baum.contains(pfad))
            continue;
        const Art art = Art(zufall.bounded(4));
        const uid_t besitzer = konten[zufall.bounded(3)];
        Knoten knoten{art, besitzer, 0644, {}};
        const QByteArray name = QFile::encodeName(pfad);
        switch (art) {
        case Art::Ordner:
            knoten.modus = ordnermodi[zufall.bounded(4)];
            ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
            ordner.append(pfad);
            break;
        case Art::Datei:
            ASSERT_TRUE(QFile(pfad).open(QIODevice::WriteOnly));
            break;
        case Art::Pipe:
            ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
            break;
        case Art::Verweis: {
            // Absolute or relative, to anything in the tree, up, or nowhere.
            const int wahl = zufall.bounded(4);
            if (wahl == 0 || alle.isEmpty())
                knoten.ziel = QStringLiteral("fehlt");
            else if (wahl == 1)
                knoten.ziel = QStringLiteral("../") +
                              QFileInfo(alle.at(zufall.bounded(alle.size()))).fileName();
            else
                knoten.ziel = alle.at(zufall.bounded(alle.size()));
            ASSERT_EQ(::symlink(QFile::encodeName(knoten.ziel).constData(), name.constData()), 0);
            break;
        }
        }
        ASSERT_EQ(::lchown(name.constData(), besitzer, besitzer == 0 ? 0 : k.gruppe), 0);
        if (art != Art::Verweis) {
            ASSERT_EQ(::chmod(name.constData(), knoten.modus), 0);
        }
        baum.insert(pfad, knoten);
        alle.append(pfad);
    }

    // Paths into the tree: through every entry, one step further, or to a name not there.
    QList<QString> anfragen;
    for (const QString& pfad : alle)
        for (const char* weiter : {"", "/Tiere", "/high/Tiere", "/../Dat"})
            anfragen.append(pfad + QString::fromLatin1(weiter));
    for (const uid_t spieler : {k.a, k.b}) {
        const gid_t eigene = spieler == k.a ? k.eigeneA : k.eigeneB;
        EXPECT_TRUE(AlsKonto(
            spieler, eigene, k.gruppe,
            [&] {
                Modell modell(baum, spieler);
                int abweichungen = 0;
                for (const QString& anfrage : anfragen) {
                    if (anfrage.contains(QLatin1String("/..")) &&
                        !anfrage.endsWith(QLatin1String("/Dat")))
                        continue;
                    for (const bool folgen : {false, true}) {
                        // The walk cleans the path it is given, as the model must too.
                        const QString pfad = QDir::cleanPath(anfrage);
                        const Ergebnis erwartet = modell.finden(pfad, folgen);
                        const Ort ort = OrtFinden(pfad, folgen);
                        Ergebnis bekommen{ort.fehler, {}, {}};
                        if (ort.erreicht()) {
                            bekommen.ordner =
                                QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(ort.ordner.fd()))
                                    .symLinkTarget();
                            bekommen.name = QFile::decodeName(ort.name);
                        }
                        // The walk's access checks may end it earlier than the model, never
                        // later: a folder the player may not enter.
                        if (bekommen.fehler == EACCES)
                            continue;
                        if (!(bekommen == erwartet) && ++abweichungen <= 5)
                            ADD_FAILURE() << pfad.toStdString() << (folgen ? " folgen" : "")
                                          << " Modell " << erwartet << " Gang " << bekommen;
                    }
                }
                return abweichungen == 0;
            }))
            << "Konto " << spieler;
    }
}

INSTANTIATE_TEST_SUITE_P(Zufall, Weg, ::testing::Range(1, 41));

} // namespace
