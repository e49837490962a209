// The question an installed program asks when it is started without a medium.
#include <gtest/gtest.h>

#include "app/medium_choice.h"
#include "app/program_request.h"

namespace {

// The count alone decides: 2 and 7 get the same answer, so the question doesn't depend on how many
// media there are beyond one.
TEST(MediumChoice, OneMediumOpensSeveralAreListedNoneAskForAFolder) {
    using mediumchoice::Question;
    EXPECT_EQ(mediumchoice::questionFor(0), Question::FolderDialog);
    EXPECT_EQ(mediumchoice::questionFor(1), Question::None);
    EXPECT_EQ(mediumchoice::questionFor(2), Question::List);
    EXPECT_EQ(mediumchoice::questionFor(7), Question::List);
}

TEST(MediumChoice, ListShowsFolderNamesAndFullPathsWhereNamesAreAlike) {
    // Both entries ending in STICK get their full path, not just the second, while the unique name
    // stays short; the order of the input is kept.
    const QStringList shown = mediumchoice::listed(
        {"/media/anna/STICK", "/media/anna/Kurs 2025", "/run/media/anna/STICK"});
    EXPECT_EQ(shown, (QStringList{QStringLiteral("/media/anna/STICK"), QStringLiteral("Kurs 2025"),
                                  QStringLiteral("/run/media/anna/STICK")}));
}

TEST(ProgramRequest, TheMediumIsTheLastArgumentThatIsNoOptionNorAnOptionsValue) {
    // An option's value must not pass for a medium: xcb belongs to -platform, yet the path after
    // -reverse counts, since that option takes no value. The \xFF case has to come back byte for
    // byte although it is not valid UTF-8.
    struct {
        std::vector<const char*> args;
        const char* medium; // nullptr: none
    } cases[] = {
        {{"start"}, nullptr},
        {{"start", "/media/stick"}, "/media/stick"},
        {{"start", "Kurs \xFF"}, "Kurs \xFF"},
        {{"start", "-platform", "xcb"}, nullptr},
        {{"start", "-platform", "xcb", "/media/stick"}, "/media/stick"},
        {{"start", "--platform", "xcb"}, nullptr},
        {{"start", "-reverse", "/media/stick"}, "/media/stick"},
        {{"start", "--version"}, nullptr},
    };
    for (const auto& c : cases) {
        // The vector holds no null pointer after its last argument, so the count is the only end
        // mark.
        const auto medium = program::mediumOf(static_cast<int>(c.args.size()),
                                              const_cast<char* const*>(c.args.data()));
        if (c.medium)
            EXPECT_EQ(medium, std::optional<std::string>(c.medium));
        else
            EXPECT_FALSE(medium) << c.args.back();
    }
}

} // namespace
