// The preview of the selected template, drawn into the landscape or portrait frame.
#pragma once

#include <optional>
#include <string_view>

class QLabel;

/// The preview action for a change of the selected catalogue entry. `entryText` is the selected
/// entry's text, nullopt when nothing is selected. Hides `ImageVorschau`, beeps when the
/// template is not a file in the current folder, and shows the decoded preview in its frame at
/// the frame's fixed place, drawn at `ImageVorschau`'s device pixel ratio. Throws ToolkitError
/// when a frame picture cannot be read.
void ShowTemplatePreview(std::optional<std::string_view> entryText, QLabel& ImageVorschau);
