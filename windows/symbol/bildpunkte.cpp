// Turns the PNG pictures of the icon into C++ arrays of ready pixels, so that the program
// shows its icon without decoding a picture or loading Qt's image plugins at its start.
//   bildpunkte ZIEL.cpp BILD.png...

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    // Needs the target file and at least one picture, because argument 0 is the tool itself.
    if (argumente.size() < 3) {
        std::fputs("Aufruf: bildpunkte ZIEL.cpp BILD.png...\n", stderr);
        return 2;
    }
    QByteArray quelle = "// Made by bildpunkte from the PNG pictures of the icon.\n"
                        "#include \"symbol/symbolbilder.h\"\n\n";
    // The array has one entry per picture: "bildpunkte ziel.cpp a.png b.png" has 4 arguments, so
    // the size is 2.
    QByteArray tabelle = "const std::array<Symbolbild, " +
                         QByteArray::number(argumente.size() - 2) + "> Symbolbilder{{\n";
    for (int i = 2; i < argumente.size(); ++i) {
        // After conversion the bytes are already in the icon's pixel format, in the byte order of
        // the machine running this tool.
        const QImage bild =
            QImage(argumente.at(i)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (bild.isNull()) {
            std::fprintf(stderr, "%s: kein Bild\n", qPrintable(argumente.at(i)));
            return 1;
        }
        const QByteArray name = "bild" + QByteArray::number(i - 2);
        // QImage expects 32-bit aligned data when it is built over these bytes.
        quelle += "alignas(4) static const unsigned char " + name + "[] = {";
        for (int y = 0; y < bild.height(); ++y) {
            const auto* zeile = bild.constScanLine(y);
            // Starts a new line before every 24th byte of the picture, counted across rows. At
            // width 16 a row has 64 bytes, so row 1 breaks before its bytes 8, 32 and 56.
            for (qsizetype b = 0; b < bild.width() * 4; ++b)
                quelle += ((b + y * bild.width() * 4) % 24 == 0 ? "\n    " : "") +
                          QByteArray::number(zeile[b]) + ',';
        }
        quelle += "\n};\n";
        tabelle += "    {" + QByteArray::number(bild.width()) + ", " +
                   QByteArray::number(bild.height()) + ", " + name + "},\n";
    }
    // QSaveFile replaces the target only on commit, so a failed run leaves the old source file as
    // it was.
    QSaveFile ziel(argumente.at(1));
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(quelle + '\n' + tabelle + "}};\n") < 0 ||
        !ziel.commit()) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(argumente.at(1)));
        return 1;
    }
    return 0;
}
