// The word list parser and the masking of outside names: the first byte chooses.
#include <string>

#include "fuzz_target.h"
#include "text/word_filter.h"

LUMBREVALE_FUZZ_TARGET(word_filter) {
    if (size == 0) return 0;
    CWordFilter* filter = GetWordFilter();
    // An odd first byte makes the rest a word list; an even one makes it text to mask.
    if (data[0] & 1) {
        LoadWordListFromCsv(filter, data + 1, size - 1);
        MaskBannedWords("bad name");
        return 0;
    }
    static bool loaded = false;
    if (!loaded) {
        const std::string list = "id,word,start,end,any\n1,bad,0,0,1\n2,ぶた,0,0,1\n3,ab,1,1,0\n";
        LoadWordListFromCsv(filter, reinterpret_cast<const uint8_t*>(list.data()), list.size());
        loaded = true;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string masked = MaskBannedWords(text.c_str());
    // Masking must keep the byte length. The text is measured through c_str because the filter,
    // too, received it only up to the first zero byte.
    if (masked.size() != std::string(text.c_str()).size()) __builtin_trap();
    return 0;
}
