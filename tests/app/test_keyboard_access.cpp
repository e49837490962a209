// The window without a mouse: Return in the tree, Tab through the hot spots, Space and Return
// on them, Alt+F4; and what a screen reader finds in Qt's accessibility tree.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "app/hot_spot.h"
#include "app/start1.h"
#include "catalogue/search_field.h"
#include "catalogue/tree_view.h"
#include "shell/desktop_sandbox.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "toolkit/application.h"

namespace {

struct KeyboardFixture : testing::Test {
    // The options text becomes start.inf before the window exists, so a derived fixture can choose
    // other options by passing its own text.
    explicit KeyboardFixture(const char* options = "Title=Test") {
        application::setTitle(QStringLiteral("Start"));
        // The first entry is a type no application opens: each attempt shows one warning.
        folder.write("tree.dat", "Vorlagen\r\n Ohne Programm [Abo.startnone]\r\n");
        folder.write("tips.rtf", "Tipps");
        folder.write("start.inf", options);
        folder.write("Abo.startnone", "x");
    }
    // The test framework calls this after all constructors have run. Files that a derived fixture
    // writes in its constructor, such as another tree.dat, are therefore in place before the
    // window is built.
    void SetUp() override {
        form = std::make_unique<TFormAuswahl>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemModel* model = form->TreeView->model();
        // Selects "Ohne Programm", the first entry in the first topic, so that opening has a
        // template to act on.
        form->TreeView->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    }
    // The key goes to whichever widget has the focus now, so repeated calls walk along the tab
    // chain; the result is the widget that holds the focus afterwards.
    QWidget* tab(Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    }
    // OpenWithShell shows its dialog only when no application fits the type, so with the
    // .startnone files each dialog counts one attempt to open.
    std::size_t warnings() const { return seam.dialogs.size(); }

