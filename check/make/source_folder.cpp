// A walk with a bound on entries and depth; a folder reached twice through links is read once.
#include "check/make/source_folder.h"

#include <QString>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "check/make/make_error.h"
#include "check/make/natural_order.h"
#include "platform/authoring/host_files.h"

namespace make {
namespace {

// Reads a folder of templates into a tree of nodes and notes what it had to leave out. scanSource
// starts readFolder at the top, which calls itself for each folder inside. One Walk goes through
// all these calls, so the bound on entries, the folders seen and the notes hold for the whole tree
// and not for one folder. templateFiles later flattens such a tree into a list.
constexpr std::size_t kMostEntries = 100000; // far beyond a real collection
// The top has depth 0, so a folder at depth 16 is still read, while the folders inside it are
// skipped and noted.
constexpr int kDeepest = 16;

// Names that are no template, whatever folder they lie in: hidden files (LibreOffice's
// ".~lock.NAME#" among them), Word's "~$NAME" owner files, the folder files Windows leaves.
bool isNoTemplate(const std::string& name) {
    if (name.starts_with(".") || name.starts_with("~$")) return true;
    const QString lower = QString::fromStdString(name).toLower();
    return lower == u"thumbs.db" || lower == u"desktop.ini";
}

struct Walk {
    std::size_t entries = 0;
    std::set<std::string> foldersSeen;
    std::vector<std::string> skipped;
};

std::vector<SourceNode> readFolder(const std::string& hostFolder, int depth, bool top, Walk& walk) {
    // insert reports false for a path already held, which also stops a link to a parent folder
    // from recursing without end.
    if (!walk.foldersSeen.insert(hostfiles::canonical(hostFolder)).second) {
        walk.skipped.push_back(hostFolder + ": a link to a folder read already");
        return {};
    }
    std::vector<hostfiles::Listed> listed;
    try {
        // Each folder may use only what the earlier ones left: after 99990 entries, 10 remain.
        // Names filtered out below count too.
        listed = hostfiles::listFolder(hostFolder, kMostEntries - walk.entries);
    } catch (const std::runtime_error& e) {
        throw MakeError("cannot read the folder " + hostFolder + ": " + e.what());
    }
    walk.entries += listed.size();
    std::vector<SourceNode> nodes;
    for (auto& entry : listed) {
        const std::string path = hostFolder + "/" + entry.name;
        if (isNoTemplate(entry.name) || (top && entry.name == "tree.txt")) continue;
        if (entry.kind == hostfiles::Kind::Other) {
            walk.skipped.push_back(path + ": no plain file (a FIFO, device or socket)");
        } else if (entry.kind == hostfiles::Kind::Missing) {
            walk.skipped.push_back(path + ": a link to nothing");
        } else if (entry.kind == hostfiles::Kind::File) {
            nodes.push_back({entry.name, path, false, {}});
        } else if (depth == kDeepest) {
            walk.skipped.push_back(path + ": more than " + std::to_string(kDeepest) +
                                   " folders deep");
        } else {
            auto children = readFolder(path, depth + 1, false, walk);
            // Decided after the children are read, so a folder whose subfolders all came back
            // empty is dropped as well.
            if (!children.empty()) nodes.push_back({entry.name, path, true, std::move(children)});
        }
    }
    std::sort(nodes.begin(), nodes.end(),
              [](const SourceNode& a, const SourceNode& b) { return naturalLess(a.name, b.name); });
    return nodes;
}

void collect(const std::vector<SourceNode>& nodes, std::vector<const SourceNode*>& files) {
    for (const auto& node : nodes) {
        if (node.folder)
            collect(node.children, files);
        else
            files.push_back(&node);
    }
}

} // namespace

SourceScan scanSource(const std::string& hostSource) {
    if (hostfiles::kindOf(hostSource) != hostfiles::Kind::Folder)
        throw MakeError(hostSource + " is no folder");
    Walk walk;
    SourceScan scan;
    scan.top = readFolder(hostSource, 0, true, walk);
    scan.skipped = std::move(walk.skipped);
    // Asked for separately, as the walk passes over this name at the top without a note.
    scan.hasOutline = hostfiles::kindOf(hostSource + "/tree.txt") != hostfiles::Kind::Missing;
    return scan;
}

// The pointers lead into `nodes`, which must outlive the list and stay unchanged while it is used.
std::vector<const SourceNode*> templateFiles(const std::vector<SourceNode>& nodes) {
    std::vector<const SourceNode*> files;
    collect(nodes, files);
    return files;
}

} // namespace make
