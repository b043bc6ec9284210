// The player's private cloud database: one record fetched or saved by name. Answers
// may come on any thread; the caller hands them to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum ECloudAccountStatus : int {
    kCloudAccountCouldNotDetermine = 0,
    kCloudAccountAvailable = 1,
    kCloudAccountRestricted = 2,
    kCloudAccountNoAccount = 3,
};

struct SCloudRecord {
    std::string name;
    std::string type;
    std::map<std::string, std::vector<uint8_t>> fields;
};

class ICloudDatabase {
public:
    virtual ~ICloudDatabase() = default;
    virtual void GetAccountStatus(std::function<void(ECloudAccountStatus)> answer) = 0;
    // ok false when the record does not exist or cannot be read.
    virtual void FetchRecord(const std::string& name, std::function<void(bool ok, const SCloudRecord&)> answer) = 0;
    // Replaces every field of the record of that name.
    virtual void SaveRecord(const SCloudRecord& record, std::function<void(bool ok)> answer) = 0;
};

// Installed by the app; none installed means there is no cloud database.
void SetCloudDatabase(std::unique_ptr<ICloudDatabase> database);
ICloudDatabase* GetCloudDatabase();

// Records kept as files of a private folder (created mode 0700); record names are
// letters, digits and '_' only. A stand-in for tests: the game keeps its backup on the server.
std::unique_ptr<ICloudDatabase> CreateFileCloudDatabase(const std::string& folder);

class ICloudService;
// The record kept by the game's server at <url>/<name> for the user the caller's
// identity owns (the identity's headers come from the cloud service, which must outlive
// it); null when no URL is given.
std::unique_ptr<ICloudDatabase> CreateCurlCloudDatabase(const std::string& url, ICloudService* identity);
