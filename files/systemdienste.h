/*
 * Binds the game's clock and random source to the system: local wall time and a seeded 64-bit
 * Mersenne Twister.
 */
#pragma once

#include "dienste.h"

#include <random>

class Systemuhr : public Uhr {
public:
    double sekundenSeitMitternacht() override;
};

class Systemzufall : public Zufall {
public:
    void neuStarten(float saat) override;
    double ziehen() override;

private:
    std::mt19937_64 generator_;
};
