// tree.dat, start.inf and the default tips.rtf, as the window reads them: cp1252 with CR LF.
#pragma once

#include <string>
#include <vector>

#include "check/make/catalogue_plan.h"

namespace make {

/// `text` (UTF-8) in cp1252. Throws MakeError naming `origin` and the first character cp1252
/// cannot hold.
std::string toCp1252(const std::string& text, const std::string& origin);

/// The catalogue: a tab for each level, then the entry's text. Throws MakeError naming the
/// entry's origin and its line in tree.dat when cp1252 cannot hold its text.
std::string treeDat(const std::vector<PlannedEntry>& entries);

struct StartOptions {
    std::string title; ///< cp1252, cleaned
    bool fullExpand = false;
    bool doubleClickOff = false;
};

/// The options file.
std::string startInf(const StartOptions& options);

/// The title `utf8` from the command line or SOURCE's name as start.inf holds it: white space
/// cleaned, in cp1252. Throws MakeError naming `origin` when cp1252 cannot hold it, when it
/// holds another option's key (the window finds keys anywhere in a line), or when the plate
/// shows fewer characters than it has.
std::string checkedTitle(const std::string& utf8, const std::string& origin, const Tools& tools);

/// A short German tips text telling how a template is opened.
std::string defaultTips(bool doubleClick, bool archive);

} // namespace make
