// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_report.h"

#include "text_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zolt {
namespace {

// A refused file's line of JSON: its name is one line to every reader, and a
// name that its text cannot give back has its exact bytes beside it.
TEST(RefusalJson, NamesTheFileOnOneLineAndByItsBytesWhereNeeded) {
    const std::string refused =
        R"(,"code":"missing","refused":{"text":"cannot find the file","caption":"ファイルオープンエラー"}})"
        "\n";
    // The name (as UTF-8, on Windows too, where it can) | how its line begins.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {PathFromUtf8("SAVE01.USG"), R"({"file":"SAVE01.USG")"},
        {PathFromUtf8("\"A\\B\".USG"), R"({"file":"\"A\\B\".USG")"},
        {PathFromUtf8("\x7f\u0085\u009b.USG"), R"({"file":"\u007f\u0085\u009b.USG")"},
        {PathFromUtf8("A\u2028B\u2029.USG"), R"({"file":"A\u2028B\u2029.USG")"},
        {PathFromUtf8("REAL\u202eGSU.EKAF\u2066\u200e\u061c"),
         R"({"file":"REAL\u202eGSU.EKAF\u2066\u200e\u061c")"},
        {PathFromUtf8("\u00a0\u200d.USG"), "{\"file\":\"\u00a0\u200d.USG\""}, // no controls: kept
#ifdef _WIN32
        // UTF-16LE, as Windows names are: 41 00 00 d8 2e 00 55 00 53 00 47 00
        {L"A\xd800.USG", "{\"file\":\"A\ufffd.USG\",\"file_bytes\":\"QQAA2C4AVQBTAEcA\""},
#else
        {"A\xff.USG", "{\"file\":\"A\ufffd.USG\",\"file_bytes\":\"Qf8uVVNH\""},
        {"\xed\xa0\x80", "{\"file\":\"\ufffd\ufffd\ufffd\",\"file_bytes\":\"7aCA\""},
#endif
    };
    for (const auto& [file, start] : cases) {
        EXPECT_EQ(RefusalJson(file, "missing", "cannot find the file", "ファイルオープンエラー"),
                  start + refused);
    }
}

} // namespace
} // namespace zolt
