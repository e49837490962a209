// Names of a medium's own files that a copy onto a stick or a disc would refuse or merge.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "check/medium_report.h"

namespace check {

/// Why FAT32, exFAT, NTFS or ISO 9660/Joliet cannot store a file named `hostName` (bytes) as it
/// is, or nullopt when all of them can.
std::optional<QString> stickNameFault(std::string_view hostName);

/// Warns of every name in the medium folder (the current folder) and in the program folder's
/// shots/ that such a copy would refuse, and of names in one folder that differ only in letter
/// case (the copy keeps one of them).
void checkStickNames(MediumReport& report);

} // namespace check
