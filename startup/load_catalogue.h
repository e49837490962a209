// Loading the catalogue file into the tree's entries.
#pragma once

#include <string>
#include <string_view>

class CatalogueModel;

/// Replaces the entries of `catalogue` with the indented lines of the file `fileName`.
/// A file that cannot be opened leaves the entries untouched and throws the open error; a line
/// indented too deep throws "Ungültige Ebene (%d) für Eintrag "%s"", keeping earlier entries.
void loadCatalogue(std::string_view fileName, CatalogueModel& catalogue);

/// The same rules over bytes already read; `text` becomes the store of the entries' texts.
void loadCatalogueText(std::string text, CatalogueModel& catalogue);
