// start-make's previews for every template in a folder, as start-make renders them: one
// LibreOffice process for the office templates, pages rendered on every core meanwhile.
// Usage: bench_make_previews SOURCE SHOTS
#include "check/make/preview_renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QGuiApplication app(argc, argv);
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);
    std::vector<make::PreviewJob> jobs;
    for (const QString& name : source.entryList(QDir::Files, QDir::Name))
        jobs.push_back({source.filePath(name).toStdString(),
                        (shots + "/" + name.section('.', 0, -2) + ".png").toStdString()});
    const auto failures = make::renderPreviews(jobs, QThread::idealThreadCount(), {});
    for (const auto& failure : failures)
        std::fprintf(stderr, "%s: %s\n", failure.source.c_str(), failure.reason.c_str());
    return failures.empty() && !jobs.empty() ? 0 : 1;
}
