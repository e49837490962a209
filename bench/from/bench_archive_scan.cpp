// Floor for the look-up: read the central directory into memory and compare each record's file
// name with the one looked for, letter case ignored, as the simplest reader of a ZIP would.
// Usage: bench_archive_scan ARCHIVE FILE_NAME; exits 1 when nothing is found.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes; i-- > 0;)
        v = v << 8 | p[i];
    return v;
}

bool readAt(int fd, std::uint64_t offset, unsigned char* out, std::size_t length) {
    while (length > 0) {
        const ssize_t n = pread(fd, out, length, static_cast<off_t>(offset));
        if (n <= 0) return false;
        out += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string_view wanted = argv[2];
    const int fd = open(argv[1], O_RDONLY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) return 2;
    const auto size = static_cast<std::uint64_t>(st.st_size);
    std::vector<unsigned char> tail(std::min<std::uint64_t>(size, 22 + 0xFFFF));
    if (!readAt(fd, size - tail.size(), tail.data(), tail.size())) return 2;
    std::size_t end = tail.size() - 22 + 1;
    while (end-- > 0 && le(&tail[end], 4) != 0x06054b50) {
    }
    if (end >= tail.size()) return 2;
    std::vector<unsigned char> cd(le(&tail[end + 12], 4));
    if (!readAt(fd, le(&tail[end + 16], 4), cd.data(), cd.size())) return 2;
    for (std::size_t pos = 0; pos + 46 <= cd.size();) {
        const unsigned char* p = &cd[pos];
        const std::size_t nameLength = le(p + 28, 2);
        const std::string_view name(reinterpret_cast<const char*>(p + 46), nameLength);
        const auto slash = name.rfind('/');
        const auto file = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (file.size() == wanted.size() &&
            strncasecmp(file.data(), wanted.data(), wanted.size()) == 0)
            return 0;
        pos += 46 + nameLength + le(p + 30, 2) + le(p + 32, 2);
    }
    return 1;
}
