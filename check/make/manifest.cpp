// The manifest as JSON, one object per template and a map of the files written.
#include "check/make/manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace make {
namespace {

// Converts a Manifest to JSON and back. The two directions share their key names and this format
// number, so a manifest with another number is refused as a whole. Reading is all or nothing: one
// unacceptable path makes parseManifest() return nullopt rather than a partial manifest. Paths are
// checked while reading because MediumWriter later removes files by them.
constexpr int kFormat = 1;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The view is given its length of 2 so that the NUL byte belongs to the searched set; without it
// the literal would end after the slash.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Only the medium's own folder and its shots/: a manifest that names anything else (it lies in
// a folder someone handed over) must not steer a removal out of the medium.
bool insideMedium(std::string_view path) {
    constexpr std::string_view shots = "shots/";
    // Strips one "shots/" at most, and the rest must be a plain name. "shots/Abo.png" passes as
    // "Abo.png", but "shots/../x" leaves "../x" and "shots/" leaves nothing, so both are refused.
    return plainName(path.starts_with(shots) ? path.substr(shots.size()) : path);
}

} // namespace

// Equal manifests give equal bytes, as the keys come out sorted. MediumWriter::writeManifest()
// relies on this to recognise a run that changed nothing.
std::string manifestJson(const Manifest& manifest) {
    QJsonObject files;
    for (const auto& [path, sha] : manifest.files)
        files.insert(text(path), text(sha));
    QJsonObject templates;
    for (const auto& [name, record] : manifest.templates)
        templates.insert(text(name),
                         QJsonObject{{QStringLiteral("source"), text(record.source)},
                                     {QStringLiteral("sha256"), text(record.sha256)},
                                     {QStringLiteral("archived"), record.archived},
                                     {QStringLiteral("preview"), text(record.preview)}});
    const QJsonObject root{{QStringLiteral("start-make"), kFormat},
                           {QStringLiteral("templates"), templates},
                           {QStringLiteral("files"), files}};
    return QJsonDocument(root).toJson().toStdString();
}

std::optional<Manifest> parseManifest(std::string_view json) {
    QJsonParseError error{};
    const auto document =
        QJsonDocument::fromJson(QByteArray(json.data(), std::ssize(json)), &error);
    // For broken JSON or a root that is no object this is an empty object, whose missing format
    // number reads as 0 and fails the test below.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError ||
        root[QStringLiteral("start-make")].toInt() != kFormat)
        return std::nullopt;
    Manifest manifest;
    const QJsonObject files = root[QStringLiteral("files")].toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!it.value().isString() || !insideMedium(it.key().toStdString())) return std::nullopt;
        manifest.files.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    const QJsonObject templates = root[QStringLiteral("templates")].toObject();
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        // Missing or mistyped fields become empty or false instead of failing the parse. An empty
        // sha256 matches no template's hash, so that template counts as changed.
        const QJsonObject record = it.value().toObject();
        const std::string preview = record[QStringLiteral("preview")].toString().toStdString();
        // An empty preview is valid: it records that none could be made.
        if (!plainName(it.key().toStdString()) || (!preview.empty() && !insideMedium(preview)))
            return std::nullopt;
        manifest.templates.emplace(
            it.key().toStdString(),
            TemplateRecord{record[QStringLiteral("source")].toString().toStdString(),
                           record[QStringLiteral("sha256")].toString().toStdString(),
                           record[QStringLiteral("archived")].toBool(), preview});
    }
    return manifest;
}

} // namespace make
