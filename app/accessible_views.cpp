// The window and the tips panel for screen readers; the catalogue and the hot spots have files
// of their own.
#include "app/accessible_views.h"

#include <QAccessible>
#include <QLabel>

#include "app/accessible_catalogue.h"
#include "app/accessible_control.h"
#include "app/accessible_hot_spot.h"
#include "app/start1.h"
#include "app/tips_panel.h"
#include "app/title_label.h"

namespace {

/// The background and the preview: a picture once it shows one, as Qt's labels are.
class AccessiblePicture final : public AccessibleControl {
public:
    explicit AccessiblePicture(QLabel* label) : AccessibleControl(label, QAccessible::Graphic) {}
    QAccessible::Role role() const override {
        return static_cast<const QLabel*>(widget())->pixmap().isNull() ? QAccessible::StaticText
                                                                       : QAccessible::Graphic;
    }
};

QAccessibleInterface* viewFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A top-level window is a frame for screen readers, named with its title.
    if (className == QLatin1String(TFormAuswahl::staticMetaObject.className()))
        return new AccessibleControl(widget, QAccessible::Window);
    if (className == QLatin1String(TipsPanel::staticMetaObject.className()))
        return new AccessibleControl(widget, QAccessible::Pane);
    // The window's own pictures and title, so that their places are in device pixels too.
    if (className == QLatin1String("QWidget") && dynamic_cast<TitleLabel*>(widget))
        return new AccessibleControl(widget, QAccessible::Client);
    if (className == QLatin1String(QLabel::staticMetaObject.className()) &&
        qobject_cast<TFormAuswahl*>(widget->parentWidget()))
        return new AccessiblePicture(static_cast<QLabel*>(widget));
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
