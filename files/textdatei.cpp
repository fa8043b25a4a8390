#include "textdatei.h"

namespace {
constexpr qsizetype Puffergroesse = 64 * 1024;
}

Lesedatei::Lesedatei(const QString& pfad)
    : datei_(pfad)
{
    datei_.open(QIODevice::ReadOnly);
}

bool Lesedatei::nachfuellen()
{
    puffer_.resize(Puffergroesse);
    const qint64 gelesen = datei_.read(puffer_.data(), Puffergroesse);
    puffer_.resize(gelesen > 0 ? gelesen : 0);
    pos_ = 0;
    return gelesen > 0;
}

bool Lesedatei::naechsteZeile(QByteArray* ziel)
{
    if (!offen())
        return false;
    bool etwasGelesen = false;
    for (;;) {
        if (pos_ == puffer_.size() && !nachfuellen())
            return etwasGelesen;
        if (lfNachCr_) {
            lfNachCr_ = false;
            if (puffer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* anfang = puffer_.constData() + pos_;
        const char* ende = puffer_.constData() + puffer_.size();
        const char* p = anfang;
        while (p != ende && *p != '\r' && *p != '\n')
            ++p;
        if (ziel)
            ziel->append(anfang, p - anfang);
        if (p == ende) {
            etwasGelesen = true;
            pos_ = puffer_.size();
            continue;
        }
        lfNachCr_ = *p == '\r';
        pos_ = p - puffer_.constData() + 1;
        return true;
    }
}

bool Lesedatei::zeileLesen(QString& zeile)
{
    zeile_.resize(0);
    if (!naechsteZeile(&zeile_))
        return false;
    zeile = dekodierer_.decode(zeile_);
    return true;
}

bool Lesedatei::zeileUeberspringen()
{
    return naechsteZeile(nullptr);
}

Schreibdatei::Schreibdatei(const QString& pfad)
    : datei_(pfad)
{
    datei_.open(QIODevice::WriteOnly);
}

void Schreibdatei::zeileSchreiben(const QString& zeile)
{
    inhalt_ += kodierer_.encode(zeile);
    inhalt_ += "\r\n";
}

bool Schreibdatei::schliessen()
{
    if (!offen())
        return false;
    // commit() alone misses a write that fails while the buffer is flushed (a full disk),
    // and would put an empty file in place of the old one.
    if (datei_.write(inhalt_) != inhalt_.size() || !datei_.flush()) {
        datei_.cancelWriting();
        return false;
    }
    return datei_.commit();
}

std::optional<QStringList> ZeilenLesen(const QString& pfad, int hoechstens)
{
    Lesedatei datei(pfad);
    if (!datei.offen())
        return std::nullopt;
    QStringList zeilen;
    QString zeile;
    while (zeilen.size() < hoechstens && datei.zeileLesen(zeile))
        zeilen.append(zeile);
    return zeilen;
}

bool ZeilenSchreiben(const QString& pfad, const QStringList& zeilen)
{
    Schreibdatei datei(pfad);
    for (const QString& zeile : zeilen)
        datei.zeileSchreiben(zeile);
    return datei.schliessen();
}
