// The catalogue start-make writes: its entries, and the templates they name, read once.
#pragma once

#include <string>
#include <vector>

#include "check/make/make_tools.h"
#include "check/make/source_folder.h"
#include "check/make/template_reading.h"

namespace make {

struct PlannedTemplate {
    std::string hostPath; ///< in SOURCE
    std::string name;     ///< its file name on the medium (host bytes, UTF-8)
    std::string sha256;   ///< of its contents, hex
    std::string preview;  ///< its preview's file name in shots/ (UTF-8)
    bool archived = false;
};

struct PlannedEntry {
    int level = 0;
    std::string text;       ///< UTF-8, the template's name in brackets included
    std::string origin;     ///< where the text came from, for messages
    int templateIndex = -1; ///< into CataloguePlan::templates; -1 for a topic
};

struct CataloguePlan {
    std::vector<PlannedEntry> entries;
    std::vector<PlannedTemplate> templates;
};

/// The catalogue of `scan`: from SOURCE/tree.txt when there is one (only its entries, their
/// texts as written), else each folder a topic and each file an entry titled by its document.
/// Every template is read once for its hash (and title). Throws MakeError naming the file (and
/// tree.txt's line) at fault.
CataloguePlan planCatalogue(const std::string& hostSource, const SourceScan& scan,
                            const Tools& tools);

/// The name the window looks for the preview of `templateName` under in shots/ (UTF-8).
std::string previewName(const std::string& templateName);

} // namespace make
