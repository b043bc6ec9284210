// The game's own folders (Documents, Caches), whole-file reads and safe writes, and
// the read-only bundle resources addressed by a fixed index through a bounded cache.
// Main thread only. Every byte array returned is a new array owned by the caller and
// freed with delete[]; it is never the cached copy.
#pragma once

#include <cstdint>
#include <string>

constexpr int kResourceCount = 24;

// Empties the cache and finds (and creates, mode 0700) the Documents and Caches
// folders; always 1.
int InitFileSystem();
// Memory warning and shutdown: drops every cached resource.
void PurgeResourceCache();
void ClearResourceCache();
// Evicts the least recently used resources while the cache holds 5 MiB or more, at
// most 10 per call.
void TrimResourceCache();

// mkdir -p: the folder and every missing parent, each created with mode 0700; true
// when the folder exists afterwards.
bool MakeDirectories(const std::string& path);

// --data-dir: the Documents folder becomes this folder (created when missing).
// Takes effect at once and survives InitFileSystem; an empty string removes it.
void SetDocumentsDirectoryOverride(const std::string& directory);
const std::string& GetDocumentsDirectory();
const std::string& GetCachesDirectory();

// Full path of a file of the application bundle, by its name inside the bundle
// ("Sounds/bgm.mp3"); empty when no bundle folder is known. The bundle folder is the
// LUMBREVALE_BUNDLE setting when set and not empty, else bundle/ beside the
// executable, else the installed share folder's bundle/.
std::string GetBundleFilePath(const std::string& relativePath);
// Path of a bundle file that exists, or null for a null name or a missing file. The
// text lives in one buffer that the next call overwrites.
const char* GetBundlePath(const char* name);
// Bundle file name of a resource index, or null for an index without a file.
const char* GetResourceName(int index);

// Whole file; null for a missing, unreadable or empty file (*length 0 then).
uint8_t* ReadFile(const char* path, uint32_t* length);
// Replaces the file with the bytes through a temporary file in the same folder, so
// the old contents survive any failure; 1 on success, 0 otherwise.
int WriteFile(const char* path, const uint8_t* bytes, uint32_t length);
int WriteDocumentFile(const char* name, const uint8_t* bytes, uint32_t length);
// Deletes the temporary files that WriteFile leaves in the folder when the process is killed
// mid-write; the number removed. Only for a folder no other process is writing to.
int RemoveStrayTemporaryFiles(const std::string& folder);
uint8_t* ReadDocumentFile(const char* name, uint32_t* length);

// The whole resource, through the cache; null when it has no file or cannot be read.
uint8_t* ReadResource(int index, uint32_t* length);
// Exactly length bytes from offset of the resource, through the cache; null for
// length 0, a range that runs past the end of the file, or a failed read.
uint8_t* ReadResourceRange(int index, uint32_t offset, uint32_t length);

// How many times a resource read went to the disk since start-up (diagnostics).
uint32_t GetResourceDiskReads();
