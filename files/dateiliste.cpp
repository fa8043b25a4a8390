#include "dateiliste.h"

#include "schreibrechte.h"
#include "textdatei.h"
#include "zeichensatz.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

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

// The names of the folder's files as the folder gave them, each ended by a zero, side by
// side in one buffer.
struct Rohnamen {
    QByteArray bytes;
    std::vector<quint32> anfang;

    const char* name(std::size_t i) const { return bytes.constData() + anfang[i]; }
};

// The regular files of the folder, links to them included where they may be followed,
// without hidden ones.
Rohnamen RegulaereDateien(const QString& ordner, int ordnerFd)
{
    Rohnamen namen;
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
        if (regulaer) {
            namen.anfang.push_back(quint32(namen.bytes.size()));
            namen.bytes.append(e->d_name, qsizetype(std::strlen(e->d_name)) + 1);
        }
    }
    return namen;
}

// The name of a write's temporary file: the file's name, a dot and six letters.
constexpr std::size_t Restanhang = 7;

bool hatFormEinesRests(std::string_view name)
{
    if (name.size() < Restanhang + 1 || name[name.size() - Restanhang] != '.')
        return false;
    return std::all_of(name.end() - Restanhang + 1, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Which names are leftovers: of that form, and the file they were to replace is there.
std::vector<bool> Schreibreste(const Rohnamen& namen)
{
    std::vector<bool> rest(namen.anfang.size());
    std::vector<std::size_t> verdacht;
    for (std::size_t i = 0; i < namen.anfang.size(); ++i)
        if (hatFormEinesRests(namen.name(i)))
            verdacht.push_back(i);
    if (verdacht.empty())
        return rest;
    QSet<QByteArrayView> vorhanden;
    for (std::size_t i = 0; i < namen.anfang.size(); ++i)
        vorhanden.insert(QByteArrayView(namen.name(i)));
    for (const std::size_t i : verdacht) {
        const QByteArrayView name(namen.name(i));
        rest[i] = vorhanden.contains(name.first(name.size() - qsizetype(Restanhang)));
    }
    return rest;
}

// Appends the name as the folder gave it in small letters, as QString::toLower gives them for
// the name read as QFile::decodeName reads it. Letter by letter: a name is lowered as a whole
// only when it holds a letter beyond the plane of two-byte code units, or İ, whose small form
// is two code units.
void KleinAnhaengen(const char* roh, std::u16string& puffer)
{
    const std::size_t anfang = puffer.size();
    const char* c = roh;
    for (; *c != '\0' && (*c & 0x80) == 0; ++c)
        puffer.push_back(*c >= 'A' && *c <= 'Z' ? char16_t(*c + 32) : char16_t(*c));
    if (*c == '\0')
        return;

    // Read the rest in place, as the file layer reads names, without a string of its own.
    const QByteArrayView rest(c);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const std::size_t weiter = puffer.size();
    puffer.resize(weiter + std::size_t(utf8.requiredSpace(rest.size())));
    QChar* ende = utf8.appendToBuffer(reinterpret_cast<QChar*>(puffer.data() + weiter), rest);
    puffer.resize(std::size_t(ende - reinterpret_cast<QChar*>(puffer.data())));
    for (std::size_t i = weiter; i < puffer.size(); ++i) {
        const QChar z(puffer[i]);
        if (z.isSurrogate() || z == u'\u0130') {
            const QString klein = QFile::decodeName(roh).toLower();
            puffer.resize(anfang);
            puffer.append(reinterpret_cast<const char16_t*>(klein.utf16()),
                          std::size_t(klein.size()));
            return;
        }
        puffer[i] = char16_t(QChar::toLower(char32_t(z.unicode())));
    }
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

qsizetype Namensliste::size() const
{
    return qsizetype(folge_.size());
}

QString Namensliste::at(qsizetype i) const
{
    return NameAusBytes(roh_.constData() + folge_[std::size_t(i)]);
}

qsizetype Namensliste::indexOf(const QString& name) const
{
    // A name read with U+FFFD for bytes that are no UTF-8 is found only by reading each.
    if (name.contains(QChar::ReplacementCharacter)) {
        for (qsizetype i = 0; i < size(); ++i)
            if (at(i) == name)
                return i;
        return -1;
    }
    const QByteArray gesucht = QFile::encodeName(name);
    for (std::size_t i = 0; i < folge_.size(); ++i)
        if (gesucht == roh_.constData() + folge_[i])
            return qsizetype(i);
    return -1;
}

QStringList Namensliste::alle() const
{
    QStringList namen;
    namen.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        namen.append(at(i));
    return namen;
}

bool operator==(const Namensliste& a, const Namensliste& b)
{
    return a.size() == b.size() &&
           std::equal(a.folge_.begin(), a.folge_.end(), b.folge_.begin(),
                      [&](quint32 x, quint32 y) {
                          return std::strcmp(a.roh_.constData() + x, b.roh_.constData() + y) == 0;
                      });
}

Namensliste Dateinamen(const QString& ordner)
{
    Namensliste liste;
    const Deskriptor ordnerFd = OrdnerOeffnen(ordner);
    if (!ordnerFd.offen())
        return liste;
    Rohnamen namen = RegulaereDateien(ordner, ordnerFd.fd());
    const std::vector<bool> rest = Schreibreste(namen);

    // As QDir sorts by name without regard to case: the names in small letters compared by
    // code unit; names that differ only in case keep a fixed order. The chooser sorts its
    // folder at every opening, thousands of names at times, and in a fresh process every page
    // of memory it touches costs: the small forms lie side by side in one buffer, each ended
    // by a zero, and the entries sorted hold the first four code units of the small form
    // packed into a number, which settles most comparisons without touching the buffer.
    struct Eintrag {
        quint64 kopf;
        quint32 klein;
        quint32 name;
    };
    std::u16string puffer;
    puffer.reserve(std::size_t(namen.bytes.size()));
    std::vector<Eintrag> eintraege;
    eintraege.reserve(namen.anfang.size());
    for (std::size_t i = 0; i < namen.anfang.size(); ++i) {
        if (rest[i])
            continue;
        const std::size_t anfang = puffer.size();
        KleinAnhaengen(namen.name(i), puffer);
        const std::size_t laenge = puffer.size() - anfang;
        puffer.push_back(u'\0');
        quint64 kopf = 0;
        for (std::size_t j = 0; j < 4; ++j)
            kopf = kopf << 16 | (j < laenge ? puffer[anfang + j] : 0u);
        eintraege.push_back({kopf, quint32(anfang), namen.anfang[i]});
    }
    const char16_t* klein = puffer.data();
    const char* roh = namen.bytes.constData();
    std::sort(eintraege.begin(), eintraege.end(), [&](const Eintrag& a, const Eintrag& b) {
        if (a.kopf != b.kopf)
            return a.kopf < b.kopf;
        // A name holds no zero: the shorter of two equal beginnings ends first.
        const char16_t* x = klein + a.klein;
        const char16_t* y = klein + b.klein;
        while (*x == *y && *x != u'\0')
            ++x, ++y;
        if (*x != *y)
            return *x < *y;
        return NameAusBytes(roh + a.name) < NameAusBytes(roh + b.name);
    });
    liste.folge_.reserve(eintraege.size());
    for (const Eintrag& e : eintraege)
        liste.folge_.push_back(e.name);
    liste.roh_ = std::move(namen.bytes);
    return liste;
}

QStringList Dateiliste(const QString& ordner)
{
    return Dateinamen(ordner).alle();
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
    const Rohnamen namen = RegulaereDateien(ordner, ordnerFd.fd());
    const std::vector<bool> rest = Schreibreste(namen);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!rest[i])
            continue;
        const char* eintrag = namen.name(i);
        // Never through a link, and only a regular file: one a player put there stays.
        const Deskriptor datei(::openat(ordnerFd.fd(), eintrag,
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!datei.offen())
            continue;
        struct stat info {};
        // A running game holds its temporary file locked while it writes it, and locks it
        // the moment after making it: a young file may be one it has not locked yet.
        if (::fstat(datei.fd(), &info) == 0 && S_ISREG(info.st_mode) &&
            Sekunden(jetzt) - Sekunden(info.st_mtim) >= Schonfrist &&
            ::flock(datei.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(ordnerFd.fd(), eintrag, 0);
    }
}
