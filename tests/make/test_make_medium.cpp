// A medium made from a folder: its files byte for byte, its refusals, and a second run that
// touches only what changed and never what the author put there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

#include "check/make/made_medium_check.h"
#include "check/make/manifest.h"
#include "make_fixture.h"
#include "platform/authoring/zip_files.h"
#include "test_paths.h"

namespace {

using namespace std::string_literals;

// Runs start-make through MakeFixture and compares the medium's bytes, the messages of refusals
// and the times of last change. Many tests begin with the folders from fillTwoTopics. The
// SecondRun tests start from a finished medium whose times are recorded, alter the source or the
// medium, and run again: an unchanged time shows that a file was left alone. Behind these tests
// stands the manifest ".start-make", by which a run tells the files it wrote from those the author
// put there or edited since.
std::string demoFile(const char* name) {
    std::ifstream in(std::string(START_SOURCE_DIR "/demo/medium/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Holds four templates that count: Brief 2, Brief 10, Haushalt and Übersicht. The other files are
// hidden or left by office programs and must not show up in the medium.
void fillTwoTopics(const MakeFixture& f) {
    f.write("Briefe/Brief 10.txt", "zehn");
    f.write("Briefe/Brief 2.txt", "zwei");
    f.write("Briefe/.versteckt.txt", "x");
    // The name LibreOffice gives the lock file of an open document; the "~$" name below is the
    // kind Word leaves beside one.
    f.write("Briefe/.~lock.Brief 2.txt#", "x");
    f.write("Briefe/~$Brief.docx", "x");
    f.write("Tabellen/Haushalt.csv", "a;b\r\n");
    f.write("Tabellen/Unter/Übersicht.txt", "ü");
    // With nothing but a hidden file in it, this folder must not become a topic in tree.dat.
    f.write("Leer/.nur-versteckt", "x");
}

TEST(MakeMedium, WritesTheMediumFromTopicFolders) {
    MakeFixture f;
    fillTwoTopics(f);
    // Opening a FIFO for reading blocks until a writer comes, so the run has to notice what it is
    // and pass over it with a note.
    ASSERT_EQ(::mkfifo((f.source + "/Briefe/Rohr.txt").c_str(), 0600), 0);
    const auto made = f.make();
    EXPECT_EQ(made.templates, 4u);
    // Numbers in names sort by value, so Brief 2 precedes Brief 10. Texts are cp1252, where "Ü" is
    // the one byte DC; the literals are split after it because the "be" that follows would be read
    // as further hex digits.
    EXPECT_EQ(f.mediumFile("tree.dat"), "Briefe\r\n"
                                        "\tBrief 2 [Brief 2.txt]\r\n"
                                        "\tBrief 10 [Brief 10.txt]\r\n"
                                        "Tabellen\r\n"
                                        "\tHaushalt [Haushalt.csv]\r\n"
                                        "\tUnter\r\n"
                                        "\t\t\xDC"
                                        "bersicht [\xDC"
                                        "bersicht.txt]\r\n");
    // Without a title option the source folder's name, here "Quelle", is the title.
    EXPECT_EQ(f.mediumFile("start.inf"), "Title=Quelle\r\n");
    EXPECT_TRUE(f.mediumFile("tips.rtf").starts_with("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_EQ(f.mediumFile("Brief 10.txt"), "zehn");
    // On disk the name stays UTF-8, although tree.dat spells it in cp1252.
    EXPECT_EQ(f.mediumFile("Übersicht.txt"), "ü");
    EXPECT_EQ(f.mediumFile("quer.bmp"), demoFile("quer.bmp"));
    EXPECT_EQ(f.mediumFile("hoch.bmp"), demoFile("hoch.bmp"));
    for (const char* shot : {"Brief 2.png", "Brief 10.png", "Haushalt.png", "Übersicht.png"})
        EXPECT_TRUE(QImage(QString::fromStdString(f.medium + "/shots/" + shot)).width() == 600)
            << shot;
    EXPECT_NE(f.notes.find("Briefe/Rohr.txt: no plain file"), std::string::npos) << f.notes;
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/Leer"));
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/vorlagen.dat"));
    std::ostringstream report;
    EXPECT_EQ(make::checkMadeMedium(made.medium, report), 0) << report.str();
}

TEST(MakeMedium, ArchiveTitleAndOptions) {
    MakeFixture f;
    fillTwoTopics(f);
    // "?" stands for one character: "Brief 1?.txt" takes Brief 10.txt and leaves Brief 2.txt
    // outside the archive.
    f.options.archiveGlobs = {"*.csv", "Brief 1?.txt"};
    // The double blank and the line break each shrink to one blank, because the title has to fit
    // on one line of start.inf.
    f.options.title = "Vorlagen  für\nalle";
    f.options.fullExpand = true;
    f.options.noDoubleClick = true;
    // Written beside the source folder, not into it, so that it does not become a template itself.
    f.folder.write("Tipps.rtf", "{\\rtf1\\ansi Eigene Tipps\\par}");
    f.options.tipsFile = f.folder.path() + "/Tipps.rtf";
    f.make();
    EXPECT_EQ(f.mediumFile("start.inf"), "Title=Vorlagen f\xFCr alle\r\nfullexpand\r\n"
                                         "Doubleclick=off\r\n");
    // A template in the archive is not copied loose as well. Its preview still lies in shots, as
    // checked further down.
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/Haushalt.csv"));
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/Brief 10.txt"));
    const std::string archive = f.mediumFile("vorlagen.dat");
    EXPECT_EQ(zipfiles::readMember(archive, "Haushalt.csv", 100), "a;b\r\n");
    EXPECT_EQ(zipfiles::readMember(archive, "Brief 10.txt", 100), "zehn");
    EXPECT_FALSE(zipfiles::readMember(archive, "Brief 2.txt", 100));
    EXPECT_TRUE(std::filesystem::exists(f.medium + "/shots/Haushalt.png"));
    EXPECT_EQ(f.mediumFile("tips.rtf"), "{\\rtf1\\ansi Eigene Tipps\\par}");
    std::ostringstream report;
    EXPECT_EQ(make::checkMadeMedium(f.medium, report), 0) << report.str();
}

TEST(MakeMedium, OutlineGivesOrderTextsAndChoice) {
    MakeFixture f;
    fillTwoTopics(f);
    // The outline starts with a byte order mark, which must not end up in the first text.
    // Templates are named by file name alone, without their topic folder, and one blank of indent
    // becomes one tab.
    f.write("tree.txt", "\xEF\xBB\xBFMeine Briefe\n Der zweite [Brief 2.txt]\n Kasse "
                        "[Haushalt.csv]\n");
    f.make();
    EXPECT_EQ(f.mediumFile("tree.dat"), "Meine Briefe\r\n\tDer zweite [Brief 2.txt]\r\n"
                                        "\tKasse [Haushalt.csv]\r\n");
    // Once there is an outline, a template it does not name stays out of the medium.
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/Brief 10.txt"));

    f.write("tree.txt", "A\n B [Fehlt.txt]\n");
    EXPECT_EQ(f.refusal(), f.source + "/tree.txt line 2: no file named Fehlt.txt in SOURCE");
    // Three blanks under an entry at level 0 would skip levels, so the line is refused instead of
    // being attached somewhere.
    f.write("tree.txt", "A\n   B [Brief 2.txt]\n");
    EXPECT_TRUE(f.refusal().starts_with(f.source + "/tree.txt line 2: indented by 3 blanks"));
}

TEST(MakeMedium, RefusesWhatCp1252CannotHoldNamingFileAndLine) {
    // The arrow has no place in cp1252. For an outline the message gives both the line the author
    // wrote and the line it would have in tree.dat.
    const struct {
        const char* name;
        const char* file;
        const char* bytes;
        const char* says;
    } cases[] = {
        {"folder", "Pfeile → rechts/b.txt", "b", "the folder "},
        {"outline", "tree.txt", "A\n B → C [a.txt]\n", "tree.txt line 2 (tree.dat line 2)"},
    };
    for (const auto& c : cases) {
        MakeFixture f;
        f.write("a.txt", "a");
        f.write(c.file, c.bytes);
        const std::string refusal = f.refusal();
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
        EXPECT_NE(refusal.find("holds \"→\""), std::string::npos) << c.name << ": " << refusal;
        EXPECT_FALSE(std::filesystem::exists(f.medium)) << c.name;
    }
    // A folder named on an old system, in cp1252: named as not UTF-8, not as a stray character.
    MakeFixture f;
    f.write("a.txt", "a");
    // File names on Linux are bytes, so the lone 0xFC is a possible name although it is not valid
    // UTF-8.
    std::filesystem::create_directories(f.source + "/B\xFCro");
    f.write("B\xFCro/b.txt", "b");
    const std::string refusal = f.refusal();
    EXPECT_NE(refusal.find("\"B\xFCro\" is not UTF-8"), std::string::npos) << refusal;
}

TEST(MakeMedium, RefusesNamesAFlatMediumCannotHold) {
    // Topics vanish in the flat medium, so equal names from two folders collide, as do names
    // differing only in case on a file system that ignores it. Abo.odt and Abo.pdf could lie side
    // by side but would share one preview. Brackets enclose the file name in tree.dat, and FAT
    // does not allow "?".
    const struct {
        const char* name;
        std::vector<const char*> files;
        const char* says;
    } cases[] = {
        {"case twins", {"A/Brief.odt", "B/brief.ODT"}, "A/Brief.odt and "},
        {"same name", {"A/Brief.odt", "B/Brief.odt"}, "A/Brief.odt and "},
        {"previews", {"Abo.odt", "Abo.pdf"}, "both would have the preview shots/Abo.png"},
        {"bracket", {"Abo [alt].odt"}, "a name with \"[\" or \"]\""},
        {"own file", {"A/tree.dat"}, "one of the medium's own files"},
        {"stick", {"A/Frage?.txt"}, "holds the character '?'"},
    };
    for (const auto& c : cases) {
        MakeFixture f;
        for (const char* file : c.files)
            f.write(file, file);
        const std::string refusal = f.refusal();
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
        EXPECT_FALSE(std::filesystem::exists(f.medium)) << c.name;
    }
}

TEST(MakeMedium, RefusesAWideTitleAndAMediumInsideTheSource) {
    MakeFixture f;
    f.write("a.txt", "a");
    f.options.title = std::string(40, 'W');
    // Asks the same function that the fixture hands to start-make, so the expected number follows
    // the font in use instead of being fixed here.
    const std::size_t fit = titleplate::charactersThatFit(*f.options.title);
    // If all 40 letters fitted there would be nothing to refuse, and the check below would mean
    // nothing.
    ASSERT_LT(fit, 40u);
    EXPECT_NE(f.refusal().find(std::to_string(fit) + " of its 40 characters fit"),
              std::string::npos);
    f.options.title = "Pfeil →";
    EXPECT_NE(f.refusal().find("the title given with --title: \"Pfeil →\" holds \"→\""),
              std::string::npos);
    // applyOptions finds a key anywhere in a line, so "Title=Path=/tmp" would set the template
    // path as well as the title.
    f.options.title = "Path=/tmp";
    EXPECT_NE(f.refusal().find("would take as an option"), std::string::npos);
    // Clears the refused title so that the next refusal can only come from the place of the
    // medium.
    f.options.title.reset();
    // A medium in there would be taken for templates by the next run.
    f.medium = f.source + "/Medium";
    EXPECT_NE(f.refusal().find("lies inside the source folder"), std::string::npos);
}

// Starts each test from a medium made once from the two topics. `before` is taken after that run,
// so a time that differs later comes from the test itself or from its second run.
class SecondRun : public ::testing::Test {
protected:
    void SetUp() override {
        fillTwoTopics(f);
        f.make();
        before = f.times();
    }
    MakeFixture f;
    std::map<std::string, std::filesystem::file_time_type> before;
};

TEST_F(SecondRun, ChangesNothingWhenNothingChanged) {
    const auto made = f.make();
    EXPECT_EQ(made.written, 0u);
    EXPECT_TRUE(f.rendered.empty());
    // The map includes the manifest, so not even that may be written again.
    EXPECT_EQ(f.times(), before);
}

TEST_F(SecondRun, RemakesOnlyTheChangedTemplate) {
    f.write("Briefe/Brief 2.txt", "zwei, neu");
    f.make();
    const auto after = f.times();
    ASSERT_EQ(after.size(), before.size());
    // Equal sizes together with at(), which throws for a path not there before, show that the set
    // of files is the same. Only the template, its preview and the manifest may have a new time.
    for (const auto& [path, time] : after) {
        const bool changed =
            path == "Brief 2.txt" || path == "shots/Brief 2.png" || path == ".start-make";
        EXPECT_EQ(time != before.at(path), changed) << path;
    }
    EXPECT_EQ(f.mediumFile("Brief 2.txt"), "zwei, neu");
}

TEST_F(SecondRun, RemovesWhatTheSourceNoLongerHasButKeepsTheAuthorsChanges) {
    std::filesystem::remove(f.source + "/Briefe/Brief 2.txt");
    std::filesystem::remove(f.source + "/Briefe/Brief 10.txt");
    // The file no longer matches what the first run wrote. That makes it the author's, and it
    // stays although its template is gone; its preview, left unedited, is removed.
    std::ofstream(f.medium + "/Brief 10.txt") << "changed by the author";
    const auto made = f.make();
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/Brief 2.txt"));
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/shots/Brief 2.png"));
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/shots/Brief 10.png"));
    EXPECT_EQ(f.mediumFile("Brief 10.txt"), "changed by the author");
    EXPECT_NE(f.notes.find("kept " + f.medium + "/Brief 10.txt"), std::string::npos) << f.notes;
    // Brief 2.txt and the two previews; the kept Brief 10.txt does not count.
    EXPECT_EQ(made.removed, 3u);
    // With both its templates gone the topic "Briefe" disappears too; the hidden files left in its
    // folder do not hold it.
    EXPECT_EQ(f.mediumFile("tree.dat"), "Tabellen\r\n\tHaushalt [Haushalt.csv]\r\n\tUnter\r\n"
                                        "\t\t\xDC"
                                        "bersicht [\xDC"
                                        "bersicht.txt]\r\n");
}

TEST_F(SecondRun, RefusesToOverwriteWhatTheAuthorPutThere) {
    // Sets up two conflicts: Neu.txt, which no run ever wrote, and Brief 2.txt, which the first
    // run wrote but which has since been edited in the medium and in the source.
    f.write("Briefe/Neu.txt", "neu");
    std::ofstream(f.medium + "/Neu.txt") << "the author's own";
    std::ofstream(f.medium + "/Brief 2.txt") << "edited in the medium";
    f.write("Briefe/Brief 2.txt", "zwei, neu");
    // Taken after the edits above, so the comparison covers the refused run alone.
    const auto times = f.times();
    const std::string refusal = f.refusal();
    // One refusal names both conflicts, so the author can settle them in one go.
    EXPECT_NE(refusal.find(f.medium + "/Neu.txt is in the way"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(f.medium + "/Brief 2.txt was changed since"), std::string::npos)
        << refusal;
    // All conflicts are found before the first write, so a refused run leaves no half-updated
    // medium.
    EXPECT_EQ(f.times(), times);
    // A FIFO in the way is named, not opened.
    ASSERT_EQ(::mkfifo((f.medium + "/shots/Neu.png").c_str(), 0600), 0);
    EXPECT_NE(f.refusal().find(f.medium + "/shots/Neu.png is in the way"), std::string::npos);
    std::filesystem::remove(f.medium + "/shots/Neu.png");
    // The same bytes as the template are taken as they are.
    std::ofstream(f.medium + "/Neu.txt", std::ios::trunc) << "neu";
    // Both files now equal their templates. Although neither matches what an earlier run wrote,
    // nothing would be lost, and the run goes through.
    std::ofstream(f.medium + "/Brief 2.txt", std::ios::trunc) << "zwei, neu";
    EXPECT_EQ(f.refusal(), "");
}

TEST(MakeMedium, RewritesTheArchiveOnlyWhenItsContentsChange) {
    MakeFixture f;
    fillTwoTopics(f);
    f.options.archiveGlobs = {"*.csv"};
    f.make();
    // The tips of its own tell where templates from the archive go.
    EXPECT_NE(f.mediumFile("tips.rtf").find("mustervorlagen"), std::string::npos);
    const auto first = f.times().at("vorlagen.dat");
    // Changes a template outside the archive, which must leave the archive's time as it was.
    f.write("Briefe/Brief 2.txt", "zwei, neu");
    f.make();
    EXPECT_EQ(f.times().at("vorlagen.dat"), first);
    f.write("Tabellen/Haushalt.csv", "a;b;c\r\n");
    f.make();
    EXPECT_NE(f.times().at("vorlagen.dat"), first);
    EXPECT_EQ(zipfiles::readMember(f.mediumFile("vorlagen.dat"), "Haushalt.csv", 100), "a;b;c\r\n");
    // The pattern is still set but matches nothing any more, so the archive is removed instead of
    // being left behind stale or empty.
    std::filesystem::remove(f.source + "/Tabellen/Haushalt.csv");
    f.make();
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/vorlagen.dat"));
}

TEST_F(SecondRun, RefusesAManifestItDidNotWrite) {
    // This is valid JSON but not a manifest. Without a record of what it wrote, a run cannot tell
    // its own files from the author's, so it refuses and changes nothing.
    std::ofstream(f.medium + "/.start-make", std::ios::trunc) << "{\"something\": \"else\"}";
    const auto times = f.times();
    EXPECT_NE(f.refusal().find(".start-make is no manifest start-make wrote"), std::string::npos);
    EXPECT_EQ(f.times(), times);
}

TEST_F(SecondRun, TriesAFailedPreviewAgain) {
    f.write("Briefe/kaputt.txt", "x");
    const auto made = f.make();
    // A failed preview does not stop the run: it is reported in the outcome and the medium is made
    // without it.
    ASSERT_EQ(made.failures.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(f.medium + "/shots/kaputt.png"));
    f.make();
    // `rendered` is cleared at the start of each run, so it shows the last run alone: the failed
    // preview is tried again, the good ones are not.
    EXPECT_EQ(f.rendered, std::vector<std::string>{f.source + "/Briefe/kaputt.txt"});
}

TEST_F(SecondRun, ARunStoppedBeforeItsManifestLeavesNothingInTheWay) {
    f.write("Briefe/Neu.txt", "neu");
    std::string claimed;
    // Reads the manifest in the middle of the run. The files about to be written are already
    // claimed there, marked with kPendingSha in place of a checksum.
    f.whileRendering = [&] { claimed = f.mediumFile(".start-make"); };
    f.make();
    // As if the run had been killed while its previews were made.
    std::ofstream(f.medium + "/.start-make", std::ios::trunc) << claimed;
    EXPECT_NE(claimed.find(make::kPendingSha), std::string::npos);
    // Without this the next run would call the hook and overwrite `claimed` again.
    f.whileRendering = nullptr;
    // Neu.txt lies in the medium without a checksum on record. The pending claim is what keeps it
    // from being taken for the author's file and refused as in the way.
    EXPECT_EQ(f.refusal(), "");
    EXPECT_EQ(f.mediumFile("Neu.txt"), "neu");
}

TEST_F(SecondRun, LeavesTheAuthorsOwnCopyWhenTheSourceDropsIt) {
    f.write("Briefe/Neu.txt", "neu");
    // The same bytes as the template, but there before the run: start-make uses the file without
    // counting it as its own, and so must not delete it when the template goes.
    std::ofstream(f.medium + "/Neu.txt") << "neu";
    f.make();
    std::filesystem::remove(f.source + "/Briefe/Neu.txt");
    f.make();
    EXPECT_EQ(f.mediumFile("Neu.txt"), "neu");
}

TEST(MakeMedium, RefusesAFolderNamedWithBlanksAlone) {
    MakeFixture f;
    // Leading blanks are indentation in an outline, so such a name would leave an entry without
    // any text.
    f.write("   /Brief.txt", "x");
    EXPECT_NE(f.refusal().find("named with blanks alone"), std::string::npos);
}

TEST(Manifest, NamesOnlyFilesOfTheMediumAndItsShots) {
    const auto files = [](const std::string& name) {
        // The name is put into the JSON as it stands, so the samples must not contain quotes or
        // backslashes.
        return make::parseManifest(R"({"start-make": 1, "templates": {}, "files": {")" + name +
                                   R"(": "00"}})");
    };
    for (const char* inside : {"Brief.odt", "tree.dat", "shots/Brief.png"})
        EXPECT_TRUE(files(inside)) << inside;
    // A run deletes files that its manifest lists and the source no longer has, so a single name
    // leading out of the medium makes the whole manifest invalid. "a/b" fails because shots is the
    // only subfolder start-make uses, and "shots/" because it names no file.
    for (const char* outside :
         {"../Brief.odt", "/home/jürgen/.bashrc", "shots/../../x", "a/b", "shots/", "..", ""})
        EXPECT_FALSE(files(outside)) << outside;
}

} // namespace
