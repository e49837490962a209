// One retrieval as the program makes it: open the archive, find the entry, take its bytes out.
// Usage: bench_archive_retrieve ARCHIVE LOOKUP; exits 1 unless the whole entry came.
#include "from/block_calls.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int32_t archive = From_OpenFile(argv[1]);
    HGLOBAL block = From_RetrieveFile(archive, From_FindFirstFile(archive, argv[2]));
    From_CloseFile(archive);
    const bool whole = block && From_GetLastError() == FROM_ENTRY_WHOLE && GlobalSize(block) > 0;
    GlobalFree(block);
    return whole ? 0 : 1;
}
