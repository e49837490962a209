// A key held down acts once: the repeats of a held key are told from new presses, also those
// an X server sends as a release and a press with one timestamp that Qt does not mark.
#pragma once

class QKeyEvent;

class HeldKey {
public:
    /// Whether `press` comes from a key already held down, not from a new press.
    bool repeats(const QKeyEvent& press) const;
    /// Notes a release; the press that follows it at the same moment is a repeat.
    void released(const QKeyEvent& release);

private:
    int m_key = 0;
    unsigned long long m_at = 0;
    bool m_seen = false;
};
