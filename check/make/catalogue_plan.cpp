// Entries from the folders or from the outline; each template named once, however often listed.
#include "check/make/catalogue_plan.h"

#include <QByteArrayView>
#include <map>
#include <stdexcept>

#include "check/make/document_title.h"
#include "check/make/make_error.h"
#include "check/make/medium_state.h"
#include "check/make/outline.h"
#include "check/make/template_title.h"
#include "platform/authoring/host_files.h"
#include "platform/codepage.h"
#include "templates/template_reference.h"

namespace make {
namespace {

// Plans the catalogue's entries and the templates they name, either by walking the scanned folders
// or by following the outline in tree.txt. Both ways feed one Builder, which appends entries in
// the order met and stores each template once, keyed by its host path. Entries refer to templates
// by index, so the template list may grow but must not be reordered. A fault ends the planning
// with a MakeError that says where it lies.
constexpr std::uint64_t kLargestOutline = 16u << 20;

std::string templateBytes(const std::string& hostPath) {
    try {
        return hostfiles::readFile(hostPath, kLargestTemplate);
    } catch (const std::runtime_error& e) {
        throw MakeError("cannot read the template " + hostPath + ": " + e.what());
    }
}

// Holds a reference to the tools, which must outlive it.
class Builder {
public:
    explicit Builder(const Tools& tools) : m_tools(tools) {}

    // The template `node` (read when first named) and, with `withTitle`, its document's title.
    int templateOf(const SourceNode& node, std::string* title) {
        const auto known = m_indexByPath.find(node.hostPath);
        // A known template is read again only when its title is wanted; the outline asks for none,
        // so listing a file ten times there reads it once.
        if (known != m_indexByPath.end() && !title) return known->second;
        const std::string bytes = templateBytes(node.hostPath);
        if (title) *title = templateTitle(node.hostPath, node.name, bytes, m_tools).text;
        if (known != m_indexByPath.end()) return known->second;
        // Taken before the push_back, so it is the new template's position: with two templates
        // stored, the third gets 2.
        const int index = static_cast<int>(m_plan.templates.size());
        m_plan.templates.push_back(
            {node.hostPath, node.name, sha256Hex(bytes), previewName(node.name), false});
        m_indexByPath.emplace(node.hostPath, index);
        return index;
    }

    // Depth first, a folder's topic before its contents: a top folder Letters holding a.odt titled
    // Hello gives "Letters" at level 0, then "Hello [a.odt]" at level 1.
    void addFolders(const std::vector<SourceNode>& nodes, int level) {
        for (const SourceNode& node : nodes) {
            if (node.folder) {
                // Cleaned, its stray bytes would become replacement characters.
                if (!QByteArrayView(node.name).isValidUtf8())
                    throw MakeError("the folder " + node.hostPath + ": \"" + node.name +
                                    "\" is not UTF-8 (a name written on another system?); "
                                    "rename it");
                std::string topic = cleanTitle(node.name);
                // An empty line is an entry without text, not a topic.
                if (topic.empty())
                    throw MakeError("the folder " + node.hostPath +
                                    " is named with blanks alone: its topic would be an empty "
                                    "line of the catalogue; give it a name");
                m_plan.entries.push_back(
                    {level, std::move(topic), "the folder " + node.hostPath, -1});
                addFolders(node.children, level + 1);
                continue;
            }
            std::string title;
            const int index = templateOf(node, &title);
            // A title of blanks alone would start the line with a blank: another level.
            const std::string text = (title.empty() ? "" : title + " ") + "[" + node.name + "]";
            m_plan.entries.push_back({level, text, "the title of " + node.hostPath, index});
        }
    }

    void addOutline(const std::string& outlinePath, const std::vector<OutlineLine>& lines,
                    const std::multimap<std::string, const SourceNode*>& byName) {
        for (const OutlineLine& line : lines) {
            const std::string origin = outlinePath + " line " + std::to_string(line.line);
            int index = -1;
            if (line.file) {
                // The outline gives a bare file name, so files in all folders are searched. No
                // match is an error, and so is a second one, since nothing tells which file is
                // meant.
                const auto [first, last] = byName.equal_range(*line.file);
                if (first == last)
                    throw MakeError(origin + ": no file named " + *line.file + " in SOURCE");
                if (std::next(first) != last)
                    throw MakeError(origin + ": " + *line.file + " is both " +
                                    first->second->hostPath + " and " +
                                    std::next(first)->second->hostPath);
                // No title is requested because the entry keeps the outline's own text.
                index = templateOf(*first->second, nullptr);
            }
            m_plan.entries.push_back({line.level, line.text, origin, index});
        }
    }

    // Moves the plan out, so it must be the last call on the builder.
    CataloguePlan take() { return std::move(m_plan); }

private:
    const Tools& m_tools;
    CataloguePlan m_plan;
    std::map<std::string, int> m_indexByPath;
};

} // namespace

std::string previewName(const std::string& templateName) {
    // The window's own rule, on the cp1252 name it reads from tree.dat.
    const auto name = codepage::utf8ToCp1252(templateName).value_or(templateName);
    const std::string path = GetPreviewFile(name);
    // Skips the six characters of "shots\" to leave the bare file name; this relies on the path
    // containing that folder.
    return codepage::cp1252ToUtf8(path.substr(path.rfind("shots\\") + 6));
}

CataloguePlan planCatalogue(const std::string& hostSource, const SourceScan& scan,
                            const Tools& tools) {
    Builder builder(tools);
    if (!scan.hasOutline) {
        builder.addFolders(scan.top, 0);
        return builder.take();
    }
    const std::string outlinePath = hostSource + "/tree.txt";
    std::string bytes;
    try {
        bytes = hostfiles::readFile(outlinePath, kLargestOutline);
    } catch (const std::runtime_error& e) {
        throw MakeError("cannot read " + outlinePath + ": " + e.what());
    }
    // A multimap keeps files of the same name from different folders side by side, which lets
    // addOutline detect the ambiguity. Its pointers lead to the scan's nodes, so the scan must
    // stay unchanged while it is used.
    std::multimap<std::string, const SourceNode*> byName;
    for (const SourceNode* file : templateFiles(scan.top))
        byName.emplace(file->name, file);
    std::vector<OutlineLine> lines;
    try {
        lines = parseOutline(bytes);
    } catch (const MakeError& e) {
        throw MakeError(hostSource + "/" + e.what()); // the message starts with "tree.txt"
    }
    // Only files named by the outline enter the plan's templates; the others are not read here.
    builder.addOutline(outlinePath, lines, byName);
    return builder.take();
}

} // namespace make
