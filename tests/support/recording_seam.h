// A desktop seam that records dialogs, beeps and cursor changes instead of showing them.
#pragma once

#include <vector>

#include "platform/desktop_seam.h"

// Installs itself as the desktop's seam for as long as it lives and keeps what it is sent. The
// destructor installs null, not an earlier seam, so two of them should not overlap.
class RecordingSeam final : public desktop::Seam {
public:
    RecordingSeam() { desktop::installSeam(this); }
    ~RecordingSeam() override { desktop::installSeam(nullptr); }
    RecordingSeam(const RecordingSeam&) = delete;
    RecordingSeam& operator=(const RecordingSeam&) = delete;

    void showDialog(const desktop::Dialog& dialog) override { dialogs.push_back(dialog); }
    void beep(UINT type) override { beeps.push_back(type); }
    void setWaitCursor(bool waiting) override {
        cursorChanges.push_back(waiting);
        // Back at 0 once each true has been matched by a false.
        waitDepth += waiting ? 1 : -1;
    }

    std::vector<desktop::Dialog> dialogs;
    std::vector<UINT> beeps;
    std::vector<bool> cursorChanges;
    int waitDepth = 0;
};
