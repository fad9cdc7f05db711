// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite_asking.h"

#include <vector>

namespace zolt {
namespace {

// Every value that the options overwrite, in the table's order.
std::vector<SaveField> OverwrittenFields(const SaveBlock& block, const RewriteOptions& options) {
    std::vector<SaveField> fields;
    for (std::size_t index = 0; index < OptionCount; ++index) {
        if (options.test(index)) {
            for (SaveField& field : FieldsOf(block, index)) {
                fields.push_back(std::move(field));
            }
        }
    }
    return fields;
}

} // namespace

std::optional<Notice> RewriteSaveFileAsking(const std::filesystem::path& fileName,
                                            const RewriteOptions& options,
                                            const ConfirmForeignSave& confirm,
                                            const BeforeWrite& beforeWrite) {
    const auto thenBeforeWrite = [&](const SaveBlock& block, SaveFile& file) {
        return beforeWrite ? beforeWrite(block, file) : std::nullopt;
    };
    std::optional<SaveField> foreign;
    std::vector<SaveField> asked;
    const Notice notice = RewriteSaveFile(
        fileName, options, [&](const SaveBlock& block, SaveFile& file) -> std::optional<Notice> {
            foreign = FirstForeignField(block, options);
            if (!foreign) {
                return thenBeforeWrite(block, file);
            }
            asked = OverwrittenFields(block, options);
            return Notice{}; // refused unwritten; the question takes its place
        });
    if (!foreign) {
        return notice;
    }
    // A message box may stay open for minutes: the question is asked with the
    // file closed, so that other rewrites need not wait for the answer, and
    // the answer holds only for the bytes that were asked about.
    if (!confirm(*foreign)) {
        return std::nullopt;
    }
    return RewriteSaveFile(fileName, options,
                           [&](const SaveBlock& block, SaveFile& file) -> std::optional<Notice> {
                               if (OverwrittenFields(block, options) != asked) {
                                   return Notices::FileChanged;
                               }
                               return thenBeforeWrite(block, file);
                           });
}

} // namespace zolt
