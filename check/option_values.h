// Options that take a value, as start-check and start-make read them: "--name VALUE" or
// "--name=VALUE".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace check {

/// Whether `arg` is the option `name`, with its value joined or to follow.
bool takesValue(const std::string& arg, const std::string& name);

/// The value of the option `name` at args[i]; moves i on to a value given as the next argument.
/// nullopt when no value follows.
std::optional<std::string> valueOf(const std::string& name, const std::vector<std::string>& args,
                                   std::size_t& i);

} // namespace check
