// Little-endian, bounds-checked reading and writing of save sections held in byte buffers.
// A read or write past the end sets the failed flag and yields zeros instead of touching
// memory outside the buffer, so a loader checks `Ok()` once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size) : mData(data), mSize(data ? size : 0) {}

    bool Ok() const { return mOk; }
    size_t Position() const { return mPos; }
    size_t Remaining() const { return mSize - mPos; }
    bool Has(size_t n) const { return n <= Remaining(); }

    void Bytes(void* out, size_t n) {
        if (!Take(n)) {
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, mData + mPos - n, n);
    }
    void Skip(size_t n) { Take(n); }
    uint8_t U8() { return Take(1) ? mData[mPos - 1] : 0; }
    uint16_t U16() {
        if (!Take(2)) return 0;
        const uint8_t* p = mData + mPos - 2;
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }
    uint32_t U32() {
        if (!Take(4)) return 0;
        const uint8_t* p = mData + mPos - 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }
    uint64_t U64() {
        const uint64_t low = U32();
        return low | static_cast<uint64_t>(U32()) << 32;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        const uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    bool Take(size_t n) {
        if (!mOk || n > mSize - mPos) {
            mOk = false;
            return false;
        }
        mPos += n;
        return true;
    }

    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    bool mOk = true;
};

class CByteWriter {
public:
    CByteWriter(uint8_t* data, size_t size) : mData(data), mSize(data ? size : 0) {}

    bool Ok() const { return mOk; }
    size_t Position() const { return mPos; }

    void Bytes(const void* in, size_t n) {
        if (Take(n)) std::memcpy(mData + mPos - n, in, n);
    }
    void Zeros(size_t n) {
        if (Take(n)) std::memset(mData + mPos - n, 0, n);
    }
    void U8(uint8_t v) { Bytes(&v, 1); }
    void U16(uint16_t v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        Bytes(b, 2);
    }
    void U32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 24)};
        Bytes(b, 4);
    }
    void U64(uint64_t v) {
        U32(static_cast<uint32_t>(v));
        U32(static_cast<uint32_t>(v >> 32));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }

private:
    bool Take(size_t n) {
        if (!mOk || n > mSize - mPos) {
            mOk = false;
            return false;
        }
        mPos += n;
        return true;
    }

    uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    bool mOk = true;
};

// Writes the fields of a record into room the caller has already checked against the
// record's exact size, so each field is one plain store: the autosave writes thousands of
// records on the main thread.
class CRecordWriter {
public:
    explicit CRecordWriter(uint8_t* at) : mAt(at) {}

    uint8_t* Position() const { return mAt; }
    void U8(uint8_t v) { *mAt++ = v; }
    void U16(uint16_t v) { Put(v, 2); }
    void U32(uint32_t v) { Put(v, 4); }
    void U64(uint64_t v) { Put(v, 8); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Put(bits, 4);
    }
    void Zeros(size_t n) {
        std::memset(mAt, 0, n);
        mAt += n;
    }
    void Bytes(const void* in, size_t n) {
        std::memcpy(mAt, in, n);
        mAt += n;
    }

private:
    // Little-endian byte by byte; the compiler merges the bytes into one store.
    void Put(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) mAt[i] = static_cast<uint8_t>(v >> (8 * i));
        mAt += bytes;
    }

    uint8_t* mAt;
};
