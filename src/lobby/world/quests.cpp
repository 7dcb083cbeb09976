/*
 * Runs one timer per quest, from start to reward. The timers lie in the profile by place, and
 * board() derives the quests, with whether each is open, from the servants owned. A timer goes
 * from kQuestIdle to the quest's period, counts down to kQuestTimeUp, becomes kQuestFinished and
 * returns to idle with the claim. Buttons change it through setTimer(), the clock through
 * catchUp() and QustTime().
 */
#include "lobby/world/quests.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/servant_notice.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/lobby_clock.h"

namespace kestrune::lobby {

// board() reads lobby_ while panel_ is being built, so lobby_ has to be declared ahead of panel_.
Quests::Quests(GameTitle& lobby) : lobby_(lobby), panel_(lobby.ui(depth::kScreen), board()) {
    lobby.bind<QuestTag>(kQuestCallback, [this](QuestTag tag) { QuestCallback(tag); });
}

void Quests::QuestCallback(QuestTag tag) {
    // A quest begun before the catch-up would be credited with all the time away.
    if (!isCounting() || lobby_.guide->isStoryShown()) return;
    // Tested from the highest range down, since a Finish tag also lies above Claim and Start.
    if (tag >= QuestTag::Finish) {
        offerToFinish(placeOf(tag, QuestTag::Finish));
    } else if (tag >= QuestTag::Claim) {
        claim(placeOf(tag, QuestTag::Claim));
    } else if (tag >= QuestTag::Start) {
        start(placeOf(tag, QuestTag::Start));
    }
    logLine("QuestCallback = {}", static_cast<int>(tag));
}

void Quests::setShown(bool shown) {
    panel_.setShown(shown);
    refresh();
}

void Quests::expect(ServantId newcomer) {
    for (int place = 0; const Quest& quest : board()) {
        // Clears what an earlier timer left. It has to happen before the servant is owned, as the
        // quest then counts as open and is passed over here.
        if (quest.servant == newcomer && !quest.open) lobby_.profile.SaveData(key::kQuestTime, kQuestIdle, place);
        ++place;
    }
}

bool Quests::isCounting() const {
    return lobby_.clock && lobby_.clock->knowsTime();
}

QuestBoard Quests::board() const {
    return questBoard(lobby_.party.servants);
}

QuestTimers Quests::loadTimers() const {
    QuestTimers timers;
    for (int place = 0; place < kQuestCount; ++place) {
        timers[place] = std::max(lobby_.profile.LoadData(key::kQuestTime, place), kQuestFinished);
    }
    return timers;
}

void Quests::MidSave(const QuestTimers& gi_questTime) {
    for (int place = 0; place < kQuestCount; ++place) {
        lobby_.profile.SaveData_D(key::kQuestTime, gi_questTime[place], place);
    }
    lobby_.profile.flush();
}

bool Quests::isAt(int place, int timer) const {
    // The place is tested first, as it indexes the board.
    return place < kQuestCount && board()[place].open && loadTimers()[place] == timer;
}

void Quests::start(int place) {
    if (!isAt(place, kQuestIdle)) return;
    playEffect(sfx::kConfirm);
    setTimer(place, board()[place].gi_questPeriod);
}

void Quests::claim(int place) {
    if (!isAt(place, kQuestFinished)) return;
    // A copy, because board() returns a temporary.
    const Quest quest = board()[place];
    const QuestHaul haul = drawHaul(quest, lobby_.app.chance);
    lobby_.treasury.credit(haul.materials);
    lobby_.treasury.credit(haul.keys);
    if (haul.bonus) {
        lobby_.treasury.credit(*haul.bonus);
        playEffect(sfx::kLevelUp);
    }
    playEffect(sfx::kSuccess);
    showQuestHaul(lobby_.ui(depth::kToast), quest.servant, haul);
    setTimer(place, kQuestIdle);
    lobby_.count(Deed::QuestCompleted);
    lobby_.count(DailyMission::QuestsCollected);
    lobby_.InventorySet();
}

/// The quest may end by itself while the question is open; then nothing is paid.
void Quests::offerToFinish(int place) {
    if (place >= kQuestCount || !board()[place].open || loadTimers()[place] <= kQuestTimeUp) return;
    // Copied into the action, so the player pays the price that was asked even if the board
    // changes meanwhile.
    const Goods price = board()[place].gi_questFinishCost;
    const auto finish = [this, place, price] {
        if (loadTimers()[place] > kQuestTimeUp && lobby_.treasury.spend({price})) setTimer(place, kQuestFinished);
    };
    lobby_.offers.BuyOpen(
        Message::AskFinishQuest,
        {.gi_prevBuy = PrevBuyKind::FinishQuest, .price = price, .action = finish, .actionPays = true});
}

void Quests::setTimer(int place, int timer) {
    lobby_.profile.SaveData(key::kQuestTime, timer, place);
    // Marks the open quests as seen, so one just claimed and idle again does not light the badge.
    for (std::size_t each = 0; const Quest& quest : board()) seen_[each++] = quest.open;
    refresh();
}

void Quests::catchUp(int seconds) {
    QuestTimers timers = loadTimers();
    passQuestTime(timers, board(), seconds);
    MidSave(timers);
    show(timers);
}

void Quests::QustTime() {
    const QuestBoard quests = board();
    QuestTimers timers = loadTimers();
    passQuestTime(timers, quests, 1);
    // A timer stands at zero for one second before its reward is offered.
    show(timers);
    for (int place = 0; place < kQuestCount; ++place) {
        // A timer going from 1 to 0 is shown as 0 and saved as finished, so the next second offers
        // the reward.
        if (quests[place].open && timers[place] == kQuestTimeUp) timers[place] = kQuestFinished;
    }
    MidSave(timers);
}

void Quests::show(const QuestTimers& gi_questTime) {
    const bool counting = isCounting();
    bool waits = false;
    for (int place = 0; const Quest& quest : board()) {
        const int timer = gi_questTime[place];
        // An idle quest waits only until it has been seen, a running one not at all, and one at or
        // below kQuestTimeUp until it is claimed. The badge is worked out even while the panel is
        // hidden.
        waits |= quest.open && (timer == kQuestIdle ? !seen_[place] : timer <= kQuestTimeUp);
        if (isShown()) panel_.rows[place].show(quest, timer, counting);
        ++place;
    }
    lobby_.home->homeBadge[HomeScreen::kQuests]->setVisible(counting && waits);
}

}  // namespace kestrune::lobby
