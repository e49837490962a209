// The window without a mouse: Return in the tree, Tab through the hot spots, Space and Return
// on them, Alt+F4; and what a screen reader finds in Qt's accessibility tree.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "app/hot_spot.h"
#include "app/start1.h"
#include "shell/desktop_sandbox.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "toolkit/application.h"
#include "toolkit/tree_view.h"

namespace {

struct KeyboardFixture : testing::Test {
    explicit KeyboardFixture(const char* options = "Title=Test") {
        application::setTitle(QStringLiteral("Start"));
        // The first entry is a type no application opens: each attempt shows one warning.
        folder.write("tree.dat", "Vorlagen\r\n Ohne Programm [Abo.startnone]\r\n");
        folder.write("tips.rtf", "Tipps");
        folder.write("start.inf", options);
        folder.write("Abo.startnone", "x");
    }
    void SetUp() override {
        form = std::make_unique<TFormAuswahl>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemModel* model = form->TreeView->model();
        form->TreeView->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    }
    QWidget* tab(Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    }
    std::size_t warnings() const { return seam.dialogs.size(); }

    TempFolder folder;
    RecordingSeam seam;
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
    EXPECT_FALSE(form->TreeView->currentIndex().parent().isValid());
}

struct DoubleClickOff : KeyboardFixture {
    DoubleClickOff() : KeyboardFixture("Title=Test\r\nDoubleclick=off\r\n") {}
};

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
    EXPECT_EQ(QApplication::focusWidget(), form->TreeView);
    EXPECT_EQ(tab(), form->Label1);
    EXPECT_EQ(tab(), form->HotSpotHinweise);
    EXPECT_EQ(tab(), form->Label4);
}

TEST_F(KeyboardFixture, SpaceAndReturnOnHotSpotsRunTheirHandlers) {
    form->Label1->setFocus();
    QTest::keyClick(form->Label1, Qt::Key_Space);
    QTest::keyClick(form->Label1, Qt::Key_Return);
    QTest::keyClick(form->Label1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(warnings(), 3u);
    form->HotSpotHinweise->setFocus();
    QTest::keyClick(form->HotSpotHinweise, Qt::Key_Return);
    EXPECT_TRUE(form->TreeView->isHidden());
    EXPECT_FALSE(form->Tipps->isHidden());
    // The disabled tips hot spot passes its focus on; a key on it would do nothing.
    EXPECT_NE(QApplication::focusWidget(), form->HotSpotHinweise);
    form->Label4->setFocus();
    QTest::keyClick(form->Label4, Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardFixture, TipsHotSpotFromTheTreeHandsTheFocusToTheTips) {
    form->ImageTippsClick();
    EXPECT_EQ(QApplication::focusWidget(), form->Tips);
}

TEST_F(KeyboardFixture, AltF4ClosesTheWindow) {
    QTest::keyClick(form->TreeView, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
}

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
        EXPECT_EQ(button->role(), QAccessible::Button) << caption;
        EXPECT_FALSE(button->state().disabled) << caption;
        EXPECT_TRUE(button->state().focusable) << caption;
        ASSERT_NE(button->actionInterface(), nullptr) << caption;
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* open = childNamed(window, QString::fromUtf8("Vorlage öffnen"));
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(warnings(), 1u);

    QAccessibleInterface* tips = childNamed(window, QStringLiteral("Hinweise"));
    tips->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->TreeView->isHidden());
    EXPECT_TRUE(tips->state().disabled);
    // Pressed while disabled, it does nothing, as a click there does nothing.
    form->ImageUebersichtClick();
    form->HotSpotHinweise->setEnabled(false);
    tips->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->Tipps->isHidden());

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(form->TreeView);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Vorlagen"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(form->Tips);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Hinweise"));
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(form->ImageVorschau);
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Vorschau"));
    EXPECT_TRUE(preview->text(QAccessible::Description).contains(QStringLiteral("keine")));
}

} // namespace
