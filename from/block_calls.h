// The library's memory-block calls under the Windows names and types the program is written
// against (HGLOBAL, GlobalLock, ...), for the program's own code; from.h keeps them apart.
#pragma once

#include "from/from.h"
#include "platform/windows_types.h"

using from::GlobalFree;
using from::GlobalLock;
using from::GlobalSize;
using from::GlobalUnlock;
