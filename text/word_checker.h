// Prefix-tree word checker with a Japanese-aware matcher: full-width and capital
// letters fold to ASCII lower case (Latin-1 and Cyrillic capitals to their small
// letters), half-width katakana to full width, hiragana and
// katakana match each other, punctuation is skipped, a few digits and signs stand
// for letters, and all-kana words also match their two romaji spellings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shutup {

// Where a listed word is banned inside a token.
struct SWordAttributes {
    int32_t atStart = 0;
    int32_t atEnd = 0;
    int32_t anywhere = 0;
};

struct SAllocatorFunctions {
    void* (*allocate)(size_t size);
    void (*free)(void* pointer);
    void* (*reallocate)(void* pointer, size_t size);
};

class IMempool {
public:
    virtual ~IMempool() = default;
    virtual void* Alloc(size_t size) = 0;
    virtual void Free(void* pointer) = 0;
    virtual void* Realloc(void* pointer, size_t size) = 0;
    virtual int ReturnTrue() { return 1; }
    virtual int ReturnFalse() { return 0; }
};

class IMatcher {
public:
    virtual ~IMatcher() = default;
    // Label bytes matched by the start of text; *consumed = text bytes used.
    virtual int Compare(const char* text, int textLength, const char* label, int labelLength, int* consumed) = 0;
};

class ByteMatcher : public IMatcher {
public:
    int Compare(const char* text, int textLength, const char* label, int labelLength, int* consumed) override;
};

class Checker;

namespace language {

// (text, length, out, in/out capacity) -> bytes consumed; 0 = not handled; < 0 = no room.
using Normaliser = std::function<int(const char*, int, char*, int*)>;

class WordChecker : public IMatcher {
public:
    explicit WordChecker(IMempool* pool);
    ~WordChecker() override;

    int Compare(const char* text, int textLength, const char* label, int labelLength, int* consumed) override;
    virtual int SetupRules() { return 0; }
    virtual void ReleaseIgnored();
    virtual int Normalise(const char* text, int length, char* out, int capacity);
    virtual void AddWord(const char* word, Checker* checker, const SWordAttributes* record);

    void AddIgnored(const char* characters, int replace);
    void AddEquivalents(const std::string& character, const std::vector<std::string>& list);
    void AddEquivalentPair(const std::string& a, const std::string& b);
    void AddLookAlike(const std::string& letter, const std::string& lookAlike);
    const std::vector<std::string>& FindEquivalents(const std::string& character) const;
    int NormaliseChar(const char* text, int length, char* out, int* capacity);

protected:
    int SkipIgnored(const char* text, int length, char* out, int* capacity);
    void AppendNormaliser(Normaliser normaliser) { mChain.push_back(std::move(normaliser)); }

private:
    IMempool* mPool;
    std::map<std::string, std::vector<std::string>> mLookAlikes;
    std::vector<Normaliser> mChain;
    const std::vector<std::string> mEmpty;
    char* mIgnored = nullptr;  // NUL-terminated UTF-8, from the pool
};

class JP : public WordChecker {
public:
    explicit JP(IMempool* pool) : WordChecker(pool) {}
    int SetupRules() override;
    void AddWord(const char* word, Checker* checker, const SWordAttributes* record) override;
};

}  // namespace language

struct SWordTreeNode;

class Checker {
public:
    using FindFilter = bool (*)(const char* text, int length, int start, int matchLength,
                                const SWordAttributes* record);

    Checker(const char* languageCode, const SAllocatorFunctions* functions);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    void Add(const char* word, const SWordAttributes* record);
    void AddSubstitution(const char* letter, const char* lookAlike);
    bool Find(const char* text, int length, int* start, int* matchLength, const SWordAttributes** record,
              FindFilter filter);

    // The word tree.
    void InsertWord(const char* key, int length, const SWordAttributes* record);
    const SWordAttributes* LookupWord(const char* key, int length, int* consumed);

    IMatcher* GetMatcher() const { return mMatcher; }

private:
    class Mempool : public IMempool {
    public:
        explicit Mempool(const SAllocatorFunctions& functions) : mFunctions(functions) {}
        void* Alloc(size_t size) override;
        void Free(void* pointer) override;
        void* Realloc(void* pointer, size_t size) override;

    private:
        SAllocatorFunctions mFunctions;
    };

    SWordTreeNode* NewNode(const char* label, int length, SWordTreeNode* parent, const SWordAttributes* record);
    void AppendChild(SWordTreeNode* node, SWordTreeNode* child);
    void RemoveChild(SWordTreeNode* node, SWordTreeNode* child);
    SWordTreeNode* FindChild(SWordTreeNode* node, const char* key, int length, int* consumed);
    SWordTreeNode* FindDeepest(const char* key, int length, int* consumed);
    void InsertBelow(SWordTreeNode* node, const char* key, int length, const SWordAttributes* record);
    void FreeSubtree(SWordTreeNode* node);

    Mempool mPool;
    IMatcher* mMatcher = nullptr;
    bool mMatcherFromPool = false;
    SWordTreeNode* mRoot = nullptr;
};

}  // namespace shutup
