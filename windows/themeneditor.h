#pragma once

#include "thema/entwurf.h"

#include <QMainWindow>

class Meldungsdienst;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Where a list to import comes from: a file dialog, or a script in the tests.
class Listenwahl {
public:
    virtual ~Listenwahl() = default;
    // The chosen file, empty when the player cancelled.
    virtual QString waehlen() = 0;
};

// The file dialog, Qt's own: it speaks German with the program, whatever the desktop's.
class QtListenwahl : public Listenwahl {
public:
    QString waehlen() override;
};

// The topic editor: the topics of a game folder's topic folder, one of them or a new one
// as a word list with its live findings and the file it makes, saved atomically. The words
// of an opened topic are shown as stored, in the game's spelling: reading "ae" back as "ä"
// would turn "Feuer" into nothing and "Steuer" into "Steür".
class Themeneditor : public QMainWindow {
    Q_OBJECT
public:
    Themeneditor(const QString& spielordner, Meldungsdienst& meldung, Listenwahl& wahl,
                 QWidget* eltern = nullptr);

    // Each of these asks first when unsaved changes would go, and returns whether it did
    // its work.
    bool themaOeffnen(const QString& name);
    bool neuesThema();
    bool listeImportieren();
    bool themaSpeichern();
    bool themaLoeschen();

    bool geaendert() const { return geaendert_; }
    const Themenentwurf& entwurf() const { return entwurf_; }

    QListWidget* themenliste;
    QPushButton* neu;
    QPushButton* importieren;
    QPushButton* loeschen;
    QLineEdit* themenname;
    QPlainTextEdit* woerter;
    QListWidget* befunde;
    QPlainTextEdit* vorschau;
    QPushButton* speichern;
    // What saving would do, or why it cannot.
    QLabel* zustand;

    // Roles of a finding's entry besides its text.
    static constexpr int ArtRolle = Qt::UserRole;
    static constexpr int ZeileRolle = Qt::UserRole + 1;
    static constexpr int TextRolle = Qt::UserRole + 2;

signals:
    void gespeichert(const QString& thema);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QString themenordner() const;
    QString name() const;
    void aufbauen();
    void pruefen();
    void listeFuellen(const QString& auswahl);
    void auswahlGeaendert();
    bool verwerfenErlaubt();
    void inhaltSetzen(const QString& name, const QString& text, const QString& geoeffnet);
    void zeileZeigen(qint64 zeile);

    QString spielordner_;
    Meldungsdienst& meldung_;
    Listenwahl& wahl_;
    Themenentwurf entwurf_;
    // The topic the editor holds as it is on disk; empty for a new one.
    QString geoeffnet_;
    bool geaendert_ = false;
    // While the editor fills its own controls: no change of the player's.
    bool fuellt_ = false;
};
