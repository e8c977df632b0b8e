#pragma once
// Bytes held by several owners at once: a file image, the resource section cut from it and the
// records listed from it all look at one buffer instead of each keeping a copy, so a listing can
// never multiply a file. The bytes do not change while anyone holds them.
#include <memory>

#include "icons/byte_reader.h"

namespace tavo {

struct SharedBytes {
    // Keeps `bytes` alive. Empty when the caller keeps them alive beyond every holder, as a
    // caller that reads each file into one reused buffer does.
    std::shared_ptr<const void> owner;
    ByteView bytes;
};

// Takes the buffer over without copying it.
SharedBytes shareBytes(Bytes bytes);

}  // namespace tavo
