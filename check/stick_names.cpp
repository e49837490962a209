// The rules of the file systems media are copied to: FAT32, exFAT and NTFS as Windows writes
// them, and Joliet on discs.
#include "check/stick_names.h"

#include <QHash>
#include <QSet>

#include "platform/folder_tree.h"
#include "platform/host_path.h"

namespace check {
namespace {

// Walks folder trees and warns of names that a copy to a stick or disc would refuse, change or
// merge. checkStickNames runs checkTree over the current folder and, when the program folder is
// another one, over its shots folder too. An entry passes the link test, then stickNameFault, and
// a name without fault is compared with those seen before it in the same folder. That record lasts
// for one checkTree call, so names from the two trees are not compared with each other.
constexpr std::size_t kMostNames = 200000; // far beyond any medium; a bound for a hostile one
constexpr int kDeepest = 16;
constexpr qsizetype kJolietName = 64; // UTF-16 code units in a Joliet name

bool isDeviceName(const QString& name) {
    // The part before the first dot decides, whatever follows: "nul.tar.gz" gives NUL and is
    // caught, while "COM10" is not in the set, whose numbers end at 9.
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QSet<QString> devices = [] {
        QSet<QString> set{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                          QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i)
            set << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        return set;
    }();
    return devices.contains(base);
}

QString shown(const std::string& folder, const std::string& name) {
    const std::string path = folder.empty() ? name : folder + "/" + name;
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

void add(MediumReport& report, const QString& path, const char* kind, const QString& message) {
    report.findings.push_back(
        {Severity::Warning, Group::Templates, path.toStdString(), 0, kind, message});
}

void checkTree(MediumReport& report, const std::string& top, const std::string& prefix) {
    QHash<QString, QString> seen; // folder + upper-cased name → the first name seen
    for (const auto& entry : foldertree::entriesBelow(top, kMostNames, kDeepest)) {
        const std::string folder = prefix.empty()         ? entry.folder
                                   : entry.folder.empty() ? prefix
                                                          : prefix + "/" + entry.folder;
        const QString path = shown(folder, entry.name);
        // A link is not skipped: its name is still tested below, so one entry can bring two
        // warnings.
        if (entry.symbolicLink)
            add(report, path, "stick-link",
                QStringLiteral("%1 is a symbolic link, which FAT32 and exFAT sticks cannot hold")
                    .arg(path));
        if (const auto fault = stickNameFault(entry.name)) {
            add(report, path, "stick-name",
                QStringLiteral("the name of %1 %2: a copy on a FAT32, exFAT or NTFS stick or a "
                               "disc loses or refuses it")
                    .arg(path, *fault));
            // A faulty name is not recorded in seen, so it takes no part in the comparison of
            // twins.
            continue;
        }
        // The name alone is upper-cased, not its folder: "a/X.txt" and "a/x.TXT" share the key
        // "a/X.TXT". A third twin is again reported against the first, because seen is not
        // overwritten.
        const QString key = QString::fromStdString(folder) + QLatin1Char('/') +
                            QString::fromStdString(entry.name).toUpper();
        if (const auto first = seen.constFind(key); first != seen.constEnd())
            add(report, path, "stick-case-twins",
                QStringLiteral("%1 and %2 differ only in letter case: a copy on a FAT32, exFAT "
                               "or NTFS stick keeps only one of them")
                    .arg(*first, path));
        else
            seen.insert(key, path);
    }
}

} // namespace

std::optional<QString> stickNameFault(std::string_view hostName) {
    const QByteArray bytes(hostName.data(), static_cast<qsizetype>(hostName.size()));
    const QString name = QString::fromUtf8(bytes);
    // Decoding replaces invalid bytes with U+FFFD, which encodes to other bytes than the original
    // ones, so a broken name does not survive the round trip.
    if (name.toUtf8() != bytes) return QStringLiteral("is not UTF-8 text");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\"*:<>?\\|").contains(c))
            return QStringLiteral("holds the character '%1'")
                .arg(c.unicode() < 0x20 ? QChar(u'?') : c);
    if (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return QStringLiteral("ends in a blank or a dot, which Windows drops");
    if (isDeviceName(name)) return QStringLiteral("is a Windows device name");
    // The size counts UTF-16 units, so a character beyond U+FFFF counts twice. A name of 64 units
    // passes, one of 65 does not.
    if (name.size() > kJolietName)
        return QStringLiteral("is longer than the %1 characters of a disc's Joliet name")
            .arg(kJolietName);
    return std::nullopt;
}

void checkStickNames(MediumReport& report) {
    checkTree(report, ".", std::string());
    // shots/ beside the medium has been listed with it.
    if (!hostpath::sameFolder(hostpath::programFolderOnHost(), "."))
        checkTree(report, hostpath::programFolderOnHost() + "shots", "shots");
}

} // namespace check
