// The double-click on a template that lies only in the archive, as the window runs it: take the
// copy out and ask the desktop to open it. The desktop and home folder come from the caller.
// Usage: bench_double_click ARCHIVE LOOKUP
#include <cstdio>
#include <exception>

#include "templates/extract_and_open.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    try {
        extractAndOpenFrom(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
