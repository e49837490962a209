// Runs the event loop until a widget has painted its first frame, then reports peak memory.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

class QuitOnFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

/// Shows `window`, runs until it has painted, and prints "peak_rss_kib N" to stderr.
inline int showUntilFirstPaint(QWidget& window, QWidget* painted = nullptr) {
    QuitOnFirstPaint filter;
    (painted ? painted : &window)->installEventFilter(&filter);
    window.show();
    const int status = QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak_rss_kib %ld\n", usage.ru_maxrss);
    return status;
}
