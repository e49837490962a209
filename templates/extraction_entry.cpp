// ExtractionEntry: retrieved with its outcome, GlobalLock when taken, GlobalUnlock and GlobalFree
// when done.
#include "templates/extraction_entry.h"

#include "from/block_calls.h"
#include "from/from.h"

// unique_ptr never calls its deleter for a null pointer, so an entry that was not held is neither
// unlocked nor freed.
void ExtractionEntry::Release::operator()(void* block) const {
    GlobalUnlock(block);
    GlobalFree(block);
}

ExtractionEntry::ExtractionEntry(HGLOBAL block, int32_t outcome)
    : m_block(block), m_whole(outcome == FROM_ENTRY_WHOLE) {
    if (!block) return;
    // The lock stays on until Release runs, which keeps this span valid for as long as m_block
    // owns the block.
    m_bytes = {static_cast<const unsigned char*>(GlobalLock(block)), GlobalSize(block)};
}

ExtractionEntry ExtractionEntry::retrieve(int32_t archive, int32_t index) {
    HGLOBAL block = From_RetrieveFile(archive, index);
    return ExtractionEntry(block, From_GetLastError());
}
