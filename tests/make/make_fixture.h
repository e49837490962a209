// A source folder and a medium folder in a temporary folder, and start-make run between them
// with a renderer that paints each preview as a plain picture.
#pragma once

#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "check/make/make_error.h"
#include "check/make/medium_maker.h"
#include "check/make/tips_source.h"
#include "platform/authoring/pdf_document.h"
#include "platform/host_path.h"
#include "startup/title_plate.h"
#include "support/temp_folder.h"

// Runs start-make between two sibling folders of one temporary folder, painting the previews
// instead of calling LibreOffice. A test fills the source with write(), sets `options`, calls
// make() or refusal(), and then looks at the medium through mediumFile() and times(). Each run
// clears `notes` and `rendered`, so both tell of the last run alone, while the medium stays and
// makes the next call a second run. The preview function from tools() points back into the fixture
// and must not outlive it.
class MakeFixture {
public:
    // Only the source is created. The medium is left to start-make, so a test can prove that a
    // refused run did not even make the folder.
    MakeFixture() : source(folder.path() + "/Quelle"), medium(folder.path() + "/Medium") {
        std::filesystem::create_directories(source);
    }
    // The program folder is state outside the fixture; left set, it would carry over into the next
    // test.
    ~MakeFixture() { hostpath::setProgramFolder(""); }

    void write(const std::string& relative, const std::string& bytes) const {
        folder.write("Quelle/" + relative, bytes);
    }

    /// Runs start-make; the previews of templates named "kaputt…" fail.
    make::MakeOutcome make() {
        // Works on a copy and fills in the folders last, so a test may change `medium` between
        // runs, but a source or medium set in `options` itself has no effect.
        make::MakeOptions run = options;
        run.source = source;
        run.medium = medium;
        notes.clear();
        rendered.clear();
        const make::Reporter reporter{[&](const std::string& line) { notes += line + "\n"; },
                                      nullptr};
        return make::makeMedium(run, tools(), reporter);
    }

    /// The message start-make refuses the run with; empty when it did not.
    std::string refusal() {
        // This is a full run: when nothing is refused, the medium has been written. Exceptions
        // other than MakeError pass through to the test.
        try {
            make();
        } catch (const make::MakeError& e) {
            return e.what();
        }
        return {};
    }

    // A missing file reads as an empty string, just like an empty one, so absence has to be tested
    // with std::filesystem::exists.
    std::string mediumFile(const std::string& relative) const {
        std::ifstream in(medium + "/" + relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// Every file in MEDIUM with its time of last change.
    std::map<std::string, std::filesystem::file_time_type> times() const {
        // Keys are relative to the medium, such as "shots/Brief 2.png", and include the manifest
        // ".start-make". A medium not made yet gives an empty map.
        std::map<std::string, std::filesystem::file_time_type> all;
        if (!std::filesystem::exists(medium)) return all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(medium))
            if (entry.is_regular_file())
                all[std::filesystem::relative(entry.path(), medium).string()] =
                    entry.last_write_time();
        return all;
    }

    make::Tools tools() {
        make::Tools t;
        t.renderPreviews = [this](const std::vector<make::PreviewJob>& jobs, int,
                                  const make::PreviewProgress&) {
            std::vector<make::PreviewFailure> failures;
            // Called before the first picture is painted, so a test can look at the medium as it
            // stands while previews are pending.
            if (whileRendering) whileRendering();
            for (const auto& job : jobs) {
                // Noted before the failure check, so `rendered` lists the attempted previews,
                // failed ones included.
                rendered.push_back(job.source);
                // The slash ties the match to the start of a path component: "/Briefe/kaputt.txt"
                // fails, "/Briefe/ist kaputt.txt" does not.
                if (job.source.find("/kaputt") != std::string::npos) {
                    failures.push_back({job.source, "LibreOffice cannot read it"});
                    continue;
                }
                QImage picture(600, 420, QImage::Format_RGB32);
                picture.fill(QColor(0x40, 0x80, 0xC0));
                picture.setPixel(10, 10, 0); // not uniform
                picture.save(QString::fromStdString(job.target), "PNG");
            }
            return failures;
        };
        t.pdfTitle = [](const std::string& path) {
            return pdf::Document(path).title().toStdString();
        };
        t.tipsRtf = [](const std::string& path) { return make::tipsRtf(path); };
        t.charactersThatFit = titleplate::charactersThatFit;
        return t;
    }

    // Must stay the first member: the constructor builds `source` and `medium` from its path, and
    // members are initialised in the order of declaration.
    TempFolder folder;
    std::string source;
    std::string medium;
    make::MakeOptions options;
    std::string notes;
    std::vector<std::string> rendered;
    std::function<void()> whileRendering;
};
