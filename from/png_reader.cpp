// libspng decodes row by row and each row goes straight into the output (or the scaler);
// only interlaced pictures, whose rows arrive in seven passes, are decoded whole first.
#include "from/png_reader.h"

#include "from/memory_block.h"
#include "from/picture_rows.h"
#include "platform/file_reading.h"
#include "platform/host_path.h"

#include <cstdio>
#include <memory>
#include <spng.h>
#include <vector>

namespace from {
namespace {

// No preview or screenshot comes near these; a header beyond them is a decompression bomb.
constexpr std::uint32_t kMaxSide = 32768;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26; // 64 Mpx, an 8K screen twice over
// An interlaced picture is held whole before its rows are complete.
constexpr std::uint64_t kMaxInterlacedBytes = std::uint64_t{256} << 20;
// Text and profile chunks are not used; they may not make the decoder hold much either.
constexpr std::size_t kMaxChunkBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxChunkCacheBytes = std::size_t{64} << 20;
constexpr std::size_t kReadBufferBytes = std::size_t{64} << 10;
constexpr int kCannotOpen = -1;
constexpr int kTooLarge = -2;
constexpr int kOutOfMemory = -3;

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};

/// How libspng is asked for the rows, and what they hold.
struct RowFormat {
    int spngFormat = SPNG_FMT_RGB8;
    int flags = 0;
    int channels = 3;  ///< 8-bit channels a pixel in the rows the rows feed on
    bool wide = false; ///< 16-bit grey+alpha from libspng, to be narrowed
    int outChannels = 3;
};

RowFormat chooseFormat(const spng_ihdr& ihdr, bool hasTrns) {
    RowFormat f;
    const bool grey = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE ||
                      ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
    f.outChannels = grey ? 1 : 3;
    if (ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE && ihdr.bit_depth == 16) {
        f = {SPNG_FMT_GA16, SPNG_DECODE_TRNS, 2, true, 1};
    } else if (ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE) {
        f = hasTrns ? RowFormat{SPNG_FMT_GA8, SPNG_DECODE_TRNS, 2, false, 1}
                    : RowFormat{SPNG_FMT_G8, 0, 1, false, 1};
    } else if (ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
               ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA || hasTrns) {
        f.spngFormat = SPNG_FMT_RGBA8;
        f.flags = SPNG_DECODE_TRNS;
        f.channels = 4;
    }
    return f;
}

// 16-bit samples keep their high byte.
void narrow(const std::uint16_t* wide, unsigned char* out, std::size_t samples) {
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<unsigned char>(wide[i] >> 8);
}

class Decoder {
public:
    Decoder(spng_ctx* ctx, const spng_ihdr& ihdr, const RowFormat& format, PictureRows& rows)
        : m_ctx(ctx), m_ihdr(ihdr), m_format(format), m_rows(rows) {}

    int run() {
        size_t imageBytes = 0;
        int err = spng_decoded_image_size(m_ctx, m_format.spngFormat, &imageBytes);
        if (err) return err;
        m_rowBytes = imageBytes / m_ihdr.height;
        m_narrow.resize(m_format.wide ? m_rowBytes / 2 : 0);
        return m_ihdr.interlace_method ? whole(imageBytes) : progressive();
    }

private:
    int progressive() {
        int err = spng_decode_image(m_ctx, nullptr, 0, m_format.spngFormat,
                                    m_format.flags | SPNG_DECODE_PROGRESSIVE);
        if (err) return err;
        std::vector<unsigned char> row(m_rowBytes);
        for (std::uint32_t y = 0; y < m_ihdr.height; ++y) {
            err = spng_decode_row(m_ctx, row.data(), row.size());
            if (err && !(err == SPNG_EOI && y + 1 == m_ihdr.height)) return err;
            feed(row.data());
        }
        return 0;
    }

