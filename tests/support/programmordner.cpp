/*
 * Fills a temporary folder of its own for each test, reads files back from it, and can cap file
 * size so that writes fail. Every writer goes through schreiben, or through schreibenRoh for names
 * given as bytes; schreibenRoh records its path so the destructor can unlink it before the
 * temporary folder is removed. zeilen and thema build Windows-1252 text with CR LF on top of
 * schreiben.
 */
#include "programmordner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

void Programmordner::schreiben(const QString& relativ, const QByteArray& bytes) const
{
    const QString ziel = pfad(relativ);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile datei(ziel);
    // A file that cannot be opened is silently left unwritten.
    if (datei.open(QIODevice::WriteOnly))
        datei.write(bytes);
}

Programmordner::~Programmordner()
{
    for (const QByteArray& datei : roh_)
        ::unlink(datei.constData());
}

void Programmordner::schreibenRoh(const QByteArray& relativ, const QByteArray& bytes) const
{
    const QByteArray ziel = QFile::encodeName(pfad()) + '/' + relativ;
    QDir().mkpath(QFileInfo(QFile::decodeName(ziel)).absolutePath());
    // The path is recorded before the open, so it is unlinked even when creating the file fails.
    roh_.append(ziel);
    if (std::FILE* datei = std::fopen(ziel.constData(), "wb")) {
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), datei);
        std::fclose(datei);
    }
}

void Programmordner::zeilen(const QString& relativ, const QStringList& zeilen) const
{
    QStringEncoder kodierer("windows-1252");
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += kodierer.encode(zeile) + "\r\n";
    schreiben(relativ, bytes);
}

void Programmordner::thema(const QString& name, const QStringList& woerter) const
{
    // For example, thema("Tiere", {"elefant"}) writes Dat/Tiere as the two lines "1" and
    // "elefant".
    zeilen("Dat/" + name, QStringList{QString::number(woerter.size())} + woerter);
}

QByteArray Programmordner::lesen(const QString& relativ) const
{
    QFile datei(pfad(relativ));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

bool Programmordner::gibt(const QString& relativ) const
{
    return QFileInfo::exists(pfad(relativ));
}

Schreibsperre::Schreibsperre()
{
    // Without ignoring SIGXFSZ, a write beyond the limit of zero would kill the process instead of
    // returning an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    alt_ = grenze.rlim_cur;
    // Only the soft limit is lowered, so the destructor can raise it back to alt_.
    grenze.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &grenze);
}

Schreibsperre::~Schreibsperre()
{
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = alt_;
    setrlimit(RLIMIT_FSIZE, &grenze);
}

void Programmordner::kopieren(const QString& quelle) const
{
    QDirIterator dateien(quelle, QDir::Files, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString pfad = dateien.next();
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        schreiben(QDir(quelle).relativeFilePath(pfad), datei.readAll());
    }
}
