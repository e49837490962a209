// A PDF template read whole through the hostile-file path, then handed to poppler from memory.
#include "platform/authoring/pdf_document.h"

#include "platform/file_reading.h"

#include <poppler/qt6/poppler-qt6.h>

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace pdf {

namespace {

/// Far beyond any real template; a larger file is refused without being read.
constexpr std::uint64_t kLargestPdf = 512ull << 20;
/// Pages are at most 200 inches a side in PDF's own limits (14,400 points); anything larger,
/// or without area, is a damaged or hostile page box.
constexpr double kLargestSidePoints = 14400.0;

void silentPoppler(const QString&, const QVariant&) {}

std::string reasonOf(int error) {
    return std::strerror(error);
}

QByteArray readWhole(const std::string& hostPath) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (const int error = filereading::openRegular(hostPath, file, size); error != 0)
        throw std::runtime_error(error == filereading::NotARegularFile ? "it is not a plain file"
                                                                       : reasonOf(error));
    if (size > kLargestPdf) throw std::runtime_error("it is larger than 512 MiB");
    std::string bytes;
    if (const int error = filereading::readUpTo(file.fd, size, bytes); error != 0)
        throw std::runtime_error(reasonOf(error));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

struct Document::Held {
    std::unique_ptr<Poppler::Document> document;
    std::unique_ptr<Poppler::Page> firstPage;
};

Document::Document(const std::string& hostPath) : m_held(std::make_unique<Held>()) {
    // Poppler reports every syntax slip of a damaged file on stderr; the reason that counts
    // is the one thrown here.
    static std::once_flag quiet;
    std::call_once(quiet, [] { Poppler::setDebugErrorFunction(silentPoppler, QVariant()); });
    m_held->document = Poppler::Document::loadFromData(readWhole(hostPath));
    if (!m_held->document) throw std::runtime_error("it is no PDF file poppler can read");
    if (m_held->document->isLocked() || m_held->document->isEncrypted())
        throw std::runtime_error("the PDF file is encrypted");
    if (m_held->document->numPages() > 0) m_held->firstPage = m_held->document->page(0);
    m_held->document->setRenderHint(Poppler::Document::Antialiasing);
    m_held->document->setRenderHint(Poppler::Document::TextAntialiasing);
}

Document::~Document() = default;

QString Document::title() const {
    return m_held->document->info(QStringLiteral("Title"));
}

QSizeF Document::firstPageSize() const {
    if (!m_held->firstPage) throw std::runtime_error("the PDF file has no pages");
    const QSizeF size = m_held->firstPage->pageSizeF();
    const auto sane = [](double side) {
        return std::isfinite(side) && side >= 1.0 && side <= kLargestSidePoints;
    };
    if (!sane(size.width()) || !sane(size.height()))
        throw std::runtime_error("its first page has an impossible size");
    return size;
}

QImage Document::renderFirstPage(QSize box) const {
    const QSizeF points = firstPageSize();
    const double scale =
        std::min(box.width() / points.width(), box.height() / points.height()) * 72.0;
    QImage page = m_held->firstPage->renderToImage(scale, scale);
    if (page.isNull()) throw std::runtime_error("poppler could not render its first page");
    // Rounding may give a pixel more than the box holds.
    if (page.width() > box.width() || page.height() > box.height())
        page = page.copy(0, 0, std::min(page.width(), box.width()),
                         std::min(page.height(), box.height()));
    return page;
}

} // namespace pdf
