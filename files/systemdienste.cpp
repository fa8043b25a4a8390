#include "systemdienste.h"

#include <QCoreApplication>
#include <QTime>

#include <bit>

float Systemuhr::sekundenSeitMitternacht()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void Systemzufall::neuStarten(float saat)
{
    generator_.seed(std::bit_cast<std::uint32_t>(saat));
}

double Systemzufall::ziehen()
{
    // 53 random bits make every double in [0, 1) a multiple of 2^-53, never 1.
    return double(generator_() >> 11) * 0x1.0p-53;
}

QString Programmverzeichnis()
{
    return QCoreApplication::applicationDirPath();
}
