// The floor of the game's start: a window of the main window's size that shows one label in
// the main window's font, set up the same way, started and ended the same way.

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    QApplication::setFont(schrift);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Lexivor by Dornquist Software"));
    fenster.setFixedSize(534, 231);
    auto* label = new QLabel(QStringLiteral("Lexivor by Dornquist Software"), &fenster);
    label->move(32, 61);
    fenster.show();
    return QApplication::exec();
}
