// A template's entry text: the document's own title where its format has one, else its name.
#pragma once

#include <string>
#include <string_view>

#include "check/make/make_tools.h"

namespace make {

struct EntryTitle {
    std::string text;          ///< UTF-8, cleaned for a catalogue line
    bool fromDocument = false; ///< the document's metadata gave it
};

/// The title of the template `hostPath` (file name `fileName`, contents `bytes`): ODF's and
/// OOXML's dc:title, PDF's Title through `tools.pdfTitle`; otherwise, or when that is empty,
/// the file name without its extension.
EntryTitle templateTitle(const std::string& hostPath, const std::string& fileName,
                         std::string_view bytes, const Tools& tools);

/// `fileName` without its last extension ("Brief.odt" → "Brief"); a leading dot is no
/// extension.
std::string fileStem(const std::string& fileName);

} // namespace make
