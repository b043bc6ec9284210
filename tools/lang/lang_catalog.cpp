/*
 * Reads a PO catalogue into an array indexed by text id, taking each id from the message's
 * context. Loading succeeds only if the file parses without errors and each id below count occurs
 * exactly once, without plural forms. During the parse the error callbacks gather their messages
 * through one global pointer, so two catalogues must not be read at the same time.
 */
#include "lang_catalog.h"

#include <gettext-po.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

// libgettextpo keeps the message contexts it read after po_file_free; the leak
// checker of sanitizer builds is told so, here and in the tests that read catalogues.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo\n"; }

namespace lang {
namespace {

// libgettextpo reports syntax errors through these; a fatal one must not return.
std::string* gReadErrors = nullptr;

void OnError(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
    std::string where = file ? std::string(file) + ":" + std::to_string(line) + ": " : "";
    if (gReadErrors && severity != PO_SEVERITY_WARNING) *gReadErrors += where + text + "\n";
    if (severity == PO_SEVERITY_FATAL_ERROR) {
        fprintf(stderr, "lang: %s%s\n", where.c_str(), text);
        exit(1);
    }
}

void OnError2(int severity, po_message_t m1, const char* f1, size_t l1, size_t c1, int ml1, const char* t1,
              po_message_t, const char*, size_t, size_t, int, const char* t2) {
    OnError(severity, m1, f1, l1, c1, ml1, (std::string(t1) + " " + t2).c_str());
}

const po_xerror_handler kHandler = {OnError, OnError2};

// Accepts one spelling per id: with count 500, "0" and "42" pass, while "042" and "500" fail.
// Comparing id with count before taking another digit ends long numbers early: "5019" fails at the
// 9, when id is already 501.
bool ParseId(const char* context, int count, int& id) {
    if (!context || !*context) return false;
    id = 0;
    for (const char* p = context; *p; ++p) {
        if (*p < '0' || *p > '9' || id > count) return false;
        id = id * 10 + (*p - '0');
    }
    return id < count && !(context[0] == '0' && context[1]);
}

}  // namespace

bool LoadCatalog(const std::string& path, int count, std::vector<CatalogEntry>& entries, std::string& error) {
    std::string readErrors;
    gReadErrors = &readErrors;
    std::unique_ptr<po_file, void (*)(po_file_t)> file(po_file_read(path.c_str(), &kHandler), po_file_free);
    // The string is local to this call, so the global must not keep pointing at it after the read.
    gReadErrors = nullptr;
    // A file object alone does not prove a good read, since errors may have been reported along
    // the way.
    if (!file || !readErrors.empty()) {
        error = readErrors.empty() ? "cannot read " + path : readErrors;
        return false;
    }
    entries.assign(count, CatalogEntry{});
    po_message_iterator_t it = po_message_iterator(file.get(), nullptr);
    // Failures in the loop clear ok and break instead of returning, so that the iterator is freed
    // first.
    bool ok = true;
    while (po_message_t message = po_next_message(it)) {
        const char* context = po_message_msgctxt(message);
        // An obsolete message neither fills its id nor counts as a duplicate of it.
        if (po_message_is_obsolete(message)) continue;
        if (!context && !*po_message_msgid(message)) continue;  // the header
        int id = -1;
        if (!ParseId(context, count, id)) {
            error = path + ": \"" + po_message_msgid(message) + "\" has no text id as its context";
            ok = false;
            break;
        }
        if (entries[id].present) {
            error = path + ": text " + std::to_string(id) + " is given twice";
            ok = false;
            break;
        }
        if (po_message_msgid_plural(message)) {
            error = path + ": text " + std::to_string(id) + " has plural forms, which the game cannot show";
            ok = false;
            break;
        }
        CatalogEntry& entry = entries[id];
        entry.present = true;
        entry.source = po_message_msgid(message);
        entry.translation = po_message_msgstr(message);
        entry.cFormat = po_message_is_format(message, "c-format");
        entry.fuzzy = po_message_is_fuzzy(message);
    }
    po_message_iterator_free(it);
    if (!ok) return false;
    // Untranslated and fuzzy messages count as present; the lowest id without a message is the one
    // reported.
    for (int id = 0; id < count; ++id) {
        if (!entries[id].present) {
            error = path + ": text " + std::to_string(id) + " is missing";
            return false;
        }
    }
    return true;
}

}  // namespace lang
