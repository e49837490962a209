// Decisions over files: a file is start-make's own only while it holds the bytes recorded.
#include "check/make/medium_state.h"

#include <QCryptographicHash>
#include <QString>
#include <stdexcept>

#include "check/make/catalogue_plan.h"
#include "check/make/make_error.h"
#include "platform/authoring/host_files.h"

namespace make {
namespace {

// Decides for a path in the medium whether a run writes it, leaves it or is refused. The
// constructor loads the earlier run's manifest and the names lying in the medium folder and
// shots/; byBytes and byInput weigh these against the file on disk, first for a twin in letter
// case, then for the path itself. A refusal does not throw but is collected, so read inTheWay()
// after asking about the paths of the run.
constexpr std::uint64_t kLargestManifest = 256u << 20;
constexpr std::size_t kMostListed = 1000000;

std::string upper(const std::string& path) {
    return QString::fromStdString(path).toUpper().toStdString();
}

} // namespace

// Gives 64 lower-case digits; hashes are compared as plain strings, so recorded ones must be
// spelled the same way.
std::string sha256Hex(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), std::ssize(bytes)),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

MediumState::MediumState(std::string mediumHost) : m_medium(std::move(mediumHost)) {
    const std::string manifestPath = m_medium + "/" + kManifestName;
    // Without a manifest m_previous stays empty, and then isOwn is false for whatever lies in the
    // medium.
    if (hostfiles::kindOf(manifestPath) != hostfiles::Kind::Missing) {
        std::optional<Manifest> read;
        try {
            read = parseManifest(hostfiles::readFile(manifestPath, kLargestManifest));
        } catch (const std::runtime_error& e) {
            throw MakeError("cannot read " + manifestPath + ": " + e.what());
        }
        if (!read)
            throw MakeError(manifestPath + " is no manifest start-make wrote; remove it, and "
                                           "start-make treats every file in the medium as the "
                                           "author's");
        m_previous = std::move(*read);
    }
    for (const char* const folder : {"", "shots/"}) {
        if (hostfiles::kindOf(m_medium + "/" + folder) != hostfiles::Kind::Folder) continue;
        try {
            // Keys carry the folder, as in "SHOTS/A.BMP" for "shots/a.bmp", so a name in shots/
            // never meets the same name in the medium folder.
            for (const auto& entry : hostfiles::listFolder(m_medium + "/" + folder, kMostListed))
                m_upperNames.emplace(upper(folder + entry.name), std::string(folder) + entry.name);
        } catch (const std::runtime_error& e) {
            throw MakeError("cannot read the folder " + m_medium + "/" + folder + ": " + e.what());
        }
    }
}

// Reads and hashes a path once and answers from m_looked afterwards, so a file written later in
// the run still shows as it was when first looked at.
const MediumState::OnDisk& MediumState::look(const std::string& path) {
    if (const auto known = m_looked.find(path); known != m_looked.end()) return known->second;
    OnDisk disk;
    const std::string host = m_medium + "/" + path;
    const auto kind = hostfiles::kindOf(host);
    disk.exists = kind != hostfiles::Kind::Missing;
    // Anything else that exists, such as a folder, keeps plain false and an empty hash, so it can
    // be neither own nor up to date.
    if (kind == hostfiles::Kind::File) {
        try {
            disk.sha = sha256Hex(hostfiles::readFile(host, kLargestTemplate));
            disk.plain = true;
        } catch (const std::runtime_error&) {
            disk.plain = false; // unreadable: in the way like a FIFO
        }
    }
    // References into a std::map survive later insertions, so byBytes may hold this one while
    // isOwn looks up again.
    return m_looked.emplace(path, std::move(disk)).first->second;
}

void MediumState::refuse(const std::string& path, const std::string& why) {
    m_inTheWay.push_back(m_medium + "/" + path + " " + why);
}

bool MediumState::clearOfCaseTwins(const std::string& path) {
    const auto twin = m_upperNames.find(upper(path));
    if (twin == m_upperNames.end() || twin->second == path) return true;
    // A twin start-make wrote and still owns goes when SOURCE no longer has it.
    if (isOwn(twin->second)) return true;
    refuse(twin->second, "differs from " + path +
                             " only in letter case, which a stick cannot keep apart; start-make "
                             "did not write it, so it is left alone: move it away");
    return false;
}

// Needs a record and a readable file; the hashes must agree unless the record holds kPendingSha,
// which accepts whatever bytes are there. A missing file is not own.
bool MediumState::isOwn(const std::string& path) {
    const auto recorded = m_previous.files.find(path);
    const OnDisk& disk = look(path);
    return recorded != m_previous.files.end() && disk.plain &&
           (disk.sha == recorded->second || recorded->second == kPendingSha);
}

bool MediumState::renamedInCase(const std::string& path) {
    const auto twin = m_upperNames.find(upper(path));
    return twin != m_upperNames.end() && twin->second != path && isOwn(twin->second);
}

bool MediumState::exists(const std::string& path) {
    return look(path).exists;
}

std::string MediumState::shaOnDisk(const std::string& path) {
    return look(path).sha;
}

Step MediumState::byBytes(const std::string& path, const std::string& newSha) {
    if (!clearOfCaseTwins(path)) return Step::Skip;
    // On a stick the old name is the same file: it is removed first, then written anew.
    if (renamedInCase(path)) return Step::Write;
    const OnDisk& disk = look(path);
    if (!disk.exists) return Step::Write;
    // Matching bytes suffice even without a record, so an identical file the manifest does not
    // know is no obstacle.
    if (disk.plain && disk.sha == newSha) return Step::Skip;
    if (isOwn(path)) return Step::Write;
    const auto recorded = m_previous.files.find(path);
    // With A recorded and B on disk, new bytes A mean only the author changed the file: Keep. New
    // bytes C mean both sides changed, which is refused.
    if (recorded != m_previous.files.end() && recorded->second == newSha) return Step::Keep;
    refuse(path, recorded != m_previous.files.end()
                     ? "was changed since start-make wrote it and would be overwritten"
                     : "is in the way: start-make did not write it");
    // This Skip does not mean up to date; the refusal just recorded tells the two apart.
    return Step::Skip;
}

// Works without the new bytes, so unlike byBytes it refuses an unrecorded file whatever it holds.
Step MediumState::byInput(const std::string& path, bool inputUnchanged) {
    if (!clearOfCaseTwins(path)) return Step::Skip;
    // Comes before the test of the inputs: a change of letter case needs a write even when they
    // are the same.
    if (renamedInCase(path)) return Step::Write;
    const OnDisk& disk = look(path);
    if (!disk.exists) return Step::Write;
    if (isOwn(path)) return inputUnchanged ? Step::Skip : Step::Write;
    const bool recorded = m_previous.files.contains(path);
    if (recorded && inputUnchanged) return Step::Keep;
    refuse(path, recorded ? "was changed since start-make wrote it and would be overwritten"
                          : "is in the way: start-make did not write it");
    return Step::Skip;
}

} // namespace make
