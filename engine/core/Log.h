#pragma once

#include <string>

#include "engine/core/Subscription.h"

namespace engine {

// Info lines are shown only in a verbose run; every other kind is a real failure and always shown.
enum class LogKind { Info, Error, BadAsset, Assertion };
enum class LogPriority { Debug, Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
// The device log, as "E/tag: text". Its lines are of the kind Info, whatever their priority.
[[gnu::format(printf, 3, 4)]] void logTagged(LogPriority priority, const char* tag, const char* pattern, ...);
// The one line that a missing or damaged file gets.
void logBadAsset(const std::string& path, const std::string& reason);

// An assertion: when the condition is false it is logged, and the game goes on. Returns the condition.
bool verify(bool condition, const char* message = "", const char* function = __builtin_FUNCTION(),
            const char* file = __builtin_FILE(), int line = __builtin_LINE());

void setVerboseLog(bool verbose);
// The observer sees every line, on the thread that wrote it.
Subscription observeLog(std::function<void(LogKind, const std::string&)> observer);

}  // namespace engine
