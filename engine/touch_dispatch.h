// Touches from the shell turned into widget calls, with the two tracked slots and the pinch.
#pragma once

void CancelTouches();
