// The look of the tips panel: a raised edge around white paper, and the text on it.
#pragma once

class QFrame;
class QTextEdit;

/// Gives `panel` its raised edge and paper and lays `text` into it with a paper border:
/// read-only, wrapped at its width, without a frame, with the catalogue's classic scroll bar.
void layTipsOnPaper(QFrame& panel, QTextEdit& text);
