// Hot spots for screen readers: the painted button, its caption, its state and its press.
#include "app/accessible_hot_spot.h"

#include "app/accessible_control.h"
#include "app/hot_spot.h"

namespace {

class AccessibleHotSpot final : public AccessibleControl {
public:
    explicit AccessibleHotSpot(HotSpot* spot) : AccessibleControl(spot, QAccessible::Button) {}

    // The press is listed first and is offered even while the hot spot is disabled; press() then
    // emits nothing.
    QStringList actionNames() const override {
        QStringList names = AccessibleControl::actionNames();
        names.prepend(pressAction());
        return names;
    }

    // Goes through press(), the same route the keyboard takes, so listeners of clicked() need no
    // separate handling for screen readers.
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<HotSpot*>(widget())->press();
        else
            AccessibleControl::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        // Return and Enter press the hot spot too, but only Space is announced.
        if (name == pressAction()) return {QStringLiteral("Space")};
        return AccessibleControl::keyBindingsForAction(name);
    }
};

QAccessibleInterface* hotSpotFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(HotSpot::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    // The class name and widget checks above justify this cast; Qt keeps the returned interface
    // and deletes it in the end.
    return new AccessibleHotSpot(static_cast<HotSpot*>(object));
}

} // namespace

void installAccessibleHotSpots() {
    static const bool installed = [] {
        QAccessible::installFactory(hotSpotFactory);
        return true;
    }();
    (void)installed;
}
