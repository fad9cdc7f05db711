// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_block.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

namespace zolt {

inline constexpr std::size_t OptionCount = 16;

// Option n (1 to 16) is bit n - 1; options 1 to 15 are characters, 16 is the money.
using RewriteOptions = std::bitset<OptionCount>;

// The texts of an option's check box, and the digits it writes at the start of
// each value; every value is as long as the digits.
struct PatchOption {
    std::string_view caption;
    std::string_view hint;
    std::string_view digits;
    std::array<std::size_t, 5> valueStartStorage;
    std::size_t valueCount;

    std::span<const std::size_t> valueStarts() const {
        return {valueStartStorage.data(), valueCount};
    }
};

// Offsets hold for saves of scenarios 15 to 25.
inline constexpr std::array<PatchOption, OptionCount> PatchTable{{
    {"アーク", "maxにします", "99", {438, 444, 450, 456, 462}, 5},
    {"ゴダール", "maxにします", "99", {608, 614, 620, 626, 632}, 5},
    {"ドカティ", "maxにします", "99", {778, 784, 790, 796, 802}, 5},
    {"エレノア", "maxします", "99", {948, 954, 960, 966, 972}, 5},
    {"ウィル", "maxにします", "99", {1118, 1124, 1130, 1136, 1142}, 5},
    {"フェリオ", "maxにします", "99", {1288, 1294, 1300, 1306, 1312}, 5},
    {"アリシア", "maxにします", "99", {1458, 1464, 1470, 1476, 1482}, 5},
    {"ティーノ", "maxにします", "99", {1628, 1634, 1640, 1646, 1652}, 5},
    {"ランティア", "maxにします", "99", {1798, 1804, 1810, 1816, 1822}, 5},
    {"パミラ", "maxにします", "99", {1968, 1974, 1980, 1986, 1992}, 5},
    {"アリーナ", "maxにします", "99", {2138, 2144, 2150, 2156, 2162}, 5},
    {"ライア", "maxにします", "99", {2308, 2314, 2320, 2326, 2332}, 5},
    {"リーサ", "maxにします", "99", {2478, 2484, 2490, 2496, 2502}, 5},
    {"ルシーダ", "maxにします", "99", {2648, 2654, 2660, 2666, 2672}, 5},
    {"お雪ちゃん", "maxにします", "99", {2818, 2824, 2830, 2836, 2842}, 5},
    // The hint names 65,500, but the money is set to 60000.
    {"所持金", "65,500にします", "60000", {29}, 1},
}};

// Reads no byte of the block, and changes none that no chosen option names.
void PatchSaveBlock(SaveBlock& block, const RewriteOptions& options);

} // namespace zolt
