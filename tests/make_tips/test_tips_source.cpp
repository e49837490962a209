// start-make's tips: RTF passed through, hostile files and names, converters missing, failing or
// stuck (stand-in scripts in place of the real ones).
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <fstream>
#include <thread>

#include "startup/file_limits.h"
#include "tips_folder.h"

namespace {

using namespace std::chrono_literals;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// PATH holds only the folder's stand-in converters while it lives.
class StandInTools {
public:
    // The old value is saved before the body overwrites it. The folder replaces PATH entirely, so
    // scripts run meanwhile must name outside programs by full path, such as /bin/cat, or use what
    // the shell has built in.
    explicit StandInTools(const std::string& folder) : m_path(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(folder));
    }
    ~StandInTools() { qputenv("PATH", m_path); }
    StandInTools(const StandInTools&) = delete;
    StandInTools& operator=(const StandInTools&) = delete;

private:
    QByteArray m_path;
};

void script(const TempFolder& folder, const std::string& name, const std::string& body) {
    folder.write(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(QString::fromStdString(folder.path() + "/" + name),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A process that is gone, or dead and waiting to be reaped.
bool ended(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string fields;
    // No stat file to read means that the process is gone and already reaped.
    if (!std::getline(stat, fields)) return true;
    // The program name stands in parentheses and may itself contain spaces or a parenthesis, so
    // the state is looked for after the last one. In "812 (sleep) Z 1" it is the letter two places
    // further on, and Z marks a zombie.
    const auto close = fields.rfind(')');
    return close != std::string::npos && fields.substr(close + 2, 1) == "Z";
}

TEST(TipsSource, RtfPassesThroughByteForByteWhateverItsName) {
    TempFolder folder;
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Sch\\'f6ne Tipps\\par}\r\n";
    // Upper-case extensions, names that look like options and bytes that are not valid UTF-8 must
    // make no difference to an RTF file.
    for (const std::string name : {"tips.rtf", "-o tips.RTF", "--help \xFF\x01.rtf"}) {
        folder.write(name, rtf);
        EXPECT_EQ(make::tipsRtf(folder.path() + "/" + name), rtf) << name;
    }
    EXPECT_EQ(shownText(rtf), QStringLiteral("Schöne Tipps"));
}

TEST(TipsSource, RefusesWhatTheWindowCouldNotShow) {
    TempFolder folder;
    folder.write("plain.rtf", "Erster Tipp\r\nZweiter Tipp\r\n");
    folder.write("empty.rtf", "{\\rtf1\\ansi }");
    folder.write("tips.txt", "Tipp");
    folder.write("tips", "Tipp");
    // Made by relative name but read through folder.path() below, so this relies on TempFolder
    // having made its folder the current one.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.rtf")));
    QFile sparse(QStringLiteral("huge.rtf"));
    // The file starts as valid RTF of 9 bytes, so only its size can be the reason for refusal.
    // Resizing to one byte over the limit gives 8388609 without writing that much data.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.write("{\\rtf1 x}") == 9 &&
                sparse.resize(static_cast<qint64>(TipsFileLimit) + 1));
    sparse.close();
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"plain.rtf", ": it is no RTF the window reads (it must start with {\\rtf)"},
        {"empty.rtf", "the window's RTF reader finds no text in it"},
        {"tips.txt", "start-make takes tips as RTF, Markdown"},
        {"tips", "start-make takes tips as RTF, Markdown"},
        {"folder.rtf", "it is a folder"},
        {"huge.rtf", "it is 8388609 bytes, more than the window reads as tips (8388608)"},
        {"missing.md", "cannot open it: No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.path() + "/" + c.name;
        const std::string error = failureOf(path);
        EXPECT_TRUE(contains(error, "tips file " + path + ": ")) << error;
        EXPECT_TRUE(contains(error, c.says)) << c.name << ": " << error;
    }
}

// Nothing writes to the FIFO: opening it for reading must not wait for a writer.
TEST(TipsSource, FifoIsRefusedWithoutWaiting) {
    TempFolder folder;
    // One name for the path that takes RTF as it is, one for the path that goes through a
    // converter.
    for (const char* name : {"tips.rtf", "tips.md"}) {
        const std::string path = folder.path() + "/" + name;
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(contains(failureOf(path), "it is no regular file")) << name;
        EXPECT_LT(clock.elapsed(), 10000);
    }
}

TEST(TipsSource, ConverterMissingOrFailingIsNamed) {
    TempFolder tools;
    TempFolder folder;
    folder.write("tips.md", "# Tipps\n");
    folder.write("tips.docx", "PK");
    {
        // The folder is still empty, so neither converter can be found. The block restores PATH
        // before the scripts are written and the next object saves it again.
        const StandInTools none(tools.path());
        EXPECT_TRUE(contains(failureOf(folder.path() + "/tips.md"),
                             "pandoc is needed to convert it and is not installed"));
        EXPECT_TRUE(contains(failureOf(folder.path() + "/tips.docx"),
                             "LibreOffice (soffice) is needed to convert it and is not installed"));
    }
    // Both the exit status and the text on standard error have to reach the message.
    script(tools, "pandoc", "echo 'pandoc: cannot read tips.md' >&2\nexit 3\n");
    // Success without an output file must still count as a failure, so the exit status alone is
    // not enough.
    script(tools, "soffice", "exit 0\n");
    const StandInTools failing(tools.path());
    EXPECT_TRUE(
        contains(failureOf(folder.path() + "/tips.md"),
                 "pandoc failed to convert it (exit status 3): pandoc: cannot read tips.md"));
    EXPECT_TRUE(
        contains(failureOf(folder.path() + "/tips.docx"), "the converter wrote no RTF of it"));
}

// The converter is handed the private copy under a fixed name, in its own folder, never the
// author's name: one that looks like an option stays a file.
TEST(TipsSource, ConverterSeesOnlyThePrivateCopy) {
    TempFolder tools;
    TempFolder folder;
    script(tools, "pandoc",
           "echo \"$@\" > '" + folder.path() +
               "/arguments'\n"
               "/bin/cat tips.md > '" +
               folder.path() +
               "/copy'\n"
               "printf '{\\\\rtf1 Tipp}' > converted.rtf\n");
    const StandInTools standIn(tools.path());
    folder.write("--output=x.md", "# Tipp\n");
    EXPECT_EQ(make::tipsRtf(folder.path() + "/--output=x.md"), "{\\rtf1 Tipp}");
    std::ifstream arguments(folder.path() + "/arguments");
    std::string line;
    std::getline(arguments, line);
    EXPECT_EQ(line, "--sandbox -s -f markdown -t rtf -o converted.rtf tips.md");
    std::ifstream copy(folder.path() + "/copy");
    std::getline(copy, line);
    EXPECT_EQ(line, "# Tipp");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.md")));
}

// A converter that hangs is stopped after the limit, with the programs it started.
TEST(TipsSource, StuckConverterIsKilledWholeAndNamed) {
    TempFolder tools;
    TempFolder folder;
    // The shell starts a second process, notes its process ID and waits for it. Stopping only the
    // shell would leave the sleep running, which is what the end of the test looks for.
    script(tools, "pandoc", "/bin/sleep 120 &\necho $! > '" + folder.path() + "/child'\nwait\n");
    const StandInTools standIn(tools.path());
    folder.write("tips.html", "<p>Tipp</p>");
    QElapsedTimer clock;
    clock.start();
    const std::string error = failureOf(folder.path() + "/tips.html", 1s);
    // Far below the 120 seconds of the sleep, so passing shows that the converter was cut short
    // and not waited for.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(contains(error, "pandoc did not finish converting it within 1 s and was stopped"))
        << error;
    std::ifstream child(folder.path() + "/child");
    std::string pid;
    ASSERT_TRUE(std::getline(child, pid));
    // A killed process may take a moment to disappear, so this polls for up to 100 times 50 ms,
    // about five seconds.
    for (int i = 0; i < 100 && !ended(pid); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(ended(pid)) << "the converter's own child is left running";
}

} // namespace
