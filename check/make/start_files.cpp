// The start-up files written byte for byte as the window's loaders expect them.
#include "check/make/start_files.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include "check/make/document_title.h"
#include "check/make/make_error.h"
#include "platform/codepage.h"

namespace make {
namespace {

// Builds the contents of the start-up files as strings of bytes and leaves the writing to the
// caller. treeDat and checkedTitle pass their text through toCp1252, which throws with the place
// the text came from when a character has no cp1252 form; firstUnwritable finds that character for
// the message. startInf converts nothing, so its title must be in cp1252 beforehand, the form
// checkedTitle returns.
std::string firstUnwritable(const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        const std::string one = QString::fromUcs4(&c, 1).toStdString();
        if (!codepage::utf8ToCp1252(one)) return one;
    }
    return "a byte that is not UTF-8";
}

} // namespace

std::string toCp1252(const std::string& text, const std::string& origin) {
    // Converted first, so the two searches for a reason below run only for text that failed.
    if (auto cp1252 = codepage::utf8ToCp1252(text)) return *cp1252;
    // Decoded, its bytes would show as replacement characters and hide what is wrong.
    if (!QByteArrayView(text).isValidUtf8())
        throw MakeError(origin + ": \"" + text +
                        "\" is not UTF-8 (a name written on another system?); rename it");
    const std::string character = firstUnwritable(text);
    throw MakeError(origin + ": \"" + text + "\" holds \"" + character +
                    "\", which cp1252, the code page the window reads, cannot hold");
}

std::string treeDat(const std::vector<PlannedEntry>& entries) {
    std::string bytes;
    int line = 0;
    for (const PlannedEntry& entry : entries) {
        ++line;
        const std::string where = entry.origin + " (tree.dat line " + std::to_string(line) + ")";
        // One tab a level: level 2 with the text "Briefe" becomes two tabs, Briefe and CR LF. A
        // negative level would turn into a huge count in the cast.
        bytes += std::string(static_cast<std::size_t>(entry.level), '\t') +
                 toCp1252(entry.text, where) + "\r\n";
    }
    return bytes;
}

std::string startInf(const StartOptions& options) {
    std::string bytes = "Title=" + options.title + "\r\n";
    if (options.fullExpand) bytes += "fullexpand\r\n";
    if (options.doubleClickOff) bytes += "Doubleclick=off\r\n";
    return bytes;
}

std::string checkedTitle(const std::string& utf8, const std::string& origin, const Tools& tools) {
    const std::string title = toCp1252(cleanTitle(utf8), origin);
    // Upper case on both sides, so "path=" is found in any spelling and anywhere in the title, not
    // just at its start.
    const QString upper = QString::fromStdString(utf8).toUpper();
    for (const auto* key : {"FULLEXPAND", "DOUBLECLICK=OFF", "PATH="})
        if (upper.contains(QLatin1String(key)))
            throw MakeError(origin + ": the title \"" + utf8 + "\" holds \"" +
                            QString::fromLatin1(key).toStdString() +
                            "\", which the window would take as an option of its own");
    // Measured in cp1252, where a character is one byte, so that size() counts characters: "Büro"
    // has 4 here but 5 bytes in UTF-8.
    const std::size_t fit = tools.charactersThatFit(title);
    if (fit < title.size())
        throw MakeError(origin + ": the title \"" + utf8 +
                        "\" is too wide for the title plate: " + std::to_string(fit) + " of its " +
                        std::to_string(title.size()) + " characters fit");
    return title;
}

// The pieces form one RTF group: the first opens its brace and the last closes it, so a piece
// added between them must balance its own braces.
std::string defaultTips(bool doubleClick, bool archive) {
    // RTF keeps to ASCII: the umlauts as \'xx escapes of cp1252.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                      "\\f0\\fs20{\\b So \\'f6ffnen Sie eine Vorlage}\\par\\par\r\n"
                      "W\\'e4hlen Sie links ein Thema und darin eine Vorlage. Die Vorschau "
                      "zeigt ihre erste Seite.\\par\\par\r\n";
    rtf += doubleClick ? "Ein Doppelklick auf die Vorlage oder die Schaltfl\\'e4che "
                         "\\'84Vorlage \\'f6ffnen\\'93 \\'f6ffnet sie"
                       : "Die Schaltfl\\'e4che \\'84Vorlage \\'f6ffnen\\'93 \\'f6ffnet die "
                         "gew\\'e4hlte Vorlage";
    // Ends the sentence that either branch above leaves open, hence the leading blank.
    rtf += " in dem Programm, das Ihr System f\\'fcr diese Dateiart vorsieht.\\par\\par\r\n";
    if (archive)
        rtf += "Vorlagen aus dem Archiv werden dazu in den Ordner programme/mustervorlagen in "
               "Ihrem pers\\'f6nlichen Ordner kopiert.\\par\\par\r\n";
    rtf += "Mit Strg+F suchen Sie eine Vorlage nach W\\'f6rtern ihres Namens.\\par\r\n}\r\n";
    return rtf;
}

} // namespace make
