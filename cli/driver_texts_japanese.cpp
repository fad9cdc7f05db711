// SPDX-License-Identifier: GPL-3.0-or-later
// What the driver says in Japanese, in lines as wide as they show (a full-width
// character takes two columns), which the manual page keeps.
#include "cli/driver_texts.h"

namespace zolt {
namespace {

// Holds the Japanese words for the same ids as the English table, and gives them to other code as
// the span JapaneseTexts. {0} and {1} stand for the same values in both languages, so a caller
// need not know which table a text came from. Flags, commands and the codes of --json stay as they
// are in English, since they are typed or matched. Lines are broken by the columns they take: the
// line of HelpOptionBackup that names root has 24 full-width and 4 ASCII characters, so 52
// columns, or 74 behind HelpText's indent of 22.
constexpr TextEntry Texts[] = {
    {Text::HelpUsage, "使い方:"},
    {Text::HelpOr, "または:"},
    {Text::HelpSummary, "セーブデータの各ファイル FILE（*.USG）のセーブブロックをその場で\n"
                        "書き換えます。選んだキャラクターの五つの値をすべて 99 に、または\n"
                        "所持金を 60000 にします。シナリオ１５～２５のセーブデータ専用です。\n"
                        "書き換える値がすべて数字ではないセーブデータは書き換えず、そのまま\n"
                        "にします。"},
    {Text::HelpOptionList, "適用するオプション: 1 から 16 の番号をコンマで\n"
                           "区切り、範囲も使えます（例 1-15,16）。-o1,3 や\n"
                           "--options=1,3 とも書けます"},
    {Text::HelpOptionAll, "16 個のオプションをすべて適用します"},
    {Text::HelpOptionDryRun, "オプションが変える各バイトを \"FILE: OFFSET: OLD -> NEW\"\n"
                             "の形で表示し、何も変えません。-b と一緒なら\n"
                             "バックアップを作って捨てるので、バックアップを\n"
                             "作れない FILE はここでも拒否されます。書き込み用\n"
                             "には何も開かないので、その時だけ拒否する FILE\n"
                             "（実行中のプログラム、書き込みを開く時に拒否する\n"
                             "サンドボックス）は予見できません"},
    {Text::HelpOptionBackup, "すべての確認に通り書き込み用に開けた後、書き込む前に\n"
                             "各 FILE を FILE.bak（または空いている最初の\n"
                             "FILE.bak.N）にコピーします。開くかコピーに失敗\n"
                             "すると FILE はそのままで、バックアップも残りません。\n"
                             "コピーは cp -p と同じく FILE の許可、アクセスと\n"
                             "変更の時刻、許される場合（root）は所有者とグループを\n"
                             "保ちます"},
    {Text::HelpOptionForce, "書き換える値がすべて数字ではないセーブデータも\n"
                            "書き換えます"},
    {Text::HelpOptionShow, "所持金と各キャラクターの五つの値を\n"
                           "\"FILE: CAPTION VALUE...\" の形で表示し、何も\n"
                           "変えません。数字ではない値は ?? とそのバイトの\n"
                           "16 進数で示します"},
    {Text::HelpOptionJson, "--show と一緒に: FILE ごとに一行一つの JSON\n"
                           "オブジェクトを \"code\" 付きで出します。拒否された\n"
                           "FILE のものは {\"file\":FILE,\"code\":CODE,\n"
                           "\"refused\":{\"text\":WORDS,\"caption\":CAPTION}}。\n"
                           "名前が UTF-8（Windows では UTF-16）ではない FILE\n"
                           "には、そのバイト（Windows では UTF-16LE）の base64\n"
                           "も \"file_bytes\" として付きます"},
    {Text::HelpOptionHelp, "このヘルプを表示して終了します"},
    {Text::HelpOptionVersion, "バージョンを表示して終了します"},
    {Text::HelpOptionNumbers, "オプション番号:"},
    {Text::HelpOutcomes, "短いフラグはまとめて書けます: -nb は -n -b、-nbo1,3 は\n"
                         "-n -b -o 1,3 です。\"--\" の後はフラグではないので、'-' で始まる FILE\n"
                         "も指定できます。\n"
                         "各 FILE は一つの要求で、指定した順に処理します。結果は \"FILE: 言葉\"\n"
                         "の形で、書き換えた時は標準出力に、拒否または失敗した時は\n"
                         "\"zolt-rewrite: \" に続けて標準エラー出力に、システムの理由があれば\n"
                         "それも添えて出します。拒否したファイルはそのままです。"},
    {Text::HelpStops, "Ctrl+C、SIGTERM または SIGHUP を受けると、処理中の FILE を終えて\n"
                      "結果を出してから終わります。出力を書けない時は、処理中の FILE の後は\n"
                      "何も始めず、標準エラー出力に \"zolt-rewrite: 書き込みエラー。FILE の\n"
                      "後で止めました: 理由\" と、システムの理由を添えて出します。"},
    {Text::HelpNames, "名前は一行で、ls がシェル向けに引用する形で示します: 改行は $'\\n'、\n"
                      "その他の制御文字と UTF-8 ではないバイトは8進数（$'\\033'、$'\\377'）、\n"
                      "何も表示しない文字は $'\\u200b' です。Windows と、使い方の誤りで示す\n"
                      "フラグや一覧では、これらの文字はコードポイント（<U+000A>）、バイトは\n"
                      "<0xFF> で示します。"},
    {Text::HelpCodes, "--json の \"code\" は、どの言語でも同じ語で各 FILE の結果を示します:\n"
                      "shown（すべての値が数字）、not-digits（数字ではない値がある）、\n"
                      "または拒否の理由: missing、not-a-file、too-small、unreadable、\n"
                      "read-only、busy、lock-refused、foreign、changed、no-option、\n"
                      "backup-failed、write-undone、write-failed、not-confirmed、replaced。"},
    {Text::HelpLanguage, "LC_ALL、なければ LC_MESSAGES、なければ LANG の言語が \"ja\" の時\n"
                         "（ja_JP.UTF-8、ja。jav_ID は違います）は日本語で、それ以外は英語で\n"
                         "話し、システムの理由も同じ言語で示します。どちらでも行の形は同じで、\n"
                         "ロケールの文字コードが EUC-JP か Shift_JIS の時はその文字コードで\n"
                         "書きます。言葉を照合するスクリプトは LC_ALL=C を設定するか、\n"
                         "--json のコードを読んでください。"},
    {Text::HelpExitStatus, "終了ステータス: すべての FILE を書き換えた時（--show では、すべての\n"
                           "値が数字で読めた時）は 0、拒否または失敗があった時や出力を書けな\n"
                           "かった時は 1、使い方の誤りは 2 です。シグナルで終わった時は、その\n"
                           "シグナルで終わるプログラムと同じです（シェルで Ctrl+C なら 130）。"},
    {Text::HelpOptionBackupWindows, "すべての確認に通り書き込み用に開けた後、書き込む前に\n"
                                    "各 FILE を FILE.bak（または空いている最初の\n"
                                    "FILE.bak.N）にコピーします。開くかコピーに失敗\n"
                                    "すると FILE はそのままで、バックアップも残りません。\n"
                                    "コピーは FILE の読み取り専用属性と、アクセスと\n"
                                    "変更の時刻を保ちます。所有者とアクセス許可は、\n"
                                    "管理者でも、そのフォルダーに新しく作ったファイルと\n"
                                    "同じです"},
    {Text::HelpStopsWindows,
     "Ctrl+C または Ctrl+Break を受けると、処理中の FILE を終えて\n"
     "結果を出してから終わります。出力を書けない時は、処理中の FILE の後は\n"
     "何も始めず、標準エラー出力に \"zolt-rewrite: 書き込みエラー。FILE の\n"
     "後で止めました: 理由\" と、システムの理由を添えて出します。"},
    {Text::HelpLanguageWindows,
     "Windows の表示言語が日本語の時は日本語で、それ以外は英語で話します。\n"
     "どちらでも行の形は同じです。言葉を照合するスクリプトは、代わりに\n"
     "--json のコードを読んでください。"},
    {Text::HelpExitStatusWindows,
     "終了ステータス: すべての FILE を書き換えた時（--show では、すべての\n"
     "値が数字で読めた時）は 0、拒否または失敗があった時や出力を書けな\n"
     "かった時は 1、使い方の誤りは 2 です。Ctrl+C または Ctrl+Break で\n"
     "終わった時は、Windows が Ctrl+C で終えるプログラムと同じ 0xC000013A\n"
     "です（cmd.exe の %ERRORLEVEL% では -1073741510）。"},
    {Text::VersionLicense, "ライセンス GPLv3+: GNU GPL バージョン 3 以降\n"
                           "<https://gnu.org/licenses/gpl.html>。\n"
                           "これはフリーソフトウェアです。自由に変更し再配布できます。\n"
                           "法律で許される限り、無保証です。"},
    {Text::ManName, "セーブデータを書き換える: キャラクターを最大に、所持金を 60000 に"},
    {Text::ManSynopsis, "書式"},
    {Text::ManDescription, "説明"},
    {Text::ManOptions, "オプション"},
    {Text::ManExamplesHeading, "例"},
    {Text::ManExamples,
     "キャラクター 1 と 3 を上げ、所持金を設定し、バックアップを残す:\n"
     "    zolt-rewrite -b -o 1,3,16 SAVE01.USG\n"
     "\n"
     "何が変わるか、バックアップを作れるかを見て、何も書き込まない:\n"
     "    zolt-rewrite -nba SAVE01.USG\n"
     "\n"
     "セーブデータの中身をテキストか JSON で見る:\n"
     "    zolt-rewrite --show SAVE01.USG\n"
     "    zolt-rewrite --show --json SAVE01.USG\n"
     "\n"
     "--json では、読めない FILE はコードと言葉をオブジェクトとして受け取る:\n"
     "    $ zolt-rewrite --show --json MISSING.USG 2>/dev/null\n"
     "    {\"file\":\"MISSING.USG\",\"code\":\"missing\",\"refused\":{\"text\":\n"
     "    \"ファイルが見つかりません: そのようなファイルやディレクトリは\n"
     "    ありません\",\"caption\":\"ファイルオープンエラー\"}}\n"
     "\n"
     "別のシナリオのセーブデータは拒否され、そのまま残る:\n"
     "    $ zolt-rewrite -o 3 OTHER.USG\n"
     "    zolt-rewrite: OTHER.USG: シナリオ１５～２５のセーブデータでは\n"
     "    ないようです（オフセット 784 が数字ではなく 20 37）。-f で書き換え\n"
     "    ます\n"
     "\n"
     "名前は何を含んでいても一行で示される:\n"
     "    $ zolt-rewrite -o 16 \"$(printf 'A\\nB.USG')\"\n"
     "    'A'$'\\n''B.USG': 書き換えが終了しました\n"
     "\n"
     "言葉を照合するスクリプトは英語を求める:\n"
     "    LC_ALL=C zolt-rewrite -a SAVE01.USG"},
    {Text::ManBugsHeading, "バグの報告"},
    {Text::ManBugs, "問題は、それを示す手順を添えて zolt の開発者\n"
                    "<maintainers@zolt.invalid> に報告してください。"},
    {Text::ManCopyrightHeading, "著作権"},
    {Text::ManSeeAlsoHeading, "関連項目"},
    {Text::UnrecognizedOption, "オプション '{0}' を認識できません"},
    {Text::AmbiguousOption, "オプション '{0}' は曖昧です: 次のものが可能です:{1}"},
    {Text::ArgumentNotAllowed, "オプション '{0}' は引数を取ることができません"},
    {Text::ArgumentMissing, "オプション '{0}' は引数が必要です"},
    {Text::InvalidOption, "無効なオプション -- '{0}'"},
    {Text::LetterArgumentMissing, "オプションには引数が必要です -- '{0}'"},
    {Text::BadList, "オプションの一覧 '{0}' は 1 から 16 の番号にしてください（例 1-15,16）"},
    {Text::ShowWithRewrite, "--show は何も変えないので -o、-a、-n、-b、-f は使えません"},
    {Text::JsonWithoutShow, "--json は --show と一緒に使います"},
    {Text::NoFile, "セーブデータのファイルが指定されていません"},
    {Text::TryHelp, "詳しくは 'zolt-rewrite --help' を実行してください。"},
    {Text::Done, "書き換えが終了しました"},
    {Text::NoChange, "変更はありません"},
    {Text::WriteError, "書き込みエラー"},
    {Text::WriteErrorStopped, "書き込みエラー。{0} の後で止めました"},
    {Text::UnforeseenError, "予期しないエラー"},
    {Text::NameWarning, "警告: 書き換えてディスクに保存しましたが、ほかのファイルが名前を"
                        "取っていないかを確かめられませんでした"},
    {Text::CloseWarning, "警告: 書き換えてディスクに保存しましたが、ファイルを正しく閉じられませんでした"},
    {Text::BackupIs, "バックアップは {0} です"},
    {Text::LeftBehind, "{0} を削除できず、残っています"},
    {Text::RefusedNoName, "ファイル名がありません（引数が空です）"},
    {Text::RefusedMissing, "ファイルが見つかりません"},
    {Text::RefusedFolder, "フォルダです（セーブデータのファイルではありません）"},
    {Text::RefusedNotRegular, "ファイルではなく、デバイス、FIFO またはソケットです"},
    {Text::RefusedNoOption, "オプションが選ばれていません（-o LIST か -a を指定してください）"},
    {Text::RefusedTooSmall, "ファイルが小さすぎます（3014バイト未満）"},
    {Text::RefusedUnreadable, "ファイルを読み込めませんでした"},
    {Text::RefusedReadOnly, "ファイルを書き込み用に開けませんでした（何も書き込んでいません）"},
    {Text::RefusedBusy, "ファイルが他のプログラムで使用中です。しばらくしてからやり直してください"},
    {Text::RefusedLockRefused,
     "ファイルをロックできませんでした（ローカルのディスクにコピーしてから書き換えてください）"},
    {Text::RefusedForeign,
     "シナリオ１５～２５のセーブデータではないようです（オフセット {0} が数字ではなく "
     "{1}）。-f で書き換えます"},
    {Text::RefusedChanged, "書き換えの途中でほかのプログラムがファイルを変更しました。"
                           "そのプログラムが残したままです（何も書き込んでいません）"},
    {Text::RefusedBackupFailed, "バックアップを作成できませんでした（何も書き込んでいません）"},
    {Text::RefusedWriteUndone, "ファイルに書き込めませんでした（元の内容に戻しました）"},
    {Text::RefusedWriteFailed, "ファイルに書き込めませんでした（ファイルが壊れたかもしれません）"},
    {Text::RefusedNotConfirmed, "書き込みましたが、ディスクに保存されたことを確かめられませんでした"},
    {Text::RefusedReplaced, "書き換えましたが、その間にほかのプログラムがファイルを置き換えました。"
                            "今その名前のファイルは書き換えていません"},
};

// Each table is checked by itself, so an id added before RefusedReplaced stops the build until
// both languages have its row: TextCount becomes 72, and a table of 71 rows fails. Only ids are
// compared, so the rest is kept by hand. A row needs the same {N} as its English one; HelpStops
// quotes WriteErrorStopped, and ManExamples quotes RefusedMissing, RefusedForeign and Done, so
// those change together; and a character that EUC-JP or Shift_JIS lacks is best avoided, as
// InLineCodeset writes it there as a code point, such as <U+2460>.
static_assert(RowsInIdOrder(Texts, &TextEntry::id, TextCount));

} // namespace

// The span takes its length, 71, from the array, but its type does not name the length. That gives
// the tables of both languages one type, so that TextsOf can return either of them by value. A
// span's [] is not bound to check its index, and one past the end is undefined behaviour; what
// keeps each id from HelpUsage to RefusedReplaced inside the table is the assertion above, so the
// span should go on viewing the whole of Texts and not a part of it.
const std::span<const TextEntry> JapaneseTexts = Texts;

} // namespace zolt
