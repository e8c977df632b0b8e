#pragma once
// Bytes held by several owners at once: a file image, the resource section cut from it and the
// records listed from it all look at one buffer instead of each keeping a copy, so a listing can
// never multiply a file. The bytes do not change while anyone holds them.
#include <memory>

#include "icons/byte_reader.h"

namespace tavo {

struct SharedBytes {
    std::shared_ptr<const void> owner;  // keeps `bytes` alive
    ByteView bytes;
};

// Takes the buffer over without copying it.
SharedBytes shareBytes(Bytes bytes);

}  // namespace tavo
