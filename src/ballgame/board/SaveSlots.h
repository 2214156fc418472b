#pragma once

#include <optional>

/// The six slots that keep classic games apart from the automatic save.
namespace kavrin::SaveSlots {

bool isUsed(int slot);
bool isAnyUsed();
std::optional<int> findFirstEmpty();
/// Whether a classic game is in progress whose board no slot holds yet.
bool isGameUnsaved();

/// Stores the classic game as last saved, under today's date. Each is a save that the player asks for, told if it
/// fails.
void save(int slot);
void erase(int slot);

} // namespace kavrin::SaveSlots
