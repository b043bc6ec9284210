/*
 * Passes the loading overlay and error codes on to the online host, and fills the placeholders of
 * localised texts without using them as a printf format.
 */
#include "windows/social_calls.h"

#include <cstdio>
#include <vector>

#include "online/online_host.h"

void ShowSocialLoading() { GetOnlineHost().ShowNowLoading(-1); }
void HideSocialLoading() { GetOnlineHost().HideNowLoading(); }

void ShowSocialConfirm(CEventHandler*, const char*, const char*, const char*, int32_t) {}
void ShowSocialChoice(CEventHandler*, const char*, const char*, const char*, int32_t) {}
void ShowSocialMessage(const char*, const char*) {}
void ShowSocialErrorCode(int32_t code) { GetOnlineHost().ShowErrorCode(code); }

void EnterMainWindowVisit(const SUserEntry&) {}
void ExitMainWindowVisit() {}
void OpenDiamondShop() {}
void RefreshStatusAvatar(CStatusWidget*) {}

// Numbers and texts wait in separate queues, so a translation may swap the two kinds: "%s has %d"
// with {5, "Inn"} gives "Inn has 5". Within one kind the order of the arguments counts. A null
// format gives an empty string.
std::string FormatSocialText(const char* format, std::initializer_list<SSocialArg> args) {
    std::string out;
    if (!format) return out;
    std::vector<const SSocialArg*> numbers, texts;
    for (const SSocialArg& a : args) (a.isText ? texts : numbers).push_back(&a);
    size_t nextNumber = 0, nextText = 0;
    for (const char* p = format; *p;) {
        if (p[0] != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
        } else if (p[1] == 'd' && nextNumber < numbers.size()) {
            out += std::to_string(numbers[nextNumber++]->number);
            // The tests run left to right and stop at the terminator, so a format ending in "%0"
            // is not read past its end.
            p += 2;
        } else if (p[1] == '0' && p[2] == '2' && p[3] == 'd' && nextNumber < numbers.size()) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(numbers[nextNumber++]->number));
            out += buffer;
            p += 4;
        } else if (p[1] == 's' && nextText < texts.size()) {
            out += texts[nextText++]->text;
            p += 2;
        } else {
            // Copies only the percent sign; the characters after it follow as ordinary text.
            out += *p++;
        }
    }
    return out;
}
