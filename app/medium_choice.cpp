// A short list of the mounted media, or a folder dialog, before the start window exists.
#include "app/medium_choice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <optional>

#include "platform/medium_folder.h"

namespace mediumchoice {
namespace {

QString nameOf(const std::string& folder) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
    // "/media/u/DISC" gives "DISC"; a folder ending in a slash gives an empty name.
    return QFile::decodeName(QByteArray::fromStdString(folder.substr(folder.rfind('/') + 1)));
}

std::optional<std::string> chosenFromList(const std::vector<std::string>& media) {
    const QStringList items = listed(media);
    QInputDialog dialog;
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    dialog.setLabelText(QStringLiteral("Welchen Datenträger möchten Sie öffnen?"));
    dialog.setComboBoxItems(items);
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The chosen text leads back to its folder by position alone, so `listed` must keep the order
    // and number of `media`. As it shows like names by their full paths, indexOf cannot stop at
    // another folder of the same name.
    const auto at = items.indexOf(dialog.textValue());
    if (at < 0) return std::nullopt;
    return media[static_cast<std::size_t>(at)];
}

std::optional<std::string> chosenFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QStringLiteral("Ordner des Datenträgers wählen"), QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    return QFile::encodeName(folder).toStdString();
}

} // namespace

Question questionFor(std::size_t mediaFound) {
    if (mediaFound == 1) return Question::None;
    return mediaFound == 0 ? Question::FolderDialog : Question::List;
}

QStringList listed(const std::vector<std::string>& media) {
    QStringList names;
    for (const std::string& folder : media)
        names << nameOf(folder);
    QStringList shown;
    for (std::size_t i = 0; i < media.size(); ++i) {
        const QString& name = names[static_cast<qsizetype>(i)];
        // Each holder of a repeated name gets its path, not just the later one: /media/u/A and
        // /run/media/u/A both show in full, while /media/u/B beside them stays "B".
        shown << (names.count(name) > 1 ? QFile::decodeName(QByteArray::fromStdString(media[i]))
                                        : name);
    }
    return shown;
}

std::optional<std::string> mountedMedium() {
    const auto media = mediumfolder::mediaBelow(mediumfolder::mountFolders());
    switch (questionFor(media.size())) {
    case Question::None:
        // Question::None comes only from a count of exactly one, so front() has an element here.
        return media.front();
    case Question::List:
        return chosenFromList(media);
    case Question::FolderDialog:
        break;
    }
    return chosenFolder();
}

} // namespace mediumchoice
