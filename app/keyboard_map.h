// The window's keys beyond each control's own: the Tab order, Alt+F4 and Ctrl+F.
#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace keyboardmap {

/// Tab goes through `order` in turn (Qt passes over disabled and hidden controls); Alt+F4
/// closes `window`; Ctrl+F calls `find`.
void install(QWidget& window, std::initializer_list<QWidget*> order, std::function<void()> find);

} // namespace keyboardmap
