// The folder of templates an author gives: its topics and template files, hostile names skipped.
#pragma once

#include <string>
#include <vector>

namespace make {

struct SourceNode {
    std::string name;     ///< host bytes
    std::string hostPath; ///< absolute
    bool folder = false;
    std::vector<SourceNode> children; ///< a folder's, in natural order; no empty folders
};

struct SourceScan {
    std::vector<SourceNode> top;      ///< SOURCE's own entries, in natural order
    std::vector<std::string> skipped; ///< what was left out and why, for the author
    bool hasOutline = false;          ///< SOURCE holds tree.txt
};

/// Reads the folder `hostSource` (absolute) and every folder below it. Hidden names, lock files
/// of office programs, tree.txt at the top and system files are no templates; FIFOs, devices
/// and sockets are skipped and named; folders holding no template are left out. Throws
/// MakeError when SOURCE cannot be read.
SourceScan scanSource(const std::string& hostSource);

/// Every template file below `nodes`, in catalogue order.
std::vector<const SourceNode*> templateFiles(const std::vector<SourceNode>& nodes);

} // namespace make