    TempFolder folder;
    RecordingSeam seam;
    // Declared last and so destroyed first: the window never outlives the folder and the seam.
    std::unique_ptr<TFormAuswahl> form;
};

TEST_F(KeyboardFixture, ReturnAndKeypadEnterInTheTreeOpenTheSelectedTemplate) {
    ASSERT_EQ(QApplication::focusWidget(), form->TreeView);
    QTest::keyClick(form->TreeView, Qt::Key_Return);
    EXPECT_EQ(warnings(), 1u);
    QTest::keyClick(form->TreeView, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(warnings(), 2u);
    // Other keys keep their tree meaning, and a modified Return opens nothing.
    QTest::keyClick(form->TreeView, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(form->TreeView, Qt::Key_Up);
    EXPECT_EQ(warnings(), 2u);
    EXPECT_EQ(form->TreeView->currentIndex().row(), 0);
    // The entry selected before was also row 0, but inside its topic. Only the missing parent
    // proves that Up moved to the topic "Vorlagen".
    EXPECT_FALSE(form->TreeView->currentIndex().parent().isValid());
}

struct DoubleClickOff : KeyboardFixture {
    DoubleClickOff() : KeyboardFixture("Title=Test\r\nDoubleclick=off\r\n") {}
};

// The option turns off opening by double click; the keyboard must keep working regardless of it.
TEST_F(DoubleClickOff, ReturnStillOpens) {
    QTest::keyClick(form->TreeView, Qt::Key_Return);
    EXPECT_EQ(warnings(), 1u);
}

TEST_F(KeyboardFixture, TabReachesTheHotSpotsAfterTheTreeAndPassesOverDisabledOnes) {
    EXPECT_EQ(tab(), form->Label1);
    EXPECT_EQ(tab(), form->HotSpotHinweise);
    EXPECT_EQ(tab(), form->HotSpotUebersicht);
    EXPECT_EQ(tab(), form->Label4);
    EXPECT_EQ(tab(Qt::ShiftModifier), form->HotSpotUebersicht);
    // Space on the overview hot spot keeps the catalogue view, disables that hot spot and
    // gives the focus back to the tree.
    QTest::keyClick(form->HotSpotUebersicht, Qt::Key_Space);
    EXPECT_FALSE(form->HotSpotUebersicht->isEnabled());
    // The focus has to be back in the tree here, since the next Tab steps count from it.
    EXPECT_EQ(QApplication::focusWidget(), form->TreeView);
    EXPECT_EQ(tab(), form->Label1);
    EXPECT_EQ(tab(), form->HotSpotHinweise);
    // The same walk as above, but the disabled overview hot spot is left out between the tips hot
    // spot and Label4.
    EXPECT_EQ(tab(), form->Label4);
}

TEST_F(KeyboardFixture, SpaceAndReturnOnHotSpotsRunTheirHandlers) {
    form->Label1->setFocus();
    QTest::keyClick(form->Label1, Qt::Key_Space);
    QTest::keyClick(form->Label1, Qt::Key_Return);
    QTest::keyClick(form->Label1, Qt::Key_Enter, Qt::KeypadModifier);
    // One warning for each of the three keys: Space, Return and the keypad's Enter.
    EXPECT_EQ(warnings(), 3u);
    form->HotSpotHinweise->setFocus();
    QTest::keyClick(form->HotSpotHinweise, Qt::Key_Return);
    // isHidden tells whether the widget itself was hidden, whatever the state of its window.
    EXPECT_TRUE(form->TreeView->isHidden());
    EXPECT_FALSE(form->Tipps->isHidden());
    // The disabled tips hot spot passes its focus on; a key on it would do nothing.
    EXPECT_NE(QApplication::focusWidget(), form->HotSpotHinweise);
    form->Label4->setFocus();
    QTest::keyClick(form->Label4, Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
}

// X repeats a held key as a release and a press with one timestamp, which Qt does not always
// mark as a repeat: such a press opens nothing; a press at another moment opens again.
TEST_F(KeyboardFixture, AHeldKeyOpensOnceHoweverItArrives) {
    // Builds the event by hand to choose its timestamp; the auto-repeat flag keeps its default,
    // false. sendEvent delivers at once, so a local event object is enough.
    const auto send = [](QWidget* to, QEvent::Type type, int key, quint64 at) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r");
        event.setTimestamp(at);
        QApplication::sendEvent(to, &event);
    };
    for (QWidget* target :
         {static_cast<QWidget*>(form->TreeView), static_cast<QWidget*>(form->Label1)}) {
        const int key = target == form->TreeView ? Qt::Key_Return : Qt::Key_Space;
        // The count carries over from the tree to the hot spot, so each round compares with its
        // own starting value.
        const std::size_t before = warnings();
        send(target, QEvent::KeyPress, key, 1000);
        // Runs from 1500 to 1797 in steps of 33: ten pairs of release and press, each pair sharing
        // one timestamp. With the first press at 1000 that makes eleven presses, of which one may
        // open.
        for (quint64 at = 1500; at < 1800; at += 33) { // held: repeated without isAutoRepeat
            send(target, QEvent::KeyRelease, key, at);
            send(target, QEvent::KeyPress, key, at);
        }
        send(target, QEvent::KeyRelease, key, 1900);
        EXPECT_EQ(warnings(), before + 1) << "held for 0.9 s";
        // The last release was at 1900, so this press at 2100 shares no timestamp with it and
        // counts as a new one.
        send(target, QEvent::KeyPress, key, 2100);
        send(target, QEvent::KeyRelease, key, 2180);
        EXPECT_EQ(warnings(), before + 2) << "pressed again";
    }
}

// The handler is called directly while the tree has the focus. The tree is hidden by the change of
// view, so the focus must move to the text that replaces it.
TEST_F(KeyboardFixture, TipsHotSpotFromTheTreeHandsTheFocusToTheTips) {
    form->ImageTippsClick();
    EXPECT_EQ(QApplication::focusWidget(), form->Tips);
}

// The key is sent straight to the tree, where no window manager can act on it, so the window has
// to close by its own handling.
TEST_F(KeyboardFixture, AltF4ClosesTheWindow) {
    QTest::keyClick(form->TreeView, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
}

// A catalogue whose templates lie two and three topics deep, all collapsed at start but the
// first topic. \xDC is Ü in cp1252.
struct SearchFixture : KeyboardFixture {
    // Runs after the base constructor and replaces its tree.dat. Kredit.startnone is left out on
    // purpose; the test that opens it writes it first.
    SearchFixture() {
        // The literal is broken after \xDC because a hex escape takes in every hex digit that
        // follows, and the "be" of "bersicht" would count as two more.
        folder.write("tree.dat", "Vorlagen\r\n Ohne Programm [Abo.startnone]\r\n"
                                 "Finanzen\r\n Haushalt\r\n  Jahr\r\n"
                                 "   \xDC"
                                 "bersicht [Jahr.startnone]\r\n"
                                 " Kredite [Kredit.startnone]\r\n");
        folder.write("Jahr.startnone", "x");
    }
    SearchField* field() const { return form->findChild<SearchField*>(); }
    QString selected() const { return form->TreeView->selectedEntry().data().toString(); }
    // topic(1) is "Finanzen" and topic(1, 0) is "Haushalt" inside it; a child of -1 asks for the
    // top-level topic itself.
    QModelIndex topic(int row, int child = -1) const {
        const QAbstractItemModel* model = form->TreeView->model();
        const QModelIndex top = model->index(row, 0);
        return child < 0 ? top : model->index(child, 0, top);
    }
    // Ctrl+F goes to the focused widget, as from a real keyboard. A failed ASSERT leaves only this
    // helper. An empty text just opens the field.
    void find(const char* typed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), field());
        QTest::keyClicks(field(), QString::fromUtf8(typed));
    }
    // The field puts its "match von matches" count into its accessible description, so the tests
    // read what a screen reader is told.
    QString count() const { return field()->accessibleDescription(); }
};

TEST_F(SearchFixture, TypingSelectsTheFirstMatchAndOpensItsTopicsAndEscapePutsThemBack) {
    const QString before = selected();
    // "ubers" has to find "Übersicht": the search ignores both case and the dots of the umlaut.
    find("ubers");
    EXPECT_EQ(selected(), QString::fromUtf8("Übersicht [Jahr.startnone]"));
    EXPECT_TRUE(form->TreeView->isExpanded(topic(1)));
    EXPECT_TRUE(form->TreeView->isExpanded(topic(1, 0)));
    EXPECT_EQ(count(), QStringLiteral("1 von 1"));
    // The field lies over the tree's lower edge, and the match shows above it.
    const QRect tree = form->TreeView->geometry();
    // The tree normally covers 480 rows of pixels from 101, so its last one is 101 + 480 - 1 =
    // 580. The field ends on that same line, and the tree is shortened to end just above it.
    EXPECT_EQ(field()->geometry().bottom(), 580);
    EXPECT_EQ(tree.bottom() + 1, field()->geometry().top());
    const QRect row = form->TreeView->visualRect(form->TreeView->selectedEntry());
    EXPECT_TRUE(form->TreeView->viewport()->rect().contains(row));

    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_TRUE(field()->isHidden());
    // Escape undoes the search: the earlier selection returns, the topics opened for the match
    // close again and the tree gets its full height back.
    EXPECT_EQ(selected(), before);
    EXPECT_FALSE(form->TreeView->isExpanded(topic(1)));
    EXPECT_EQ(form->TreeView->geometry(), QRect(20, 101, 440, 480));
    EXPECT_EQ(QApplication::focusWidget(), form->TreeView);
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(SearchFixture, DownUpAndF3StepThroughTheMatchesGoingRoundAndReturnOpens) {
    // Two entries match, in catalogue order: the topic "Jahr" and "Übersicht [Jahr.startnone]",
    // which has the word only in its file name.
    find("JAHR");
    const QString jahr = QStringLiteral("Jahr");
    const QString uebersicht = QString::fromUtf8("Übersicht [Jahr.startnone]");
    // The search starts on match 1 of 2, so the second Down and the first F3 go round from the
    // last match to the first, while Up and Shift+F3 go round the other way.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const QString& selected;
        const char* count;
    } steps[] = {{Qt::Key_Down, {}, uebersicht, "2 von 2"},
                 {Qt::Key_Down, {}, jahr, "1 von 2"},
                 {Qt::Key_Up, {}, uebersicht, "2 von 2"},
                 {Qt::Key_F3, {}, jahr, "1 von 2"},
                 {Qt::Key_F3, Qt::ShiftModifier, uebersicht, "2 von 2"}};
    EXPECT_EQ(selected(), jahr);
    for (const auto& step : steps) {
        QTest::keyClick(field(), step.key, step.modifiers);
        EXPECT_EQ(selected(), step.selected);
        EXPECT_EQ(count(), QString::fromUtf8(step.count));
    }
    // Return opens the selected template, as the open-template hot spot does.
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_TRUE(field()->isHidden());
    // Unlike Escape, Return keeps the match selected when the field closes.
    EXPECT_EQ(selected(), uebersicht);
    EXPECT_EQ(QApplication::focusWidget(), form->TreeView);
}

TEST_F(SearchFixture, NothingMatchingTurnsTheFieldRedAndKeepsTheLastMatch) {
    folder.write("Kredit.startnone", "x"); // opening it would warn
    find("kredit");
    EXPECT_EQ(selected(), QStringLiteral("Kredite [Kredit.startnone]"));
    // Taken while the text still matches, as the colour to compare with once it no longer does.
    const QColor white = field()->palette().color(QPalette::Base);
    QTest::keyClicks(field(), QStringLiteral("x"));
    EXPECT_EQ(count(), QStringLiteral("0 von 0"));
    EXPECT_EQ(selected(), QStringLiteral("Kredite [Kredit.startnone]"));
    const QImage shown = field()->grab().toImage();
    // Halfway along and a few pixels above the lower edge the sample meets the field's background,
    // away from the short text at its start.
    const QColor inside = shown.pixelColor(shown.width() / 2, shown.height() - 4);
    // The margin of 30 asks for a clear tint, so that a slight difference in shade does not pass
    // as red.
    EXPECT_GT(inside.red(), inside.green() + 30) << "the field is not red";
    EXPECT_NE(inside, white);
    QTest::keyClick(field(), Qt::Key_Return); // nothing to open
    EXPECT_EQ(warnings(), 0u);
    EXPECT_EQ(selected(), QStringLiteral("Kredite [Kredit.startnone]"));
    EXPECT_FALSE(field()->isHidden());
    QTest::keyClick(field(), Qt::Key_Backspace);
    // Without the "x" the text is "kredit" again, and the search has to recover from the failed
    // state by itself.
    EXPECT_EQ(count(), QStringLiteral("1 von 1"));
    // A character no entry can hold matches nothing either.
    field()->insert(QString::fromUtf8("→")); // typed as a person types it: no key code has it
    EXPECT_EQ(count(), QStringLiteral("0 von 0"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(warnings(), 0u);
    QTest::keyClick(field(), Qt::Key_Backspace);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(warnings(), 1u) << "the match opens again once it matches";
}

// The capital sharp s exists only in Unicode: typed, it finds what the small one finds.
TEST_F(SearchFixture, CapitalSharpSFindsTheSmallOne) {
    // SetUp has already built a window from the earlier catalogue, so a new one is needed below.
    // The literal is split after \xDF because the "e" of "enfest" would be read as another hex
    // digit.
    folder.write("tree.dat", "Vorlagen\r\n Ohne Programm [Abo.startnone]\r\n"
                             "Verein\r\n Stra\xDF"
                             "enfest [Fest.startnone]\r\n");
    form = std::make_unique<TFormAuswahl>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const char* typed : {"straße", "STRAẞE", "Straẞenfest", "ẞ"}) {
        form->TreeView->setFocus();
        // Opens the field without typing; the text is then inserted directly, in one step.
        find("");
        field()->insert(QString::fromUtf8(typed)); // no key code has ẞ
        // The sharp s occurs in one entry only, so even the single letter gives exactly one match.
        EXPECT_EQ(count(), QStringLiteral("1 von 1")) << typed;
        EXPECT_EQ(selected(), QString::fromUtf8("Straßenfest [Fest.startnone]")) << typed;
        // Closes the field, so that each spelling starts from a new search.
        QTest::keyClick(field(), Qt::Key_Escape);
    }
}

TEST_F(SearchFixture, TypingIntoTheTreeKeepsItsOwnTypeAhead) {
    QTest::keyClicks(form->TreeView, QStringLiteral("F"));
    // A letter without Ctrl goes to the tree's own keyboard search, which jumps to the next
    // visible entry starting with it.
    EXPECT_EQ(selected(), QStringLiteral("Finanzen"));
    EXPECT_TRUE(field()->isHidden());
}

TEST_F(SearchFixture, TabLeavesTheFieldForTheHotSpotsAndShiftTabForTheTree) {
    find("kredit");
    EXPECT_EQ(tab(), form->Label1);
    EXPECT_TRUE(field()->isHidden());
    // Leaving with Tab closes the field but keeps the match selected, where Escape would bring
    // back the earlier selection.
    EXPECT_EQ(selected(), QStringLiteral("Kredite [Kredit.startnone]"));
    form->TreeView->setFocus();
    find("jahr");
    EXPECT_EQ(tab(Qt::ShiftModifier), form->TreeView);
    EXPECT_TRUE(field()->isHidden());
    EXPECT_EQ(form->TreeView->geometry(), QRect(20, 101, 440, 480));
}

TEST_F(SearchFixture, CtrlFInTheTipsViewShowsTheCatalogueFirst) {
    form->ImageTippsClick();
    // The tree is hidden at this point, so Ctrl+F comes from the tips text that has the focus.
    find("kredit");
    EXPECT_FALSE(form->TreeView->isHidden());
    EXPECT_EQ(selected(), QStringLiteral("Kredite [Kredit.startnone]"));
    // Back to the tips: the field goes with the tree.
    form->ImageTippsClick();
    EXPECT_TRUE(field()->isHidden());
}

// Looks at direct children only and returns the first with that name, or null. The order matters
// for "Hinweise", a name that both the hot spot and the tips pane bear.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name) return child;
    }
    return nullptr;
}

TEST_F(KeyboardFixture, ScreenReadersFindNamedButtonsAndViews) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    const char* captions[] = {"Vorlage öffnen", "Hinweise", "Übersicht", "Beenden"};
    for (const char* caption : captions) {
        QAccessibleInterface* button = childNamed(window, QString::fromUtf8(caption));
        ASSERT_NE(button, nullptr) << caption;
        // This also makes sure that "Hinweise" led to the hot spot and not to the tips pane of the
        // same name.
        EXPECT_EQ(button->role(), QAccessible::Button) << caption;
        EXPECT_FALSE(button->state().disabled) << caption;
        EXPECT_TRUE(button->state().focusable) << caption;
        ASSERT_NE(button->actionInterface(), nullptr) << caption;
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* open = childNamed(window, QString::fromUtf8("Vorlage öffnen"));
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press acts on the entry the fixture selected, just as a key on the hot spot does.
    EXPECT_EQ(warnings(), 1u);

    QAccessibleInterface* tips = childNamed(window, QStringLiteral("Hinweise"));
    tips->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->TreeView->isHidden());
    EXPECT_TRUE(tips->state().disabled);
    // Pressed while disabled, it does nothing, as a click there does nothing.
    form->ImageUebersichtClick();
    // Disabled by hand while the catalogue is showing: if the press got through, the tips would
    // appear and the check below would notice.
    form->HotSpotHinweise->setEnabled(false);
    tips->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->Tipps->isHidden());

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(form->TreeView);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Vorlagen"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(form->Tips);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Hinweise"));
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(form->ImageVorschau);
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Vorschau"));
    // No preview has been drawn for this entry, and the description has to say so in words.
    EXPECT_TRUE(preview->text(QAccessible::Description).contains(QStringLiteral("keine")));

    // The search field, once Ctrl+F opened it, with the count as its description.
    QTest::keyClick(form->TreeView, Qt::Key_F, Qt::ControlModifier);
    QAccessibleInterface* search = childNamed(window, QStringLiteral("Vorlagen suchen"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->role(), QAccessible::EditableText);
    EXPECT_TRUE(search->state().focused);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("programm"));
    // Only "Ohne Programm" matches, whatever the case. The interface found before typing must
    // report the new count.
    EXPECT_EQ(search->text(QAccessible::Description), QStringLiteral("1 von 1"));
}

} // namespace
