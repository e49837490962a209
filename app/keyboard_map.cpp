// The window's own shortcuts, made children of the window so they live as long as it does.
#include "app/keyboard_map.h"

#include <QShortcut>
#include <QWidget>
#include <utility>

namespace keyboardmap {

void install(QWidget& window, std::initializer_list<QWidget*> order, std::function<void()> find) {
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
    // Without a window manager nobody else hears Alt+F4; with one, it closes the window first.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &window);
    QObject::connect(closeKey, &QShortcut::activated, &window, &QWidget::close);
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window);
    QObject::connect(findKey, &QShortcut::activated, &window, std::move(find));
}

} // namespace keyboardmap
