// ExtractionEntry: GlobalLock when taken, GlobalUnlock and GlobalFree when done.
#include "templates/extraction_entry.h"

#include "platform/global_memory.h"

void ExtractionEntry::Release::operator()(void* block) const {
    GlobalUnlock(block);
    GlobalFree(block);
}

ExtractionEntry::ExtractionEntry(HGLOBAL block) : m_block(block) {
    if (!block) return;
    m_bytes = {static_cast<const unsigned char*>(GlobalLock(block)), GlobalSize(block)};
}
