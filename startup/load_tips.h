// Loading the tips text into the tips view.
#pragma once

#include <string_view>

class QTextDocument;

/// Replaces the content of `tips` with the file `fileName`, read as RTF or, when it is not
/// RTF, as plain cp1252 text. Throws the open error when the file cannot be opened and "Das
/// Laden des Streams ist misslungen" when it cannot be read either way.
void loadTips(std::string_view fileName, QTextDocument& tips);
