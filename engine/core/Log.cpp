/*
 * Formats printf-style text and sends each line through write, which prints it if its kind or the
 * verbose flag allows. The observers then get the line whether it was printed or not. Printing and
 * observers share one lock, so lines from different threads do not mix and observers run one at a
 * time.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct LogState {
  // Recursive, because observers run under the lock and may log or subscribe on the same thread.
  std::recursive_mutex mutex;
  bool verbose = false;
  Signal<LogKind, const std::string&> observers;
};

// Formats twice, first just to measure. That pass works on a copy, since vsnprintf uses up the
// list it is given. A formatting error gives a negative length, which is taken as 0.
std::string formatList(const char* pattern, va_list arguments) {
  va_list counting;
  va_copy(counting, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, counting);
  va_end(counting);
  std::string text(length > 0 ? length : 0, '\0');
  // The extra 1 is for the terminator, which lands on the string's own.
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

// Only a variadic function itself can open its argument list, hence a macro.
#define FORMAT_ARGUMENTS(text, pattern)              \
  va_list arguments;                                 \
  va_start(arguments, pattern);                      \
  std::string text = formatList(pattern, arguments); \
  va_end(arguments)

void write(LogKind kind, std::string line) {
  // The print adds a newline of its own, so one at the end is dropped here; observers get the line
  // without it.
  if (line.ends_with('\n')) line.pop_back();
  auto& state = lasting<LogState>();
  const std::lock_guard lock(state.mutex);
  if (state.verbose || kind != LogKind::Info) {
    FILE* stream = kind == LogKind::Info ? stdout : stderr;
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
  }
  state.observers.emit(kind, line);
}

std::string tagged(LogPriority priority, const char* tag, const std::string& text) {
  // The priority is the index of its letter, so the order of LogPriority must match: Warning is 2
  // and gives W.
  return format("%c/%s: %s", "DIWE"[static_cast<int>(priority)], tag, text.c_str());
}

}  // namespace

std::string format(const char* pattern, ...) {
  FORMAT_ARGUMENTS(text, pattern);
  return text;
}

void logInfo(const char* pattern, ...) {
  FORMAT_ARGUMENTS(text, pattern);
  write(LogKind::Info, text);
}

void logError(const char* pattern, ...) {
  FORMAT_ARGUMENTS(text, pattern);
  write(LogKind::Error, text);
}

void logTagged(LogPriority priority, const char* tag, const char* pattern, ...) {
  FORMAT_ARGUMENTS(text, pattern);
  write(LogKind::Info, tagged(priority, tag, text));
}

void logBadAsset(const std::string& path, const std::string& reason) {
  write(LogKind::BadAsset, "Cannot load \"" + path + "\": " + reason);
}

// A failure writes two lines, the message and then the place, both of the kind Assertion so that
// they show without a verbose run.
bool verify(bool condition, const char* message, const char* function, const char* file, int line) {
  if (condition) return true;
  write(LogKind::Assertion, format("Assert failed: %s", message));
  write(LogKind::Assertion,
        tagged(LogPriority::Error, "assert", format("%s function:%s line:%d", file, function, line)));
  return false;
}

void setVerboseLog(bool verbose) { lasting<LogState>().verbose = verbose; }

Subscription observeLog(std::function<void(LogKind, const std::string&)> observer) {
  auto& state = lasting<LogState>();
  const std::lock_guard lock(state.mutex);
  return state.observers.subscribe(std::move(observer));
}

}  // namespace engine
