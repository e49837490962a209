// start.inf: the window's own option code for the values, a look at each line for the faults.
#include "check/options_check.h"

#include <array>
#include <string>

#include "check/encoding_check.h"
#include "check/report_words.h"
#include "check/text_faults.h"
#include "check/title_check.h"
#include "startup/apply_options.h"
#include "startup/file_limits.h"
#include "toolkit/ansi_text.h"
#include "toolkit/file_stream.h"
#include "toolkit/text_lines.h"
#include "toolkit/toolkit_error.h"

namespace check {
namespace {

// Looks at start.inf in two ways: applyOptionsText drives a RecordingTarget, which writes the
// resulting values into AppliedOptions, and checkLines then searches each line for text that acts
// oddly or not at all. checkOptions runs both over the same bytes and adds its findings to the
// report. The target holds only a reference, so the AppliedOptions must outlive it. A title
// arrives in two steps: setTitleText stores it, and refreshTitle copies it into the options.
class RecordingTarget final : public OptionsTarget {
public:
    explicit RecordingTarget(AppliedOptions& options) : m_options(options) {}
    void fullExpand() override { m_options.fullExpand = true; }
    void doubleClickOff() override { m_options.doubleClickOff = true; }
    void setTitleText(const std::string& title) override { m_titleText = title; }
    void setTemplatePath(const std::string& path) override { m_options.templatePath = path; }
    // The window's title follows the title text after every line, "Start" only before the first.
    void refreshTitle() override { m_options.title = m_titleText; }

private:
    AppliedOptions& m_options;
    // Empty until a title is set, so a refresh before that replaces the default "Start" with an
    // empty title.
    std::string m_titleText;
};

struct Key {
    const char* text;
    // checkKeyPlace puts the quoted value in place of %1 for Path= and Title=; the other two texts
    // have no placeholder and are used as they stand.
    const char* effect; // %1: the column where the key was found
};

// The keys in the order the window tests them; each is found anywhere in a line.
constexpr std::array<Key, 4> kKeys{{
    {"fullexpand", "the whole catalogue is expanded"},
    {"Doubleclick=off", "double-clicks in the tree no longer open templates"},
    {"Path=", "TemplatePath becomes %1"},
    {"Title=", "the title becomes %1"},
}};

void add(MediumReport& report, Severity severity, int line, const char* kind,
         const QString& message) {
    report.findings.push_back({severity, Group::Options, "start.inf", line, kind, message});
}

QString quoted(std::string_view text) {
    return QStringLiteral("\"%1\"").arg(ansi::toDisplay(text));
}

bool blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// A key away from the start of its line still acts, and a value is cut at a fixed column.
void checkKeyPlace(std::string_view line, int number, const Key& key, std::size_t at,
                   MediumReport& report) {
    const std::string_view name(key.text);
    QString effect = QString::fromLatin1(key.effect);
    // The value starts one column past the key's own length, counted from 1, wherever the key was
    // found: Path= has 5 characters, hence 6. In " Path=C:\x" the key matches at column 2 and the
    // value becomes "=C:\x".
    if (name == "Path=") effect = effect.arg(quoted(ansi::copy(line, 6, std::ssize(line))));
    if (name == "Title=") effect = effect.arg(quoted(ansi::copy(line, 7, std::ssize(line))));
    // The effect goes in last: it can carry text from the file, and a "%2" in that text would
    // otherwise be filled by a later argument.
    add(report, Severity::Warning, number, "key-misplaced",
        QStringLiteral("\"%1\" matches at column %2, not at the start of the line: %3")
            .arg(QString::fromLatin1(key.text))
            .arg(at + 1)
            .arg(effect));
}

// Requires the key at the very start of the line, as checkLine ensures; only then is the rest
// after the key's length the value.
void checkValueBlanks(std::string_view line, int number, const Key& key, MediumReport& report) {
    const std::string_view value = line.substr(std::string_view(key.text).size());
    // The empty test must come first, because front() and back() need at least one character.
    if (value.empty() || (value.front() != ' ' && value.back() != ' ' && value.front() != '\t' &&
                          value.back() != '\t'))
        return;
    add(report, Severity::Warning, number, "value-blanks",
        QStringLiteral("the value %1 keeps its leading or trailing blanks").arg(quoted(value)));
}

// One line can match several keys, and each is judged on its own. "Title=Path=x" has Title= in
// place but also Path= at index 6, which is reported as misplaced at column 7.
void checkLine(std::string_view line, int number, MediumReport& report) {
    // Line and key are both raised to upper case, so the search ignores ASCII case. The length
    // does not change, so a position found here also fits `line`.
    const std::string upper = ansi::upperAscii(line);
    bool matched = false;
    for (const Key& key : kKeys) {
        const auto at = upper.find(ansi::upperAscii(key.text));
        if (at == std::string::npos) continue;
        matched = true;
        // Only keys ending in "=" carry a value to examine; "Doubleclick=off" and "fullexpand" are
        // complete in themselves.
        if (at != 0)
            checkKeyPlace(line, number, key, at, report);
        else if (std::string_view(key.text).ends_with('='))
            checkValueBlanks(line, number, key, report);
    }
    if (!matched && !blank(line))
        add(report, Severity::Warning, number, "no-key",
            QStringLiteral("%1 matches no key and changes nothing (keys are written without "
                           "blanks: Title=, Path=, fullexpand, Doubleclick=off)")
                .arg(quoted(line)));
}

void checkLines(std::string_view text, MediumReport& report) {
    if (startsWithByteOrderMark(text))
        add(report, Severity::Warning, 1, "byte-order-mark",
            QStringLiteral("starts with a UTF-8 byte-order mark: its three bytes belong to the "
                           "first line and shift a key there"));
    // Zero means there is no NUL, so the finding is added only for a real line number.
    if (const int line = lineOfFirstNul(text))
        add(report, Severity::Warning, line, "nul",
            QStringLiteral("a NUL byte ends the options here: the rest of the file is not read"));
    const auto lines = textlines::split(text);
    int number = 0;
    bool title = false;
    for (const std::string_view line : lines) {
        checkLine(line, ++number, report);
        // Found anywhere in the line, as in checkLine: "x Title=y" counts as a title line and gets
        // the misplaced warning instead of the missing one.
        title = title || ansi::containsIgnoringCase(line, "Title=");
    }
    // With no lines the title is never refreshed and keeps its default. A single blank line is
    // enough to refresh it to an empty title, hence two separate findings.
    if (lines.empty())
        add(report, Severity::Note, 0, "no-lines",
            QStringLiteral("no lines: the title stays \"Start\""));
    else if (!title)
        add(report, Severity::Warning, 0, "no-title",
            QStringLiteral("no Title= line: the window's title and caption are empty"));
}

} // namespace

// Starts from fresh defaults, so nothing carries over from an earlier text. `read` is set at once
// because the caller already holds the contents.
AppliedOptions applyOptionsOf(std::string_view text) {
    AppliedOptions options;
    options.read = true;
    RecordingTarget target(options);
    applyOptionsText(text, target);
    return options;
}

// True means the file was read, however many faults its lines have. On false, report.options keeps
// what it held and the line, title and encoding checks are skipped. Only ToolkitError becomes a
// finding; other exceptions pass to the caller.
bool checkOptions(MediumReport& report) {
    std::string text;
    try {
        text = filestream::readAll("start.inf", OptionsFileLimit);
    } catch (const ToolkitError& error) {
        add(report, Severity::Error, 0, "unreadable",
            errorBoxSays(error.message()) +
                QStringLiteral(": the title stays \"Start\" and nothing is expanded"));
        return false;
    }
    report.options = applyOptionsOf(text);
    checkLines(text, report);
    checkTitleWidth(text, report);
    checkEncoding(text, Group::Options, "start.inf", report);
    return true;
}

} // namespace check
