/*
 * Runs zlib's deflate and inflate between two memory buffers. Each stream function reads a chunk
 * from the source, lets zlib work on it until its output chunk is no longer filled, and drains
 * each output chunk into the sink before the next. Source and sink carry their own position and
 * error flag, which the helpers update and the loops check. The buffer functions wrap this for
 * callers who need only a byte count.
 */
#include "engine/zlib_helpers.h"

#include <zlib.h>

#include <cstring>

namespace {

// Both chunks live on the stack, so a stream call needs 32 KiB there.
constexpr int kChunkBytes = 16384;

int ReadSource(SMemorySource* source, uint8_t* out, int itemSize, int count) {
    if (!source->data) {
        source->error = 1;
        return 0;
    }
    int items = 0;
    // The sum is taken in 64 bits so that it cannot overflow near the int limit. A tail shorter
    // than one item stays unread.
    while (items < count && static_cast<int64_t>(source->position) + itemSize <= source->size) {
        std::memcpy(out + items * itemSize, source->data + source->position, static_cast<size_t>(itemSize));
        source->position += itemSize;
        ++items;
    }
    return items;
}

int WriteSink(SMemorySink* sink, const uint8_t* bytes, int itemSize, int count) {
    if (!sink->data) {
        sink->error = 1;
        return 0;
    }
    int items = 0;
    for (int i = 0; i < count; ++i) {
        if (static_cast<int64_t>(sink->position) + itemSize > sink->capacity) {
            sink->error = kSinkFullError;
            continue;
        }
        std::memcpy(sink->data + sink->position, bytes + i * itemSize, static_cast<size_t>(itemSize));
        sink->position += itemSize;
        ++items;
    }
    return items;
}

// Hands zlib's finished output chunk to the sink; false on a short write or error.
bool DrainChunk(SMemorySink* sink, const uint8_t* chunk, const z_stream& stream) {
    const int produced = kChunkBytes - static_cast<int>(stream.avail_out);
    if (produced == 0) return sink->error == 0;
    return WriteSink(sink, chunk, produced, 1) == 1 && sink->error == 0;
}

}  // namespace

int DeflateStream(SMemorySource* source, SMemorySink* sink, int level) {
    z_stream stream{};
    int status = deflateInit(&stream, level);
    if (status != Z_OK) return status;
    uint8_t in[kChunkBytes];
    uint8_t out[kChunkBytes];
    int flush = Z_NO_FLUSH;
    do {
        const int read = ReadSource(source, in, 1, kChunkBytes);
        if (source->error) {
            deflateEnd(&stream);
            return -1;
        }
        // The flush mode is set after the read, so the last chunk itself carries Z_FINISH. A
        // 40000-byte source is read as 16384, 16384 and 7232 bytes, and only the third finishes
        // the stream.
        flush = source->position >= source->size ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = in;
        stream.avail_in = static_cast<uInt>(read);
        do {
            stream.next_out = out;
            stream.avail_out = kChunkBytes;
            status = deflate(&stream, flush);
            // Z_BUF_ERROR is let through: it only means that no progress was possible, as when the
            // previous call exactly filled the chunk with nothing left to give.
            if (status == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return status;
            }
            // Must run before the next pass, which reuses the same chunk. A full chunk means zlib
            // may hold more output for this input.
            if (!DrainChunk(sink, out, stream)) {
                deflateEnd(&stream);
                return -1;
            }
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return 0;
}

int InflateStream(SMemorySource* source, SMemorySink* sink) {
    z_stream stream{};
    int status = inflateInit(&stream);
    if (status != Z_OK) return status;
    uint8_t in[kChunkBytes];
    uint8_t out[kChunkBytes];
    do {
        const int read = ReadSource(source, in, 1, kChunkBytes);
        if (source->error) {
            inflateEnd(&stream);
            return -1;
        }
        if (read == 0) {  // the input ended before the stream did
            inflateEnd(&stream);
            return Z_DATA_ERROR;
        }
        stream.next_in = in;
        stream.avail_in = static_cast<uInt>(read);
        do {
            stream.next_out = out;
            stream.avail_out = kChunkBytes;
            status = inflate(&stream, Z_NO_FLUSH);
            // No dictionary is ever supplied, so a stream that asks for one cannot be decoded.
            if (status == Z_NEED_DICT) status = Z_DATA_ERROR;
            if (status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR) {
                inflateEnd(&stream);
                return status;
            }
            if (!DrainChunk(sink, out, stream)) {
                inflateEnd(&stream);
                return -1;
            }
        } while (stream.avail_out == 0 && status != Z_STREAM_END);
    } while (status != Z_STREAM_END);
    inflateEnd(&stream);
    return 0;
}

uint32_t CompressBuffer(const uint8_t* source, int sourceLength, uint8_t* destination, int capacity) {
    if (!source || sourceLength <= 0 || !destination || capacity <= 0) return 0;
    SMemorySource in{source, 0, sourceLength, 0};
    SMemorySink out{destination, 0, capacity, 0};
    // On failure the destination may already hold earlier chunks; only a nonzero result makes its
    // contents usable.
    if (DeflateStream(&in, &out, kCompressionLevel) != 0) return 0;
    return static_cast<uint32_t>(out.position);
}

int UncompressBuffer(const uint8_t* source, int sourceLength, uint8_t* destination, int capacity) {
    if (!source || sourceLength <= 0 || !destination || capacity <= 0) return 0;
    SMemorySource in{source, 0, sourceLength, 0};
    SMemorySink out{destination, 0, capacity, 0};
    if (InflateStream(&in, &out) != 0) return 0;
    // Also 0 for a valid stream that holds no data, which callers cannot tell from a failure.
    return out.position;
}
