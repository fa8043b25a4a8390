// One table of word lists, each run through the editor and through the command-line tool:
// `erstellen` on the list, then `pruefen` on the file it made. Both must report the same
// findings, each with its line and kind.

#include "themenaufbau.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

struct Fall {
    const char* name;
    const char* liste;
};

const Fall Faelle[] = {
    {"Tiere", "Hund\nKatze\nMaus\n"},
    {"Umlaute", "Bär\nStraße\nÖL\nCrème brûlée\n"},
    {"Zeichen", "Katze3\nHund\nRock 'n' Roll\nHund🐕\n"},
    {"Doppelt", "Hund\nhund\nHUND\n  Hund  \n"},
    {"Bemerkungen", "# Tiere\n\nHund\n   Katze   \n   # eingerückt\n"},
    {"Trenner", "-Hund\nKatze--Maus\nHund\nWort-\n"},
    {"Lang", "Hund\nabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"
             "abcdefghijklmnopqrstuvwxy\n"},
    {"Leer", ""},
    {"NurBemerkungen", "# nichts\n\n"},
    {"AllesFalsch", "123\n!!!\n-\n"},
    {"default", "Hund\n"},
    {"Viele", "a\nb\nc\nd\ne\nf\ng\nh\n"},
};

// "zeile|art|text" of each finding the tool printed for `datei`, its own summary left out.
QStringList Befunde(const QString& ausgabe, const QString& datei)
{
    static const QRegularExpression befund(
        QStringLiteral("^(?::(\\d+))?: (Fehler|Warnung|Hinweis): (.*)$"));
    QStringList liste;
    for (const QString& zeile : ausgabe.split(u'\n', Qt::SkipEmptyParts)) {
        if (!zeile.startsWith(datei))
            continue;
        const auto treffer = befund.match(zeile.mid(datei.size()));
        if (!treffer.hasMatch())
            continue;
        const int art = treffer.captured(2) == u"Fehler"    ? int(Befund::Art::Fehler)
                        : treffer.captured(2) == u"Warnung" ? int(Befund::Art::Warnung)
                                                            : int(Befund::Art::Hinweis);
        liste.append(QStringLiteral("%1|%2|%3")
                         .arg(treffer.captured(1).toLongLong())
                         .arg(art)
                         .arg(treffer.captured(3)));
    }
    return liste;
}

QString Lauf(const QStringList& argumente, QString* fehler = nullptr)
{
    QProcess prozess;
    prozess.start(QStringLiteral(LEXIVOR_THEMA_PROGRAMM), argumente);
    EXPECT_TRUE(prozess.waitForFinished(30000));
    if (fehler)
        *fehler = QString::fromUtf8(prozess.readAllStandardError());
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

class Uebereinstimmung : public Themenaufbau {};

TEST_F(Uebereinstimmung, EditorUndWerkzeugSagenDasSelbe)
{
    Themeneditor editor(ordner.pfad(), meldung, wahl);
    for (const Fall& fall : Faelle) {
        const QString name = QString::fromUtf8(fall.name);
        const QString liste = ordner.pfad("liste-" + name);
        ordner.schreiben("liste-" + name, fall.liste);
        const QString ziel = ordner.pfad("neu/" + name);
        QDir().mkpath(ordner.pfad("neu"));

        QString meldungen;
        Lauf({"erstellen", liste, ziel}, &meldungen);
        QStringList werkzeug = Befunde(meldungen, liste) + Befunde(meldungen, ziel);
        if (QFileInfo::exists(ziel)) {
            // The count line is written by the editor, not typed: what the check says of it
            // speaks of the whole topic. The words of a made file are all playable, so the
            // check has nothing to say of a word line.
            for (QString befund : Befunde(Lauf({"pruefen", ziel}), ziel)) {
                EXPECT_TRUE(befund.startsWith("0|") || befund.startsWith("1|"))
                    << befund.toStdString();
                if (befund.startsWith("1|"))
                    befund[0] = u'0';
                werkzeug.append(befund);
            }
        }

        // The editor speaks to a teacher, who has written no file: two sentences of the tool
        // read differently there.
        for (QString& befund : werkzeug) {
            befund.replace(QStringLiteral("Die Liste enthält kein Wort, das das Spiel spielen "
                                          "kann; nichts geschrieben."),
                           QStringLiteral("Die Liste enthält noch kein Wort, das das Spiel "
                                          "spielen kann."));
            befund.replace(QStringLiteral("Der Name \"default\" gehört der Vorlage der "
                                          "Highscorelisten. Bitte geben Sie der Datei einen "
                                          "anderen Namen."),
                           QStringLiteral("Der Name „default“ gehört der Vorlage der "
                                          "Highscorelisten. Bitte wählen Sie einen anderen "
                                          "Namen für das Thema."));
        }

        // Before the first word the editor shows nothing red.
        if (QString::fromUtf8(fall.liste).trimmed().isEmpty())
            werkzeug.removeIf([](const QString& b) { return b.section(u'|', 1, 1) == u"0"; });

        editor.themenname->setText(name);
        editor.woerter->setPlainText(QString::fromUtf8(fall.liste));
        // Hints on typing are the editor's own; the tool makes a file of what it is given.
        QStringList imEditor;
        for (int i = 0; i < editor.befunde->count(); ++i) {
            const auto anlass =
                Befund::Anlass(editor.befunde->item(i)->data(Themeneditor::AnlassRolle).toInt());
            if (anlass != Befund::Anlass::Wortgruppe && anlass != Befund::Anlass::WenigeWoerter &&
                anlass != Befund::Anlass::Fremdname)
                imEditor.append(befundliste(editor)[i]);
        }
        werkzeug.sort();
        imEditor.sort();
        EXPECT_EQ(imEditor, werkzeug) << fall.name;
        EXPECT_EQ(editor.speichern->isEnabled(), QFileInfo::exists(ziel)) << fall.name;
        if (QFileInfo::exists(ziel)) {
            QStringList gespeichert =
                QString::fromLatin1(ordner.lesen("neu/" + name)).split("\r\n");
            gespeichert.removeLast();
            EXPECT_EQ(editor.vorschau->toPlainText(), gespeichert.join(u'\n')) << fall.name;
        }
    }
}

} // namespace
