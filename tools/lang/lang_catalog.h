// Reading the gettext catalogues of the texts: english.pot and one PO file per language.
#pragma once

#include <string>
#include <vector>

namespace lang {

// One text of a catalogue, addressed by its message context (the text id).
struct CatalogEntry {
    bool present = false;
    std::string source;       // msgid: the English text
    std::string translation;  // msgstr; empty for the template and for untranslated texts
    bool cFormat = false;     // flagged c-format
    bool fuzzy = false;       // a translation waiting for review, never shipped
};

// Reads a POT or PO file into one entry per text id (count entries). Fails on a file
// libgettextpo cannot read, a context that is not a text id, an id given twice, a
// missing id, or plural forms (the game has none).
bool LoadCatalog(const std::string& path, int count, std::vector<CatalogEntry>& entries, std::string& error);

}  // namespace lang
