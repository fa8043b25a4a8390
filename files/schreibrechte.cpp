#include "schreibrechte.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The link held open (O_PATH) may be followed from the folder it lies in: the rule Linux
// applies to links in sticky folders, for every folder someone else may write in.
bool DarfFolgen(int ordnerFd, const struct stat& link)
{
    return VomSpielerOderSystem(link.st_uid) || !OrdnerrechteVon(ordnerFd).offen;
}

QByteArrayList Teile(const QByteArray& pfad)
{
    QByteArrayList teile;
    for (const QByteArray& teil : pfad.split('/'))
        if (!teil.isEmpty() && teil != ".")
            teile.append(teil);
    return teile;
}

// A walk from the root: the folders reached so far, each held open, the last on top. Going up
// takes the folder below from the stack, so ".." never leads anywhere the walk did not come
// through.
class Gang {
public:
    Gang() { zurWurzel(); }

    int oben() const { return stapel_.back().fd(); }
    int fehler() const { return fehler_; }

    // Goes into every folder the parts name, following links under the rule. With `anlegen`,
    // missing folders are made on the way.
    bool hinein(QByteArrayList teile, bool anlegen = false)
    {
        while (!teile.isEmpty() && fehler_ == 0) {
            const QByteArray teil = teile.takeFirst();
            if (teil == "..") {
                if (stapel_.size() > 1)
                    stapel_.pop_back();
                continue;
            }
            Deskriptor eintrag(::openat(oben(), teil.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (!eintrag.offen() && errno == ENOENT && anlegen) {
                eintrag = Anlegen(teil);
                if (!eintrag.offen())
                    return scheitern(errno);
            }
            if (!eintrag.offen())
                return scheitern(errno);
            struct stat info {};
            if (::fstat(eintrag.fd(), &info) != 0)
                return scheitern(errno);
            if (S_ISDIR(info.st_mode)) {
                stapel_.push_back(std::move(eintrag));
                continue;
            }
            if (!S_ISLNK(info.st_mode))
                return scheitern(ENOTDIR);
            QByteArray ziel;
            if (!linkLesen(eintrag, info, ziel))
                return false;
            if (ziel.startsWith('/'))
                zurWurzel();
            teile = Teile(ziel) + teile;
        }
        return fehler_ == 0;
    }

    // Reads the link held open, when the rule lets it be followed from the folder on top.
    bool linkLesen(const Deskriptor& link, const struct stat& info, QByteArray& ziel)
    {
        if (++links_ > HoechstensLinks || !DarfFolgen(oben(), info))
            return scheitern(ELOOP);
        // One byte more than the link said it holds: a full buffer means it grew meanwhile.
        ziel = QByteArray(qsizetype(info.st_size > 0 ? info.st_size + 1 : PATH_MAX), '\0');
        const ssize_t laenge = ::readlinkat(link.fd(), "", ziel.data(), size_t(ziel.size()));
        if (laenge <= 0 || laenge == ziel.size())
            return scheitern(ELOOP);
        ziel.truncate(laenge);
        return true;
    }

    Deskriptor obenAbgeben()
    {
        Deskriptor oben = std::move(stapel_.back());
        stapel_.clear();
        return oben;
    }

    void zurWurzel()
    {
        stapel_.clear();
        stapel_.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!stapel_.back().offen())
            fehler_ = errno;
    }

    bool scheitern(int fehler)
    {
        fehler_ = fehler;
        return false;
    }

private:
    Deskriptor Anlegen(const QByteArray& name)
    {
        if (::mkdirat(oben(), name.constData(), 0777) != 0 && errno != EEXIST)
            return {};
        // Without following a link: one put there meanwhile is no folder of the game's.
        Deskriptor neu(
            ::openat(oben(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (neu.offen())
            RechteWeitergeben(neu.fd(), OrdnerrechteVon(oben()));
        return neu;
    }

    std::vector<Deskriptor> stapel_;
    int fehler_ = 0;
    int links_ = 0;
};

QByteArrayList AbsoluteTeile(const QString& pfad)
{
    return Teile(QFile::encodeName(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath())));
}

// Splits off the last entry; false when the parts name no entry of a folder (the root, or
// a way that ends going up).
bool LetztenAbtrennen(QByteArrayList& teile, QByteArray& name)
{
    if (teile.isEmpty() || teile.constLast() == "..")
        return false;
    name = teile.takeLast();
    return true;
}

Ort Gescheitert(int fehler)
{
    Ort ort;
    ort.fehler = fehler;
    return ort;
}

} // namespace

Deskriptor::~Deskriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Deskriptor::Deskriptor(Deskriptor&& anderer) noexcept
    : fd_(anderer.abgeben())
{
}

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept
{
    if (this != &anderer) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = anderer.abgeben();
    }
    return *this;
}

int Deskriptor::abgeben()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

Ordnerrechte OrdnerrechteVon(int ordnerFd)
{
    struct stat info {};
    if (::fstat(ordnerFd, &info) != 0)
        return {true, false, 0};
    return RechteNach(info);
}

Ort OrtFinden(const QString& pfad, bool letztenFolgen)
{
    QByteArrayList teile = AbsoluteTeile(pfad);
    QByteArray name;
    if (!LetztenAbtrennen(teile, name))
        return Gescheitert(EISDIR);
    Gang gang;
    bool ueberVerweis = false;
    for (;;) {
        if (!gang.hinein(teile))
            return Gescheitert(gang.fehler());
        if (!letztenFolgen)
            break;
        Deskriptor eintrag(
            ::openat(gang.oben(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!eintrag.offen() || ::fstat(eintrag.fd(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        QByteArray ziel;
        if (!gang.linkLesen(eintrag, info, ziel))
            return Gescheitert(gang.fehler());
        if (ziel.startsWith('/'))
            gang.zurWurzel();
        teile = Teile(ziel);
        if (!LetztenAbtrennen(teile, name))
            return Gescheitert(EISDIR);
        ueberVerweis = true;
    }
    Ort ort;
    ort.ordner = gang.obenAbgeben();
    ort.name = name;
    ort.ueberVerweis = ueberVerweis;
    return ort;
}

Deskriptor OrdnerOeffnen(const QString& ordner, int* fehler)
{
    Gang gang;
    Deskriptor offen;
    int grund = 0;
    if (gang.hinein(AbsoluteTeile(ordner))) {
        offen = Deskriptor(::openat(gang.oben(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        grund = offen.offen() ? 0 : errno;
    } else {
        grund = gang.fehler();
    }
    if (fehler)
        *fehler = grund;
    return offen;
}

Verzeichnis EintraegeLesen(int ordnerFd)
{
    const int kopie = ordnerFd >= 0 ? ::fcntl(ordnerFd, F_DUPFD_CLOEXEC, 0) : -1;
    Verzeichnis verzeichnis(kopie >= 0 ? ::fdopendir(kopie) : nullptr, ::closedir);
    if (!verzeichnis && kopie >= 0)
        ::close(kopie);
    return verzeichnis;
}

Deskriptor DateiOeffnen(const QString& pfad, qint64 groesste, int& fehler)
{
    const Ort ort = OrtFinden(pfad, true);
    if (!ort.erreicht()) {
        fehler = ort.fehler;
        return {};
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    Deskriptor datei(::openat(ort.ordner.fd(), ort.name.constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!datei.offen()) {
        // A link put there after the walk looked is not followed either.
        fehler = errno == EISDIR || errno == ENODEV ? ENXIO : errno;
        return {};
    }
    struct stat info {};
    fehler = 0;
    if (::fstat(datei.fd(), &info) != 0)
        fehler = errno;
    else if (!S_ISREG(info.st_mode))
        fehler = ENXIO;
    else if (info.st_size > groesste)
        fehler = EFBIG;
    else if (info.st_nlink > 1 && OrdnerrechteVon(ort.ordner.fd()).offen)
        fehler = ENXIO;
    if (fehler != 0)
        return {};
    return datei;
}

Ordnerzustand OrdnerzustandVon(const QString& ordner)
{
    int fehler = 0;
    if (OrdnerOeffnen(ordner, &fehler).offen())
        return Ordnerzustand::Da;
    switch (fehler) {
    case ENOENT:
        return Ordnerzustand::Fehlt;
    case ENOTDIR:
        return Ordnerzustand::KeinOrdner;
    case ELOOP:
        return Ordnerzustand::FremderVerweis;
    default:
        return Ordnerzustand::NichtZugaenglich;
    }
}

QString Ordnerproblem(const QString& ordner)
{
    switch (OrdnerzustandVon(ordner)) {
    case Ordnerzustand::Da:
        return {};
    case Ordnerzustand::Fehlt:
        return QStringLiteral("Der Ordner \"%1\" fehlt und kann nicht angelegt werden.")
            .arg(ordner);
    case Ordnerzustand::KeinOrdner:
        return QStringLiteral("An der Stelle des Ordners \"%1\" liegt eine Datei.").arg(ordner);
    case Ordnerzustand::FremderVerweis:
        return QStringLiteral("An der Stelle des Ordners \"%1\" liegt ein Verweis, den ein "
                              "anderes Konto angelegt hat. Das Spiel folgt ihm nicht.")
            .arg(ordner);
    case Ordnerzustand::NichtZugaenglich:
        break;
    }
    return QStringLiteral("Der Ordner \"%1\" kann nicht geöffnet werden.").arg(ordner);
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
        else
            modus = Gruppendateirechte;
    }
    if (modus != (info.st_mode & 07777))
        ::fchmod(fd, modus);
}

bool OrdnerAnlegen(const QString& pfad)
{
    Gang gang;
    return gang.hinein(AbsoluteTeile(pfad), true);
}

bool Entfernen(const QString& pfad)
{
    const Ort ort = OrtFinden(pfad, false);
    return ort.erreicht() && ::unlinkat(ort.ordner.fd(), ort.name.constData(), 0) == 0;
}

bool Umbenennen(const QString& von, const QString& nach)
{
    const Ort alt = OrtFinden(von, false);
    const Ort neu = OrtFinden(nach, false);
    return alt.erreicht() && neu.erreicht() &&
           ::renameat(alt.ordner.fd(), alt.name.constData(), neu.ordner.fd(),
                      neu.name.constData()) == 0;
}

Ordnersperre::Ordnersperre(const QString& ordner, int wartezeitMs)
    : ordner_(OrdnerOeffnen(ordner))
{
    if (!ordner_.offen())
        return;
    ergebnis_ = Ergebnis::Besetzt;
    constexpr long Schritt = 20; // ms
    for (long gewartet = 0;; gewartet += Schritt) {
        if (::flock(ordner_.fd(), LOCK_EX | LOCK_NB) == 0) {
            ergebnis_ = Ergebnis::Gesperrt;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ergebnis_ = Ergebnis::KeinOrdner;
            return;
        }
        if (gewartet >= wartezeitMs)
            return;
        const timespec pause{0, Schritt * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}
