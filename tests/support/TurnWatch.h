#pragma once

#include "engine/files/JsonDocument.h"
#include "engine/storage/SettingsStore.h"
#include "support/Player.h"
#include "support/WriteLog.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

/// The keys of one game as a file or the store holds them, each written out as text; a missing key is left out.
using StoredKeys = std::map<std::string, std::string>;

/// Watches the writes of one turn of a game that keeps the keys named: each of them is what a kill right after it
/// would leave, so each must hold either the turn before or the whole turn.
class TurnWatch {
public:
    explicit TurnWatch(std::vector<std::string> gameKeys) : keys(std::move(gameKeys)) { log.takeEveryWrite(); }

    /// At the input that starts the turn.
    void begin() {
        log.clear();
        before = keysInStore();
    }

    /// Once the turn is over: checks every write since `begin`, and that the last holds the whole turn.
    void expectWholeTurn(std::string_view turn) const {
        const StoredKeys after = keysInStore();
        const std::vector<StoredKeys> writes = getWrites();
        ASSERT_FALSE(writes.empty()) << turn << ": nothing reached the file";
        for (std::size_t write = 0; write < writes.size(); ++write)
            EXPECT_THAT(writes[write], testing::AnyOf(before, after))
                << turn << ": write " << write + 1 << " of " << writes.size();
        EXPECT_EQ(writes.back(), after) << turn;
    }

    /// Since `begin`.
    std::vector<StoredKeys> getWrites() const {
        std::vector<StoredKeys> writes;
        for (const std::string& file : log.getFiles())
            writes.push_back(keysInFile(file));
        return writes;
    }

    /// What a kill now would leave on disk.
    std::string lastWrite() const { return log.getFiles().back(); }

    StoredKeys keysInStore() const {
        StoredKeys found;
        const engine::SettingsStore::Values& values = engine::settings().getValues();
        for (const std::string& key : keys)
            if (const auto value = values.find(key); value != values.end())
                found[key] = std::visit([](const auto& held) { return textOf(held); }, value->second);
        return found;
    }

    StoredKeys keysInFile(const std::string& file) const {
        StoredKeys found;
        const engine::JsonDocument document(file);
        for (const std::string& key : keys) {
            const auto value = document.FindMember(key.c_str());
            if (value == document.MemberEnd())
                continue;
            if (value->value.IsBool())
                found[key] = textOf(value->value.GetBool());
            else if (value->value.IsNumber())
                found[key] = textOf(value->value.GetDouble());
            else if (value->value.IsString())
                found[key] = engine::textOf(value->value);
        }
        return found;
    }

private:
    static std::string textOf(bool flag) { return flag ? "true" : "false"; }
    static std::string textOf(double number) {
        return number == std::trunc(number) ? std::to_string(static_cast<long long>(number)) : std::to_string(number);
    }
    static std::string textOf(const std::string& text) { return text; }

    std::vector<std::string> keys;
    WriteLog log;
    StoredKeys before;
};

/// Launches again on the file that a kill right after that write would have left.
inline void relaunchAfterKill(Player& player, const std::string& file) {
    player.restart([&] {
        player.getDataFolder().write("settings.json", file);
        engine::settings().open(player.getDataFolder().getPath());
    });
}
