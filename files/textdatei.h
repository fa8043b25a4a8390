#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <optional>

// Plain text files as the game keeps them: 8-bit Windows-1252 on disk, QString in memory.

// Reads a file line by line from its start. A line ends at CR (an LF directly after it is
// skipped) or at a lone LF, so files saved by Linux editors read the same; the last line
// may lack its end.
class Lesedatei {
public:
    explicit Lesedatei(const QString& pfad);

    bool offen() const { return datei_.isOpen(); }
    // false at the end of the file; zeile is left alone then.
    bool zeileLesen(QString& zeile);
    // Like zeileLesen, without decoding the line: cheap for lines nobody looks at.
    bool zeileUeberspringen();

private:
    bool naechsteZeile(QByteArray* ziel);
    bool nachfuellen();

    QFile datei_;
    QByteArray puffer_;
    qsizetype pos_ = 0;
    bool lfNachCr_ = false;
    QByteArray zeile_;
    QStringDecoder dekodierer_{"windows-1252"};
};

// Writes a whole file. The new content replaces the old one only when schliessen()
// succeeds: a failed write or a crash in between leaves the old file whole.
class Schreibdatei {
public:
    explicit Schreibdatei(const QString& pfad);

    bool offen() const { return datei_.isOpen(); }
    // Writes the text and CR LF.
    void zeileSchreiben(const QString& zeile);
    // true when the new content is in place.
    bool schliessen();

private:
    QSaveFile datei_;
    QStringEncoder kodierer_{"windows-1252"};
    QByteArray inhalt_;
};

// The first lines of a file, at most `hoechstens`; nothing when it cannot be opened.
std::optional<QStringList> ZeilenLesen(const QString& pfad, int hoechstens);

// Replaces the file with the given lines; false when that failed and the old file stays.
bool ZeilenSchreiben(const QString& pfad, const QStringList& zeilen);
