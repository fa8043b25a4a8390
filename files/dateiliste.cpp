#include "dateiliste.h"

#include "schreibrechte.h"
#include "textdatei.h"
#include "zeichensatz.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Eintrag {
    QString name;
    QString klein;
};

// The regular files of the folder, links to them included where they may be followed,
// without hidden ones.
QStringList RegulaereDateien(const QString& ordner, int ordnerFd)
{
    QStringList namen;
    const Verzeichnis verzeichnis = EintraegeLesen(ordnerFd);
    if (!verzeichnis)
        return namen;
    while (const dirent* e = ::readdir(verzeichnis.get())) {
        if (e->d_name[0] == '.')
            continue;
        bool regulaer = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(ordnerFd, e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            regulaer = S_ISREG(info.st_mode);
            if (S_ISLNK(info.st_mode)) {
                const QString name = QFile::decodeName(e->d_name);
                const Ort ziel = OrtFinden(ordner + u'/' + name, true);
                regulaer = ziel.erreicht() &&
                           ::fstatat(ziel.ordner.fd(), ziel.name.constData(), &info,
                                     AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISREG(info.st_mode);
            }
        }
        if (regulaer)
            namen.append(QFile::decodeName(e->d_name));
    }
    return namen;
}

// The name of a write's temporary file: the file's name, a dot and six letters.
bool hatFormEinesRests(const QString& name)
{
    constexpr qsizetype Zufallsteil = 6;
    const qsizetype punkt = name.size() - Zufallsteil - 1;
    if (punkt < 1 || name[punkt] != u'.')
        return false;
    for (qsizetype i = punkt + 1; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

// The leftovers among the names: of that form, and the file they were to replace is there.
QSet<QString> Schreibreste(const QStringList& namen)
{
    QSet<QString> reste;
    for (const QString& name : namen)
        if (hatFormEinesRests(name))
            reste.insert(name);
    if (reste.isEmpty())
        return reste;
    const QSet<QString> vorhanden(namen.begin(), namen.end());
    for (auto rest = reste.begin(); rest != reste.end();)
        rest =
            vorhanden.contains(rest->left(rest->size() - 7)) ? std::next(rest) : reste.erase(rest);
    return reste;
}

// How old a leftover must be before it is removed: far longer than a game takes from making
// a temporary file to locking it.
constexpr double Schonfrist = 10;

timespec Jetzt()
{
    timespec zeit{};
    ::clock_gettime(CLOCK_REALTIME, &zeit);
    return zeit;
}

double Sekunden(const timespec& zeit)
{
    return double(zeit.tv_sec) + double(zeit.tv_nsec) / 1e9;
}

} // namespace

QStringList Dateiliste(const QString& ordner)
{
    const Deskriptor ordnerFd = OrdnerOeffnen(ordner);
    if (!ordnerFd.offen())
        return {};
    const QStringList alle = RegulaereDateien(ordner, ordnerFd.fd());
    const QSet<QString> reste = Schreibreste(alle);
    std::vector<Eintrag> eintraege;
    eintraege.reserve(std::size_t(alle.size()));
    for (const QString& name : alle)
        if (!reste.contains(name))
            eintraege.push_back({name, name.toLower()});
    // As QDir sorts by name ignoring case: the names in small letters compared by code
    // unit. Names that differ only in case keep a fixed order.
    std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
        const int r = a.klein.compare(b.klein);
        return r != 0 ? r < 0 : a.name < b.name;
    });
    QStringList namen;
    namen.reserve(qsizetype(eintraege.size()));
    for (Eintrag& e : eintraege)
        namen.append(std::move(e.name));
    return namen;
}

std::optional<QString> Namenslesefehler(const QString& ordner, const QString& name)
{
    if (!name.contains(QChar::ReplacementCharacter) || GibtEintrag(ordner + u'/' + name))
        return std::nullopt;
    const Deskriptor ordnerFd = OrdnerOeffnen(ordner);
    const Verzeichnis verzeichnis = EintraegeLesen(ordnerFd.fd());
    if (!ordnerFd.offen() || !verzeichnis)
        return std::nullopt;
    while (const dirent* e = ::readdir(verzeichnis.get())) {
        const QByteArray roh(e->d_name);
        const QString gelesen = QFile::decodeName(roh);
        // Bytes that are no UTF-8 do not come back from the name they were read as.
        if (gelesen == name && QFile::encodeName(gelesen) != roh)
            return QStringLiteral("Der Name der Datei kann nicht gelesen werden, denn er ist "
                                  "nicht in UTF-8 geschrieben. Bitte benennen Sie die Datei "
                                  "um, zum Beispiel in „%1“.")
                .arg(AusWindows1252(roh));
    }
    return std::nullopt;
}

void SchreibresteEntfernen(const QString& ordner)
{
    const Deskriptor ordnerFd = OrdnerOeffnen(ordner);
    if (!ordnerFd.offen())
        return;
    const timespec jetzt = Jetzt();
    for (const QString& name : Schreibreste(RegulaereDateien(ordner, ordnerFd.fd()))) {
        const QByteArray eintrag = QFile::encodeName(name);
        // Never through a link, and only a regular file: one a player put there stays.
        const Deskriptor datei(::openat(ordnerFd.fd(), eintrag.constData(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!datei.offen())
            continue;
        struct stat info {};
        // A running game holds its temporary file locked while it writes it, and locks it
        // the moment after making it: a young file may be one it has not locked yet.
        if (::fstat(datei.fd(), &info) == 0 && S_ISREG(info.st_mode) &&
            Sekunden(jetzt) - Sekunden(info.st_mtim) >= Schonfrist &&
            ::flock(datei.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(ordnerFd.fd(), eintrag.constData(), 0);
    }
}
