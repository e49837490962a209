// Where the benchmark inputs are, made once by make_bench_inputs.py.
#pragma once

#include <cstdlib>
#include <string>

/// The input folder, made on first use.
inline const std::string& benchInputs() {
    static const std::string dir = [] {
        const std::string d = FROM_BENCH_INPUTS;
        const std::string make = "/usr/bin/python3 " FROM_BENCH_SCRIPT " " + d;
        if (std::system(make.c_str()) != 0) std::abort();
        return d + "/";
    }();
    return dir;
}
