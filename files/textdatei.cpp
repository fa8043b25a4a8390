#include "textdatei.h"

#include "schreibrechte.h"
#include "zeichensatz.h"
#include "zeilenenden.h"

#include <QFile>
#include <QFileInfo>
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
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return Lesedatei::Zustand::KeineDatei;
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
    const QByteArray name = QFile::encodeName(pfad);
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    datei_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (datei_ < 0) {
        zustand_ = ZustandNachFehler(errno);
        return;
    }
    struct stat info {};
    if (::fstat(datei_, &info) != 0 || !S_ISREG(info.st_mode)) {
        zustand_ = Zustand::KeineDatei;
        ::close(datei_);
        datei_ = -1;
        return;
    }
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
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0;
}

bool Ersetzbar(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode);
}

Schreibdatei::Schreibdatei(const QString& pfad)
{
    if (!Ersetzbar(pfad))
        return;
    const QString ziel = Schreibziel(pfad);
    if (ziel.isEmpty() || !Ersetzbar(ziel))
        return;
    const QFileInfo info(ziel);
    ordner_ = OrdnerOeffnen(info.path());
    if (ordner_ < 0)
        return;
    name_ = QFile::encodeName(info.fileName());
    struct stat alt {};
    const bool gibtAlt = ::fstatat(ordner_, name_.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    // A file the player may not change is not replaced either, though the folder would allow it.
    if (gibtAlt && ::faccessat(ordner_, name_.constData(), W_OK, AT_EACCESS) != 0)
        return;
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
    // The new file keeps the rights of the one it replaces, as far as the folder allows; never
    // a set-id bit someone else gave that file.
    if (gibtAlt)
        ::fchmod(datei_, alt.st_mode & 0777);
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
    }
    return {};
}
