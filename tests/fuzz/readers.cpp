/*
 * Gives arbitrary bytes to both ends of the network: the game reads them as replies, and the
 * built-in server takes them as file name, query and body. What the server hands back after an
 * upload goes to the game's readers too. Bytes that make a saved game are restored into a profile,
 * which is then saved and read again.
 */
#include "fuzz/readers.h"

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>

#include "app/server/coupon_reply.h"
#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/server/save_status.h"
#include "app/server/server_time.h"
#include "platform/server/game_server.h"
#include "platform/server/server_files.h"
#include "profile/profile_store.h"
#include "profile/save_record.h"

namespace kestrune {
namespace {

/// A fresh server that knows the player "P".
class Server {
public:
    Server() { ask(server_file::kCreateRecord, "memid=P"); }

    std::string ask(std::string_view file, std::string_view query, std::string_view body = "") {
        return server_.answer({.url = fmt::format("{}/{}?{}", kServerBasePath, file, query), .body = std::string(body)})
            .body;
    }
    std::string roundTrip(std::string_view record) {
        // The upload's own answer is dropped: the download shows whether the record was kept.
        ask(server_file::kUpload, "", record);
        return ask(server_file::kDownload, "DB_ID=P");
    }

private:
    // Declared before the server, which is given it while being built.
    VirtualClock clock_;
    GameServer server_{clock_, {}};
};

/// Judges the bytes as the reply to every request, and reads each answer as its request's branch would.
bool readAsReply(std::string_view bytes) {
    std::optional<SavedGame> saved;
    for (const std::string_view tag :
         {request_tag::kTimeVerData, request_tag::kServerCheck, request_tag::kSaveStatus,
          request_tag::kSaveStatusForLoad, request_tag::kCreateRecord, request_tag::kUpload, request_tag::kDownload,
          request_tag::kCouponLookup, request_tag::kCouponUse}) {
        const HttpRequest request{.url = "http://host/a.php?COUPON=AB&USEOK=1", .tag = std::string(tag)};
        const Reply reply(HttpResponse::answered(request, kHttpOk, std::string(bytes)));
        const Answer* answer = reply.answer();
        // The readers below get only answers that the reply has accepted for this tag. Most
        // results are dropped, since reading them without a crash is the point.
        if (!answer) continue;
        if (tag == request_tag::kTimeVerData) readServerTime(*answer);
        if (tag == request_tag::kCouponLookup || tag == request_tag::kCouponUse) readCouponReply(*answer);
        readSaveStatus(*answer);
        if (tag == request_tag::kDownload) saved = readSavedGame(*answer);
    }
    if (!saved) return false;

    KeyValueStore values;
    ProfileStore profile(values);
    saved->restore(profile);
    const HttpRequest download{.tag = std::string(request_tag::kDownload)};
    // A fresh server makes sure that this record, and no earlier upload, is what comes back.
    const Reply again(HttpResponse::answered(download, kHttpOk, Server().roundTrip(buildSaveRecord(profile, "P", 0))));
    // Thrown rather than given as false, which would merely mean that the bytes were no saved
    // game.
    if (!again.answer()) throw std::logic_error("A restored game cannot be saved again.");
    return true;
}

}  // namespace

bool feedReaders(std::string_view bytes) {
    Server server;
    // Run before the return and kept, since `||` skips its right side once the left is true. Both
    // readings have to happen for every input.
    const bool wasRecord = readAsReply(server.roundTrip(bytes));
    for (const std::string_view file :
         {bytes, server_file::kSaveStatus, server_file::kCreateRecord, server_file::kDownload}) {
        server.ask(file, bytes);
    }
    for (const std::string_view stem : {server_file::kCouponLookupStem, server_file::kCouponUseStem}) {
        // A stem is only the start of a file name; the rest is added so that the request names a
        // whole file.
        server.ask(fmt::format("{}TandRix.php", stem), bytes);
    }
    return readAsReply(bytes) || wasRecord;
}

}  // namespace kestrune

// libFuzzer finds this function by its plain C name and calls it for each input. The bytes belong
// to the fuzzer and last only for the call, so they are passed on as a view that nothing may keep.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    kestrune::feedReaders({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
