// The start window: the painted background with the title, the hot spots, the catalogue tree
// or the tips panel, and the template preview.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "startup/apply_options.h"

class HotSpot;
class QFrame;
class QLabel;
class QTextEdit;
class SearchController;
class TitleLabel;
class CatalogueTreeView;

class TFormAuswahl final : public QWidget, private OptionsTarget {
    Q_OBJECT
public:
    /// Creates the controls and runs the start-up sequence; a failure there is shown in the
    /// error box before the window is shown, and the window stays as far as the sequence got.
    explicit TFormAuswahl(QWidget* parent = nullptr);
    ~TFormAuswahl() override;

    QLabel* Hintergrund;
    TitleLabel* Labeltitel;
    HotSpot* Label1;
    HotSpot* HotSpotHinweise;
    HotSpot* HotSpotUebersicht;
    HotSpot* Label4;
    QLabel* ImageVorschau;
    QFrame* Tipps;
    QTextEdit* Tips;
    CatalogueTreeView* TreeView;

    bool doubleClickIsOff() const { return m_doubleClickOff; }

    void ImageTippsClick();
    void ImageUebersichtClick();
    void ImageBeendenClick();
    void TreeViewChange();
    void TreeViewClick();
    void TreeViewDblClick();

    void setVisible(bool visible) override;

private:
    /// The selected entry's text, nullopt when nothing is selected.
    std::optional<std::string_view> selectedEntryText() const;
    void createControls();
    void connectHandlers();
    void FormCreate();

    void fullExpand() override;
    void doubleClickOff() override;
    void setTitleText(const std::string& title) override;
    void setTemplatePath(const std::string& path) override;
    void refreshTitle() override;

    SearchController* m_search = nullptr;
    bool m_centreOnFirstShow = false;
    bool m_doubleClickOff = false;
};
