// Tests ShellExecuteA's "open" against a real desktop association and a recording application.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop_sandbox.h"
#include "platform/shell_execute.h"

namespace fs = std::filesystem;

namespace {

// Checks ShellExecuteA through its two results: the returned number, and the record left by the
// associated application. openDocument turns the handle-like return value into an integer, because
// a value above 32 means success and the rest are error codes. openedAs builds on it by clearing
// the old record, opening, and then waiting. That order keeps the record of an earlier opening
// from passing as this one's.
std::intptr_t openDocument(const std::string& programPath, const char* verb = "open") {
    return reinterpret_cast<std::intptr_t>(
        ShellExecuteA(nullptr, verb, programPath.c_str(), nullptr, nullptr, SW_SHOW));
}

// Opens `programPath` and returns what the application was handed.
std::string openedAs(const std::string& programPath) {
    sandbox::clearRecord();
    const std::intptr_t started = openDocument(programPath);
    // A failed start does not end the function, so the wait below then runs to its full limit
    // before the marker text is returned.
    EXPECT_GT(started, 32) << programPath;
    const auto record = sandbox::waitForRecord();
    // The marker matches no document's path, so a comparison with it fails and says why.
    return record ? record->document : "<application not started>";
}

TEST(ShellExecute, HandsTheHostPathToTheAssociatedApplication) {
    const struct {
        const char* label;
        std::string hostName;
        std::string programName;
    } cases[] = {
        {"plain name", "Abo.startrec", "Abo.startrec"},
        {"blanks and cp1252 letters",
         "\xC3\x9C"
         "bersicht Kosten.startrec",
         "\xDC"
         "bersicht Kosten.startrec"},
        {"backslash subfolder", "Sub/Abo.startrec", "Sub\\Abo.startrec"},
        {"letter case differs", "Kosten/Ausgab03.startrec", "KOSTEN\\ausgab03.STARTREC"},
        {"shell characters in the name", "a'b\"c $(x) `y`.startrec", "a'b\"c $(x) `y`.startrec"},
    };
    for (const auto& c : cases) {
        const fs::path document = sandbox::makeDocument(c.hostName);
        // The program's side is cp1252 with backslashes, the host's side UTF-8 with slashes: byte
        // DC in the request must come back as C3 9C. Where the letter case differs, the record
        // must show the spelling on disk, not the requested one.
        const std::string programPath = sandbox::documents().string() + "\\" + c.programName;
        EXPECT_EQ(openedAs(programPath), document.string()) << c.label;
    }
}

TEST(ShellExecute, RelativePathIsTakenFromTheCurrentFolder) {
    const fs::path document = sandbox::makeDocument("Relativ.startrec");
    const fs::path saved = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the comparison;
    // openedAs uses no fatal assertion that could skip that.
    fs::current_path(sandbox::documents());
    const std::string opened = openedAs("Relativ.startrec");
    fs::current_path(saved);
    EXPECT_EQ(opened, document.string());
}

TEST(ShellExecute, ApplicationRunsDetached) {
    sandbox::makeDocument("Detached.startrec");
    sandbox::clearRecord();
    // Fatal, since without a start there is no record worth waiting for.
    ASSERT_GT(openDocument((sandbox::documents() / "Detached.startrec").string()), 32);
    const auto record = sandbox::waitForRecord();
    ASSERT_TRUE(record);
    // Not our child (so never our zombie), and in a session of its own (so it outlives us).
    EXPECT_NE(record->parentPid, static_cast<long>(getpid()));
    EXPECT_NE(record->sessionId, static_cast<long>(getsid(0)));
}

TEST(ShellExecute, TypeWithoutApplicationIsNoAssociation) {
    // Both files exist, so the expected code can only be about their types.
    sandbox::makeDocument("Waise.startnone");
    sandbox::makeDocument("Notiz.txt");
    for (const char* name : {"Waise.startnone", "Notiz.txt"})
        EXPECT_EQ(openDocument((sandbox::documents() / name).string()), SE_ERR_NOASSOC) << name;
}

TEST(ShellExecute, MissingFileIsFileNotFound) {
    // The recorder's file type has an application, so for the three named paths it is the absent
    // file that decides the result.
    const std::string folder = sandbox::documents().string();
    for (const std::string& path : {folder + "\\Fehlt.startrec", folder + "\\Fehlt\\Abo.startrec",
                                    std::string("D:\\Vorlagen\\Abo.startrec"), std::string()})
        EXPECT_EQ(openDocument(path), SE_ERR_FNF) << '"' << path << '"';
}

TEST(ShellExecute, OnlyTheOpenVerbIsSupported) {
    const std::string path = sandbox::makeDocument("Verb.startrec").string();
    // The same document opens below with "open", so here it is the verb that is refused, with the
    // code used for a type without an application.
    EXPECT_EQ(openDocument(path, "print"), SE_ERR_NOASSOC);
    EXPECT_EQ(openDocument(path, "edit"), SE_ERR_NOASSOC);
    // Letter case does not matter, and a null verb counts as "open". The cast gives the list a
    // single element type; a bare nullptr would not compile here.
    for (const char* verb : {"open", "OPEN", static_cast<const char*>(nullptr)}) {
        // Cleared in each round, or the wait could be satisfied by the record of the round before.
        sandbox::clearRecord();
        EXPECT_GT(openDocument(path, verb), 32) << (verb ? verb : "nullptr");
        EXPECT_TRUE(sandbox::waitForRecord()) << (verb ? verb : "nullptr");
    }
}

TEST(ShellExecute, FailedLaunchIsReportedAtOrBelow32) {
    const std::string path = sandbox::makeDocument("Start.startrec").string();
    // In this style the test binary is started again for the statement, instead of a fork that
    // would inherit the state left by earlier openings. The child hands back the result as its
    // exit status, where an error code of at most 32 fits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so GIO meets the missing launcher on its first launch.
    EXPECT_EXIT(
        {
            setenv("GIO_LAUNCH_DESKTOP", "/nonexistent/launcher", 1);
            std::_Exit(static_cast<int>(openDocument(path)));
        },
        testing::ExitedWithCode(SE_ERR_ASSOCINCOMPLETE), "");
}

} // namespace
