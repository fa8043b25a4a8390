#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Whole versions of one high score table that the writer helper alternates between: of
// different lengths, so that a cut-off write could not pass for another version, and one
// of them large enough to take more than one step to write.
inline std::array<QStringList, 3> Tabellenfassungen()
{
    const QString lang(20000, u'x');
    return {QStringList{"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "},
            QStringList{"123456789*Erika   ", "7*Fritz   ", "-1.5*Greta   "},
            QStringList{"9" + lang + "*Hanna   ", "8" + lang + "*Ida     ", "7*Jonas   "}};
}
