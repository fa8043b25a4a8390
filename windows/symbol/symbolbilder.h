#pragma once

#include <array>

// The icon's pictures as ready pixels, premultiplied ARGB32 in native byte order, one for
// each size of the icon theme up to 64 pixels; made at build time from the PNG pictures.
struct Symbolbild {
    int breite;
    int hoehe;
    const unsigned char* bildpunkte;
};

extern const std::array<Symbolbild, 6> Symbolbilder;
