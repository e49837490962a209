// The record as an extended attribute: "1 <size> <seconds>.<nanoseconds> <SHA-256 hex>".
#include "platform/copy_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <memory>
#include <openssl/evp.h>
#include <optional>
#include <vector>

#include "platform/file_reading.h"
#include "platform/lazy_library.h"

namespace copyrecord {
namespace {

constexpr const char* kAttribute = "user.start.copy";
// Room for the version, the size, the time and 64 hex digits.
constexpr std::size_t kLongestRecord = 128;

QByteArray describe(const struct stat& st, const QByteArray& checksum) {
    return "1 " + QByteArray::number(static_cast<qint64>(st.st_size)) + ' ' +
           QByteArray::number(static_cast<qint64>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qint64>(st.st_mtim.tv_nsec)) + ' ' + checksum.toHex();
}

// libcrypto is opened on the first checksum, not at start: only copies need it.
struct DigestCalls {
    decltype(::EVP_MD_CTX_new)* newContext;
    decltype(::EVP_MD_CTX_free)* freeContext;
    decltype(::EVP_sha256)* sha256;
    decltype(::EVP_DigestInit_ex)* init;
    decltype(::EVP_DigestUpdate)* update;
    decltype(::EVP_DigestFinal_ex)* finish;
};

const DigestCalls* digestCalls() {
    static const std::optional<DigestCalls> calls = []() -> std::optional<DigestCalls> {
        using lazylibrary::find;
        constexpr const char* so = START_LIBCRYPTO_SONAME;
        DigestCalls c{};
        if (find(c.newContext, so, "EVP_MD_CTX_new") &&
            find(c.freeContext, so, "EVP_MD_CTX_free") && find(c.sha256, so, "EVP_sha256") &&
            find(c.init, so, "EVP_DigestInit_ex") && find(c.update, so, "EVP_DigestUpdate") &&
            find(c.finish, so, "EVP_DigestFinal_ex"))
            return c;
        return std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

struct FreeDigest {
    void operator()(EVP_MD_CTX* context) const { digestCalls()->freeContext(context); }
};

// SHA-256 through libcrypto, which uses the processor's own SHA instructions where it has
// them: a copy is as large as its template, and it is checksummed as it is written.
class Sha256 {
public:
    Sha256() : m_calls(digestCalls()) {
        if (!m_calls) return;
        m_context.reset(m_calls->newContext());
        m_ok = m_context && m_calls->init(m_context.get(), m_calls->sha256(), nullptr) == 1;
    }
    void add(const void* data, std::size_t length) {
        m_ok = m_ok && m_calls->update(m_context.get(), data, length) == 1;
    }
    /// The digest; empty when libcrypto failed or is missing, which no record matches.
    QByteArray result() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_ok || m_calls->finish(m_context.get(), digest, &length) != 1) return {};
        return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length));
    }

private:
    const DigestCalls* m_calls;
    std::unique_ptr<EVP_MD_CTX, FreeDigest> m_context;
    bool m_ok = false;
};

// The checksum of the rest of the file open as `fd`, read up to `size` bytes; empty on failure.
QByteArray checksumOf(int fd, std::uint64_t size) {
    Sha256 hash;
    std::vector<char> piece(256u << 10);
    for (std::uint64_t done = 0; done < size;) {
        const auto got =
            ::read(fd, piece.data(), std::min<std::uint64_t>(piece.size(), size - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};
        hash.add(piece.data(), static_cast<std::size_t>(got));
        done += static_cast<std::uint64_t>(got);
    }
    return hash.result();
}

} // namespace

QByteArray checksum(std::span<const unsigned char> bytes) {
    Sha256 hash;
    hash.add(bytes.data(), bytes.size());
    return hash.result();
}

void record(int fd, const QByteArray& checksum) {
    struct stat st {};
    if (checksum.isEmpty() || ::fstat(fd, &st) != 0) return;
    const QByteArray value = describe(st, checksum);
    // Best effort: without the record, an earlier copy is compared byte for byte as before.
    (void)::fsetxattr(fd, kAttribute, value.constData(), static_cast<std::size_t>(value.size()), 0);
}

bool unchanged(const std::string& hostPath) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (filereading::openRegular(hostPath, file, size, O_NOFOLLOW) != 0) return false;
    char stored[kLongestRecord];
    const auto length = ::fgetxattr(file.fd, kAttribute, stored, sizeof stored);
    struct stat st {};
    if (length <= 0 || ::fstat(file.fd, &st) != 0) return false;
    const QByteArray recorded(stored, length);
    // Size and time first: a changed copy is told without reading it.
    const QByteArray withoutChecksum = describe(st, {});
    if (!recorded.startsWith(withoutChecksum)) return false;
    const QByteArray checksum = checksumOf(file.fd, size);
    return !checksum.isEmpty() && recorded == describe(st, checksum);
}

} // namespace copyrecord
