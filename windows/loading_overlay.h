// The single loading overlay.
#pragma once

bool IsNowLoadingShown();
void HideNowLoading();
