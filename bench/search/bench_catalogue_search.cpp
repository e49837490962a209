// The catalogue search, timed on a benchmark medium (bench/inputs.py):
//  - the find step: the first entry holding a word that only the last entry holds, against a
//    plain memmem of the same word over the same text store (CPU time, median of the runs);
//  - the search's memory at its peak, with every match counted, against the catalogue's own
//    (bytes allocated, counted here);
//  - each keystroke of a query typed into the search field of the start window, from the key
//    press to the painted selection (wall time, the longest), against selecting the same
//    entries directly: opening their topics, selecting, painting;
//  - the first keystroke on a second, small medium, the same way.
// Prints one JSON object.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

#include "app/start1.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/catalogue_search.h"
#include "catalogue/search_field.h"
#include "catalogue/tree_view.h"
#include "startup/load_catalogue.h"
#include "toolkit/application.h"
#include "toolkit/font_substitutes.h"

// Bytes allocated through new and not yet freed, and their peak.
namespace {
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
} // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    const long long now = g_live += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak;
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return block;
}
void operator delete(void* block) noexcept {
    if (!block) return;
    g_live -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

using NodeId = CatalogueModel::NodeId;
using Clock = std::chrono::steady_clock;

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The number of the last "Vorlage N ..." entry: a word no other entry holds.
std::string lastNumber(const CatalogueModel& catalogue) {
    for (auto id = static_cast<NodeId>(catalogue.entryCount()); id > 0; --id) {
        const std::string_view text = catalogue.textOf(id);
        if (!text.starts_with("Vorlage ")) continue;
        const std::string_view rest = text.substr(8);
        return std::string(rest.substr(0, rest.find(' ')));
    }
    return "4711";
}

struct FindFigures {
    double ours = 0, floor = 0, catalogueMiB = 0, searchMiB = 0;
    std::string word;
};

FindFigures timeFindStep() {
    FindFigures figures;
    const long long before = g_live;
    auto catalogue = std::make_unique<CatalogueModel>();
    loadCatalogue("tree.dat", *catalogue);
    figures.catalogueMiB = static_cast<double>(g_live - before) / (1 << 20);
    figures.word = lastNumber(*catalogue);
    const std::string_view store = catalogue->textStore();
    const long long held = g_live;
    g_peak = held;
    CatalogueSearch search(*catalogue);
    std::vector<double> ours, floor;
    for (int round = 0; round < 7; ++round) {
        double start = cpuMs();
        const void* found =
            memmem(store.data(), store.size(), figures.word.data(), figures.word.size());
        floor.push_back(cpuMs() - start);
        start = cpuMs();
        search.setQuery(figures.word);
        ours.push_back(cpuMs() - start);
        search.setQuery({});
        if (!found || search.matches(CatalogueModel::Root)) std::abort();
    }
    figures.ours = median(ours);
    figures.floor = median(floor);
    // The peak of everything the search held, also with every match of a common word counted.
    search.setQuery("vorlage ausgaben");
    search.count(std::chrono::hours(1));
    search.next(search.first());
    figures.searchMiB = static_cast<double>(g_peak - held) / (1 << 20);
    return figures;
}

// Notes a widget's paint, so that a keystroke is timed until what it changed is on screen.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

double untilPainted(const std::vector<const PaintWatch*>& watches, Clock::time_point start) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    const auto done = [&watches] {
        return std::all_of(watches.begin(), watches.end(),
                           [](const PaintWatch* watch) { return watch->painted; });
    };
    while (!done() && Clock::now() < deadline)
        QApplication::processEvents();
    if (!done()) std::abort();
    return msSince(start);
}

struct KeyFigures {
    double longest = 0, median = 0, floorLongest = 0;
    int keys = 0;
};

