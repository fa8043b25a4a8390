#pragma once

#include "thema/entwurf.h"

#include <QMainWindow>

class Meldungsdienst;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class Wortfeld;

// The boxes of the editor beyond the message boxes: the files to import from and export to,
// the printer, and the question about unsaved changes. Qt's own dialogs, or a script in the
// tests.
class Editordialoge {
public:
    enum class Entscheidung { Speichern, Verwerfen, Abbrechen };

    virtual ~Editordialoge() = default;
    // The file to import, empty when the teacher cancelled.
    virtual QString importWaehlen() = 0;
    // Where to export to, starting from the proposed file; empty when cancelled.
    virtual QString exportWaehlen(const QString& vorschlag) = 0;
    // Sets up the printer; false when cancelled.
    virtual bool druckerWaehlen(QPrinter& drucker) = 0;
    // Speichern is the default: Enter out of habit keeps the work.
    virtual Entscheidung aenderungenFragen(const QString& frage) = 0;
};

// Qt's dialogs, Qt's own rather than the desktop's: they speak German with the program,
// whatever the desktop's language.
class QtEditordialoge : public Editordialoge {
public:
    QString importWaehlen() override;
    QString exportWaehlen(const QString& vorschlag) override;
    bool druckerWaehlen(QPrinter& drucker) override;
    Entscheidung aenderungenFragen(const QString& frage) override;
};

// The topic editor: the topics of a game folder's topic folder, one of them or a new one as
// a word list with its live findings and the file it makes. A topic saved here keeps the
// teacher's spelling beside it and opens with it again; one made elsewhere opens as stored.
class Themeneditor : public QMainWindow {
    Q_OBJECT
public:
    Themeneditor(const QString& spielordner, Meldungsdienst& meldung, Editordialoge& dialoge,
                 QWidget* eltern = nullptr);

    // Each of these asks first when unsaved changes would go, and returns whether it did
    // its work.
    bool themaOeffnen(const QString& name);
    bool neuesThema();
    bool listeImportieren();
    bool themaSpeichern();
    bool themaLoeschen();
    bool listeExportieren();
    void listeSortieren();
    bool listeDrucken();
    void hilfeZeigen();

    bool geaendert() const { return geaendert_; }
    const Themenentwurf& entwurf() const { return entwurf_; }
    // The topic as it is on disk; empty for a new one.
    const QString& geoeffnet() const { return geoeffnet_; }

    QListWidget* themenliste;
    QPushButton* neu;
    QPushButton* importieren;
    QPushButton* exportieren;
    QPushButton* loeschen;
    QLineEdit* themenname;
    Wortfeld* woerter;
    QPushButton* sortieren;
    QPushButton* drucken;
    QListWidget* befunde;
    QPlainTextEdit* vorschau;
    QPushButton* speichern;
    // What saving would do, or why it cannot.
    QLabel* zustand;

    // Roles of a finding's entry besides its text.
    static constexpr int ArtRolle = Qt::UserRole;
    static constexpr int ZeileRolle = Qt::UserRole + 1;
    static constexpr int TextRolle = Qt::UserRole + 2;
    static constexpr int AnlassRolle = Qt::UserRole + 3;

signals:
    void gespeichert(const QString& thema);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QString name() const;
    void aufbauen();
    void menueAufbauen();
    void pruefen();
    void titelSetzen();
    void listeFuellen(const QString& auswahl);
    void auswahlGeaendert();
    void ausDerListeLoeschen();
    bool aenderungenKlaeren();
    void inhaltSetzen(const QString& name, const QString& text, const QString& geoeffnet);
    bool ablegen(const QString& thema);
    void zeileZeigen(qint64 zeile);
    bool leer() const;

    QString spielordner_;
    Meldungsdienst& meldung_;
    Editordialoge& dialoge_;
    Themenentwurf entwurf_;
    QString geoeffnet_;
    bool geaendert_ = false;
    // While the editor fills its own controls: no change of the teacher's.
    bool fuellt_ = false;
};
