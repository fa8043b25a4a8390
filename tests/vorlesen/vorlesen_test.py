#!/usr/bin/python3
# What a screen reader gets from the game through the accessibility bus (AT-SPI): the word by
# its name and spelled, a letter by its name, status messages for a hit, a miss and 10 seconds
# left, and no message at every second of the countdown.
# Run under its own session bus: dbus-run-session -- vorlesen_test.py PROGRAMM
# It starts a virtual screen and the accessibility bus itself; exit code 77 when they cannot
# be had here.
import os
import shutil
import subprocess
import sys
import time

SKIP = 77


def skip(grund):
    print("ÜBERSPRUNGEN:", grund)
    sys.exit(SKIP)


try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    skip("python3-pyatspi fehlt (scripts/einrichten.sh installiert es): %s" % e)

programm = sys.argv[1]
kinder = []


def aufraeumen():
    for kind in reversed(kinder):
        kind.terminate()
        try:
            kind.wait(5)
        except subprocess.TimeoutExpired:
            kind.kill()


def xvfb_starten():
    if not shutil.which("Xvfb"):
        skip("Xvfb fehlt")
    nummer = 80
    while os.path.exists("/tmp/.X%d-lock" % nummer) or os.path.exists("/tmp/.X11-unix/X%d" % nummer):
        nummer += 1
    kinder.append(subprocess.Popen(["Xvfb", ":%d" % nummer, "-screen", "0", "1280x1024x24",
                                    "-nolisten", "tcp"], stderr=subprocess.DEVNULL))
    for _ in range(100):
        if os.path.exists("/tmp/.X11-unix/X%d" % nummer):
            break
        time.sleep(0.05)
    else:
        skip("Xvfb startete nicht")
    os.environ["DISPLAY"] = ":%d" % nummer


def bus_starten():
    for pfad in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
        if os.path.exists(pfad):
            kinder.append(subprocess.Popen([pfad, "--launch-immediately"],
                                           stderr=subprocess.DEVNULL))
            time.sleep(1)
            return
    skip("at-spi-bus-launcher fehlt (Paket at-spi2-core)")


fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text)
    else:
        print("ok:", text)


def finden(wurzel, name):
    return pyatspi.findDescendant(wurzel, lambda o: o is not None and o.name == name)


def main():
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        skip("keine Sitzung auf dem D-Bus: unter dbus-run-session starten")
    xvfb_starten()
    bus_starten()
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    QT_ACCESSIBILITY="1")
    spiel = subprocess.Popen([programm], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             env=umgebung, text=True, bufsize=1)
    kinder.append(spiel)
    if spiel.stdout.readline().strip() != "bereit":
        fehler.append("das Spiel meldete sich nicht")
        return

    app = None
    for _ in range(50):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            kind = desktop.getChildAtIndex(i)
            if kind is not None and kind.name == "Lexivor":
                app = kind
        if app:
            break
        time.sleep(0.1)
    if app is None:
        fehler.append("das Spiel ist auf dem Bus nicht zu finden")
        return

    ereignisse = []

    def mitschreiben(e):
        try:
            quelle = e.source.name if e.source is not None else ""
        except Exception:
            quelle = ""
        # an announcement carries its text, a changed name is the source's new name
        daten = e.any_data if isinstance(e.any_data, str) else quelle
        ereignisse.append((e.type, daten, quelle))

    arten = ["object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:announcement"]
    pyatspi.Registry.registerEventListener(mitschreiben, *arten)

    def befehl(text):
        spiel.stdin.write(text + "\n")
        spiel.stdin.flush()
        antwort = spiel.stdout.readline().strip()
        # the events of the command arrive on the bus after it has run
        ende = time.time() + 0.6
        kontext = GLib.MainContext.default()
        while time.time() < ende:
            kontext.iteration(False)
            time.sleep(0.01)
        return antwort

    def ansagen():
        return [d for (t, d, q) in ereignisse
                if t == "object:announcement" or (t.endswith("accessible-name") and d)]

    pruefen(finden(app, "Buchstabe A") is not None, 'ein Buchstabe heißt "Buchstabe A"')
    befehl("start")
    wort = finden(app, "Suchwort")
    pruefen(wort is not None, 'das Wort heißt "Suchwort"')
    if wort is not None:
        pruefen(wort.description.startswith("unbekannt, unbekannt") and
                "9 Buchstaben unbekannt" in wort.description,
                "die Beschreibung buchstabiert das Wort: %r" % wort.description)

    del ereignisse[:]
    befehl("treffer")
    pruefen(any(a.startswith("Richtig: O") for a in ansagen()),
            "ein Treffer wird angesagt: %r" % ansagen())
    if wort is not None:
        pruefen(wort.description.startswith("unbekannt, O, unbekannt, O"),
                "die Beschreibung folgt dem Wort: %r" % wort.description)

    del ereignisse[:]
    befehl("fehler")
    pruefen(any(a.startswith("Falsch: X") for a in ansagen()),
            "ein Fehler wird angesagt: %r" % ansagen())

    # fifteen seconds of countdown, one tick a second: nothing is said, nothing changes name
    del ereignisse[:]
    for sekunde in range(1, 16):
        befehl("tick %d.1" % sekunde)
    pruefen(len(ereignisse) == 0, "keine Meldung bei jeder Sekunde: %r" % ereignisse[:5])
    restzeit = finden(app, "Restzeit: 105 Sekunden")
    pruefen(restzeit is not None, "die Restzeit ist zu lesen, wenn man sie sucht")

    del ereignisse[:]
    befehl("tick 110.5")
    befehl("tick 111.5")
    pruefen(any(a == "Noch 10 Sekunden" for a in ansagen()),
            "10 Sekunden vor dem Ende wird es angesagt: %r" % ansagen())
    pruefen(sum(1 for a in ansagen() if a.startswith("Noch")) == 1,
            "und nur einmal: %r" % ansagen())
    befehl("ende")


try:
    main()
finally:
    aufraeumen()
if fehler:
    sys.exit(1)
print("alles gut")
