/*
 * Keeps a table of running plays by engine id and uses it to stop, pause or query them in bulk. A
 * play enters the table in play() and leaves through playFinished(), whether it was stopped or
 * ended by itself.
 */
#include "app/sound/sound_group.h"

#include <algorithm>

#include "app/sound/audio_path_hash.h"

namespace kestrune {

void SoundGroup::setOn(bool on) {
    on_ = on;
    if (!on) stop(all());
}

void SoundGroup::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Without an engine the table is empty, so the loop never reaches the null pointer.
    for (const int id : all()) engine_->setVolume(id, volume_);
}

int SoundGroup::play(const std::string& path, bool loop, float volumeScale, AudioEngine::FinishCallback onFinish) {
    if (!engine_ || !on_ || path.empty()) return AudioEngine::kInvalidId;
    // A base volume of 0.5 and a scale of 0.5 start the play at 0.25.
    const int id = engine_->play(path, loop, volume_ * volumeScale);
    if (id == AudioEngine::kInvalidId) return id;

    engine_->setFinishCallback(id, std::bind_front(&SoundGroup::playFinished, this));
    const std::lock_guard lock(mutex_);
    plays_.emplace(id, Play{audioPathHash(path), std::move(onFinish)});
    return id;
}

template <class Test>
SoundGroup::Ids SoundGroup::idsWhere(Test test) const {
    // The ids are copied under the lock, so callers can walk them while entries are removed, and
    // call the engine with the mutex free.
    const std::lock_guard lock(mutex_);
    Ids ids;
    for (const auto& [id, play] : plays_) {
        if (test(play.hash)) ids.push_back(id);
    }
    return ids;
}

SoundGroup::Ids SoundGroup::all() const {
    return idsWhere([](std::uint32_t) { return true; });
}

SoundGroup::Ids SoundGroup::named(const std::string& path) const {
    return idsWhere(std::bind_front(std::equal_to(), audioPathHash(path)));
}

SoundGroup::Ids SoundGroup::notNamed(const std::string& path) const {
    return idsWhere(std::bind_front(std::not_equal_to(), audioPathHash(path)));
}

void SoundGroup::stop(const Ids& ids) {
    if (!engine_) return;
    for (const int id : ids) {
        engine_->stop(id);
        // The empty name drops the entry without running its callback. A further call for the same
        // id finds no entry and does nothing.
        playFinished(id, "");
    }
}

void SoundGroup::pause(const Ids& ids) {
    if (!engine_) return;
    for (const int id : ids) engine_->pause(id);
}

void SoundGroup::resume(const Ids& ids) {
    if (!engine_) return;
    for (const int id : ids) engine_->resume(id);
}

bool SoundGroup::isAnyPlaying(const Ids& ids) const {
    return engine_ && std::ranges::any_of(ids, [this](int id) { return engine_->isPlaying(id); });
}

void SoundGroup::playFinished(int id, const std::string& name) {
    std::unique_lock lock(mutex_);
    const auto entry = plays_.extract(id);
    // Unlocked first because the callback may start another play in this group, which locks the
    // same mutex.
    lock.unlock();
    if (entry && entry.mapped().onFinish && !name.empty()) entry.mapped().onFinish(id, name);
}

}  // namespace kestrune
