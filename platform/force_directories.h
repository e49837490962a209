// Creating a folder together with every missing folder on the way to it.
#pragma once

#include <string_view>

/// Creates the folder that the program path `programPath` names, and every missing folder on
/// the way, with exactly the names given. True when the folder exists afterwards.
bool ForceDirectories(std::string_view programPath);
