/*
 * Takes the name of a save file that was set aside, if there is one, and shows it in a localized
 * message box.
 */
#include "windows/title/save_notice.h"

#include <string>

#include "gamedata/save_file.h"
#include "text/localization.h"
#include "windows/shared/message_box.h"
#include "windows/shared/text_format.h"

namespace {
constexpr int32_t kTextSaveSetAside = 888;  // %s: the kept file
}  // namespace

void ShowSetAsideSaveNotice() {
    std::string kept;
    if (!TakeSetAsideSave(&kept)) return;
    ShowMessage(FormatLocalText(GetText(kTextSaveSetAside), {kept}).c_str());
}
