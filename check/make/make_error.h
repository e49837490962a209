// What stops start-make, or one template of it: the message names the file (and line) at fault.
#pragma once

#include <stdexcept>
#include <string>

namespace make {

class MakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace make
