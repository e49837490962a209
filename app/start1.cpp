// The start window's controls and its start-up sequence.
#include "app/start1.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>

#include "app/accessible_names.h"
#include "app/accessible_views.h"
#include "app/background_drag.h"
#include "app/background_picture.h"
#include "app/hot_spot.h"
#include "app/keyboard_map.h"
#include "app/tips_panel.h"
#include "app/tips_paper.h"
#include "app/title_label.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/search_controller.h"
#include "catalogue/search_field.h"
#include "catalogue/tree_view.h"
#include "platform/centred_window.h"
#include "platform/host_path.h"
#include "platform/window_name.h"
#include "startup/load_catalogue.h"
#include "startup/load_tips.h"
#include "startup/title_plate.h"
#include "templates/extract_and_open.h"
#include "templates/open_with_shell.h"
#include "templates/template_preview.h"
#include "templates/template_reference.h"
#include "toolkit/ansi_text.h"
#include "toolkit/application.h"
#include "toolkit/error_box.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace {

// Set not bold on purpose: the weight is then the font's own, not inherited from elsewhere.
QFont pixelFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(false);
    return font;
}

HotSpot* hotSpot(QWidget* parent, int top, const char* caption) {
    auto* spot = new HotSpot(parent, QString::fromUtf8(caption));
    spot->setGeometry(640, top, 109, 33);
    return spot;
}

} // namespace

