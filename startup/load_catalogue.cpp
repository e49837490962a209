// The catalogue's placement rules: each line goes beside, under or above the entry before it.
#include "startup/load_catalogue.h"

#include "toolkit/ansi_text.h"
#include "toolkit/catalogue_model.h"
#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/text_lines.h"
#include "toolkit/toolkit_error.h"

namespace {

using NodeId = CatalogueModel::NodeId;

// Keeps the views held back until loading ends, also when it ends with an error.
class LoadScope {
public:
    explicit LoadScope(CatalogueModel& catalogue) : m_catalogue(catalogue) {
        m_catalogue.beginLoad();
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

// The parent under which a line with `indentation` goes, after the entry `previous`.
NodeId parentFor(const CatalogueModel& tree, NodeId previous, std::size_t indentation,
                 std::string_view text) {
    const auto level = static_cast<std::size_t>(tree.levelOf(previous));
    if (indentation == level) return tree.parentOf(previous);
    if (indentation == level + 1) return previous;
    if (indentation > level + 1)
        throw ToolkitError(QString::fromUtf8(messages::InvalidLevel)
                               .arg(QString::number(indentation), ansi::toDisplay(text)));
    NodeId reached = tree.parentOf(previous);
    while (static_cast<std::size_t>(tree.levelOf(reached)) > indentation)
        reached = tree.parentOf(reached);
    return tree.parentOf(reached);
}

} // namespace

void loadCatalogueText(std::string_view text, CatalogueModel& catalogue) {
    LoadScope scope(catalogue);
    NodeId previous = CatalogueModel::Root;
    textlines::forEach(text, [&](std::string_view line) {
        const std::size_t indentation = indentationOf(line);
        const std::string_view entry = line.substr(indentation);
        const NodeId parent = previous == CatalogueModel::Root
                                  ? CatalogueModel::Root
                                  : parentFor(catalogue, previous, indentation, entry);
        previous = catalogue.append(parent, entry);
        return true;
    });
}

void loadCatalogue(std::string_view fileName, CatalogueModel& catalogue) {
    loadCatalogueText(filestream::readAll(fileName), catalogue);
}
