// Floor for the catalogue: read and split tree.dat into one flat vector, paint one tree view.
#include <QAbstractListModel>
#include <QFile>
#include <QTreeView>
#include <string_view>
#include <vector>

#include "first_paint.h"

namespace {

class FlatModel final : public QAbstractListModel {
public:
    explicit FlatModel(std::vector<std::string_view> lines) : m_lines(std::move(lines)) {}
    int rowCount(const QModelIndex& parent) const override {
        // A row has no children; giving the full count for a valid parent would nest the list
        // without end.
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const auto line = m_lines[static_cast<std::size_t>(index.row())];
        return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }

private:
    // Views into the buffer read in main, which has to outlive the model.
    std::vector<std::string_view> m_lines;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile file(QStringLiteral("tree.dat"));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    std::vector<std::string_view> lines;
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t start = 0; start < text.size();) {
        // Without a final line end the search gives npos, which min turns into the text's size.
        const auto end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // CR LF counts as one line end: in "a\r\nb" end is 1 and start becomes 3.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    FlatModel model(std::move(lines));
    QTreeView view;
    // Spares the view from measuring every line's height.
    view.setUniformRowHeights(true);
    view.setHeaderHidden(true);
    view.setModel(&model);
    view.setGeometry(0, 0, 440, 480);
    // The tree's rows are painted on its viewport, so the filter watches that.
    return showUntilFirstPaint(view, view.viewport());
}