TFormAuswahl::TFormAuswahl(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    installAccessibleViews();
    setWindowTitle(QStringLiteral("Start"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    setFont(pixelFont("MS Sans Serif", 11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setGeometry(192, 107, 822, 622);
    setOpenWithShellOwner(reinterpret_cast<HWND>(this));
    createControls();
    connectHandlers();
    runGuarded([this] { FormCreate(); });
    // The keyboard goes to the view start-up left showing, also when a start-up file failed:
    // the tips where it stopped before hiding them, otherwise the catalogue.
    if (Tipps->isHidden())
        TreeView->setFocus();
    else
        Tips->setFocus();
}

TFormAuswahl::~TFormAuswahl() {
    setOpenWithShellOwner(nullptr);
}

void TFormAuswahl::createControls() {
    Hintergrund = new QLabel(this);
    Hintergrund->setPixmap(loadBackgroundPicture(devicePixelRatioF()));
    Hintergrund->setGeometry(0, 0, 800, 600);
    Hintergrund->adjustSize();

    Labeltitel = new TitleLabel(this);
    Labeltitel->setGeometry(204, 40, titleplate::width(), 33);
    Labeltitel->setFont(titleplate::font());
    QPalette white = Labeltitel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Labeltitel->setPalette(white);

    Label1 = hotSpot(this, 68, "Vorlage öffnen");
    HotSpotHinweise = hotSpot(this, 108, "Hinweise");
    HotSpotUebersicht = hotSpot(this, 152, "Übersicht");
    Label4 = hotSpot(this, 188, "Beenden");

    ImageVorschau = new QLabel(this);
    ImageVorschau->setGeometry(540, 416, 105, 105);

    Tipps = new TipsPanel(this);
    Tipps->setGeometry(146, 77, 319, 389);
    Tips = new QTextEdit(Tipps);
    layTipsOnPaper(*Tipps, *Tips);
    Tips->setPlainText(QStringLiteral("Tips"));

    TreeView = new CatalogueTreeView(this);
    TreeView->setGeometry(52, 132, 393, 421);
    TreeView->setFont(pixelFont("Arial", 11));
    TreeView->setIndentation(19);
    m_search = new SearchController(*TreeView, *this);

    accessibility::nameViews(*ImageVorschau, *Tips, *TreeView);
    accessibility::describePreview(*ImageVorschau);
    new BackgroundDrag(*this, {Labeltitel, Label1, HotSpotHinweise, HotSpotUebersicht, Label4},
                       {Hintergrund, ImageVorschau});
    // The hot spots follow the tree and its search field.
    keyboardmap::install(
        *this,
        {Tips, TreeView, m_search->field(), Label1, HotSpotHinweise, HotSpotUebersicht, Label4},
        [this] {
            if (TreeView->isHidden()) ImageUebersichtClick();
            m_search->open();
        });
}

void TFormAuswahl::connectHandlers() {
    const auto open = [this] { runGuarded([this] { TreeViewDblClick(); }); };
    connect(Label1, &HotSpot::clicked, this, open);
    connect(TreeView, &CatalogueTreeView::openRequested, this, open);
    connect(m_search, &SearchController::openRequested, this, open);
    connect(HotSpotHinweise, &HotSpot::clicked, this, &TFormAuswahl::ImageTippsClick);
    connect(HotSpotUebersicht, &HotSpot::clicked, this, &TFormAuswahl::ImageUebersichtClick);
    connect(Label4, &HotSpot::clicked, this, &TFormAuswahl::ImageBeendenClick);
    connect(TreeView, &CatalogueTreeView::doubleClickedAnywhere, this, [this] {
        if (!m_doubleClickOff) runGuarded([this] { TreeViewDblClick(); });
    });
    connect(TreeView, &CatalogueTreeView::selectedEntryChanged, this,
            [this] { runGuarded([this] { TreeViewChange(); }); });
}

void TFormAuswahl::FormCreate() {
    m_centreOnFirstShow = true;
    Hintergrund->move(0, 0);
    // As large as its picture and no larger or smaller: the window manager is told so too.
    setFixedSize(Hintergrund->size());
    TreeView->setGeometry(20, 101, 440, 480);
    loadCatalogue("tree.dat", TreeView->catalogue());
    Tipps->setGeometry(20, 101, 440, 480);
    Tipps->hide();
    loadTips("tips.rtf", *Tips->document());
    // Loading leaves the view's cursor at the end of the text: a reader starts at its top.
    Tips->moveCursor(QTextCursor::Start);
    applyOptions("start.inf", *this);
    const QModelIndex first = TreeView->model()->index(0, 0);
    if (!first.isValid()) throw ToolkitError(QString::fromUtf8(messages::InvalidIndex));
    TreeView->expand(first);
}

void TFormAuswahl::setVisible(bool visible) {
    if (visible && m_centreOnFirstShow) {
        m_centreOnFirstShow = false;
        desktop::centreOnPrimaryScreen(*this);
    }
    QWidget::setVisible(visible);
    // Shown, the window takes the keyboard, so the catalogue answers the arrow keys at once.
    if (visible) activateWindow();
}

void TFormAuswahl::ImageTippsClick() {
    const bool treeHadFocus = TreeView->hasFocus();
    Tipps->show();
    // The tree gives its focus to the tips it makes way for, not to the next hot spot.
    if (treeHadFocus) Tips->setFocus();
    TreeView->hide();
    HotSpotUebersicht->setEnabled(true);
    HotSpotHinweise->setEnabled(false);
}

void TFormAuswahl::ImageUebersichtClick() {
    Tipps->hide();
    TreeView->show();
    HotSpotUebersicht->setEnabled(false);
    HotSpotHinweise->setEnabled(true);
    TreeView->setFocus();
}

void TFormAuswahl::ImageBeendenClick() {
    close();
}

void TFormAuswahl::TreeViewChange() {
    TreeViewClick();
}

std::optional<std::string_view> TFormAuswahl::selectedEntryText() const {
    const QModelIndex entry = TreeView->selectedEntry();
    if (!entry.isValid()) return std::nullopt;
    return TreeView->catalogue().textOf(TreeView->catalogue().idOf(entry));
}

void TFormAuswahl::TreeViewClick() {
    ShowTemplatePreview(selectedEntryText(), *ImageVorschau);
    accessibility::describePreview(*ImageVorschau);
}

void TFormAuswahl::TreeViewDblClick() {
    const auto entry = selectedEntryText();
    if (!entry) return;
    const auto name = GetTemplateName(*entry);
    if (!name) return;
    const std::string file = GetTemplateFile(*name);
    if (hostpath::fileExists(file)) OpenWithShell(file);
    // Tested again: the file may have gone while the shell or its warning had the user.
    if (!hostpath::fileExists(file)) ExtractAndOpen(file);
}

void TFormAuswahl::fullExpand() {
    TreeView->expandAll();
}

void TFormAuswahl::doubleClickOff() {
    m_doubleClickOff = true;
}

void TFormAuswahl::setTitleText(const std::string& title) {
    // Cut before it is turned into text: the window name and the plate take no more.
    Labeltitel->setText(ansi::toDisplay(
        std::string_view(title).substr(0, static_cast<std::size_t>(TitleLabel::kLongest))));
}

void TFormAuswahl::setTemplatePath(const std::string& path) {
    TemplatePath = path;
}

void TFormAuswahl::refreshTitle() {
    application::setTitle(Labeltitel->text());
    desktop::nameWindow(*this, Labeltitel->text());
}