// Types `query` into the search field key by key, `pause` apart, then selects the same
// entries directly.
KeyFigures timeKeystrokes(const QString& query, int keys, std::chrono::milliseconds pause) {
    KeyFigures figures;
    TFormAuswahl form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) std::abort();
    PaintWatch tree(form.TreeView->viewport());
    QTest::keyClick(form.TreeView, Qt::Key_F, Qt::ControlModifier);
    auto* field = form.findChild<SearchField*>();
    PaintWatch typed(field);
    QApplication::processEvents();
    std::vector<double> times;
    std::vector<QModelIndex> selected;
    for (int i = 0; i < std::min<int>(keys, static_cast<int>(query.size())); ++i) {
        tree.painted = typed.painted = false;
        const QModelIndex before = form.TreeView->selectedEntry();
        const auto start = Clock::now();
        QTest::keyClick(field, query[i].toLatin1());
        const double handled = msSince(start);
        // The field always shows the key; the tree only when the selection moved.
        if (form.TreeView->selectedEntry() == before)
            times.push_back(untilPainted({&typed}, start));
        else
            times.push_back(untilPainted({&typed, &tree}, start));
        selected.push_back(form.TreeView->selectedEntry());
        if (qEnvironmentVariableIsSet("SEARCH_BENCH_DEBUG"))
            std::fprintf(stderr, "%d %s %.2f ms, handled in %.2f ms\n", i,
                         qPrintable(form.TreeView->selectedEntry().data().toString()), times.back(),
                         handled);
        // A person's next key comes a while later; the count goes on meanwhile.
        const auto next = Clock::now() + pause;
        while (Clock::now() < next)
            QApplication::processEvents();
    }
    figures.keys = static_cast<int>(times.size());
    figures.longest = *std::max_element(times.begin(), times.end());
    figures.median = median(times);
    QTest::keyClick(field, Qt::Key_Escape);
    QApplication::processEvents();

    std::vector<double> direct;
    for (const QModelIndex& entry : selected) {
        std::vector<QModelIndex> topics;
        for (QModelIndex up = entry.parent(); up.isValid(); up = up.parent())
            topics.insert(topics.begin(), up);
        tree.painted = false;
        const auto start = Clock::now();
        for (const QModelIndex& topic : topics)
            form.TreeView->expand(topic);
        form.TreeView->setCurrentIndex(entry);
        form.TreeView->scrollTo(entry);
        direct.push_back(untilPainted({&tree}, start));
        for (auto topic = topics.rbegin(); topic != topics.rend(); ++topic)
            form.TreeView->collapse(*topic);
        QApplication::processEvents();
    }
    figures.floorLongest = *std::max_element(direct.begin(), direct.end());
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LARGE_MEDIUM SMALL_MEDIUM\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));

    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    using std::chrono::milliseconds;
    const KeyFigures first = timeKeystrokes(QStringLiteral("v"), 1, milliseconds(0));
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    const FindFigures find = timeFindStep();
    // Typed at a brisk 80 ms a key, and again as fast as keys come (or pasted), where no
    // count of the previous words is ever ready and each key searches the whole store.
    const QString query = QStringLiteral("vorlage ") + QString::fromStdString(find.word);
    const KeyFigures typing = timeKeystrokes(query, 64, milliseconds(80));
    const KeyFigures hurried = timeKeystrokes(query, 64, milliseconds(0));

    std::printf("{\"find_ms\": %.4f, \"find_floor_ms\": %.4f, \"word\": \"%s\",\n"
                " \"catalogue_mib\": %.3f, \"search_mib\": %.4f,\n"
                " \"key_longest_ms\": %.3f, \"key_median_ms\": %.3f, \"key_floor_ms\": %.3f,"
                " \"keys\": %d,\n"
                " \"hurried_key_longest_ms\": %.3f, \"hurried_key_floor_ms\": %.3f,\n"
                " \"first_key_ms\": %.3f, \"first_key_floor_ms\": %.3f}\n",
                find.ours, find.floor, find.word.c_str(), find.catalogueMiB, find.searchMiB,
                typing.longest, typing.median, typing.floorLongest, typing.keys, hurried.longest,
                hurried.floorLongest, first.longest, first.floorLongest);
    return 0;
}
