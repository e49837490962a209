// Benchmarks reading RTF the way word processors write it, from 64 KB to 4 MB.
#include "rtf/rtf_reader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A tips text in WordPad's and Word's manner: headings, paragraphs with \'hh and \u, bullets,
// table rows, repeated until it reaches `size` bytes.
std::string tipsOfSize(std::size_t size) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\fnil\\fcharset2 Symbol;}}{\\colortbl ;\\red192\\green0\\blue0;}\r\n";
    int n = 0;
    while (rtf.size() < size) {
        rtf += "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs28 Abschnitt " + std::to_string(++n) +
               "\\b0\\fs20\\par\r\n"
               "\\pard\\qj Diese Sammlung enth\\'e4lt \\'fcber drei\\'dfig Vorlagen f\\'fcr "
               "{\\i Haushalt}, {\\cf1 Finanzen} und Verein. Preis 9,99 \\u8364\\'80.\\par\r\n"
               "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}\\fi-360\\li720 "
               "Erster Punkt mit \\ldblquote Zitat\\rdblquote\\par\r\n"
               "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Monat\\cell 12,50 \\'80\\cell\\row"
               "\\pard\r\n";
    }
    return rtf + "}";
}

void readTips(benchmark::State& state) {
    const std::string rtf = tipsOfSize(static_cast<std::size_t>(state.range(0)));
    QTextDocument document;
    for (auto _ : state) {
        rtf::read(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

// A megabyte that is mostly one PNG's hex, as a tips text with a large picture would be.
void readPictureHex(benchmark::State& state) {
    const std::string rtf = "{\\rtf1 a{\\pict\\pngblip " + std::string(1 << 20, 'a') + "}b}";
    QTextDocument document;
    for (auto _ : state)
        rtf::read(rtf, document);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

} // namespace

BENCHMARK(readTips)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(
    benchmark::kMillisecond);
BENCHMARK(readPictureHex)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
