#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "engine/store/key_value_store.h"

namespace kestrune {

/// Left empty, it is the server's no.
struct ServerReply {
    int status = kHttpOk;
    std::string body;
};

/// The game server that plays its part when no other is set. It is called in-process and opens no port.
class GameServer {
public:
    /// It keeps its state in the folder "server" of `dataFolder`, where it outlives the profile, and reads its coupons
    /// from "coupons.txt" beside that. With no folder it has only its memory.
    GameServer(const Clock& clock, const std::filesystem::path& dataFolder);

    ServerReply answer(const HttpRequest& request);

private:
    ServerReply serverTime(const HttpRequest& request);
    ServerReply saveStatus(const HttpRequest& request);
    ServerReply createRecord(const HttpRequest& request);
    ServerReply upload(const HttpRequest& request);
    ServerReply download(const HttpRequest& request);
    ServerReply lookUpCoupon(const HttpRequest& request);
    ServerReply useCoupon(const HttpRequest& request);

    std::optional<int> useCount(const std::string& code) const;
    /// Stores `value`, and gives `reply` only when it is on the disk.
    ServerReply keep(const std::string& key, std::string_view value, std::string reply);

    const Clock& clock_;
    std::filesystem::path couponList_;
    KeyValueStore state_;
};

}  // namespace kestrune
