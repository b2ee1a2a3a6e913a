/*
 * Turns switch blacklists and reward lists into one-line texts and back. Both forms put bars
 * between entries and commas between fields, so ListEntries splits for both parsers and
 * WithoutTrailingBars finishes both writers. An empty list is written as an empty text, which
 * reads back as no list.
 */
#include "services/cloud/CloudRecords.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Qingya::Services {
namespace {

// The comma-separated fields of each entry that is not blank.
std::vector<std::vector<std::string>> ListEntries(std::string_view text) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : Split(text, "|")) {
        if (!IsBlank(entry)) {
            entries.push_back(Split(entry, ","));
        }
    }
    return entries;
}

std::string WithoutTrailingBars(std::string text) {
    // For an empty text, or bars alone, the search gives npos; npos + 1 wraps to 0 and the whole
    // text is erased.
    text.erase(text.find_last_not_of('|') + 1);
    return text;
}

} // namespace

GameChannel ParseGameChannel(std::string_view text) {
    // A number without a member is kept: "4399" gives the value 4399, not Channel_4399, which is
    // 6.
    return ParseEnum<GameChannel>(Trim(text)).value_or(static_cast<GameChannel>(ParseInt(text).value_or(0)));
}

std::string BlacklistInfo::ListToString(const std::vector<BlacklistInfo>& list) {
    std::string text;
    for (const BlacklistInfo& entry : list) {
        text += NameOf(entry.channel);
        for (const std::string& version : entry.versionList) {
            text += ',' + version;
        }
        text += '|';
    }
    return WithoutTrailingBars(std::move(text));
}

std::optional<std::vector<BlacklistInfo>> BlacklistInfo::StringToList(std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    std::vector<BlacklistInfo> list;
    for (const auto& fields : ListEntries(text)) {
        // The first field is the channel and the rest are versions; a channel that cannot be read
        // becomes None.
        list.push_back({ParseGameChannel(fields.front()), {fields.begin() + 1, fields.end()}});
    }
    return list;
}

std::string RewardsInfo::ListToString(const std::vector<RewardsInfo>& list) {
    std::string text;
    for (const RewardsInfo& reward : list) {
        text += fmt::format("{0},{1}|", reward.itemId, reward.itemCount);
    }
    return WithoutTrailingBars(std::move(text));
}

std::optional<std::vector<RewardsInfo>> RewardsInfo::StringToList(std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    std::vector<RewardsInfo> list;
    for (const auto& fields : ListEntries(text)) {
        if (fields.size() >= 2) {
            // Fields past the second are ignored and an unreadable number counts as 0: "1001,x"
            // gives item 1001 with count 0.
            list.push_back({ParseInt(fields[0]).value_or(0), ParseInt(fields[1]).value_or(0)});
        }
    }
    return list;
}

bool RewardsInfo::IsEqual(std::optional<std::vector<RewardsInfo>> a,
                          std::optional<std::vector<RewardsInfo>> b) {
    if (!a || !b) {
        return false;
    }
    // The parameters are copies, so sorting leaves the caller's lists alone.
    std::ranges::stable_sort(*a, {}, &RewardsInfo::itemId);
    std::ranges::stable_sort(*b, {}, &RewardsInfo::itemId);
    return a == b;
}

} // namespace Qingya::Services
