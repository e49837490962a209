// The program's catalogue: tree.dat loaded by its rules into the tree control, first paint.
#include "catalogue/tree_view.h"
#include "first_paint.h"
#include "startup/load_catalogue.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CatalogueTreeView view;
    loadCatalogue("tree.dat", view.catalogue());
    view.setGeometry(0, 0, 440, 480);
    return showUntilFirstPaint(view, view.viewport());
}
