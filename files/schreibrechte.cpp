#include "schreibrechte.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the kernel does: a longer chain of links is a loop.
constexpr int HoechstensLinks = 40;

bool VomSpielerOderSystem(uid_t besitzer)
{
    return besitzer == ::geteuid() || besitzer == 0;
}

Ordnerrechte RechteNach(const struct stat& info)
{
    Ordnerrechte rechte;
    rechte.offen = !VomSpielerOderSystem(info.st_uid) || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    rechte.gruppeSchreibt = (info.st_mode & S_IWGRP) != 0;
    rechte.gruppe = info.st_gid;
    return rechte;
}

Ordnerrechte RechteVon(const QByteArray& ordner)
{
    struct stat info {};
    if (::stat(ordner.isEmpty() ? "/" : ordner.constData(), &info) != 0)
        return {true, false, 0};
    return RechteNach(info);
}

QByteArray Oberordner(const QByteArray& pfad)
{
    return pfad.left(std::max<qsizetype>(pfad.lastIndexOf('/'), 0));
}

// Where the open file or folder lies, as the kernel tells it.
QByteArray OrtVon(int fd)
{
    const QByteArray eintrag = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray pfad(PATH_MAX, '\0');
    const ssize_t laenge = ::readlink(eintrag.constData(), pfad.data(), size_t(pfad.size()));
    if (laenge <= 0 || laenge == pfad.size())
        return {};
    pfad.truncate(laenge);
    return pfad;
}

} // namespace

Ordnerrechte OrdnerrechteVon(const QString& ordner)
{
    return RechteVon(QFile::encodeName(ordner));
}

Ordnerrechte OrdnerrechteVon(int ordnerFd)
{
    struct stat info {};
    if (::fstat(ordnerFd, &info) != 0)
        return {true, false, 0};
    return RechteNach(info);
}

QString Schreibziel(const QString& pfad)
{
    // `erreicht` is the part resolved so far, without links; "" stands for the root.
    QByteArrayList rest =
        QFile::encodeName(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath())).split('/');
    QByteArray erreicht;
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray teil = rest.takeFirst();
        if (teil.isEmpty() || teil == ".")
            continue;
        if (teil == "..") {
            erreicht = Oberordner(erreicht);
            continue;
        }
        const QByteArray weiter = erreicht + '/' + teil;
        struct stat info {};
        if (::lstat(weiter.constData(), &info) != 0) {
            if (errno != ENOENT)
                return {};
            // Nothing below a missing folder can be a link yet.
            erreicht = weiter;
            for (const QByteArray& t : rest)
                if (!t.isEmpty())
                    erreicht += '/' + t;
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            erreicht = weiter;
            continue;
        }
        if (++links > HoechstensLinks)
            return {};
        if (!VomSpielerOderSystem(info.st_uid) && RechteVon(erreicht).offen)
            return {};
        // One byte more than the link said it holds: a full buffer means it grew meanwhile.
        QByteArray linkziel(qsizetype(info.st_size > 0 ? info.st_size + 1 : PATH_MAX), '\0');
        const ssize_t laenge =
            ::readlink(weiter.constData(), linkziel.data(), size_t(linkziel.size()));
        if (laenge <= 0 || laenge == linkziel.size())
            return {};
        linkziel.truncate(laenge);
        if (linkziel.startsWith('/'))
            erreicht.clear();
        rest = linkziel.split('/') + rest;
    }
    return erreicht.isEmpty() ? QStringLiteral("/") : QFile::decodeName(erreicht);
}

int OrdnerOeffnen(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    const int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && OrdnerrechteVon(ordner).offen && OrtVon(fd) != pfad) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void RechteWeitergeben(int fd, const Ordnerrechte& rechte)
{
    if (!rechte.offen)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
        return;
    mode_t modus = info.st_mode & 07777 & ~mode_t(S_IWOTH);
    if (rechte.gruppeSchreibt &&
        (info.st_gid == rechte.gruppe || ::fchown(fd, uid_t(-1), rechte.gruppe) == 0)) {
        modus |= S_IRGRP | S_IWGRP;
        // A folder passes the group on to what is made in it later, as its own folder does.
        if (S_ISDIR(info.st_mode))
            modus |= S_IXGRP | S_ISGID;
    }
    if (modus != (info.st_mode & 07777))
        ::fchmod(fd, modus);
}

void RechteWeitergebenAn(const QString& datei)
{
    const int fd = ::open(QFile::encodeName(datei).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        RechteWeitergeben(fd, OrdnerrechteVon(QFileInfo(datei).path()));
    ::close(fd);
}

bool OrdnerAnlegen(const QString& pfad)
{
    const QString ziel = Schreibziel(pfad);
    if (ziel.isEmpty())
        return false;
    QByteArray da = QFile::encodeName(ziel);
    QByteArrayList fehlend;
    struct stat info {};
    while (::lstat(da.constData(), &info) != 0) {
        if (errno != ENOENT || da.isEmpty())
            return false;
        fehlend.prepend(da.mid(da.lastIndexOf('/') + 1));
        da = Oberordner(da);
    }
    if (!S_ISDIR(info.st_mode))
        return false;
    for (const QByteArray& name : fehlend) {
        const int oben = OrdnerOeffnen(QFile::decodeName(da));
        if (oben < 0)
            return false;
        int fd = -1;
        if (::mkdirat(oben, name.constData(), 0777) == 0 || errno == EEXIST)
            // Without following a link: one put there meanwhile is no folder of the game's.
            fd = ::openat(oben, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            RechteWeitergeben(fd, OrdnerrechteVon(oben));
            ::close(fd);
        }
        ::close(oben);
        if (fd < 0)
            return false;
        da += '/' + name;
    }
    return true;
}

bool Entfernen(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString ordner = Schreibziel(info.path());
    const int fd = ordner.isEmpty() ? -1 : OrdnerOeffnen(ordner);
    if (fd < 0)
        return false;
    const bool entfernt = ::unlinkat(fd, QFile::encodeName(info.fileName()).constData(), 0) == 0;
    ::close(fd);
    return entfernt;
}

bool Umbenennen(const QString& von, const QString& nach)
{
    return ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}
