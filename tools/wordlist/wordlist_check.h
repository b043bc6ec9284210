// Checks of the word-list source before it is masked into the bundle.
#pragma once

#include <string>

namespace wordlist {

// The source is CSV with a header row and the columns id (not read by the game), word,
// banned at the start of a token, at its end, anywhere (0 or 1). Lines end in LF only,
// none is blank, and nothing is quoted, so every row the game parses is a word as
// written. Returns false with a description of the first problem.
bool CheckSource(const std::string& text, std::string& error);

}  // namespace wordlist
