// The window and the tips panel for screen readers; the catalogue and the hot spots have files
// of their own.
#include "app/accessible_views.h"

#include <QAccessible>

#include "app/accessible_catalogue.h"
#include "app/accessible_control.h"
#include "app/accessible_hot_spot.h"
#include "app/start1.h"
#include "app/tips_panel.h"

namespace {

QAccessibleInterface* viewFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A top-level window is a frame for screen readers, named with its title.
    if (className == QLatin1String(TFormAuswahl::staticMetaObject.className()))
        return new AccessibleControl(widget, QAccessible::Window);
    if (className == QLatin1String(TipsPanel::staticMetaObject.className()))
        return new AccessibleControl(widget, QAccessible::Pane);
    return nullptr;
}

} // namespace

void installAccessibleViews() {
    static const bool installed = [] {
        installAccessibleHotSpots();
        installAccessibleCatalogue();
        QAccessible::installFactory(viewFactory);
        return true;
    }();
    (void)installed;
}
