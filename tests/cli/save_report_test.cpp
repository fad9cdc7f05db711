// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/save_report.h"

#include "rewrite/text_conversion.h"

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

// Each character at the edges of what is escaped and of each length of its
// UTF-8 sequence is written as it is or as \uXXXX, never read as a sequence
// of another length: a name that ends in the middle of one, or right after a
// three-byte one, must not carry a raw quote or line break into the line.
TEST(RefusalJson, WritesTheCharactersAtEachEdgeOfTheirEncodingAndOfTheEscapes) {
    // clang-format off
    // The text | its JSON string.
    const std::pair<std::string, std::string> cases[] = {
        {"A\x1f",         R"("A\u001f")"},           // the last C0 control
        {"A ",            R"("A ")"},                // the first character kept
        {"A~",            R"("A~")"},                // the last ASCII one kept
        {"A\x7f",         R"("A\u007f")"},           // DEL
        {"A\u009f",       R"("A\u009f")"},           // the last C1 control
        {"A\u00a0",       "\"A\u00a0\""},            // the first of two bytes kept
        {"A\u07ff",       "\"A\u07ff\""},            // the last of two bytes
        {"A\u0800",       "\"A\u0800\""},            // the first of three, E0 A0 80
        {"A\u0e01",       "\"A\u0e01\""},            // E0 B8 81, at the end
        {"\u0e01\"\u0e01\n", "\"\u0e01\\\"\u0e01\\u000a\""}, // ... before a quote and a line feed
        {"A\uffff",       "\"A\uffff\""},            // the last of three bytes
        {"A\U00010000",   "\"A\U00010000\""},        // the first of four
        {"A\U0010ffff",   "\"A\U0010ffff\""},        // the last code point
        {"A\xe0\xb8",     "\"A\ufffd\""},            // cut short at the end
        {"A\xf0\x90\x80\"", "\"A\ufffd\\\"\""},      // ... and before a quote
    };
    // clang-format on
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(RefusalJson(PathFromUtf8("SAVE01.USG"), "missing", text, "E"),
                  R"({"file":"SAVE01.USG","code":"missing","refused":{"text":)" + json +
                      R"(,"caption":"E"}})"
                      "\n")
            << text;
    }
}

} // namespace
} // namespace zolt
