// Everything a medium check learns: the findings and the window's view of each template entry.
#pragma once

#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding_list.h"
#include "check/findings.h"

namespace check {

/// Where a double-click would open a template from.
enum class Source { File, Archive, Nowhere };

/// What the preview would show for a template entry.
enum class PreviewShape { Missing, Undecodable, Landscape, Portrait, Square };

struct TemplateEntry {
    int line = 0;
    Source source = Source::Nowhere;
    bool beeps = false; ///< the preview's warning beep: no file of that name in the medium folder
    PreviewShape preview = PreviewShape::Missing;
    QSize previewSize;       ///< the decoded picture's size (after scaling down)
    bool previewCut = false; ///< larger than the part of the frame it is drawn into

    /// Keeps the entry's four texts in one block: a large catalogue has millions of entries.
    void keepTexts(std::string_view text, std::string_view name, std::string_view file,
                   std::string_view previewFile);
    std::string_view text() const { return part(0); }        ///< the entry's text, cp1252
    std::string_view name() const { return part(1); }        ///< its TemplateName, cp1252
    std::string_view file() const { return part(2); }        ///< GetTemplateFile(name)
    std::string_view previewFile() const { return part(3); } ///< GetPreviewFile(name)

private:
    std::string_view part(std::size_t index) const;

    std::string m_texts;
    std::array<std::uint32_t, 3> m_starts{}; ///< where the name, file and preview file begin
};

/// The options as start.inf applies them.
struct AppliedOptions {
    bool read = false; ///< the file could be read
    std::string title = "Start";
    std::string templatePath;
    bool fullExpand = false;
    bool doubleClickOff = false;
};

enum class TipsFormat { Unread, Rtf, Plain };

struct MediumReport {
    // The findings read the template entries of their own report, wherever it is moved.
    MediumReport() { findings.bind(&templates); }
    MediumReport(const MediumReport& other) : MediumReport() { *this = other; }
    MediumReport(MediumReport&& other) noexcept : MediumReport() { *this = std::move(other); }
    MediumReport& operator=(const MediumReport&) = default;
    MediumReport& operator=(MediumReport&&) noexcept = default;
    ~MediumReport() = default;

    std::string mediumFolder;  ///< host path
    std::string programFolder; ///< program path
    FindingList findings;
    std::vector<TemplateEntry> templates;
    std::size_t entries = 0; ///< entries the catalogue holds after loading
    std::size_t headings = 0;
    std::size_t linesLost = 0; ///< lines of tree.dat that never became entries
    /// Start-up got past the catalogue and the tips, so the options were applied.
    bool optionsReached = false;
    AppliedOptions options;
    TipsFormat tips = TipsFormat::Unread;

    std::size_t count(Severity severity) const;
    std::size_t count(Source source) const;
    std::size_t count(PreviewShape shape) const;
    std::size_t beeps() const;
    std::size_t cutPreviews() const;
};

/// "file", "archive", "nowhere".
const char* sourceName(Source source);
/// "missing", "undecodable", "landscape", "portrait", "square".
const char* shapeName(PreviewShape shape);

} // namespace check
