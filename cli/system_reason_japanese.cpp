// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's own Japanese words for the errors it meets, where the system has
// none: a Japanese locale not installed, a Windows without Japanese messages.
#include "cli/system_reason.h"

#include <cerrno>

namespace zolt {
namespace {

struct Reason {
    int error;
    std::string_view words;
};

// clang-format off
constexpr Reason Reasons[] = {
    {ENOENT,       "そのようなファイルもディレクトリもありません"},
    {EACCES,       "許可がありません"},
    {EPERM,        "許可されていない操作です"},
    {EROFS,        "読み込み専用のファイルシステムです"},
    {EIO,          "入出力エラーです"},
    {ENOSPC,       "デバイスに空き領域がありません"},
#ifdef EDQUOT
    {EDQUOT,       "ディスクの使用量の制限を超えました"},
#endif
    {ETXTBSY,      "実行中のプログラムのファイルです"},
    {ENOLCK,       "ロックを使えません"},
    {EISDIR,       "ディレクトリです"},
    {ENOTDIR,      "ディレクトリではありません"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP,        "シンボリックリンクの階層が多すぎます"},
    {EBUSY,        "デバイスまたはリソースが使用中です"},
    {EAGAIN,       "リソースが一時的に使えません"},
    {EWOULDBLOCK,  "リソースが一時的に使えません"},
    {EINVAL,       "無効な引数です"},
    {EOPNOTSUPP,   "サポートされていない操作です"},
    {EEXIST,       "ファイルが存在します"},
    {EMFILE,       "開いているファイルが多すぎます"},
    {ENFILE,       "システム全体で開いているファイルが多すぎます"},
    {ENOMEM,       "メモリが足りません"},
    {EFBIG,        "ファイルが大きすぎます"},
    {EINTR,        "システムコールが割り込まれました"},
    {EXDEV,        "別のデバイスへのリンクはできません"},
    {EMLINK,       "リンクが多すぎます"},
#ifdef ESTALE
    {ESTALE,       "ファイルハンドルが古くなっています"},
#endif
    {ENXIO,        "そのようなデバイスやアドレスはありません"},
};
// clang-format on

// Kana, U+3040 to U+30FF, begin E3 81, E3 82 or E3 83 in UTF-8, and E3 is
// never a character's second byte.
bool HoldsKana(std::string_view text) {
    for (const std::string_view kana : {"\xe3\x81", "\xe3\x82", "\xe3\x83"}) {
        if (text.find(kana) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string JapaneseReason(const std::error_code& error, std::string_view translation) {
    if (HoldsKana(translation)) {
        return std::string(translation);
    }
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        for (const Reason& reason : Reasons) {
            if (reason.error == condition.value()) {
                return std::string(reason.words);
            }
        }
    }
    return "システムのエラーです（番号 " + std::to_string(error.value()) + "）";
}

} // namespace zolt
