// Fuzzes the PDF reading start-make does for a template: the title of its document
// information and its first page's size, which is finite and within what a page may measure.
// Input: the bytes of a PDF file.
#include "fuzz/fuzz_input.h"
#include "platform/authoring/pdf_document.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::size_t kMaxInput = 1u << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    try {
        const pdf::Document document(fuzz::writeInputFile(input));
        (void)document.title().toStdString();
        const QSizeF page = document.firstPageSize();
        fuzz::require(std::isfinite(page.width()) && std::isfinite(page.height()));
        fuzz::require(page.width() >= 1.0 && page.height() >= 1.0);
    } catch (const std::runtime_error&) {
        // Not a PDF, encrypted, without pages or with an impossible page: refused by reason.
    }
    return 0;
}
