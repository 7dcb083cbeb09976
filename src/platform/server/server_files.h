#pragma once

#include <string_view>

namespace kestrune {

/// Where every file of a game server lies, built-in or not.
inline constexpr std::string_view kServerBasePath = "/kestrune";

/// The files below the base path.
namespace server_file {
inline constexpr std::string_view kTime = "serverTime.php";
inline constexpr std::string_view kSaveStatus = "KestruneData1_1_6/GameSaveID_Get.php";
inline constexpr std::string_view kCreateRecord = "KestruneData1_1_6/GameSaveinit.php";
inline constexpr std::string_view kUpload = "KestruneData1_1_6/GameSaveSet.php";
inline constexpr std::string_view kUploadAfterSummon = "KestruneData1_1_6/GameSaveSet_Summon.php";
inline constexpr std::string_view kDownload = "KestruneData1_1_6/GameSaveGet.php";
/// These two go on with the name of a coupon partner and ".php".
inline constexpr std::string_view kCouponLookupStem = "KestruneCoupon/getCoupon";
inline constexpr std::string_view kCouponUseStem = "KestruneCoupon/editCoupon";
}  // namespace server_file

}  // namespace kestrune
