// What the program itself wrote as a copy, kept with the copy, so that an unchanged copy can be
// replaced while one the user changed is kept.
#pragma once

#include <QByteArray>
#include <span>
#include <string>

namespace copyrecord {

/// The checksum `record` keeps of a copy holding `bytes`; empty when it cannot be worked out.
/// Apart from `record` so that it can be worked out while the bytes are being written.
QByteArray checksum(std::span<const unsigned char> bytes);

/// Records on the file open as `fd`, whose whole content was just written and has the
/// `checksum` above, its size, modification time and checksum (an extended attribute, which a
/// rename keeps). Where the file system keeps no such attributes, or the checksum is empty,
/// nothing is recorded: `unchanged` then says false.
void record(int fd, const QByteArray& checksum);

/// True when the host file `hostPath` is a regular file (not a link) whose size, modification
/// time and checksum are still those recorded on it; false when they differ, nothing was
/// recorded, or the record or the file cannot be read.
bool unchanged(const std::string& hostPath);

} // namespace copyrecord
