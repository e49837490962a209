// Floor for start-up: a bare frameless 800 x 600 window with a picture, until its first paint.
#include <QLabel>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setPixmap(QPixmap(QStringLiteral(":/assets/background.png")));
    window.resize(800, 600);
    return showUntilFirstPaint(window);
}
