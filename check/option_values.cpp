// "--name VALUE" and "--name=VALUE".
#include "check/option_values.h"

namespace check {

// Recognises an option in both spellings and fetches its value. The "=" belongs to the comparison,
// so "--titles=x" is not taken for "--title".
bool takesValue(const std::string& arg, const std::string& name) {
    return arg == name || arg.starts_with(name + "=");
}

std::optional<std::string> valueOf(const std::string& name, const std::vector<std::string>& args,
                                   std::size_t& i) {
    const std::string& arg = args[i];
    // "--name=" yields an empty string, not nullopt, and i stays put.
    if (arg.starts_with(name + "=")) return arg.substr(name.size() + 1);
    if (arg == name && i + 1 < args.size()) return args[++i];
    return std::nullopt;
}

} // namespace check
