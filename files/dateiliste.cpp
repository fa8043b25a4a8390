#include "dateiliste.h"

#include "schreibrechte.h"
#include "textdatei.h"
#include "zeichensatz.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// A name as the folder holds it. Most names are plain ASCII: those are widened directly,
// which a list of thousands of topics notices.
QString NameAusBytes(const char* roh)
{
    const std::size_t laenge = std::strlen(roh);
    if (std::all_of(roh, roh + laenge, [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(roh, qsizetype(laenge));
    return QFile::decodeName(roh);
}

// Appends the name in small letters, as QString::toLower gives it, one code unit at a time.
// Only a name with a letter beyond the plane of two-byte code units, or with İ, whose small
// form is two code units, is lowered as a whole.
void KleinAnhaengen(const QString& name, std::u16string& puffer)
{
    const std::size_t anfang = puffer.size();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            puffer.push_back(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        } else if (!c.isSurrogate() && u != u'\u0130') {
            puffer.push_back(char16_t(QChar::toLower(char32_t(u))));
        } else {
            puffer.resize(anfang);
            const QString klein = name.toLower();
            puffer.append(reinterpret_cast<const char16_t*>(klein.utf16()),
                          std::size_t(klein.size()));
            return;
        }
    }
}

// The names in the order of QDir's list without regard to case: the names in small letters
// compared by code unit; names that differ only in case keep a fixed order. The chooser sorts
// its folder at every opening, thousands of names at times, and in a fresh process every page
// of memory it touches costs: the small forms lie side by side in one buffer, each ended by a
// zero, and the entries that are sorted hold the first four code units of the small form
// packed into a number, which settles most comparisons without touching the buffer.
void Ordnen(QStringList& namen)
{
    struct Eintrag {
        quint64 kopf;
        quint32 anfang;
        quint32 name;
    };
    qsizetype gesamt = 0;
    for (const QString& name : namen)
        gesamt += name.size() + 1;
    std::u16string puffer;
    puffer.reserve(std::size_t(gesamt));
    std::vector<Eintrag> eintraege;
    eintraege.reserve(std::size_t(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const std::size_t anfang = puffer.size();
        KleinAnhaengen(namen.at(i), puffer);
        const std::size_t laenge = puffer.size() - anfang;
        puffer.push_back(u'\0');
        quint64 kopf = 0;
        for (std::size_t j = 0; j < 4; ++j)
            kopf = kopf << 16 | (j < laenge ? puffer[anfang + j] : 0u);
        eintraege.push_back({kopf, quint32(anfang), quint32(i)});
    }
    const char16_t* klein = puffer.data();
    std::sort(eintraege.begin(), eintraege.end(), [&](const Eintrag& a, const Eintrag& b) {
        if (a.kopf != b.kopf)
            return a.kopf < b.kopf;
        // A name holds no zero: the shorter of two equal beginnings ends first.
        const char16_t* x = klein + a.anfang;
        const char16_t* y = klein + b.anfang;
        while (*x == *y && *x != u'\0')
            ++x, ++y;
        return *x != *y ? *x < *y : namen.at(a.name) < namen.at(b.name);
    });
    // Each name moves to its place along the cycles of the order, in the list itself.
    std::vector<bool> gesetzt(eintraege.size());
    for (std::size_t start = 0; start < eintraege.size(); ++start) {
        if (gesetzt[start])
            continue;
        QString mitgenommen = std::move(namen[qsizetype(start)]);
        std::size_t ziel = start;
        for (;;) {
            gesetzt[ziel] = true;
            const std::size_t quelle = eintraege[ziel].name;
            if (quelle == start)
                break;
            namen[qsizetype(ziel)] = std::move(namen[qsizetype(quelle)]);
            ziel = quelle;
        }
        namen[qsizetype(ziel)] = std::move(mitgenommen);
    }
}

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
            namen.append(NameAusBytes(e->d_name));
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
    QStringList alle = RegulaereDateien(ordner, ordnerFd.fd());
    const QSet<QString> reste = Schreibreste(alle);
    if (!reste.isEmpty())
        alle.removeIf([&](const QString& name) { return reste.contains(name); });
    Ordnen(alle);
    return alle;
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
