// The application title.
#include "toolkit/application.h"

namespace application {
namespace {
QString& stored() {
    static QString value;
    return value;
}
} // namespace

const QString& title() {
    return stored();
}
void setTitle(const QString& title) {
    stored() = title;
}

} // namespace application
