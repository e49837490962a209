// What a medium check found: one finding per fault, with its file and line.
#pragma once

#include <QString>
#include <string>

namespace check {

/// Errors break something a user does; warnings change what the window shows; notes inform.
enum class Severity { Note, Warning, Error };

/// The parts of a medium, in the order the report lists them.
enum class Group { Catalogue, Tips, Options, Templates, Previews, Frames };

struct Finding {
    Severity severity;
    Group group;
    /// The medium's file the finding is about ("tree.dat", "start.inf", ...).
    std::string file;
    /// Line of `file`, counted from 1; 0 when the finding is about the whole file.
    int line = 0;
    /// A short stable name for scripts, e.g. "template-nowhere".
    std::string kind;
    QString message;
};

const char* severityName(Severity severity);
const char* groupName(Group group);

} // namespace check
