// The topic chooser's first opening on a topic folder of 10,000 files: the list read, sorted,
// laid out and drawn. Floor: the folder read and its names sorted once without regard to
// case, which any chooser must do. Beside it, the way the chooser was first built (QDir's
// sorted list, list entries of measured size), for comparison.
//
// The chooser lists its folder at every showing, and a player meets its first opening in a
// fresh process, where fonts and styles are still cold: the first opening of a fresh process
// at 10,006 topics (the shipped six and 10,000 more), against the same at the shipped six.

#include "files/dienste.h"
#include "form2.h"
#include "oberflaeche.h"
#include "programmordner.h"
#include "skriptdienste.h"
#include "verhaeltnis.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>

#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <random>

namespace {

constexpr int AnzahlThemen = 10000;

// A game folder as shipped, with six topics.
Programmordner MitSechsThemen()
{
    Programmordner o;
    o.kopieren(QStringLiteral(LEXIVOR_DATEN));
    QDir dat(o.pfad("Dat"));
    for (const QString& name : dat.entryList(QDir::Files, QDir::Name).mid(6))
        dat.remove(name);
    return o;
}

// Names of every length, in both cases, some with umlauts, in no order.
const Programmordner& Themenordner()
{
    static Programmordner ordner = [] {
        Programmordner o = MitSechsThemen();
        std::mt19937 zufall(1);
        const QStringList silben{"ber", "Tie", "län", "der", "Ess",  "mu",   "Sik", "spo", "Rt",
                                 "öl",  "a",   "Zug", "wa",  "sser", "Über", "kü",  "che", "x"};
        for (int i = 0; i < AnzahlThemen; ++i) {
            QString name;
            for (unsigned j = 0, n = 1 + zufall() % 6; j < n; ++j)
                name += silben.at(qsizetype(zufall() % silben.size()));
            QFile datei(o.pfad("Dat/" + name + QString::number(i)));
            datei.open(QIODevice::WriteOnly);
            datei.write("1\\r\\nhund\\r\\n");
        }
        return o;
    }();
    return ordner;
}

void Themenwahl(benchmark::State& state)
{
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, Themenordner().pfad()};
    for (auto _ : state) {
        Form2 wahl(dienste);
        wahl.show();
        QCoreApplication::processEvents();
        if (wahl.themen().size() < AnzahlThemen)
            state.SkipWithError("nicht alle Themen gelistet");
    }
}

void Boden(benchmark::State& state)
{
    const QByteArray ordner = QFile::encodeName(Themenordner().pfad("Dat"));
    for (auto _ : state) {
        QStringList namen;
        DIR* verzeichnis = ::opendir(ordner.constData());
        while (const dirent* e = ::readdir(verzeichnis))
            if (e->d_name[0] != '.')
                namen.append(QFile::decodeName(e->d_name));
        ::closedir(verzeichnis);
        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        benchmark::DoNotOptimize(namen);
    }
}

// The chooser as it was first built: QDir's list sorted ignoring case, entries measured one
// by one for the first layout.
void Vorher(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget fenster;
        fenster.setFixedSize(499, 369);
        auto* liste = new QListWidget(&fenster);
        liste->setGeometry(152, 108, 193, 215);
        liste->addItems(
            QDir(Themenordner().pfad("Dat")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
        fenster.show();
        QCoreApplication::processEvents();
    }
}

const Programmordner& Ausgeliefert()
{
    static Programmordner ordner = MitSechsThemen();
    return ordner;
}

// In the child: the chooser's first opening on the game folder, in nanoseconds on stdout.
int ErsteOeffnungImKind(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, QString::fromLocal8Bit(argv[2])};
    QElapsedTimer uhrzeit;
    uhrzeit.start();
    Form2 wahl(dienste);
    wahl.show();
    QCoreApplication::processEvents();
    const qint64 dauer = uhrzeit.nsecsElapsed();
    std::printf("%lld %lld\n", static_cast<long long>(dauer),
                static_cast<long long>(wahl.themen().size()));
    return 0;
}

void ErsteOeffnung(benchmark::State& state, const Programmordner& ordner)
{
    for (auto _ : state) {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--erste-oeffnung"), ordner.pfad()});
        if (!kind.waitForFinished(60000)) {
            state.SkipWithError("das Kind endete nicht");
            return;
        }
        const QList<QByteArray> antwort = kind.readAllStandardOutput().trimmed().split(' ');
        if (antwort.size() != 2 || antwort[1].toInt() < 6) {
            state.SkipWithError("das Kind listete nichts");
            return;
        }
        state.SetIterationTime(antwort[0].toDouble() / 1e9);
    }
}

BENCHMARK_CAPTURE(ErsteOeffnung, gross, Themenordner())
    ->Name("ErsteOeffnung/10006")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ErsteOeffnung, klein, Ausgeliefert())
    ->Name("ErsteOeffnung/6")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Themenwahl)->Name("Themenwahl/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(Boden)->Name("Boden/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(Vorher)->Name("Vorher/10000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--erste-oeffnung") == 0)
        return ErsteOeffnungImKind(argc, argv);
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    Themenordner();
    Ausgeliefert();
    return Benchmarks(argc, argv,
                      {{"Themenwahl/10000", "Boden/10000", {}},
                       {"Vorher/10000", "Boden/10000", {}},
                       {"ErsteOeffnung/10006/manual_time", "ErsteOeffnung/6/manual_time", {}}});
}
