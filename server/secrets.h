// Random secrets and codes, their hashes, and comparison in constant time. Only the
// hash of a secret is ever stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Lower-case hex of that many random bytes; empty when the random source fails.
std::string RandomHex(size_t bytes);
// A random decimal code of that many digits; empty when the random source fails.
std::string RandomDigits(size_t digits);
// A random version 4 UUID text; empty when the random source fails.
std::string RandomUuid();
// SHA-256 of the text.
std::vector<uint8_t> HashSecret(const std::string& text);
// Equal length and bytes, in time that does not depend on where they differ.
bool SameHash(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
bool SameText(const std::string& a, const std::string& b);