    int whole(std::size_t imageBytes) {
        if (imageBytes > kMaxInterlacedBytes) return kTooLarge;
        std::vector<unsigned char> image(imageBytes);
        const int err = spng_decode_image(m_ctx, image.data(), image.size(), m_format.spngFormat,
                                          m_format.flags);
        if (err) return err;
        for (std::uint32_t y = 0; y < m_ihdr.height; ++y)
            feed(image.data() + y * m_rowBytes);
        return 0;
    }

    void feed(unsigned char* row) {
        if (!m_format.wide) return m_rows.addRow(row);
        narrow(reinterpret_cast<const std::uint16_t*>(row), m_narrow.data(), m_narrow.size());
        m_rows.addRow(m_narrow.data());
    }

    spng_ctx* m_ctx;
    const spng_ihdr& m_ihdr;
    const RowFormat& m_format;
    PictureRows& m_rows;
    std::size_t m_rowBytes = 0;
    std::vector<unsigned char> m_narrow;
};

int decodeInto(spng_ctx* ctx, std::uint32_t maxSize, DecodedPicture& picture) {
    spng_ihdr ihdr{};
    int err = spng_get_ihdr(ctx, &ihdr);
    if (err) return err;
    if (std::uint64_t{ihdr.width} * ihdr.height > kMaxPixels) return kTooLarge;
    spng_trns trns{};
    const RowFormat format = chooseFormat(ihdr, spng_get_trns(ctx, &trns) == 0);
    std::uint32_t w = 0, h = 0;
    fitInto(ihdr.width, ihdr.height, maxSize ? maxSize : ihdr.width + ihdr.height, w, h);
    BlockPtr block(
        GlobalAlloc(GMEM_MOVEABLE, std::size_t{w} * h * std::size_t(format.outChannels)));
    if (!block) return kOutOfMemory;
    auto* out = static_cast<unsigned char*>(GlobalLock(block.get()));
    // Rows that need neither composing, narrowing nor scaling are decoded straight into the
    // block, without a row buffer in between.
    const bool asDecoded = !format.wide && format.channels == format.outChannels &&
                           w == ihdr.width && h == ihdr.height;
    if (asDecoded) {
        err = spng_decode_image(ctx, out, std::size_t{w} * h * std::size_t(format.outChannels),
                                format.spngFormat, format.flags);
    } else {
        PictureRows rows(ihdr.width, ihdr.height, format.channels, w, h, format.outChannels, out);
        err = Decoder(ctx, ihdr, format, rows).run();
    }
    // Reading on to the end checks the CRCs of the last pixel chunk and of the chunks after it,
    // which decoding the rows alone never reaches: a damaged file is not shown.
    if (!err) err = spng_decode_chunks(ctx);
    GlobalUnlock(block.get());
    if (err) return err;
    picture = {block.release(), w, h, format.outChannels == 1 ? 1 : 0};
    return 0;
}

} // namespace

int readPng(std::string_view programPath, std::uint32_t maxSize, DecodedPicture& picture) {
    const auto host = hostpath::resolve(programPath);
    if (!host) return kCannotOpen;
    // A FIFO or device in the picture's place would block or never end.
    filereading::Descriptor opened;
    std::uint64_t size = 0;
    if (filereading::openRegular(*host, opened, size) != 0) return kCannotOpen;
    // The decoder asks for a few bytes at a time; a preview comes from the medium in a few large
    // reads rather than one read for every 4 KiB. The buffer outlives the stream.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kReadBufferBytes);
    std::unique_ptr<FILE, FileClose> file(fdopen(opened.fd, "rb"));
    if (!file) return kCannotOpen;
    opened.fd = -1; // the stream closes it
    if (setvbuf(file.get(), buffer.get(), _IOFBF, kReadBufferBytes) != 0) return kCannotOpen;
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
    if (!ctx) return kOutOfMemory;
    spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
    spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
    if (int err = spng_set_png_file(ctx.get(), file.get())) return err;
    return decodeInto(ctx.get(), maxSize, picture);
}

} // namespace from
