// The build-time check of the word-list source.
#include <gtest/gtest.h>

#include "tools/wordlist/wordlist_check.cpp"  // build tool code, not part of the game's libraries

TEST(WordListCheck, AcceptsHeaderAndFlaggedWords) {
    std::string error;
    EXPECT_TRUE(wordlist::CheckSource("id,word,s,e,a\n1,bad,0,0,1\n2,\xE3\x81\xB0\xE3\x81\x8B,1,0,0\n", error))
        << error;
}

TEST(WordListCheck, RefusesWhatTheGameWouldMisread) {
    const char* cases[] = {
        "",                                  // no header
        "id,word,s,e,a\n",                   // header only
        "id,word,s,e,a\n1,bad,0,0,1",        // last line without LF
        "id,word,s,e,a\r\n1,bad,0,0,1\r\n",  // CR LF line ends
        "id,word,s,e,a\n\n1,bad,0,0,1\n",    // blank line
        "id,word,s,e,a\n1,,0,0,1\n",         // empty word
        "id,word,s,e,a\n1,bad,0,0\n",        // a column missing
        "id,word,s,e,a\n1,bad,0,0,1,x\n",    // a column too many
        "id,word,s,e,a\n1,bad,yes,0,1\n",    // not a flag
        "id,word,s,e,a\n1,\"bad\",0,0,1\n",  // quoted
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(wordlist::CheckSource(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}
