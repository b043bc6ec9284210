// Hotels as files under <data>/hotels, one per object-store key. Keys are checked
// against the one form the game writes, so no key can name a path outside the folder;
// a file is replaced whole (temporary file, fsync, rename) so a crash never leaves half.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CHotelFiles {
public:
    explicit CHotelFiles(std::string folder) : mFolder(std::move(folder)) {}
    bool Write(const std::string& key, const std::string& bytes);
    // false when there is no such hotel.
    bool Read(const std::string& key, std::string* bytes) const;

private:
    std::string PathOf(const std::string& key) const;
    std::string mFolder;
};
