#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/quests.h"

namespace kestrune::lobby {

/// A servant says something over the dimmed screen, until any touch. Returns a pen for what else its bubble holds.
Ui showServantNotice(Ui ui, ServantId servant, std::string_view textKey, float fontSize);

/// Takes away the uppermost of them, if any.
void closeServantNotice(Node& scene);

/// A servant shows what it has brought back from its quest.
void showQuestHaul(Ui ui, ServantId servant, const QuestHaul& haul);

}  // namespace kestrune::lobby
