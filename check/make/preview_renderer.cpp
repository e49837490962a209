// Every job to its renderer: pictures and PDF pages on the pool at once, office templates
// through one LibreOffice batch whose PDFs join the pool as each appears.
#include "check/make/preview_renderer.h"

#include "check/make/framed_page.h"
#include "check/make/office_batch.h"
#include "check/make/picture_preview.h"
#include "check/make/preview_kind.h"
#include "check/make/render_pool.h"

#include <chrono>

namespace make {

namespace {

/// LibreOffice starts (and makes its profile) before the first file; a page of a real
/// template takes seconds. Only a file it truly hangs over takes this long.
constexpr std::chrono::seconds kOfficeFileLimit{180};

/// Renders the page `render` gives and writes it to `target`, as one task of the pool.
template <typename Render> std::function<void()> previewTask(Render render, std::string target) {
    return [render = std::move(render), target = std::move(target)] {
        writePreview(render(), target);
    };
}

class Progress {
public:
    Progress(std::size_t total, const PreviewProgress& report) : m_total(total), m_report(report) {}
    void fail(const PreviewJob& job, std::string reason) {
        m_failures.push_back({job.source, std::move(reason)});
        step();
    }
    void step() {
        ++m_done;
        if (m_report) m_report(m_done, m_total);
    }
    std::vector<PreviewFailure> failures() { return std::move(m_failures); }

private:
    std::size_t m_done = 0;
    std::size_t m_total;
    const PreviewProgress& m_report;
    std::vector<PreviewFailure> m_failures;
};

} // namespace

std::vector<PreviewFailure> renderPreviews(const std::vector<PreviewJob>& jobs, int parallel,
                                           const PreviewProgress& progress) {
    Progress told(jobs.size(), progress);
    std::vector<OfficeFile> office;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (previewKindOf(extensionOf(jobs[i].source)) == PreviewKind::Office)
            office.push_back({i, jobs[i].source});
    // Before the pool, so that its PDFs outlive the tasks that render them.
    OfficeBatch batch(office, kOfficeFileLimit);
    RenderPool pool(parallel);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string extension = extensionOf(jobs[i].source);
        const std::string& source = jobs[i].source;
        switch (previewKindOf(extension)) {
        case PreviewKind::Office:
            break;
        case PreviewKind::Pdf:
            pool.add(i, previewTask([source] { return framedPdfPage(source); }, jobs[i].target));
            break;
        case PreviewKind::Picture:
            pool.add(i, previewTask([source] { return framedPicture(source); }, jobs[i].target));
            break;
        case PreviewKind::Svg:
            pool.add(i, previewTask([source] { return framedDrawing(source); }, jobs[i].target));
            break;
        case PreviewKind::None:
            told.fail(jobs[i], extension.empty() ? "no renderer for files without an extension"
                                                 : "no renderer for ." + extension + " files");
            break;
        }
    }
    const auto tell = [&](std::chrono::milliseconds wait) {
        for (auto& outcome : pool.finished(wait)) {
            if (outcome.failure.empty())
                told.step();
            else
                told.fail(jobs[outcome.job], std::move(outcome.failure));
        }
    };
    if (!office.empty()) {
        batch.run(
            {[&](std::size_t job, const std::string& pdf) {
                 pool.add(job, previewTask([pdf] { return framedPdfPage(pdf); }, jobs[job].target));
             },
             [&](std::size_t job, const std::string& reason) { told.fail(jobs[job], reason); },
             [&] { tell(std::chrono::milliseconds(0)); }});
    }
    while (pool.busy() > 0)
        tell(std::chrono::milliseconds(100));
    tell(std::chrono::milliseconds(0));
    return told.failures();
}

} // namespace make
