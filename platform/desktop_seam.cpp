// The real desktop behind the seam: Qt's message box, the display's bell, the override cursor.
#include "platform/desktop_seam.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "platform/centred_window.h"
#include "platform/window_name.h"

namespace desktop {
namespace {

// The box takes its final size only as it is shown, so it is centred there.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOnPrimaryScreen(*this);
    }
};

class RealDesktop final : public Seam {
public:
    void showDialog(const Dialog& dialog) override {
        CentredMessageBox box(dialog.kind == DialogKind::Error ? QMessageBox::Critical
                                                               : QMessageBox::Warning,
                              QString(), dialog.text, QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        nameWindow(box, dialog.caption);
        box.exec();
    }

    void beep(UINT) override { QApplication::beep(); }

    void setWaitCursor(bool waiting) override {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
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
