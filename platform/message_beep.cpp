// MessageBeep over the desktop seam.
#include "platform/message_beep.h"

#include "platform/desktop_seam.h"

BOOL MessageBeep(UINT type) {
    desktop::seam().beep(type);
    return 1;
}
