// Memory-to-memory zlib streams in fixed 16 KiB chunks; nothing is allocated beyond
// zlib's own state.
#pragma once

#include <cstdint>

// Reads whole items while they fit before size; a null buffer sets error.
struct SMemorySource {
    const uint8_t* data = nullptr;
    int position = 0;
    int size = 0;
    int error = 0;
};

// Copies an item only when it fits the capacity, else sets error 3 and skips it; a
// null buffer sets error.
struct SMemorySink {
    uint8_t* data = nullptr;
    int position = 0;
    int capacity = 0;
    int error = 0;
};

constexpr int kSinkFullError = 3;
constexpr int kCompressionLevel = 1;  // fastest

// zlib status: 0 when the whole source went into the sink; -1 on a source or sink
// error; otherwise a zlib error.
int DeflateStream(SMemorySource* source, SMemorySink* sink, int level);
// Inflates one stream, stopping at its end (bytes after it are ignored); -3 for a
// truncated or corrupt stream, -1 on a source or sink error.
int InflateStream(SMemorySource* source, SMemorySink* sink);

// Bytes written, or 0 on any failure (an empty source, or an output that does not fit
// included).
uint32_t CompressBuffer(const uint8_t* source, int sourceLength, uint8_t* destination, int capacity);
int UncompressBuffer(const uint8_t* source, int sourceLength, uint8_t* destination, int capacity);
