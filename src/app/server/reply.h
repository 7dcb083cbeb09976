#pragma once

#include <json/value.h>

#include <optional>
#include <utility>

#include "engine/net/http.h"

namespace kestrune {

/// How a reply stands to the request it answers. Only an answer may change the game.
enum class Verdict {
    Answer,     ///< It carries what its request needs in order to act.
    SaysNo,     ///< The server says it has nothing: a success whose body is not JSON, where the request gives that a
                ///< meaning (no record to report on, no such coupon, no copy to load).
    Unfit,      ///< The server was reached, but it sent something other than what the request needs.
    Unreached,  ///< No whole transfer, or an error status: nothing is known of the server's mind.
};

/// The JSON object of a reply that was judged an answer. Only a `Reply` makes one, so that nothing reads a key of a
/// reply before its request's rule has found it there.
class Answer {
public:
    const Json::Value& json() const { return root_; }

private:
    friend class Reply;
    explicit Answer(Json::Value root) : root_(std::move(root)) {}

    Json::Value root_;
};

/// The scene that reads a reply. The lobby and the title ask for the time alike, but read it to different ends.
enum class Reader { Lobby, Title };

/// A reply, judged by the rule of its request's tag: one rule for each request that the game sends, and for what its
/// reader reads of it.
class Reply {
public:
    explicit Reply(const HttpResponse& response, Reader reader = Reader::Lobby);

    Verdict verdict() const { return verdict_; }
    /// Null unless the verdict is `Verdict::Answer`.
    const Answer* answer() const { return answer_ ? &*answer_ : nullptr; }
    /// The server was reached, whatever it said.
    bool reachedServer() const { return verdict_ != Verdict::Unreached; }

private:
    Verdict verdict_ = Verdict::Unreached;
    std::optional<Answer> answer_;
};

}  // namespace kestrune
