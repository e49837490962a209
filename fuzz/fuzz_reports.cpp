// Fuzzes start-check's reports with a medium whose names come from the input: the text report,
// as start-check writes it to a terminal, holds no control character that a terminal would
// obey and is UTF-8; the JSON report parses and holds the medium's title as the window shows it.
// Input: tree.dat, then start.inf, then start.inf's length as the last byte.
#include "check/json_report.h"
#include "check/medium_check.h"
#include "check/terminal_text.h"
#include "check/text_report.h"
#include "fuzz/fuzz_input.h"
#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "toolkit/ansi_text.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The reports list every entry: a few thousand lines are enough to mix every kind of name.
constexpr std::size_t kMaxInput = 64u << 10;

void expect(bool ok) {
    if (!ok) std::abort();
}

// The medium's folder, which is also the program's: the current folder from the first input on.
void enterMediumFolder() {
    static bool entered = false;
    if (entered) return;
    static int argc = 1;
    static char name[] = "fuzz_reports";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives for the whole process
    const std::filesystem::path input = fuzz::writeInputFile({});
    const std::filesystem::path folder = input.parent_path() / "medium";
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    hostpath::setProgramFolder(folder.string() + "/");
    std::ofstream(folder / "tips.rtf", std::ios::binary) << "{\\rtf1\\ansi Tipps}";
    entered = true;
}

void write(const char* name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write the medium");
}

// C0 controls but line feed and tab, DEL, and C1 controls as UTF-8 (0xC2 0x80 to 0xC2 0x9F).
bool holdsRawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

bool isUtf8(const std::string& text) {
    return QByteArrayView(text.data(), std::ssize(text)).isValidUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.empty() || input.size() > kMaxInput) return 0;
    enterMediumFolder();
    const std::size_t infLength = std::min(fuzz::optionByte(input), unsigned(input.size() - 1));
    write("start.inf", input.substr(input.size() - 1 - infLength, infLength));
    write("tree.dat", input.substr(0, input.size() - 1 - infLength));

    const check::MediumReport report = check::checkMedium();
    const hostpath::ListingCache listings;
    for (const bool brief : {false, true}) {
        std::ostringstream shown;
        {
            check::TerminalStream terminal(shown);
            check::writeTextReport(report, brief, terminal);
        }
        expect(!holdsRawControl(shown.str()));
        expect(isUtf8(shown.str()));
    }
    std::ostringstream json;
    check::writeJsonReport(report, json);
    const std::string text = json.str();
    for (const char c : text)
        expect(static_cast<unsigned char>(c) >= 0x20 || c == '\n');
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    expect(error.error == QJsonParseError::NoError && parsed.isObject());
    expect(
        parsed.object()[QStringLiteral("options")].toObject()[QStringLiteral("title")].toString() ==
        ansi::toDisplay(report.options.title));
    return 0;
}
