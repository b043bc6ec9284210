// Quests, investments and notices.
#pragma once

void UpdateInvestments(float dt);
