#include "textdatei.h"

#include "schreibrechte.h"
#include "zeichensatz.h"
#include "zeilenenden.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype Puffergroesse = 64 * 1024;
// Skipping looks at this many bytes at once, so the compiler can count them in parallel.
constexpr qsizetype Stueck = 64;

bool istEnde(char c)
{
    return c == '\r' || c == '\n';
}

Lesedatei::Zustand ZustandNachFehler(int fehler)
{
    switch (fehler) {
    case ENOENT:
    case ENOTDIR:
        return Lesedatei::Zustand::Fehlt;
    case ELOOP:
    case ENXIO:
        return Lesedatei::Zustand::KeineDatei;
    case EFBIG:
        return Lesedatei::Zustand::ZuGross;
    default:
        return Lesedatei::Zustand::NichtLesbar;
    }
}

bool AllesSchreiben(int fd, const QByteArray& bytes)
{
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

} // namespace

Lesedatei::Lesedatei(const QString& pfad)
{
    int fehler = 0;
    datei_ = DateiOeffnen(pfad, GroessteDatei, fehler).abgeben();
    if (datei_ < 0) {
        zustand_ = ZustandNachFehler(fehler);
        return;
    }
    struct stat info {};
    ::fstat(datei_, &info);
    zustand_ = Zustand::Offen;
    puffer_.resize(std::clamp<qsizetype>(info.st_size + 1, 256, Puffergroesse));
}

Lesedatei::~Lesedatei()
{
    if (datei_ >= 0)
        ::close(datei_);
}

bool Lesedatei::nachfuellen()
{
    if (puffer_.size() < Puffergroesse && ende_ == puffer_.size())
        puffer_.resize(Puffergroesse); // the file grew since it was opened
    ssize_t gelesen;
    do
        gelesen = ::read(datei_, puffer_.data(), size_t(puffer_.size()));
    while (gelesen < 0 && errno == EINTR);
    if (gelesen < 0)
        zustand_ = Zustand::NichtLesbar;
    pos_ = 0;
    ende_ = gelesen > 0 ? gelesen : 0;
    // A file that grows while it is read ends where a file of the game never reaches.
    gelesen_ += ende_;
    if (gelesen_ > GroessteDatei) {
        zustand_ = Zustand::ZuGross;
        ende_ = 0;
        return false;
    }
    return gelesen > 0;
}

