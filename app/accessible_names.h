// What screen readers call the window's views, and what they say of the preview.
#pragma once

class CatalogueTreeView;
class QLabel;
class QTextEdit;

namespace accessibility {

/// Names the preview "Vorschau", the tips text "Hinweise" and the catalogue "Vorlagen".
void nameViews(QLabel& preview, QTextEdit& tips, CatalogueTreeView& catalogue);
/// Tells screen readers whether `preview` shows the selected template.
void describePreview(QLabel& preview);

} // namespace accessibility
