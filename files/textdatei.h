#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain text files as the game keeps them: 8-bit Windows-1252 on disk, QString in memory.

// No line of the game's files comes anywhere near this. A longer one means the file is no
// file of the game, and the read ends before the line can eat the memory.
constexpr qsizetype LaengsteZeile = 64 * 1024;
// Nor does any file: a larger one is never read, lest a planted one keep the game busy.
constexpr qint64 GroessteDatei = 256 * 1024 * 1024;

// Reads a regular file line by line from its start. A line ends at CR (an LF directly after
// it is skipped) or at a lone LF, so files saved by Linux editors read the same; the last line
// may lack its end. Devices, pipes and folders are never read: they may not end, or block.
// The file is opened as schreibrechte.h allows: never through a link another account put in
// a folder others may write.
class Lesedatei {
public:
    enum class Zustand {
        Offen,
        Fehlt,
        KeineDatei, // a folder, a device, a pipe
        NichtLesbar,
        ZeileZuLang,
        ZuGross,
    };

    explicit Lesedatei(const QString& pfad);
    ~Lesedatei();
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    bool offen() const { return zustand_ == Zustand::Offen; }
    // Why the file cannot be read, or since when it cannot be read further.
    Zustand zustand() const { return zustand_; }

    // false at the end of the file or when the read failed (zustand() tells); zeile is left
    // alone then.
    bool zeileLesen(QString& zeile);
    // Like zeileLesen, the line's bytes as they are: for files in another encoding.
    bool bytesLesen(QByteArray& zeile);
    // Like zeileLesen, without decoding the line: cheap for lines nobody looks at.
    bool zeileUeberspringen();
    // Passes over this many lines at the speed of the disk; false when the file ends before.
    bool zeilenUeberspringen(qint64 anzahl);

private:
    bool naechsteZeile(QByteArray* ziel);
    bool nachfuellen();

    int datei_ = -1;
    Zustand zustand_ = Zustand::Fehlt;
    QByteArray puffer_;
    qsizetype pos_ = 0;
    qsizetype ende_ = 0;
    // The last byte before the buffer was a CR: an LF at its start is no line end of its own.
    bool lfNachCr_ = false;
    qint64 gelesen_ = 0;
    QByteArray zeile_;
};

// Whether anything is at the path: a file, a folder, even a link that leads nowhere. Such a
// path is never filled with a copy, lest it replace what a player put there.
bool GibtEintrag(const QString& pfad);

// Whether a writer may replace what the path names: nothing yet, a regular file, or a link
// to a regular file that may be followed. Anything else (a folder, a device, a pipe, a dangling
// link) is left alone, as writing would replace it with a file.
bool Ersetzbar(const QString& pfad);

// The writer's temporary file is named like the file with a dot and six letters, so a name
// that is to be written may be this much shorter than the longest file name.
constexpr qsizetype TemporaerAnhang = 7;
constexpr qsizetype LaengsterSchreibbarerName = 255 - TemporaerAnhang;

// Writes a whole file. The new content replaces the old one only when schliessen()
// succeeds: a failed write or a crash in between leaves the old file whole, and at most a
// temporary file beside it, named like the file with a dot and six letters. A link to a
// regular file is written through where the link may be followed (schreibrechte.h). The new
// file is made with the player's umask and gets the rights its folder passes on, never those
// of the file it replaces.
class Schreibdatei {
public:
    explicit Schreibdatei(const QString& pfad);
    ~Schreibdatei();
    Schreibdatei(const Schreibdatei&) = delete;
    Schreibdatei& operator=(const Schreibdatei&) = delete;

    bool offen() const { return datei_ >= 0; }
    // Writes the text and CR LF.
    void zeileSchreiben(const QString& zeile);
    // Writes the bytes as they are.
    void schreiben(const QByteArray& bytes);
    // true when the new content is in place.
    bool schliessen();

private:
    int ordner_ = -1;
    int datei_ = -1;
    QByteArray name_;
    QByteArray temporaer_;
    QByteArray inhalt_;
};

// The first lines of a file, at most `hoechstens`, and how the read ended: Offen when it
// went well, even if the file has fewer lines.
struct Zeilen {
    Lesedatei::Zustand zustand = Lesedatei::Zustand::Fehlt;
    QStringList zeilen;

    bool gelesen() const { return zustand == Lesedatei::Zustand::Offen; }
};
Zeilen ZeilenLesen(const QString& pfad, int hoechstens);

// The whole file as it is, read as a Lesedatei opens it.
Lesedatei::Zustand InhaltLesen(const QString& pfad, QByteArray& inhalt);

// Replaces the file with the given lines; false when that failed and the old file stays.
bool ZeilenSchreiben(const QString& pfad, const QStringList& zeilen);

// Why a file could not be read, as a German sentence for a message.
QString Lesefehler(Lesedatei::Zustand zustand);
