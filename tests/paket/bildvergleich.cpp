// Compares two pictures by their decoded pixels: the same size, and every channel of every
// pixel, premultiplied by its opacity, within the tolerance given. Prints what differs.
// Exit status 0 when alike, 1 when not, 2 on a usage or reading error.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE REFERENCE TOLERANCE\n", argv[0]);
        return 2;
    }
    const QImage bild(QString::fromLocal8Bit(argv[1]));
    const QImage vorlage(QString::fromLocal8Bit(argv[2]));
    const int toleranz = std::atoi(argv[3]);
    for (const auto& [gelesen, name] : {std::pair{&bild, argv[1]}, std::pair{&vorlage, argv[2]}})
        if (gelesen->isNull()) {
            std::fprintf(stderr, "%s: cannot be read\n", name);
            return 2;
        }
    if (bild.size() != vorlage.size()) {
        std::printf("%s is %dx%d, %s is %dx%d\n", argv[1], bild.width(), bild.height(), argv[2],
                    vorlage.width(), vorlage.height());
        return 1;
    }
    // Premultiplied, a faint edge pixel counts by how much it shows: its colour alone may
    // change a lot with one step of opacity.
    const QImage a = bild.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage b = vorlage.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    int abweichend = 0, groesste = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* za = a.constScanLine(y);
        const uchar* zb = b.constScanLine(y);
        for (int i = 0; i < a.width() * 4; ++i) {
            const int d = std::abs(int(za[i]) - int(zb[i]));
            if (d > toleranz)
                ++abweichend;
            if (d > groesste)
                groesste = d;
        }
    }
    if (abweichend) {
        std::printf("%s: %d of %d channel values differ from %s by more than %d (up to %d)\n",
                    argv[1], abweichend, a.width() * a.height() * 4, argv[2], toleranz, groesste);
        return 1;
    }
    return 0;
}
