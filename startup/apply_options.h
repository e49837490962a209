// Reading the options file and applying each line as it is read.
#pragma once

#include <string>
#include <string_view>

/// What the options file acts on; the start window implements it.
class OptionsTarget {
public:
    virtual ~OptionsTarget() = default;
    /// Expands every catalogue entry at every level.
    virtual void fullExpand() = 0;
    /// Stops double-clicks in the tree from opening templates for the rest of the run.
    virtual void doubleClickOff() = 0;
    virtual void setTitleText(const std::string& title) = 0;
    /// The folder of the template files: a cp1252 program path, exactly as read.
    virtual void setTemplatePath(const std::string& path) = 0;
    /// Sets the application title and the window caption from the title text.
    virtual void refreshTitle() = 0;
};

/// Applies the lines of the file `fileName`. A file that cannot be opened changes nothing
/// and throws the open error.
void applyOptions(std::string_view fileName, OptionsTarget& target);

/// The same over bytes already read.
void applyOptionsText(std::string_view text, OptionsTarget& target);
