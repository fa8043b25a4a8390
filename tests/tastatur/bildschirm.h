#pragma once

#include <QString>

#include <sys/types.h>

// A virtual X screen with a window manager, for as long as the object lives. DISPLAY points to
// it afterwards.
class Bildschirm {
public:
    // Width x height, e.g. "1280x1024".
    explicit Bildschirm(const char* groesse);
    ~Bildschirm();
    Bildschirm(const Bildschirm&) = delete;
    Bildschirm& operator=(const Bildschirm&) = delete;

    // Empty when the screen runs, else why it does not.
    QString fehler;

private:
    pid_t server_ = 0;
    pid_t fensterverwaltung_ = 0;
};
