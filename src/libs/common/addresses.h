// Every web and mail address of the suite. Open them with `win::OpenAddress`.
#pragma once

#include <string>
#include <string_view>

#include "win/text.h"

namespace common::addresses {

inline constexpr wchar_t kMakerWebText[] = L"www.quorvanex.example";  // as windows show it
inline constexpr wchar_t kMakerWeb[] = L"https://www.quorvanex.example/";
inline constexpr wchar_t kMakerMail[] = L"support@quorvanex.example";
inline constexpr wchar_t kProductPage[] = L"https://www.quorvanex.example/pc-vorlen/";

inline constexpr wchar_t kRatingPage[] = L"https://www.downloads.example/pc-vorlen/reviews/";
inline constexpr wchar_t kFollowPage[] = L"https://www.quorvanex.example/facebook/";
inline constexpr wchar_t kLikePlugIn[] = L"https://www.facebook.com/plugins/like.php";
inline constexpr wchar_t kTweetPage[] = L"https://twitter.com/share";

inline constexpr wchar_t kWebSearch[] = L"https://www.google.com/search?q=";
inline constexpr wchar_t kGermanWebSearch[] = L"https://www.google.de/search?q=";
// Reports on a file by its digest.
inline constexpr wchar_t kFileReportSite[] = L"https://www.file-reports.example/";

inline std::wstring WebSearch(std::wstring_view query, std::wstring_view engine = kWebSearch) {
  return std::wstring(engine) + win::PercentEncode(query);
}

}  // namespace common::addresses