bool Lesedatei::naechsteZeile(QByteArray* ziel)
{
    if (!offen())
        return false;
    bool etwasGelesen = false;
    qsizetype laenge = 0;
    for (;;) {
        if (pos_ == ende_ && !nachfuellen())
            return etwasGelesen && offen();
        const char* daten = puffer_.constData();
        if (lfNachCr_) {
            lfNachCr_ = false;
            if (daten[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* anfang = daten + pos_;
        const char* ende = daten + ende_;
        const char* p = std::find_if(anfang, ende, istEnde);
        laenge += p - anfang;
        if (laenge > LaengsteZeile) {
            zustand_ = Zustand::ZeileZuLang;
            return false;
        }
        if (ziel)
            ziel->append(anfang, p - anfang);
        if (p == ende) {
            etwasGelesen = true;
            pos_ = ende_;
            continue;
        }
        lfNachCr_ = *p == '\r';
        pos_ = p - daten + 1;
        return true;
    }
}

bool Lesedatei::zeileLesen(QString& zeile)
{
    zeile_.resize(0);
    if (!naechsteZeile(&zeile_))
        return false;
    zeile = AusWindows1252(zeile_);
    return true;
}

bool Lesedatei::bytesLesen(QByteArray& zeile)
{
    zeile_.resize(0);
    if (!naechsteZeile(&zeile_))
        return false;
    zeile = zeile_;
    return true;
}

bool Lesedatei::zeileUeberspringen()
{
    return naechsteZeile(nullptr);
}

bool Lesedatei::zeilenUeberspringen(qint64 anzahl)
{
    // Whole pieces of 64 bytes are judged by their masks of line ends; only the piece where
    // the last line to pass over ends, and a short rest at the end of the buffer, are looked
    // at byte by byte. `laufend` is the length so far of the line the read is in, to stop at
    // an overlong one as zeileLesen does.
    qsizetype laufend = 0;
    const auto zuLang = [&] {
        zustand_ = Zustand::ZeileZuLang;
        return false;
    };
    while (anzahl > 0) {
        if (!offen())
            return false;
        if (pos_ == ende_ && !nachfuellen())
            // a last line without its end counts as a line
            return offen() && laufend > 0 && anzahl == 1;
        const char* daten = puffer_.constData();
        bool nachCr = lfNachCr_;
        while (ende_ - pos_ >= Stueck && anzahl > 0) {
            const char* p = daten + pos_;
            const Zeilenmaske maske = Zeilenmaske64(p);
            std::uint64_t enden = maske.enden(nachCr);
            const std::uint64_t trenner = maske.trenner();
            if (trenner == 0) {
                laufend += Stueck;
                if (laufend > LaengsteZeile)
                    return zuLang();
                nachCr = false;
                pos_ += Stueck;
                continue;
            }
            // the line that runs in from before ends at the first separator; every other
            // line of the piece is shorter than the piece
            if (laufend + std::countr_zero(trenner) > LaengsteZeile)
                return zuLang();
            const int anzahlHier = std::popcount(enden);
            if (anzahlHier < anzahl) {
                anzahl -= anzahlHier;
                laufend = std::countl_zero(trenner);
                nachCr = (maske.cr >> 63) & 1;
                pos_ += Stueck;
                continue;
            }
            for (qint64 i = 1; i < anzahl; ++i)
                enden &= enden - 1;
            const int stelle = std::countr_zero(enden);
            anzahl = 0;
            laufend = 0;
            nachCr = (maske.cr >> stelle) & 1;
            pos_ += stelle + 1;
        }
        // the rest of the buffer, shorter than a piece
        for (; pos_ < ende_ && anzahl > 0; ++pos_) {
            const char c = daten[pos_];
            const bool ende = c == '\r' || (c == '\n' && !nachCr);
            const bool lfNachCr = c == '\n' && nachCr;
            nachCr = c == '\r';
            if (!ende) {
                if (!lfNachCr && ++laufend > LaengsteZeile)
                    return zuLang();
                continue;
            }
            laufend = 0;
            --anzahl;
        }
        lfNachCr_ = nachCr;
    }
    return true;
}

bool GibtEintrag(const QString& pfad)
{
    const Ort ort = OrtFinden(pfad, false);
    if (!ort.erreicht())
        // A link not to follow is in the way: nothing is made there either.
        return ort.fehler == ELOOP;
    struct stat info {};
    return ::fstatat(ort.ordner.fd(), ort.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Ersetzbar(const QString& pfad)
{
    const Ort ort = OrtFinden(pfad, true);
    if (!ort.erreicht())
        return ort.fehler == ENOENT;
    struct stat info {};
    if (::fstatat(ort.ordner.fd(), ort.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        // A link that leads nowhere is no file to replace.
        return errno == ENOENT && !ort.ueberVerweis;
    return S_ISREG(info.st_mode);
}

Schreibdatei::Schreibdatei(const QString& pfad)
{
    Ort ort = OrtFinden(pfad, true);
    if (!ort.erreicht())
        return;
    name_ = ort.name;
    struct stat alt {};
    if (::fstatat(ort.ordner.fd(), name_.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0) {
        // A folder, a device, a pipe, a link not to follow: writing would replace it with a file.
        if (!S_ISREG(alt.st_mode))
            return;
        // In a folder of the player's own, a file the player may not change is not replaced
        // either, though the folder would allow it. In a folder others may write, the folder's
        // rights decide: no member can keep the others from a table by its rights.
        if (!OrdnerrechteVon(ort.ordner.fd()).offen &&
            ::faccessat(ort.ordner.fd(), name_.constData(), W_OK, AT_EACCESS) != 0)
            return;
    } else if (errno != ENOENT || ort.ueberVerweis) {
        return;
    }
    ordner_ = ort.ordner.abgeben();
    for (int versuch = 0; versuch < 100 && datei_ < 0; ++versuch) {
        temporaer_ = name_ + '.';
        for (int i = 0; i < 6; ++i) {
            const int zeichen = int(QRandomGenerator::global()->bounded(52));
            temporaer_ += char(zeichen < 26 ? 'a' + zeichen : 'A' + zeichen - 26);
        }
        datei_ = ::openat(ordner_, temporaer_.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (datei_ < 0 && errno != EEXIST)
            return;
    }
    if (datei_ < 0)
        return;
    // Held until the file is closed: a game that starts meanwhile sees that the temporary
    // file is being written and does not take it for a leftover.
    ::flock(datei_, LOCK_EX | LOCK_NB);
    // The new file has the rights its folder gives, never those of the file it replaces: no
    // member of a group can lock the others out of a table, or give it an execute bit.
    RechteWeitergeben(datei_, OrdnerrechteVon(ordner_));
}

Schreibdatei::~Schreibdatei()
{
    if (datei_ >= 0) {
        ::close(datei_);
        ::unlinkat(ordner_, temporaer_.constData(), 0);
    }
    if (ordner_ >= 0)
        ::close(ordner_);
}

void Schreibdatei::zeileSchreiben(const QString& zeile)
{
    inhalt_ += NachWindows1252(zeile);
    inhalt_ += "\r\n";
}

void Schreibdatei::schreiben(const QByteArray& bytes)
{
    inhalt_ += bytes;
}

bool Schreibdatei::schliessen()
{
    if (!offen())
        return false;
    // The file is replaced by name within the folder opened before: whatever lies at its
    // place now, a link or a pipe, is replaced and never written through.
    const bool ganz = AllesSchreiben(datei_, inhalt_) && ::fsync(datei_) == 0;
    const bool ersetzt =
        ganz && ::renameat(ordner_, temporaer_.constData(), ordner_, name_.constData()) == 0;
    if (!ersetzt)
        ::unlinkat(ordner_, temporaer_.constData(), 0);
    ::close(datei_);
    datei_ = -1;
    return ersetzt;
}

Zeilen ZeilenLesen(const QString& pfad, int hoechstens)
{
    Lesedatei datei(pfad);
    Zeilen ergebnis;
    QString zeile;
    while (ergebnis.zeilen.size() < hoechstens && datei.zeileLesen(zeile))
        ergebnis.zeilen.append(zeile);
    ergebnis.zustand = datei.zustand();
    return ergebnis;
}

Lesedatei::Zustand InhaltLesen(const QString& pfad, QByteArray& inhalt)
{
    int fehler = 0;
    const Deskriptor datei = DateiOeffnen(pfad, GroessteDatei, fehler);
    inhalt.clear();
    if (!datei.offen())
        return ZustandNachFehler(fehler);
    for (;;) {
        const qsizetype da = inhalt.size();
        inhalt.resize(da + Puffergroesse);
        const ssize_t n = ::read(datei.fd(), inhalt.data() + da, size_t(Puffergroesse));
        if (n < 0 && errno == EINTR) {
            inhalt.resize(da);
            continue;
        }
        inhalt.resize(da + std::max<ssize_t>(n, 0));
        if (n < 0)
            return Lesedatei::Zustand::NichtLesbar;
        if (n == 0)
            return Lesedatei::Zustand::Offen;
        if (inhalt.size() > GroessteDatei)
            return Lesedatei::Zustand::ZuGross;
    }
}

bool ZeilenSchreiben(const QString& pfad, const QStringList& zeilen)
{
    Schreibdatei datei(pfad);
    for (const QString& zeile : zeilen)
        datei.zeileSchreiben(zeile);
    return datei.schliessen();
}

QString Lesefehler(Lesedatei::Zustand zustand)
{
    switch (zustand) {
    case Lesedatei::Zustand::Offen:
        break;
    case Lesedatei::Zustand::Fehlt:
        return QStringLiteral("Die Datei fehlt.");
    case Lesedatei::Zustand::KeineDatei:
        return QStringLiteral("Das ist keine gewöhnliche Datei.");
    case Lesedatei::Zustand::NichtLesbar:
        return QStringLiteral("Die Datei ist nicht lesbar.");
    case Lesedatei::Zustand::ZeileZuLang:
        return QStringLiteral("Die Datei hat eine Zeile mit mehr als %1 Zeichen.")
            .arg(LaengsteZeile);
    case Lesedatei::Zustand::ZuGross:
        return QStringLiteral("Die Datei ist größer als %1 MB.").arg(GroessteDatei / 1024 / 1024);
    }
    return {};
}
