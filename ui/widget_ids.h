// Widget ids handed out to every widget made.
#pragma once

int ResetWidgetIds();
