/* from.h compiles as C, and a C caller can use the library and release its blocks. */
#include "from/from.h"

#include <stdio.h>
#include <string.h>

/* Reads one archive entry and one PNG through the C interface and frees each returned block with
   GlobalFree. Exit code 2 means a wrong argument count, 3 a failed entry, 4 a failed picture and 1
   wrong contents. */
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int32_t archive = From_OpenFile(argv[1]);
    int32_t index = From_FindFirstFile(archive, "Sub\\Abo.xls");
    void* block = From_RetrieveFile(archive, index);
    int32_t outcome = From_GetLastError();
    From_CloseFile(archive);
    if (!block || outcome != FROM_ENTRY_WHOLE) return 3;
    const char* bytes = (const char*)GlobalLock(block);
    int ok = GlobalSize(block) == 10 && memcmp(bytes, "abo in sub", 10) == 0;
    GlobalUnlock(block);
    GlobalFree(block);

    void* pixels = NULL;
    int32_t unused, width, height, format;
    if (From_PNGReadImage(argv[2], &pixels, &unused, &width, &height, &format, 1, 300) != 0)
        return 4;
    /* Rows carry no padding: 37 pixels take 111 bytes, not 112. */
    ok = ok && width == 37 && height == 23 && format == 0 && GlobalSize(pixels) == 37 * 23 * 3;
    GlobalFree(pixels);
    printf("%s\n", ok ? "ok" : "wrong");
    return ok ? 0 : 1;
}
