// Everything a medium check learns: the findings and the window's view of each template entry.
#pragma once

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding_list.h"
#include "check/findings.h"

class CatalogueModel;

namespace check {

/// Where a double-click would open a template from.
enum class Source : std::uint8_t { File, Archive, Nowhere };

/// What the preview would show for a template entry.
enum class PreviewShape : std::uint8_t { Missing, Undecodable, Landscape, Portrait, Square };

/// What comes before a template entry's name in its template file and in its preview file.
struct EntryPaths {
    std::string templatePrefix;
    std::string previewPrefix;
};

struct TemplateEntry {
    int line = 0;
    Source source = Source::Nowhere;
    bool beeps = false; ///< the preview's warning beep: no file of that name in the medium folder
    PreviewShape preview = PreviewShape::Missing;
    bool previewCut = false; ///< larger than the part of the frame it is drawn into
    QSize previewSize;       ///< the decoded picture's size (after scaling down)

    /// Keeps the entry's texts as views into the catalogue's text store and the paths its
    /// files share with every other entry: a large catalogue has millions of entries.
    void keepTexts(std::string_view text, const std::string& name, const std::string& file,
                   const std::string& previewFile, const EntryPaths& paths);
    std::string_view text() const { return m_text; } ///< the entry's text, cp1252
    std::string_view name() const;                   ///< its TemplateName, cp1252
    std::string file() const;                        ///< GetTemplateFile(name)
    std::string previewFile() const;                 ///< GetPreviewFile(name)

private:
    /// The texts of an entry whose name or files are not made the usual way, kept whole.
    struct Whole {
        std::string name;
        std::string file;
        std::string previewFile;
    };

    std::string_view m_text;
    std::uint32_t m_nameAt = 0;
    std::uint32_t m_nameSize = 0;
    const EntryPaths* m_paths = nullptr;
    std::shared_ptr<const Whole> m_whole;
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
    /// What the template entries' texts are kept in.
    std::shared_ptr<const CatalogueModel> catalogue;
    std::shared_ptr<const EntryPaths> entryPaths;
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
