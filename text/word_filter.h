// Masks banned words in names that players type or receive.
#pragma once

int LoadWordList(int resourceIndex);
