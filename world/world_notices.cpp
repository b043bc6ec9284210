/*
 * Keeps one shared set of callbacks; each call to the setter replaces both.
 */
#include "world/world_notices.h"

namespace {
SWorldNoticeLinks gLinks;
}  // namespace

void SetWorldNoticeLinks(const SWorldNoticeLinks& links) { gLinks = links; }
const SWorldNoticeLinks& GetWorldNoticeLinks() { return gLinks; }
