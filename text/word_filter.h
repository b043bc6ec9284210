// Masks banned words in names and texts that come from other players.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "text/word_checker.h"

struct SBannedWord {
    shutup::SWordAttributes attributes;  // the tree points at these: the list outlives the checker
    std::string word;
};

class CWordFilter {
public:
    CWordFilter() = default;
    ~CWordFilter();

    std::list<SBannedWord> words;
    std::unique_ptr<shutup::Checker> checker;
};

CWordFilter* GetWordFilter();
// Reads, unmasks and parses the bundled word list (the game passes resource 11).
int LoadWordList(int resourceIndex);
int LoadWordList(CWordFilter* filter, int resourceIndex);
// Parses the unmasked CSV bytes into the list and rebuilds the checker; 0 when the
// bytes are not CSV (the filter is then empty).
int LoadWordListFromCsv(CWordFilter* filter, const uint8_t* bytes, size_t size);
void BuildWordChecker(CWordFilter* filter);
bool IsBannedWord(CWordFilter* filter, const char* token, int size);
// A copy of text of the same byte length in which every banned token is '*'.
std::string MaskBannedWords(const char* text);
