// Fuzzes the RTF reader: tokens, groups and destinations, code pages, tables, pictures.
// Input: the bytes of a tips.rtf; its last byte chooses whether the document is laid out too.
#include "fuzz/fuzz_input.h"
#include "rtf/rtf_reader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

namespace {

// Tips texts are a few pages; larger inputs only slow the search down.
constexpr std::size_t kMaxInput = 128u << 10;
constexpr unsigned kLayoutFlag = 0x01;

// Fonts and image plugins need the application object; no window is ever shown.
void ensureApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives for the whole process
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    ensureApplication();
    QTextDocument document;
    if (!rtf::read(input, document)) rtf::readPlainText(input, document);
    // Laying out runs the formats the reader chose (margins, tables, image sizes) through Qt.
    if (fuzz::optionByte(input) & kLayoutFlag) (void)document.size();
    return 0;
}
