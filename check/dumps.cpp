// --dump: the loaders' results written out as text.
#include "check/dumps.h"

#include <QTextDocument>
#include <string>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "check/options_check.h"
#include "check/report_words.h"
#include "check/utf8_catalogue.h"
#include "startup/file_limits.h"
#include "startup/load_catalogue.h"
#include "startup/load_tips.h"
#include "toolkit/ansi_text.h"
#include "toolkit/file_stream.h"
#include "toolkit/toolkit_error.h"

namespace check {
namespace {

// Entry texts and options are held as cp1252 bytes, while the dumps are UTF-8; the way goes
// through a QString.
std::string utf8(std::string_view cp1252) {
    return ansi::toDisplay(cp1252).toStdString();
}

// Returns the exit status for a failed load, so that callers can pass it straight on.
int failed(const ToolkitError& error, std::ostream& err) {
    err << "start-check: " << errorBoxSays(error.message()).toStdString() << '\n';
    return 2;
}

void writeTree(const CatalogueModel& catalogue, std::ostream& out) {
    // Entries arrive in file order, parents first, so levels follow without walking up.
    std::vector<int> level(catalogue.entryCount() + 1, -1);
    // Slot 0 of the levels holds -1, so an entry whose parent is 0 comes out at level 0. A child
    // of an entry at level 1 gets level 2 and is written after four blanks. Each parent's level
    // has to be set before its children are reached.
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id) {
        const auto node = static_cast<CatalogueModel::NodeId>(id);
        level[id] = level[static_cast<std::size_t>(catalogue.parentOf(node))] + 1;
        out << std::string(2 * static_cast<std::size_t>(level[id]), ' ')
            << utf8(catalogue.textOf(node)) << '\n';
    }
}

} // namespace

// The tree is written whatever happened before: after a loading error it holds the entries loaded
// so far, and nothing when the file could not be read.
int dumpCatalogue(std::ostream& out, std::ostream& err, bool sourceUtf8) {
    CatalogueModel catalogue;
    int status = 0;
    try {
        std::string text = filestream::readAll("tree.dat", CatalogueFileLimit);
        if (sourceUtf8) {
            Utf8Catalogue converted = catalogueFromUtf8(text);
            // Faulty characters do not stop the dump. They are named on err and set the status to
            // 2, and the converted text is loaded all the same.
            for (const UnwritableLine& fault : converted.faults)
                err << "start-check: tree.dat:" << fault.line
                    << (fault.notUtf8 ? ": not UTF-8\n" : ": no cp1252 code for a character\n");
            status = converted.faults.empty() ? 0 : 2;
            text = std::move(converted.text);
        }
        loadCatalogueText(std::move(text), catalogue);
    } catch (const ToolkitError& error) {
        status = failed(error, err);
    }
    writeTree(catalogue, out);
    return status;
}

// Unlike the catalogue, the tips are written only after a load without an error; otherwise out
// gets nothing.
int dumpTips(std::ostream& out, std::ostream& err) {
    QTextDocument tips;
    try {
        loadTips("tips.rtf", tips);
    } catch (const ToolkitError& error) {
        return failed(error, err);
    }
    out << tips.toPlainText().toStdString() << '\n';
    return 0;
}

int dumpOptions(std::ostream& out, std::ostream& err) {
    std::string text;
    try {
        text = filestream::readAll("start.inf", OptionsFileLimit);
    } catch (const ToolkitError& error) {
        return failed(error, err);
    }
    // The values written are those that applyOptionsOf arrives at, not the lines of start.inf.
    // doubleClickOff is stored the other way round from the option, hence the swapped words below.
    const AppliedOptions options = applyOptionsOf(text);
    out << "title=" << utf8(options.title) << '\n'
        << "TemplatePath=" << utf8(options.templatePath) << '\n'
        << "fullexpand=" << (options.fullExpand ? "on" : "off") << '\n'
        << "doubleclick=" << (options.doubleClickOff ? "off" : "on") << '\n';
    return 0;
}

} // namespace check
