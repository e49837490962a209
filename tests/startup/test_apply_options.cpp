// The options file: four independent tests per line, values cut at fixed positions.
#include <gtest/gtest.h>

#include "startup/apply_options.h"

namespace {

// Feeds option texts to applyOptionsText and compares what reaches its target. Recorder is that
// target: expand, double-click and refresh calls go into one log, which fixes their order, while
// title and path keep the last value set. A refresh logs the title as it stands at that moment, so
// a title set too late would show. Each row of the case table becomes a test of its own with a new
// Recorder.
struct Recorder final : OptionsTarget {
    void fullExpand() override { log += "expand;"; }
    void doubleClickOff() override { log += "dblclick-off;"; }
    void setTitleText(const std::string& text) override { title = text; }
    void setTemplatePath(const std::string& path) override { templatePath = path; }
    void refreshTitle() override { log += "refresh(" + title + ");"; }
    std::string log;
    // The start values tell "never set" from "set to empty": a lone "Path=" line must leave an
    // empty path, not "<unset>".
    std::string title = "<none>";
    std::string templatePath = "<unset>";
};

struct Case {
    const char* name;
    std::string text;
    std::string log;
    std::string title;
    std::string templatePath;
};

// Every line ends in one refresh, even if it sets nothing. A title is cut from the seventh byte
// wherever its key stands: in "; Title=abc" that byte is the "e", giving "e=abc", and after a
// three-byte mark it is the "l". The last row passes its length of 16, because a plain literal
// would end at the NUL.
const Case kCases[] = {
    {"no_lines", "", "", "<none>", "<unset>"},
    {"title_at_start", "Title=Vorlagen 2004", "refresh(Vorlagen 2004);", "Vorlagen 2004",
     "<unset>"},
    {"key_case_ignored_value_kept", "TITLE=Vorlagen  ", "refresh(Vorlagen  );", "Vorlagen  ",
     "<unset>"},
    {"title_key_elsewhere_cuts_at_seventh", "; Title=abc", "refresh(e=abc);", "e=abc", "<unset>"},
    {"byte_order_mark_shifts_the_cut", "\xEF\xBB\xBFTitle=abc", "refresh(le=abc);", "le=abc",
     "<unset>"},
    {"path_value", "Path=D:\\Vorlagen", "refresh(<none>);", "<none>", "D:\\Vorlagen"},
    {"path_alone_empties", "Path=x\r\nPath=", "refresh(<none>);refresh(<none>);", "<none>", ""},
    {"later_line_wins", "Title=a\nTitle=b", "refresh(a);refresh(b);", "b", "<unset>"},
    {"fullexpand_anywhere", "nofullexpand", "expand;refresh(<none>);", "<none>", "<unset>"},
    {"doubleclick_off_ignoring_case", "doubleclick=OFF", "dblclick-off;refresh(<none>);", "<none>",
     "<unset>"},
    {"doubleclick_with_blanks_does_not_match", "Doubleclick = off", "refresh(<none>);", "<none>",
     "<unset>"},
    {"one_line_many_keys", "fullexpand Doubleclick=off", "expand;dblclick-off;refresh(<none>);",
     "<none>", "<unset>"},
    {"lines_without_title_refresh_with_empty", "x\ny", "refresh(<none>);refresh(<none>);", "<none>",
     "<unset>"},
    {"nul_ends_the_text", std::string("Title=a\0\nTitle=b", 16), "refresh(a);", "a", "<unset>"},
};

class ApplyOptions : public testing::TestWithParam<Case> {};

TEST_P(ApplyOptions, AppliesEachLine) {
    const Case& c = GetParam();
    Recorder target;
    applyOptionsText(c.text, target);
    EXPECT_EQ(target.log, c.log);
    EXPECT_EQ(target.title, c.title);
    EXPECT_EQ(target.templatePath, c.templatePath);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyOptions, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
