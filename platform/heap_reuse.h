// Keeping freed memory in the process for the next allocation of the same size.
#pragma once

/// Every selection change allocates and frees a few picture-sized blocks (the decoded pixels,
/// the bitmap, the frame). Kept in the heap instead of being handed back to the system each
/// time, they are reused without a page fault for every page. Call once, first in main().
void keepFreedMemoryForReuse();
