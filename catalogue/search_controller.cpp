// The search field and the catalogue tree, kept in step.
#include "catalogue/search_controller.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <optional>

#include "catalogue/search_field.h"
#include "catalogue/tree_view.h"
#include "toolkit/ansi_text.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFieldHeight = 22;
// A catalogue of ordinary size (a megabyte of text counts in a millisecond or two) is counted
// with each keystroke, so that the count shows with the match. A larger one is counted between
// keystrokes, in slices short enough for typing never to wait.
constexpr std::size_t kCountedAtOnce = std::size_t{1} << 20;
constexpr auto kCountSlice = 2ms;

// A letter cp1252 lacks (ő, ł) is looked for as its plain letter; a capital it lacks (ẞ) as
// its small letter, where cp1252 has that.
std::optional<std::string> typedQuery(const QString& typed) {
    if (auto exact = ansi::fromDisplay(typed)) return exact;
    QString plain;
    for (const QChar c : typed.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const QChar small = c.toLower();
        plain += c.isUpper() && ansi::fromDisplay(QString(small)) ? small : c;
    }
    return ansi::fromDisplay(plain);
}

} // namespace

SearchController::SearchController(CatalogueTreeView& tree, QWidget& window)
    : QObject(&window), m_tree(tree), m_field(new SearchField(&window)),
      m_search(tree.catalogue()) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    m_field->setFont(font);
    m_field->hide();
    m_counting.setSingleShot(true);
    m_counting.setInterval(0);
    m_tree.installEventFilter(this);
    connect(&m_counting, &QTimer::timeout, this, &SearchController::countOn);
    connect(m_field, &QLineEdit::textChanged, this, &SearchController::search);
    connect(m_field, &SearchField::nextRequested, this, [this] { step(true); });
    connect(m_field, &SearchField::previousRequested, this, [this] { step(false); });
    connect(m_field, &SearchField::cancelRequested, this, [this] { close(true); });
    connect(m_field, &SearchField::left, this, [this] { close(false); });
    connect(m_field, &SearchField::openRequested, this, [this] {
        // While nothing matches (the field red), the selection is an earlier query's match.
        if (m_current == CatalogueModel::Root || !m_search.active() ||
            m_search.first() == CatalogueModel::Root)
            return;
        close(false);
        emit openRequested();
    });
}

void SearchController::open() {
    if (m_field->isVisible()) {
        m_field->selectAll();
        m_field->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    m_startEntry = m_tree.currentIndex();
    m_startSelected = m_tree.selectedEntry().isValid();
    m_startScroll = m_tree.verticalScrollBar()->value();
    m_current = CatalogueModel::Root;
    m_opened.clear();
    // The tree gives up its lower edge to the field, so that no match hides beneath it.
    m_treeBounds = m_tree.geometry();
    m_tree.setGeometry(m_treeBounds.adjusted(0, 0, 0, -kFieldHeight));
    m_field->setGeometry(m_treeBounds.left(), m_treeBounds.bottom() + 1 - kFieldHeight,
                         m_treeBounds.width(), kFieldHeight);
    {
        const QSignalBlocker quiet(m_field);
        m_field->clear();
    }
    m_search.setQuery({});
    m_field->clearCount();
    m_tree.showSelectionWithoutFocus(true);
    m_field->show();
    m_field->raise();
    m_field->setFocus(Qt::ShortcutFocusReason);
}

void SearchController::search(const QString& typed) {
    m_counting.stop();
    const std::optional<std::string> query = typedQuery(typed);
    m_search.setQuery(query ? *query : std::string());
    if (!m_search.active()) {
        if (query) { // nothing typed but blanks: the catalogue as it was
            restoreStart();
            m_field->clearCount();
            return;
        }
        m_field->showNoMatch(); // a character no entry can hold
        return;
    }
    if (m_search.first() != CatalogueModel::Root) select(m_search.first());
    if (m_tree.catalogue().textStore().size() <= kCountedAtOnce) m_search.count(1h);
    showCount();
    if (!m_search.counted()) m_counting.start();
}

void SearchController::countOn() {
    if (!m_search.count(kCountSlice)) m_counting.start();
    showCount();
}

void SearchController::showCount() {
    if (m_search.first() == CatalogueModel::Root) {
        m_field->showNoMatch();
        return;
    }
    const bool counted = m_search.counted();
    m_field->showCount(counted ? m_search.ordinalOf(m_current) : 1, m_search.total(), counted);
}

void SearchController::step(bool forward) {
    if (m_search.first() == CatalogueModel::Root) return;
    m_counting.stop();
    select(forward ? m_search.next(m_current) : m_search.previous(m_current));
    showCount();
}

void SearchController::select(NodeId entry) {
    const CatalogueModel& catalogue = m_tree.catalogue();
    foldBack(entry);
    std::vector<NodeId> topics;
    for (NodeId up = catalogue.parentOf(entry); up != CatalogueModel::Root;
         up = catalogue.parentOf(up))
        topics.push_back(up);
    for (auto topic = topics.rbegin(); topic != topics.rend(); ++topic) {
        const QModelIndex index = catalogue.indexOf(*topic);
        if (m_tree.isExpanded(index)) continue;
        m_tree.expand(index);
        m_opened.push_back(*topic);
    }
    m_current = entry;
    // Selected as the arrow keys select, so the preview follows as for any selection.
    const QModelIndex index = catalogue.indexOf(entry);
    m_tree.setCurrentIndex(index);
    m_tree.scrollTo(index);
}

void SearchController::foldBack(NodeId keep) {
    if (m_opened.empty()) return;
    const CatalogueModel& catalogue = m_tree.catalogue();
    std::vector<NodeId> path;
    if (keep != CatalogueModel::Root)
        for (NodeId up = catalogue.parentOf(keep); up != CatalogueModel::Root;
             up = catalogue.parentOf(up))
            path.push_back(up);
    std::sort(path.begin(), path.end());
    // Innermost first, so that each topic closes while it still shows.
    for (auto topic = m_opened.rbegin(); topic != m_opened.rend(); ++topic)
        if (!std::binary_search(path.begin(), path.end(), *topic))
            m_tree.collapse(catalogue.indexOf(*topic));
    std::erase_if(m_opened, [&path](NodeId topic) {
        return !std::binary_search(path.begin(), path.end(), topic);
    });
}

void SearchController::restoreStart() {
    foldBack(CatalogueModel::Root);
    m_current = CatalogueModel::Root;
    if (m_startSelected) {
        m_tree.setCurrentIndex(m_startEntry);
    } else {
        m_tree.selectionModel()->clearSelection();
        m_tree.selectionModel()->setCurrentIndex(m_startEntry, QItemSelectionModel::NoUpdate);
    }
    m_tree.verticalScrollBar()->setValue(m_startScroll);
}

void SearchController::close(bool restore) {
    // Handing the focus on makes the field leave, which closes it too: once is enough.
    if (m_closing || m_field->isHidden()) return;
    m_closing = true;
    m_counting.stop();
    if (restore) restoreStart();
    m_opened.clear();
    if (m_field->hasFocus()) m_tree.setFocus(Qt::OtherFocusReason);
    m_field->hide();
    m_tree.showSelectionWithoutFocus(false);
    m_tree.setGeometry(m_treeBounds);
    if (!restore) m_tree.scrollTo(m_tree.currentIndex());
    m_closing = false;
}

bool SearchController::eventFilter(QObject* watched, QEvent* event) {
    // The tips view takes the tree's place: the field goes with the tree.
    if (watched == &m_tree && event->type() == QEvent::Hide) close(false);
    return QObject::eventFilter(watched, event);
}
