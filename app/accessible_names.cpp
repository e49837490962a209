// The names and descriptions screen readers announce for the window's views.
#include "app/accessible_names.h"

#include <QLabel>
#include <QTextEdit>

#include "catalogue/tree_view.h"

namespace accessibility {

void nameViews(QLabel& preview, QTextEdit& tips, CatalogueTreeView& catalogue) {
    preview.setAccessibleName(QStringLiteral("Vorschau"));
    tips.setAccessibleName(QStringLiteral("Hinweise"));
    catalogue.setAccessibleName(QStringLiteral("Vorlagen"));
}

// Describes the label as it is at the time of the call, so it must be called again after the
// picture or its visibility changes.
void describePreview(QLabel& preview) {
    // isHidden() is true only for a label that is itself hidden, so one in a window not yet shown
    // still counts.
    const bool shown = !preview.isHidden() && !preview.pixmap().isNull();
    preview.setAccessibleDescription(shown ? QStringLiteral("Vorschau der ausgewählten Vorlage")
                                           : QStringLiteral("Ausgeblendet: keine Vorschau"));
}

} // namespace accessibility
