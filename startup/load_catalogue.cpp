// The catalogue's placement rules: each line goes beside, under or above the entry before it.
#include "startup/load_catalogue.h"

#include <algorithm>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "startup/file_limits.h"
#include "toolkit/ansi_text.h"
#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/text_lines.h"
#include "toolkit/toolkit_error.h"

namespace {

using NodeId = CatalogueModel::NodeId;

// Keeps the views held back until loading ends, also when it ends with an error.
class LoadScope {
public:
    LoadScope(CatalogueModel& catalogue, std::string text) : m_catalogue(catalogue) {
        const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                   std::count(text.begin(), text.end(), '\r'));
        m_catalogue.beginLoad(std::move(text), ends + 1);
    }
    ~LoadScope() { m_catalogue.endLoad(); }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    CatalogueModel& m_catalogue;
};

std::size_t indentationOf(std::string_view line) {
    std::size_t n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
        ++n;
    return n;
}

// The entries from the top level down to the entry made from the previous line: the one at
// index n has level n, so the placement rules need no walk through the tree.
class Chain {
public:
    /// The parent for a line with `indentation`; throws the level error for one too deep.
    NodeId parentFor(std::size_t indentation, std::string_view text) {
        if (m_path.empty()) return CatalogueModel::Root; // the first line, whatever its indentation
        if (indentation > m_path.size())
            throw ToolkitError(QString::fromUtf8(messages::InvalidLevel)
                                   .arg(QString::number(indentation), ansi::toDisplay(text)));
        m_path.resize(std::min(indentation, m_path.size()));
        return m_path.empty() ? CatalogueModel::Root : m_path.back();
    }
    void placed(NodeId entry) { m_path.push_back(entry); }

private:
    std::vector<NodeId> m_path;
};

} // namespace

void loadCatalogueText(std::string text, CatalogueModel& catalogue) {
    LoadScope scope(catalogue, std::move(text));
    Chain chain;
    textlines::forEach(catalogue.loadedText(), [&](std::string_view line) {
        const std::size_t indentation = indentationOf(line);
        const std::string_view entry = line.substr(indentation);
        chain.placed(catalogue.append(chain.parentFor(indentation, entry), entry));
        return true;
    });
}

void loadCatalogue(std::string_view fileName, CatalogueModel& catalogue) {
    loadCatalogueText(filestream::readAll(fileName, CatalogueFileLimit), catalogue);
}
