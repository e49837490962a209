// The demo medium's frames, built into start-make as Qt resources.
#include "check/make/frame_pictures.h"

#include <QFile>

#include "check/make/make_error.h"

namespace make {

std::string framePicture(const std::string& name) {
    QFile file(QStringLiteral(":/make/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        throw MakeError("start-make was built without its frame " + name);
    return file.readAll().toStdString();
}

} // namespace make
