// The second half of saving, on a worker thread: what the main thread took of the game's
// state is sealed (digest, compression, mask) and written through the safe file write, and
// the outcome handed back to the main thread. One write at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Called on the main thread (from the frame's main-queue drain, or from WaitForSaveWrite)
// with the sealed bytes, empty when sealing failed, and whether they reached the file. The
// bytes are the writer's own: they are only lent for the call and reused by the next save.
using SaveWrittenFunction = std::function<void(const std::vector<uint8_t>& stored, bool written)>;

// Seals `image` with `seal` and writes it to `path` on the worker; false (nothing started)
// while another write runs. The path is copied into room the writer keeps.
bool StartSaveWrite(std::vector<uint8_t> image, bool (*seal)(std::vector<uint8_t>* image, std::vector<uint8_t>* stored),
                    const std::string& path, SaveWrittenFunction done);
bool IsSaveWriteRunning();
// The buffer of the last finished job for the next snapshot, its size grown to all of its
// room: a save then touches no fresh memory and clears nothing on the main thread.
std::vector<uint8_t> TakeSaveBuffer();
// Blocks until the running write is done and its outcome handed over (quitting, a load, tests).
void WaitForSaveWrite();
// Waits, then stops the worker thread (it starts again with the next write).
void StopSaveWriter();
