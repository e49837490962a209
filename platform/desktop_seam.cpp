// The real desktop behind the seam: Qt's message box, the display's bell, the override cursor.
#include "platform/desktop_seam.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace desktop {
namespace {

class RealDesktop final : public Seam {
public:
    void showDialog(const Dialog& dialog) override {
        QMessageBox box(dialog.kind == DialogKind::Error ? QMessageBox::Critical
                                                         : QMessageBox::Warning,
                        dialog.caption, dialog.text, QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        centreOnPrimaryScreen(box);
        box.exec();
    }

    void beep(UINT) override { QApplication::beep(); }

    void setWaitCursor(bool waiting) override {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }

private:
    static void centreOnPrimaryScreen(QMessageBox& box) {
        box.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            box.move(area.x() + std::max(0, (area.width() - box.width()) / 2),
                     area.y() + std::max(0, (area.height() - box.height()) / 2));
        }
    }
};

Seam* installed = nullptr;

} // namespace

Seam& seam() {
    static RealDesktop real;
    return installed ? *installed : real;
}

void installSeam(Seam* replacement) {
    installed = replacement;
}

} // namespace desktop
