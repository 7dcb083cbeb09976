/*
 * Holds the values in memory and passes flushed ones on to a StoreFile, if there is one. Setting a
 * value changes its slot and lists it as unflushed; flush stages what is listed, and commits
 * unless a frame is open. Ending the frame commits what was staged, while values set but not
 * flushed stay behind in memory.
 */
#include "engine/store/key_value_store.h"

#include <cstdlib>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/store/store_file.h"

namespace kestrune {
namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

}  // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

std::optional<KeyValueStore> KeyValueStore::open(const std::filesystem::path& folder) {
    KeyValueStore store;
    store.file_ = std::make_unique<StoreFile>(folder);
    std::optional<Entries> entries = store.file_->load();
    if (!entries) return std::nullopt;
    for (auto& [key, text] : *entries) store.slots_.emplace(key, Slot{std::move(text)});
    return store;
}

int KeyValueStore::getInt(std::string_view key) const {
    const std::string& text = getString(key);
    // strtoll finds no digits in "false" and gives 0, while "true" needs its own case. getBool
    // builds on this, so "12" is true.
    return text == kTrue ? 1 : clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

bool KeyValueStore::getBool(std::string_view key) const {
    return getInt(key) != 0;
}

const std::string& KeyValueStore::getString(std::string_view key) const {
    static const std::string kAbsent;
    const auto slot = slots_.find(key);
    return slot == slots_.end() ? kAbsent : slot->second.text;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setString(key, value ? kTrue : kFalse);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    auto entry = slots_.find(key);
    // A new slot holds "", so setting an absent key to "" ends at the test below and is not
    // flushed.
    if (entry == slots_.end()) entry = slots_.emplace(key, Slot()).first;
    Slot& slot = entry->second;
    if (slot.text == value) return;
    slot.text = value;
    // Setting a key twice before a flush lists it once, and the flush stages the later text. The
    // pointer survives a rehash, and no slot is erased.
    if (!std::exchange(slot.unflushed, true)) unflushed_.push_back(&*entry);
}

void KeyValueStore::flush() {
    ++flushCount_;
    for (auto* entry : unflushed_) {
        entry->second.unflushed = false;
        if (file_) file_->stage(entry->first, entry->second.text);
    }
    unflushed_.clear();
    if (file_ && !inFrame_) file_->commit();
}

bool KeyValueStore::hasUnwritten() const {
    return file_ && file_->hasStaged();
}

void KeyValueStore::endFrame() {
    inFrame_ = false;
    if (file_) file_->commitFrame();
}

int KeyValueStore::commitCount() const {
    return file_ ? file_->commitCount() : 0;
}

void KeyValueStore::stopWritingAfter(int commits) {
    if (file_) file_->stopAfter(commits);
}

bool KeyValueStore::hasStoppedWriting() const {
    return file_ && file_->hasStopped();
}

bool KeyValueStore::hasNotice() const {
    return file_ && file_->hasNotice();
}

std::optional<StoreNotice> KeyValueStore::takeNotice() {
    return file_ ? file_->takeNotice() : std::nullopt;
}

}  // namespace kestrune
