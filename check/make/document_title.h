// The title a document gives itself, read from its metadata, and made fit for a catalogue line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace make {

/// The dc:title inside office:meta of an ODF meta.xml (or of a flat ODF document), as UTF-8;
/// nullopt when it has none or the XML is broken.
std::optional<std::string> odfTitle(std::string_view metaXml);

/// The dc:title of an OOXML docProps/core.xml, as UTF-8; nullopt when it has none or the XML is
/// broken.
std::optional<std::string> ooxmlTitle(std::string_view coreXml);

/// `title` (UTF-8) as a catalogue entry's text may hold it: each run of white space and control
/// characters (line breaks and tabs among them) one blank, none at either end (a leading one would
/// change the entry's level), "[" and "]" as "(" and ")" (the window takes the text between the
/// brackets as the template's file name).
std::string cleanTitle(std::string_view title);

} // namespace make
