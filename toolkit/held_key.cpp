// Held keys.
#include "toolkit/held_key.h"

#include <QKeyEvent>

bool HeldKey::repeats(const QKeyEvent& press) const {
    if (press.isAutoRepeat()) return true;
    // A person cannot let go of a key and press it again within the same millisecond. Events
    // made without a time (time 0) are never taken for repeats.
    return m_seen && press.key() == m_key && press.timestamp() == m_at && m_at != 0;
}

void HeldKey::released(const QKeyEvent& release) {
    m_key = release.key();
    m_at = release.timestamp();
    m_seen = true;
}
