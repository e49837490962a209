// The application object's title: the taskbar text and the caption of the error box.
#pragma once

#include <QString>

namespace application {

const QString& title();
void setTitle(const QString& title);

} // namespace application
