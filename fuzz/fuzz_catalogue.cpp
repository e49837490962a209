// Fuzzes the catalogue loader: text lines, indentation levels, the placement rules.
// Input: the bytes of a tree.dat.
#include "catalogue/catalogue_model.h"
#include "fuzz/fuzz_input.h"
#include "startup/load_catalogue.h"
#include "toolkit/toolkit_error.h"

#include <cstdlib>

namespace {

// A catalogue of a few thousand entries is a large one; deep chains cost the square of their
// depth in indentation, so larger inputs only slow the search down.
constexpr std::size_t kMaxInput = 256u << 10;

// Every entry is its parent's child at its own row, one level below it, and its text lies in
// the loaded file.
void checkTree(const CatalogueModel& catalogue) {
    const std::string_view loaded = catalogue.loadedText();
    for (std::size_t i = 1; i <= catalogue.entryCount(); ++i) {
        const auto id = static_cast<CatalogueModel::NodeId>(i);
        const auto up = catalogue.parentOf(id);
        if (catalogue.levelOf(id) != catalogue.levelOf(up) + 1) std::abort();
        const QModelIndex index = catalogue.indexOf(id);
        if (catalogue.idOf(catalogue.index(index.row(), 0, catalogue.indexOf(up))) != id)
            std::abort();
        if (catalogue.idOf(catalogue.parent(index)) != up) std::abort();
        const std::string_view text = catalogue.textOf(id);
        if (text.data() < loaded.data() ||
            text.data() + text.size() > loaded.data() + loaded.size())
            std::abort();
        (void)catalogue.data(index);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    CatalogueModel catalogue;
    try {
        loadCatalogueText(std::string(input), catalogue);
    } catch (const ToolkitError&) {
        // The level error keeps the entries made before the bad line.
    }
    checkTree(catalogue);
    return 0;
}
