// The CSV reader over arbitrary bytes, then every cell through both getters.
#include <string>

#include "engine/csv.h"
#include "fuzz_target.h"

LUMBREVALE_FUZZ_TARGET(csv) {
    CCsvTable table;
    table.Parse(data, static_cast<uint32_t>(size));
    size_t cells = 0;
    for (size_t r = 0; r < table.GetRowCount(); ++r) {
        const SCsvRow* row = table.GetRow(static_cast<int>(r));
        if (row->line < 1) __builtin_trap();
        for (size_t c = 0; c <= row->cells.size(); ++c) {
            table.GetInt(static_cast<int>(r), static_cast<int>(c), 0);
            const char* text = table.GetString(static_cast<int>(r), static_cast<int>(c), nullptr);
            if (c < row->cells.size()) cells += std::char_traits<char>::length(text);
        }
    }
    // No cell can hold more bytes than the input had.
    if (cells > size) __builtin_trap();
    return 0;
}
