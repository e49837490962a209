// One look-up as the program makes it: open the archive, find one template, close it.
// Usage: bench_archive_lookup ARCHIVE LOOKUP; exits 1 when nothing is found.
#include "from/from.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int32_t archive = From_OpenFile(argv[1]);
    const int32_t index = From_FindFirstFile(archive, argv[2]);
    From_CloseFile(archive);
    return index >= 0 ? 0 : 1;
}
