// The cloud database as files of a private folder: one file per record,
// "<name>.record", holding the type and the fields, each as a u32 little-endian length
// and its bytes (type, field count, then name and data of each field). Answers are
// given at once, on the calling thread.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "platform/clouddb.h"

namespace {
// Checked on saving as well as on reading, so a record with too many fields is refused before it
// is written.
constexpr uint32_t kMaxFieldCount = 64;

// The name becomes part of a file path, so separators and dots are refused: "save_1" passes,
// "../x" does not. The characters are taken as unsigned because isalnum is undefined for negative
// values.
bool IsSafeRecordName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// Lowest byte first whatever the machine's byte order: 300 is written as 2C 01 00 00.
void PutU32(std::vector<uint8_t>* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBytes(std::vector<uint8_t>* out, const uint8_t* bytes, size_t length) {
    PutU32(out, static_cast<uint32_t>(length));
    out->insert(out->end(), bytes, bytes + length);
}

// Reads the stored values in order without owning the bytes. The offset never passes the length,
// so length - offset cannot wrap around.
struct SReader {
    const uint8_t* bytes;
    uint32_t length;
    uint32_t offset = 0;

    bool U32(uint32_t* value) {
        if (length - offset < 4) return false;
        *value = 0;
        for (int i = 0; i < 4; ++i) *value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        offset += 4;
        return true;
    }
    bool Bytes(std::vector<uint8_t>* out) {
        uint32_t size = 0;
        // Comparing with what is left avoids the overflow that offset + size could have with a
        // huge stored size. For 02 00 00 00 61 62 the offset is 4 after the size, 2 bytes are
        // left, and "ab" is read.
        if (!U32(&size) || length - offset < size) return false;
        out->assign(bytes + offset, bytes + offset + size);
        offset += size;
        return true;
    }
};

class CFileCloudDatabase : public ICloudDatabase {
public:
    explicit CFileCloudDatabase(std::string folder) : mFolder(std::move(folder)) {}

    // Asking for the status also creates the folder if it is not there yet.
    void GetAccountStatus(std::function<void(ECloudAccountStatus)> answer) override {
        answer(EnsureFolder() ? kCloudAccountAvailable : kCloudAccountCouldNotDetermine);
    }

    void FetchRecord(const std::string& name, std::function<void(bool ok, const SCloudRecord&)> answer) override {
        SCloudRecord record;
        const bool ok = IsSafeRecordName(name) && Read(name, &record);
        // When ok is false the record may be empty or partly filled, so the answer must look at ok
        // first.
        answer(ok, record);
    }

    void SaveRecord(const SCloudRecord& record, std::function<void(bool ok)> answer) override {
        // The folder comes last in the test, so a refused record does not create it.
        if (!IsSafeRecordName(record.name) || record.fields.size() > kMaxFieldCount || !EnsureFolder()) {
            answer(false);
            return;
        }
        std::vector<uint8_t> bytes;
        PutBytes(&bytes, reinterpret_cast<const uint8_t*>(record.type.data()), record.type.size());
        PutU32(&bytes, static_cast<uint32_t>(record.fields.size()));
        for (const auto& [field, data] : record.fields) {
            PutBytes(&bytes, reinterpret_cast<const uint8_t*>(field.data()), field.size());
            PutBytes(&bytes, data.data(), data.size());
        }
        answer(WriteFile(PathOf(record.name).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size())) != 0);
    }

private:
    std::string PathOf(const std::string& name) const { return mFolder + "/" + name + ".record"; }

    bool EnsureFolder() const {
        if (mFolder.empty()) return false;
        // Makes only the last part of the path; its parent must exist. An existing entry is
        // accepted here, and the stat below then rejects one that is not a directory.
        if (mkdir(mFolder.c_str(), 0700) != 0 && errno != EEXIST) return false;
        struct stat info {};
        return stat(mFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    bool Read(const std::string& name, SCloudRecord* record) const {
        uint32_t length = 0;
        uint8_t* bytes = ReadFile(PathOf(name).c_str(), &length);
        if (!bytes) return false;
        SReader reader{bytes, length};
        std::vector<uint8_t> type;
        uint32_t count = 0;
        bool ok = reader.Bytes(&type) && reader.U32(&count) && count <= kMaxFieldCount;
        record->name = name;
        record->type.assign(type.begin(), type.end());
        // Stops at the first field that is cut short, keeping those already read. Of two fields
        // with the same name the later one wins.
        for (uint32_t i = 0; ok && i < count; ++i) {
            std::vector<uint8_t> field;
            std::vector<uint8_t> data;
            ok = reader.Bytes(&field) && reader.Bytes(&data);
            if (ok) record->fields[std::string(field.begin(), field.end())] = std::move(data);
        }
        // The buffer from ReadFile is owned here, and failed parses reach this line too. The
        // record holds copies, so nothing in it points into the buffer.
        delete[] bytes;
        return ok;
    }

    std::string mFolder;
};
}  // namespace

// Does not touch the disk; the folder is made by the first status request or accepted save.
std::unique_ptr<ICloudDatabase> CreateFileCloudDatabase(const std::string& folder) {
    return std::make_unique<CFileCloudDatabase>(folder);
}
