// The medium an installed program shows when it is started without one.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace mediumchoice {

/// What the program asks when no medium lies beside it or in the current folder.
enum class Question { None, List, FolderDialog };

/// One mounted medium is opened without a question, several are listed, none ask for a folder.
Question questionFor(std::size_t mediaFound);

/// The media as the list shows them: each folder's name, and its full path where two names
/// are alike.
QStringList listed(const std::vector<std::string>& media);

/// Finds the mounted media that hold a catalogue and returns the folder of the one found or
/// chosen (host bytes); nothing when the person cancelled the question.
std::optional<std::string> mountedMedium();

} // namespace mediumchoice
