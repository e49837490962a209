// A PDF file's title and first page, through poppler: what start-make reads from PDF templates.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>

namespace pdf {

class Document {
public:
    /// Opens the host file `hostPath` (a plain file, read whole up to a bound). Throws
    /// std::runtime_error with the reason in words when it is no PDF poppler can open (or is
    /// encrypted).
    explicit Document(const std::string& hostPath);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// The Title of its document information; empty when it has none.
    QString title() const;
    /// The first page's size in points, as shown (its rotation applied). Throws without pages.
    QSizeF firstPageSize() const;
    /// The first page rendered to fit `box` pixels, keeping its proportions. Throws on failure.
    QImage renderFirstPage(QSize box) const;

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

} // namespace pdf
